// The game's offers, shop titles, booster panel, win stars and map background, over the shared offers and wallets.
#include <set>

#include "economy/economy_test.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/match3_scene.hpp"

namespace match3 {
namespace {

class OffersTest : public economy::EconomyTest {
 protected:
  void SetUp() override {
    for (int level = 1; level <= 4; ++level) Store::SetInt(fmt::format("TutorialComplete4Level_{}", level), 1);
    Load([&] { BuildMatch3Scene(screen->Root()); });
    game = Match3Game::Instance;
    RunSeconds(1);
  }

  template <class T>
  Handle<T> InShop(auto&& isIt) {
    for (const Handle<T>& item : game->shopWindow->GetAllInChildren<T>(Inactive::Include)) {
      if (isIt(*item)) return item;
    }
    return {};
  }

  Handle<Match3Game> game;
};

// A video's booster is given once however often its end is told in one frame, and says so to the shop; the offer then
// rests, and a click on it does nothing until it is ready again.
TEST_F(OffersTest, AVideosBoosterIsGivenOnceAFrameAndTheOfferRests) {
  const auto offer = InShop<Match3_TBI>([](const Match3_TBI& tbi) { return tbi.match3RewardType == ItemID::firework; });
  ASSERT_TRUE(offer);
  offer->rewardAmount = 2;
  std::vector<int> bought;
  game->onBoosterBuy.Add(this, [&](int id) { bought.push_back(id); });
  const int before = game->Count(ItemID::firework);
  offer->OnClick();
  ads->Finish();
  offer->OnVideoShown();  // told twice in the frame
  EXPECT_EQ(game->Count(ItemID::firework), before + 2);
  EXPECT_EQ(bought, (std::vector<int>{101}));
  EXPECT_FALSE(offer->available);
  RunFrames();
  offer->OnClick();
  RunFrames();
  EXPECT_EQ(game->Count(ItemID::firework), before + 2);
  offer->UpdateEffect();
  EXPECT_EQ(offer->rewardAmountLabel->GetText(), "+2");
}

// With no video to show, the offer asks for none and gives nothing.
TEST_F(OffersTest, WithNoVideoTheOfferGivesNothing) {
  const auto offer = InShop<Match3_TBI>([](const Match3_TBI& tbi) { return tbi.match3RewardType == ItemID::glove; });
  ASSERT_TRUE(offer);
  ads->isLoaded = false;
  const int before = game->Count(ItemID::glove);
  offer->OnClick();
  RunFrames();
  EXPECT_TRUE(offer->available);
  EXPECT_EQ(game->Count(ItemID::glove), before);
}

// The doubled win doubles the coins and the crystals that the win owes, once.
TEST_F(OffersTest, TheCoinOfferDoublesThePendingWinOnce) {
  game->StartLevel();
  RunSeconds(1.5);
  game->board->SetScoreQuietly(game->board->Design().thirdStarScore);
  game->board->Complete();
  for (int i = 0; i < 600 && !game->winWindow->IsActiveSelf(); ++i) RunFrames();
  ASSERT_TRUE(game->winWindow->IsActiveSelf());
  const int coins = game->curRewardMoney, crystals = game->curRewardCrytsal;
  game->doubleWinOffer->OnClick();
  ads->Finish();
  EXPECT_EQ(game->curRewardMoney, 2 * coins);
  EXPECT_EQ(game->curRewardCrytsal, 2 * crystals);
  RunFrames();
  game->doubleWinOffer->OnVideoShown();
  EXPECT_EQ(game->curRewardMoney, 2 * coins);
}

// A group's title counts the player's boosters of its own kind, as the shop opens and as one is bought.
TEST_F(OffersTest, AGroupTitleFollowsItsOwnBoosterOnly) {
  const auto title = [&](ItemID item) {
    return InShop<Match3ShopGroupTitle>([&](const Match3ShopGroupTitle& t) { return t.groupType == item; });
  };
  ASSERT_TRUE(title(ItemID::tornado) && title(ItemID::glove));
  game->OpenShop();
  RunFrames();
  EXPECT_EQ(title(ItemID::tornado)->titleLabel->GetText(),
            fmt::format("{} ({})", title(ItemID::tornado)->localizedTitle, game->Count(ItemID::tornado)));
  title(ItemID::glove)->titleLabel->SetText("-");
  game->GiveBooster(ItemID::tornado, 3);
  EXPECT_EQ(title(ItemID::tornado)->titleLabel->GetText(),
            fmt::format("{} ({})", title(ItemID::tornado)->localizedTitle, game->Count(ItemID::tornado)));
  EXPECT_EQ(title(ItemID::glove)->titleLabel->GetText(), "-");
  game->CloseShop();
  RunSeconds(1);                          // once it has popped in and gone out
  game->GiveBooster(ItemID::tornado, 1);  // closed, it stops listening
  EXPECT_NE(title(ItemID::tornado)->titleLabel->GetText(),
            fmt::format("{} ({})", title(ItemID::tornado)->localizedTitle, game->Count(ItemID::tornado)));
}

TEST_F(OffersTest, TheWinsStarsLightTheFirstSoMany) {
  Match3WinStarsController& stars = *game->starsController;
  ASSERT_EQ(stars.stars.size(), 3u);
  for (const int count : {0, 2, 5}) {
    stars.SetActiveStars(count);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(stars.stars[i]->sprite, i < count ? stars.activeStarSprite : stars.inactiveStarSprite) << count;
    }
  }
}

// The map's background is one of its pictures at random, on the picture of its own node unless given another; with
// no pictures it leaves the picture be.
TEST_F(OffersTest, TheMapsBackgroundIsOneOfItsPicturesAtRandom) {
  game->OpenLevelMap();
  RunFrames();
  const auto changer = game->levelMap->GetInChildren<Match3MapBgChanger>(Inactive::Include);
  ASSERT_TRUE(changer);
  ASSERT_GE(changer->bgSprites.size(), 3u);
  ASSERT_TRUE(changer->sRenderer);
  EXPECT_EQ(changer->sRenderer->sprite, changer->bgSprites.at(changer->Shown()));

  const std::vector<SpritePtr> pictures = changer->bgSprites;
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i) {
    const Handle<Node> back = Node::Create("back");
    const auto picture = back->Add<UISprite>();
    const auto made = back->Add<Match3MapBgChanger>([&](Match3MapBgChanger& c) { c.bgSprites = pictures; });
    ASSERT_GE(made->Shown(), 0);
    EXPECT_EQ(picture->sprite, pictures[made->Shown()]);
    drawn.insert(made->Shown());
    back->Destroy();
  }
  EXPECT_EQ(drawn.size(), pictures.size()) << "each comes up";
  const Handle<Node> bare = Node::Create("bare");
  const auto picture = bare->Add<UISprite>([&](UISprite& p) { p.sprite = pictures[0]; });
  EXPECT_EQ(bare->Add<Match3MapBgChanger>()->Shown(), -1);
  EXPECT_EQ(picture->sprite, pictures[0]);
}

}  // namespace
}  // namespace match3
