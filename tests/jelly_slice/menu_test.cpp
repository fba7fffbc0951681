// The menu, its settings and its music, and the scene it replaces.
#include "jelly_slice/jelly_slice_fixture.hpp"

#include "economy/offers/action_offer.hpp"
#include "economy/play_time/time_counter.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace jelly_slice {
namespace {

TEST_F(JellySlice, TheMusicPlaysFromTheMenuOnSoADelayedStartChangesNothing) {
  Open(4);
  EXPECT_TRUE(game->musicSound->IsPlaying());
  game->isMusicDelay = true;
  game->GameTap();
  RunFrames();
  EXPECT_TRUE(game->musicSound->IsPlaying());
  // It plays on through the end of a run, lost or won.
  game->GameOver(false);
  RunFrames();
  EXPECT_TRUE(game->musicSound->IsPlaying());
  game->BtnReset();
  game->GameTap();
  game->GameOver(true);
  RunSeconds(1);
  EXPECT_TRUE(game->musicSound->IsPlaying());
}

TEST_F(JellySlice, WhatAnotherGameReplacesGoesOnlyWhenItHasLoadedAndOnlyOnce) {
  static int loads = 0;
  Scenes::Register("JellySliceTestGame", [](Handle<Node>) { ++loads; });
  Open(4);
  const auto menu = JS_Game::Instance;
  const std::vector<Handle<Node>> replaced = menu->objectsDeleteInMiniGames;
  // All of the scene's own: the second chance's offer, the win and lose sounds, and last its templates, which never
  // wake.
  const Handle<Node> templates = replaced.back();
  EXPECT_EQ(game->roadGenerator->partProtoform->Parent(), templates);
  for (const Handle<Node>& own : {game->secondChanceOffer->node, game->soundWin->node, game->soundLose->node})
    EXPECT_TRUE(std::ranges::find(replaced, own) != replaced.end()) << own->name;
  const auto playTime = screen->Root()->AddChild("play time")->Add<economy::TimeCounter>();
  menu->sceneKH = "JellySliceTestGame";  // even when it names a scene, this game loads none
  menu->OpenMiniGame(MiniGameType::G4_KH);
  RunSeconds(2);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Store::GetInt("Achieve_Daily_Play4Games_3"), 1);
  for (const auto& object : replaced) EXPECT_TRUE(object && (object == templates || object->IsActiveSelf()));
  // A game that fails to load takes nothing away, and the button can be tried again.
  Scenes::Register("JellySliceBrokenGame", [](Handle<Node>) { throw std::runtime_error("broken"); });
  menu->sceneHG = "JellySliceBrokenGame";
  menu->OpenMiniGame(MiniGameType::G3_HG);
  RunSeconds(2);
  TakeLogged("broken");
  for (const auto& object : replaced) EXPECT_TRUE(object && (object == templates || object->IsActiveSelf()));
  EXPECT_EQ(playTime->type, economy::TimeCounterType::None);  // the time is still the jelly's
  menu->sceneHG = "JellySliceTestGame";
  menu->OpenMiniGame(MiniGameType::G3_HG);
  menu->OpenMiniGame(MiniGameType::G3_HG);
  RunSeconds(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(playTime->type, economy::TimeCounterType::InHalfGlass);
  for (const auto& object : replaced) EXPECT_FALSE(object);
}

// The settings' switch and swatches are each a finger wide, side by side.
TEST_F(JellySlice, TheSettingsChoicesAreAFingerWide) {
  Open(4);
  JS_Game::Instance->node->Root()->GetInChildren<JS_GUIHelper>(Inactive::Include)->OpenSettings();
  RunSeconds(1);
  ExpectFingerSized("settings/");
}

TEST_F(JellySlice, TheShadowButtonShowsAndStoresItsState) {
  Open(4);
  const auto shadows = JS_Game::Instance->shadowContoller;
  ASSERT_TRUE(shadows->dirLight && shadows->spr && shadows->btnSounds);
  EXPECT_EQ(shadows->dirLight, jelly->dirLight);  // the scene gives it none: it takes the jelly body's sun
  EXPECT_EQ(shadows->dirLight->shadows, Light::Shadows::None);
  EXPECT_EQ(shadows->spr->sprite, shadows->spriteOff);
  EXPECT_FALSE(shadows->btnSounds->IsEnabled());
  shadows->OnClick();
  EXPECT_EQ(Store::GetInt(ShadowController::kKey), 1);
  EXPECT_EQ(shadows->dirLight->shadows, Light::Shadows::Hard);
  EXPECT_EQ(shadows->spr->sprite, shadows->spriteOn);
  EXPECT_TRUE(shadows->btnSounds->IsEnabled());
  // A switch with a button and no picture of its own shows its state on the button's picture.
  const Handle<Node> node = screen->Root()->AddChild("another switch");
  const auto shown = node->AddChild("icon")->Add<UISprite>();
  const auto button = node->Add<Button>();
  const auto other = node->Add<ShadowController>([&](ShadowController& self) {
    self.btn = button;
    self.spriteOn = shadows->spriteOn;
    self.spriteOff = shadows->spriteOff;
  });
  EXPECT_EQ(shown->sprite, shadows->spriteOn);
  EXPECT_EQ(other->dirLight, jelly->dirLight);
  other->OnClick();
  EXPECT_EQ(shown->sprite, shadows->spriteOff);
  EXPECT_EQ(jelly->dirLight->shadows, Light::Shadows::None);
}

// The menu's level reads the phrase for the level, a blank and the level, in either language, and "Level 12" where
// the scene has no phrases.
TEST_F(JellySlice, TheMenuShowsTheLevelAfterTheWordForIt) {
  Open(12);
  const Handle<JS_Game> menu = JS_Game::Instance;
  const shell::PhraseService service = shell::LocalizationAssistant::main;
  shell::LocalizationAssistant::main = {};
  menu->UpdateLevelGUI();
  RunFrames();
  EXPECT_EQ(menu->levelText->GetText(), "Level 12");
  shell::LocalizationAssistant::main = service;
  // With phrases, the label shows the level's own phrase, which must read just so.
  for (const shell::SystemLanguage language : {shell::SystemLanguage::English, shell::SystemLanguage::Russian}) {
    shell::PhraseTable table = shell::LocalizationAssistant::Load(language);
    EXPECT_EQ(table["common/level_number"], table["common/level"] + " {0}") << static_cast<int>(language);
  }
}

TEST_F(JellySlice, AGameButtonShowsTheBestOfItsConfigOnceThereIsOne) {
  for (const char* scene : {"ColorRoad", "SlimeRoad", "HalfGlass"}) Scenes::Register(scene, [](Handle<Node>) {});
  Store::SetInt("ColorRecord0", 40);
  Open(4);
  for (const auto& opener : screen->Root()->GetAllInChildren<OpenMiniGame>(Inactive::Include)) {
    const bool isColor = opener->miniGame == MiniGameType::G1_ColorRoad;
    EXPECT_EQ(opener->recordContainer->IsActiveSelf(), isColor);
    if (isColor) {
      EXPECT_EQ(opener->recordText->GetText(), "40/100");
    }
  }
}

}  // namespace
}  // namespace jelly_slice
