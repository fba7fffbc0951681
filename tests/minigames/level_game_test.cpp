/*
 * Tests what the minigames share: the level frame with its win, loss, retry and ad rules, the
 * drawing of late levels, and weighted draws. PlainGame adds next to nothing to LevelGame, so the
 * behaviour seen is the base class's. A level test stores a level number, loads the game with its
 * HUD, drives it through calls such as GameOver and BtnReset, then reads the windows, Store or the
 * ad counter.
 */
#include "minigames/common/level_game.hpp"

#include <array>
#include <set>

#include "economy/economy_test.hpp"
#include "economy/offers/action_offer.hpp"
#include "engine/ui/label.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/common/random_level.hpp"
#include "minigames/common/weighted_draw.hpp"

namespace minigames {
namespace {

using economy::TypeAchive;

constexpr const char* kLevelKey = "Plain_CurrentLevel";

// The frame and nothing else.
class PlainGame : public LevelGame {
 public:
  bool isGiftShown = false;

  PlainGame() { names = {.levelKey = kLevelKey, .tag = "Plain", .levelReached = TypeAchive::HelixLevelReached}; }
  void Init() override { BeginAttempt(); }
  bool IsNeedShowIntBanner() const override { return currentLevel % 2 == 0; }
  void OnGiftShown(bool isShown) override { isGiftShown = isShown; }
};

class LevelGameTest : public economy::EconomyTest {
 protected:
  void Open(int level) {
    Store::SetInt(kLevelKey, level);
    Load([&] {
      game = screen->Root()->AddChild("game")->Add<PlainGame>();
      hud = AddLevelHud(screen->Root(), game, {.hasLoseWindow = true, .secondChance = economy::offers::kDeveloper});
    });
  }

  // Asking has a cost: each call loses the game, and an offer it opens uses up the attempt's one
  // chance.
  bool LossOffersSecondChance() {
    game->GameOver(false);
    return hud.secondChance->IsActiveSelf();
  }

  Handle<PlainGame> game;
  LevelHud hud;
};

TEST_F(LevelGameTest, ADamagedLevelCountsAsTheFirstAndAWinIsStoredAtOnce) {
  Open(-7);
  const int crystals = Store::GetInt("CustomCurrencyValue");
  game->GameOver(true);
  EXPECT_EQ(Store::GetInt(kLevelKey), 2);
  EXPECT_EQ(Store::GetInt("CustomCurrencyValue"), crystals + 2);

  game->ResetGameAfterWin();
  EXPECT_FALSE(hud.win->IsActiveSelf());
  EXPECT_EQ(Row(TypeAchive::HelixLevelReached).level, 1);
}

TEST_F(LevelGameTest, TheReviewLevelTakesThePlaceOfItsInterstitial) {
  Open(7);
  // Even levels show an ad, so 8 and 12 do; reaching 10 brings the review instead, and the count
  // stays at 1.
  for (const int expected : {1, 1, 1, 1, 2}) {  // on reaching 8, 9, 10, 11 and 12
    game->GameOver(true);
    game->ResetGameAfterWin();
    EXPECT_EQ(ads->interstitials, expected) << game->currentLevel;
  }
}

TEST_F(LevelGameTest, EveryTenthRetryShowsAnInterstitialFromItsLevelOn) {
  Open(4);
  game->bannerOnLooseLevel = 5;
  for (int i = 0; i < 10; ++i) game->BtnReset();
  game->LevelUp();
  for (int i = 0; i < 9; ++i) game->BtnReset();
  EXPECT_EQ(ads->interstitials, 0);
  game->BtnReset();
  EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(LevelGameTest, ASecondChanceNeedsAVideoAFreshAttemptAndARestedOffer) {
  Open(1);
  ads->isLoaded = false;
  EXPECT_FALSE(LossOffersSecondChance());
  ads->isLoaded = true;
  EXPECT_TRUE(LossOffersSecondChance());
  RunSeconds(6);  // the countdown declines it
  EXPECT_TRUE(hud.lose->IsActiveSelf());
  EXPECT_FALSE(LossOffersSecondChance());

  game->BtnReset();
  ASSERT_TRUE(LossOffersSecondChance());
  hud.secondChance.accept.button->OnClick();
  RunSeconds(6);  // but not during the video
  EXPECT_TRUE(hud.secondChance->IsActiveSelf());
  WatchVideo();
  EXPECT_FALSE(hud.lose->IsActiveSelf());

  // After a watched video the offer rests, even for a fresh attempt. Declining started no such
  // rest: the attempt after it got an offer at once.
  game->BtnReset();
  EXPECT_FALSE(LossOffersSecondChance());
  WallClock::Advance(31);
  EXPECT_TRUE(LossOffersSecondChance());
}

TEST_F(LevelGameTest, OnlyAnEnabledGameHearsOfGifts) {
  Open(1);
  hub::GiftWindow::OnGetGiftOpen();
  game->SetEnabled(false);
  hub::GiftWindow::OnGetGiftClose();
  EXPECT_TRUE(game->isGiftShown);
}

using DrawTest = EngineTest;

TEST_F(DrawTest, ADrawnLevelStaysUntilItIsForgottenOrHasNoTemplate) {
  const RandomLevel levels{"drawn", 20, 2, 20, 20};
  EXPECT_EQ(levels.TemplateFor(20), 20);
  const int first = levels.TemplateFor(21);
  for (int level = 21; level < 30; ++level) EXPECT_EQ(levels.TemplateFor(level), first);

  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // Even turns forget the draw; odd ones store 0 or 21, both outside the templates, which must
    // lead to a new draw too.
    i % 2 == 0 ? levels.Forget() : Store::SetInt("drawn", i % 4 == 1 ? 0 : 21);
    seen.insert(levels.TemplateFor(21));
  }
  // The upper bound is left out of the draw: 19 is the highest, though level 20 itself uses 20.
  EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(2, 19));
}

// A negative weight counts as 0, and if no weight is positive all share equally. A weight of 1
// among 4 gives 750 of 3000.
TEST_F(DrawTest, WeightsGiveTheirShares) {
  const struct {
    std::array<float, 3> weights;
    std::array<int, 3> of3000;
  } cases[] = {{{1, 0, 3}, {750, 0, 2250}}, {{-5, 1, 1}, {0, 1500, 1500}}, {{0, 0, 0}, {1000, 1000, 1000}}};
  for (const auto& [weights, expected] : cases) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) ++counts.at(DrawWeighted(weights));
    // The margin is a tenth in whole numbers, so an expected 0 allows no draw at all.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(counts[i], expected[i], expected[i] / 10);
  }
}

}  // namespace
}  // namespace minigames
