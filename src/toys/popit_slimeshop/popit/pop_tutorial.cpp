/*
 * Leads the player through a row of lesson screens, one shown at a time, with isTutorial as the
 * switch that the steps check. StartTutorial opens the first toy's game, and NextScreen closes the
 * current screen and shows the following one until the list runs out and EndTutorial gives the
 * controls back. Steps come from the screens' buttons, from Pop when the row of bubbles is
 * pressed, and from SkinWorn.
 */
#include "toys/popit_slimeshop/popit/pop_tutorial.hpp"

#include "economy/exchange/plus_currency.hpp"
#include "engine/store/store.hpp"
#include "shell/loading/button_load_game.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"

namespace PopIt {

void TutorialEvents::Tut1() {
  const auto shop = PopShop::Instance;
  if (shop && !shop->popToysItems.empty()) shop->popToysItems.front()->PlayTheToy();
}

void TutorialEvents::Tut6() {
  if (const auto gui = HeroGUI::Instance) gui->ShowSkins();
}

// Puts the skin on directly, past the lock, so the lesson works before anything has been bought.
void TutorialEvents::Tut7() {
  const auto shop = PopShop::Instance;
  if (shop && shop->popSkinsItems.size() > 1) shop->popSkinsItems[1]->ApplySkinToCurrentToy();
}

void StrategyTutorial::OnCreate() { isTutorial = Store::GetInt(kKey, 1) > 0; }

void StrategyTutorial::OnEnable() {
  shell::ButtonLoadGame::OnSceneLoaded.Add(this, &StrategyTutorial::DisableCurrencyPluses);
}

void StrategyTutorial::OnDisable() {
  shell::ButtonLoadGame::OnSceneLoaded.Remove(this, &StrategyTutorial::DisableCurrencyPluses);
}

void StrategyTutorial::DisableCurrencyPluses() {
  if (isTutorial) economy::ShowPlusButtons(false);
}

void StrategyTutorial::ActivateMe() {
  StartTutorial();
  // Stored at the start, so a lesson left half way does not come back; isTutorial keeps the
  // present one going.
  Store::SetInt(kKey, 0);
}

void StrategyTutorial::StartTutorial() {
  if (tutorialStarter) tutorialStarter->SetActive(false);
  if (!isTutorial) {
    if (block) block->SetActive(false);
    return;
  }
  currentScreen = 0;
  ShowCurrent();
  // Screen 0 has no hint, so the lesson moves on to screen 1 at once.
  NextScreen(false);
  if (events) events->Tut1();
  if (const auto engine = PopEngine::Instance) engine->SetSwipeObjectActive(false);
}

void StrategyTutorial::ShowCurrent() {
  if (!isTutorial || currentScreen < 0 || currentScreen >= static_cast<int>(screens.size())) return;
  if (screens[currentScreen]) screens[currentScreen]->SetActive(true);
  if (bgFader) bgFader->SetActive(true);
}

void StrategyTutorial::SkinWorn() {
  if (isTutorial && currentScreen == kWearScreen) NextScreen(false);
}

void StrategyTutorial::NextScreen(bool isDelay) {
  // Must come before the index moves, because it hides the screen that currentScreen points at.
  CloseCurrent();
  if (!isTutorial) return;
  ++currentScreen;
  if (currentScreen >= static_cast<int>(screens.size())) return EndTutorial();
  if (isDelay) {
    StartRoutine(Show_Cor(kDelay), "show");
  } else {
    ShowCurrent();
  }
}

void StrategyTutorial::OpenScreen(int index, bool isDelay, float delay) {
  CloseCurrent();
  if (!isTutorial) return;
  currentScreen = index;
  if (isDelay) {
    StartRoutine(Show_Cor(delay), "show");
  } else {
    ShowCurrent();
  }
}

// Shows whichever screen is current by then, if the lesson still runs.
Routine StrategyTutorial::Show_Cor(float delay) {
  co_await Seconds(delay);
  ShowCurrent();
}

void StrategyTutorial::CloseCurrent() {
  if (bgFader) bgFader->SetActive(false);
  if (currentScreen >= 0 && currentScreen < static_cast<int>(screens.size()) && screens[currentScreen]) {
    screens[currentScreen]->SetActive(false);
  }
}

void StrategyTutorial::EndTutorial() {
  CloseCurrent();
  StopAllRoutines();
  if (bgFader) bgFader->SetActive(false);
  if (block) block->SetActive(false);
  isTutorial = false;
  Store::SetInt(kKey, 0);
  if (const auto engine = PopEngine::Instance) engine->SetSwipeObjectActive(true);
}

void StrategyTutorial::Pop(int index) {
  if (index < 0) return;
  if (index >= static_cast<int>(rad.size())) rad.resize(index + 1, false);
  rad[index] = true;
  // Presses made on earlier screens count too: with 30 and 35 already down, the row is done once
  // 31 to 34 follow. The size check keeps the loop inside the vector.
  if (currentScreen != kRowScreen || static_cast<int>(rad.size()) <= kSecondBubble) return;
  for (int i = kFirstBubble; i <= kSecondBubble; ++i) {
    if (!rad[i]) return;
  }
  NextScreen(false);
}

}  // namespace PopIt
