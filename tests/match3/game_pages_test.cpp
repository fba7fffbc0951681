// The game's pages and windows: their tags, their clips, the back key and the buttons' click, the wheel, the gifts'
// window and the rating prompt.
#include "match3/match3_game_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/animator.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/back_button.hpp"
#include "minigames/match3/chip_animation_event.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/iads.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace match3 {
namespace {

class CountingAds : public shell::IAds {
 public:
  int interstitials = 0;

  void InitAds() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override { ++interstitials; }
  void ShowRewarded(Callback<>) override {}
  bool IsRewardedAvailable() override { return false; }
};

// The pages' tags: those of the loading card and the field play the level's music, the map plays its own; the shop's
// asks for an advertisement; the win's stamps the record with the network's time.
TEST_F(Match3GameTest, ThePagesTagsPlayTheMusicAskForTheAdvertAndStampTheRecord) {
  Open();
  if (!shell::AdsManager::Instance) Node::Create("ads")->Add<shell::AdsManager>();
  const auto ads = Node::Create("back-end")->Add<CountingAds>();
  shell::AdsManager::InitAds(ads);
  shell::AdsManager::canShowInterstitial = true;
  const Handle<AudioAssistant> audio = AudioAssistant::Instance;
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->currentTrack, "Match3/Level");
  game->OpenLevelMap();
  RunSeconds(1);
  EXPECT_EQ(audio->currentTrack, "Match3/Map");
  game->CloseLevelMap();
  RunSeconds(1);
  EXPECT_FALSE(game->levelMap->IsActiveSelf());
  EXPECT_EQ(audio->currentTrack, "Match3/Level") << "back on the field";

  game->OpenShop();
  RunSeconds(1);
  EXPECT_EQ(ads->interstitials, 1);
  game->CloseShop();
  RunSeconds(1);
  EXPECT_FALSE(game->shopWindow->IsActiveSelf());

  ASSERT_TRUE(NetworkClock::IsKnown());
  ProfileAssistant::saveAccess.Break();  // whatever page last stamped it
  Win();
  const std::optional<int64_t> stamp = Match3Game::StoredUser().lastSave;
  ASSERT_TRUE(stamp);
  EXPECT_NEAR(static_cast<double>(*stamp), static_cast<double>(*NetworkClock::now), 5e6) << "as the win came";
}

// A level asked for from the map while a window pops in starts once it has; a window that goes mid-clip lets the
// count of running clips down, so that levels start again.
TEST_F(Match3GameTest, ALevelAskedForDuringAWindowsClipWaitsForIt) {
  Open();
  Win();
  RunSeconds(1);
  ASSERT_EQ(CPanel::uiAnimation, 0);
  game->winWindow->SetActive(false);
  game->winWindow->SetActive(true);
  RunFrames();
  EXPECT_GT(CPanel::uiAnimation, 0);
  const int played = game->playedLvl;
  game->PlayLevel(3);
  EXPECT_EQ(game->playedLvl, played) << "not under the window's clip";
  RunSeconds(0.5);
  EXPECT_EQ(game->playedLvl, 3);
  RunSeconds(1);  // the loading card and the boosters menu come in
  EXPECT_EQ(CPanel::uiAnimation, 0);

  game->loseWindow->SetActive(true);
  RunFrames();
  ASSERT_GT(CPanel::uiAnimation, 0);
  game->loseWindow->SetActive(false);
  EXPECT_EQ(CPanel::uiAnimation, 0) << "gone mid-clip";
  game->PlayLevel(4);
  EXPECT_EQ(game->playedLvl, 4);
}

// Escape, the platform's back key, clicks the close of the window in front, goes back from the map, and on the
// board itself leaves the game; a window on its way out answers it no more.
TEST_F(Match3GameTest, TheBackKeyClosesTheWindowInFrontAndElseLeaves) {
  Open();
  const auto back = [&] {
    Input::Feed::KeyChange(Key::Escape, true);
    RunFrames();
    Input::Feed::KeyChange(Key::Escape, false);
    RunFrames();
  };
  game->OpenLevelMap();
  RunSeconds(0.5);
  back();
  RunSeconds(0.5);
  EXPECT_FALSE(game->levelMap->IsActiveSelf());
  ASSERT_TRUE(game->board);

  game->OpenWheel();
  RunSeconds(0.5);
  back();
  back();  // on its way out
  RunSeconds(0.5);
  EXPECT_FALSE(game->wheelWindow->IsActiveSelf());
  ASSERT_TRUE(game->board) << "the second press found the wheel still going";

  game->RestartLevel();
  RunSeconds(1);
  ASSERT_TRUE(game->boostersMenu->IsActiveSelf());
  game->OpenShop();
  RunSeconds(0.5);
  back();
  RunSeconds(0.5);
  EXPECT_FALSE(game->shopWindow->IsActiveSelf());
  EXPECT_TRUE(game->boostersMenu->IsActiveSelf()) << "the shop stood over it";

  game->StartLevel();
  RunSeconds(1);
  back();
  EXPECT_FALSE(game->board) << "left";
}

// Every button sounds one "UIButton" when clicked, in place of its own sound.
TEST_F(Match3GameTest, EveryButtonSoundsOneClick) {
  Open();
  Listen();
  const auto tap = [&](Handle<Node> button) {
    heard.clear();
    Tap(UIToScreen(button->Position()));
    RunSeconds(0.5);
    EXPECT_EQ(std::ranges::count(heard, std::string(ButtonSound::kSound)), 1) << button->name;
    EXPECT_EQ(std::ranges::count(heard, std::string("click")), 0) << button->name;
    EXPECT_EQ(std::ranges::count(heard, std::string("CloseWindow")), 0) << button->name;
  };
  tap(game->mapButton);
  tap(game->levelMap->Find("levels/close"));
  game->OpenWheel();
  RunSeconds(0.5);
  tap(game->wheelWindow->Find("window/close"));
}

// Hiding the wheel while it turns ends that spin (its prize was paid before it turned), and the wheel spins again.
TEST_F(Match3GameTest, TheWheelHiddenMidSpinSpinsAgainWhenItIsBack) {
  Open();
  game->GiveBooster(ItemID::spin, 2);
  game->OpenWheel();
  game->Spin();
  RunSeconds(0.5);
  EXPECT_TRUE(game->spinnig);
  game->CloseWheel();
  EXPECT_FALSE(game->spinnig);
  game->OpenWheel();
  ASSERT_FALSE(game->wheelPrize->IsActiveSelf());
  game->Spin();
  bool isShown = false;  // the prize, once the wheel stops on it
  for (int i = 0; i < 900 && !isShown; ++i) RunFrames(), isShown = game->wheelPrize->IsActiveSelf();
  EXPECT_TRUE(isShown);
  EXPECT_FALSE(game->spinnig);
}

// The daily spin's task starts once a visit, on the record of the moment: clearing the player's data mid-visit gives
// the new record its own start, and the old one is never written back over it.
TEST_F(Match3GameTest, TheDailySpinTaskRunsOnTheCurrentRecordOnly) {
  Open();
  RunSeconds(1);
  ASSERT_TRUE(game->user.dailySpinTime) << "the clock is known and the task started";
  game->GiveBooster(ItemID::glove, 5);
  const int64_t next = *game->user.dailySpinTime;
  game->ClearData();
  RunSeconds(1);
  EXPECT_EQ(game->Count(ItemID::glove), 2);
  ASSERT_TRUE(game->user.dailySpinTime) << "the new record's task started";
  EXPECT_EQ(*game->user.dailySpinTime, next);
  User stored = User::FromXml(Store::GetString(Match3Game::kUserKey));
  EXPECT_EQ(stored.Count(ItemID::glove, Match3Game::kFirstStartInventory), 2) << "the old record was not written back";
  // A second visit the same day grants nothing more.
  const int spins = game->Count(ItemID::spin);
  game->node->Destroy();
  RunFrames(2);
  Open();
  RunSeconds(1);
  EXPECT_EQ(game->Count(ItemID::spin), spins);
}

// A received gift's window silences the music while it shows; the music's own volume is left as it was.
TEST_F(Match3GameTest, AGiftsWindowSilencesTheMusicUntilItCloses) {
  Open();
  ASSERT_TRUE(game->music);
  const float volume = game->music->volume;
  hub::GiftWindow::OnGetGiftOpen();
  EXPECT_TRUE(game->music->mute);
  hub::GiftWindow::OnGetGiftClose();
  EXPECT_FALSE(game->music->mute);
  EXPECT_EQ(game->music->volume, volume);
}

// The rating prompt comes with the win's page once it has popped in, but not once another page has taken its place.
TEST_F(Match3GameTest, TheRatingPromptWaitsForItsPageAndGoesWithIt) {
  Open();
  game->UnlockAllLevels();
  RunSeconds(16);
  Win();
  game->BtnNextLevelAfterWin();
  RunSeconds(2);
  EXPECT_FALSE(game->rateWindow->IsActiveSelf()) << "the page went before it came";
  Begin();
  Win();
  EXPECT_FALSE(game->rateWindow->IsActiveSelf()) << "not over the pop-in";
  RunSeconds(1);
  EXPECT_TRUE(game->rateWindow->IsActiveSelf());
}

}  // namespace
}  // namespace match3
