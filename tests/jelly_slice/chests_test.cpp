// The chest room: its keys, its chests and their videos.
#include "jelly_slice/jelly_slice_fixture.hpp"

#include "economy/offers/action_offer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/button.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/loot_boxes.hpp"
#include "shell/sound/sound_player.hpp"

namespace jelly_slice {
namespace {

TEST_F(JellySlice, TheChestRoomsVideoOfKeysListensOnlyToItsOwnVideo) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  room->keys = 0;
  ads->isLoaded = false;
  if (!shell::SoundPlayer::Instance) Node::Create("sounds")->Add<shell::SoundPlayer>()->AddSources();
  RunFrames();  // it learns its clips as it starts
  std::vector<std::string> heard;
  AudioSystem::OnHeard.Add(this, [&](const std::string& clip) { heard.push_back(clip); });
  room->ShowAds();  // nothing to show: the button says no
  RunFrames(3);
  AudioSystem::OnHeard.RemoveAll(this);
  EXPECT_EQ(heard, std::vector<std::string>{"deny"});
  ads->isLoaded = true;
  shell::AdsManager::ShowRewarded();  // some other video
  WatchVideo();
  EXPECT_EQ(room->keys, 0);
  EXPECT_FALSE(room->adsUsed);
  room->ShowAds();
  WatchVideo();
  EXPECT_EQ(room->keys, 3);
  room->keys = 0;
  shell::AdsManager::ShowRewarded();
  WatchVideo();
  EXPECT_EQ(room->keys, 0);  // the room let go when its video ended
}

// The figure in a chest that gives a skin wears that skin, whichever the jelly wears.
TEST_F(JellySlice, TheFigureInAChestWearsTheSkinItGives) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  const Handle<Chest> chest = room->chests.at(0);
  chest->GiveSkin();
  ASSERT_GT(chest->skinIndex, 0);
  const auto skin = static_cast<size_t>(chest->skinIndex);
  EXPECT_EQ(room->chestSlime->GetColor("_Color_1"), jelly->matInfoJelly[skin].color_1);
  EXPECT_EQ(room->chestSlime->GetColor("_Color_2"), jelly->matInfoJelly[skin].color_2);
  EXPECT_EQ(room->chestBubbles->GetColor("_Color_1"), jelly->matInfoBubbles[skin].color_1);
  EXPECT_EQ(jelly->matJellyShader->GetColor("_Color_1"), jelly->matInfoJelly[0].color_1);
}

TEST_F(JellySlice, AChestOpensOnceAVisitAndTakesOneKey) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  const Handle<Chest> chest = room->chests.at(0);
  chest->OnClick();
  RunSeconds(2);
  ASSERT_FALSE(room->isBlock);
  EXPECT_EQ(room->keys, 2);
  const int coins = Coins().currency;
  chest->OnClick();
  RunSeconds(2);
  EXPECT_EQ(room->keys, 2);
  EXPECT_EQ(Coins().currency, coins);
  // The next visit closes it again.
  room->node->SetActive(false);
  room->node->SetActive(true);
  EXPECT_FALSE(chest->isOpened);
  EXPECT_EQ(room->keys, 3);
}

// A chest tapped as the boxes still come in opens and goes back to its own place, not to where it was in its flight.
TEST_F(JellySlice, AChestTappedAsItComesInReturnsToItsPlace) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  RunSeconds(2);
  const Handle<Chest> chest = room->chests.back();
  const Handle<Node> holder = chest->lootBox->node->Parent();
  const Vec3 place = holder->Position();
  room->node->SetActive(false);
  room->node->SetActive(true);
  RunFrames(2);
  ASSERT_GT(Distance(holder->Position(), place), 0.1f) << "still on its way in";
  chest->OnClick();
  EXPECT_TRUE(room->isBlock);
  RunSeconds(2);
  EXPECT_FALSE(room->isBlock);
  EXPECT_LT(Distance(holder->Position(), place), 1e-3f);
  // It stays there as the next chest opens.
  room->chests.front()->OnClick();
  RunSeconds(2);
  EXPECT_LT(Distance(holder->Position(), place), 1e-3f);
}

// The chest room's chest behind a video, with every skin owned so that it gives coins.
Handle<AdsChest> AdChestOfCoins(const JS_Controller& game) {
  for (int i = 1; i < static_cast<int>(JS_Game::Instance->skinsSprites.size()); ++i) {
    Store::SetInt(fmt::format("lockitem_{}", 3200 + i), 1);
  }
  game.chestsManager->node->SetActive(true);
  return game.chestsManager->node->GetInChildren<AdsChest>();
}

TEST_F(JellySlice, TapsOnTheAdChestWithNoVideoLeaveNoListenerBehind) {
  Open(4);
  const Handle<AdsChest> adsChest = AdChestOfCoins(*game);
  ads->isLoaded = false;
  for (int i = 0; i < 3; ++i) adsChest->OnClick();
  ads->isLoaded = true;
  const int coins = Coins().currency;
  shell::AdsManager::ShowRewarded();  // a video of something else
  WatchVideo();
  EXPECT_TRUE(adsChest->chest->IsActiveSelf());
  EXPECT_EQ(Coins().currency, coins);
  adsChest->OnClick();
  adsChest->OnClick();
  WatchVideo();
  EXPECT_FALSE(adsChest->chest->IsActiveSelf());
  EXPECT_GE(Coins().currency - coins, 75);
  EXPECT_LE(Coins().currency - coins, 150);
}

TEST_F(JellySlice, AnAdChestWhoseVideoFailedIsNotOpenedByTheKeysVideo) {
  Open(4);
  const Handle<AdsChest> adsChest = AdChestOfCoins(*game);
  adsChest->OnClick();
  shell::AdsManager::OnRewardedVideoFailed();  // the ad chest's video does not display
  const int coins = Coins().currency;
  game->chestsManager->ShowAds();  // the video for three more keys
  WatchVideo();
  EXPECT_TRUE(adsChest->chest->IsActiveSelf());
  EXPECT_EQ(Coins().currency, coins);
}

}  // namespace
}  // namespace jelly_slice
