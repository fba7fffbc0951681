/*
 * Shows a tutorial once, by a flag in the store, and can keep a list of buttons disabled until the
 * loaded copy is gone or inactive.
 */
#include "hub/tutorials/one_time_tutorial.hpp"

#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "hub/slots/mssc.hpp"

namespace hub {

bool OneTimeTutorial::WasShown() const { return Store::GetInt(Key()) == 1; }

void OneTimeTutorial::LoadTutorial() {
  if (WasShown()) return Destroy();
  Store::SetInt(Key(), 1);
  Load();
}

void OneTimeTutuorial_EndMake::Start() {
  if (isLoadOnStart && giftButton) LoadTutorial();
}

void OneTimeTutuorial_EndMake::Dismiss() {
  if (loaded) loaded->SetActive(false);
}

void OneTimeTutuorial_EndMake::LoadTutorial() {
  // WasShown is asked before the base call sets the key that it reads; asked afterwards, it would
  // never hold the buttons. If nothing gets loaded, the next Update frees them.
  HoldButtons(!WasShown());
  OneTimeTutorial::LoadTutorial();
}

void OneTimeTutuorial_EndMake::Update() {
  if (!loaded || !loaded->IsActiveSelf()) HoldButtons(false);
}

void OneTimeTutuorial_EndMake::HoldButtons(bool isHeld) {
  if (std::exchange(isHolding, isHeld) == isHeld) return;
  for (const Handle<Button>& button : offButtons) {
    if (button) button->interactable = !isHeld;
  }
}

void ClosePopup::OnClick() {
  if (const auto slots = MSSC::Instance) slots->blockUIObject->SetActive(false);
  popup->SetActive(false);
}

}  // namespace hub
