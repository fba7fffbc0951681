/*
 * Plays levels of the pin puzzle through its own controllers and checks drops, bombs, pins,
 * rewards, shop and hints. Open stores a level number, loads the scene and keeps the two
 * controllers that tests read from. A test then pulls pins by index or puts a piece straight into
 * the gates, lets time run, and reads the counters and flags. Since physics moves the pieces, the
 * waiting times are part of each test, and some checks use limits instead of exact values.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/store.hpp"
#include "minigames/arcade/pull_pin/pp_bomb.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drop.hpp"
#include "minigames/arcade/pull_pin/pp_drops_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drops_pool.hpp"
#include "minigames/arcade/pull_pin/pp_pin.hpp"
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"
#include "minigames/arcade/pull_pin/pull_pin_scene.hpp"
#include "minigames/arcade/pull_pin/sfg_pp.hpp"
#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_tutorial.hpp"
#include "support/engine_test.hpp"

namespace pull_pin {
namespace {

using namespace Zib;

// These are level numbers for Open. The pin indices and drop counts used below belong to these
// layouts, so a change to the level data may need matching changes in the tests.
constexpr int kOnePin = 1;
constexpr int kColourOverGrey = 3;   // 55 drops of each; a pin under each
constexpr int kSideBySide = 5;       // 50 of each, with only a pin between them
constexpr int kWaterOverBombs = 14;  // 95 drops, a bomb, a bomb; a pin under each
constexpr int kChainReaction = 27;   // pin 1 drops a big bomb on another, far below

class PullPinTest : public EngineTest {
 protected:
  // The level number has to be stored before the scene is loaded. The controllers are fetched
  // again on each call because some tests open several scenes in turn, and a handle from the last
  // one must not be used for the next.
  void Open(int level) {
    Store::SetInt("PP_CurrentLevel", level);
    LoadScene(kSceneName, BuildPullPinScene);
    RunSeconds(0.5);
    game = PP_Controller::Instance;
    counter = PP_WinController::Instance;
  }

  template <class T>
  std::vector<Handle<T>> All() const {
    // Searches the current level on each call, so the result follows a change of level. The order
    // found is what the pin, bomb and group indices refer to.
    return game->curLevel->node->GetAllInChildren<T>();
  }
  template <class Predicate>
  int CountDrops(Predicate holds) const {
    return static_cast<int>(std::ranges::count_if(All<PP_Drop>(), [&](const auto& drop) { return holds(*drop); }));
  }
  int DeadDrops() const {
    return CountDrops([](const PP_Drop& drop) { return drop.isDead; });
  }
  Handle<PP_Drop> DropOf(int group) const { return All<PP_DropsController>().at(group)->drops.at(0); }

  void Pull(int pin) { All<PP_Pin>().at(pin)->Move(); }
  void Retry() {
    game->BtnReset();
    RunSeconds(1);
  }
  // Moves a piece directly to the gates of the glass, so a test need not depend on how it would
  // fall there. The two frames give the game time to notice its arrival.
  void PutInGates(const Component& piece) {
    piece.node->SetPosition(game->glass->node->Find("gates")->Position());
    RunFrames(2);
  }

  Handle<PP_Controller> game;
  Handle<PP_WinController> counter;
};

TEST_F(PullPinTest, ColourCrossesNoPinAndSpreadsOnceItIsPulled) {
  Open(kSideBySide);
  RunSeconds(2);
  // After two seconds side by side the 50 grey drops are still grey, so the pin alone keeps the
  // colour back. The countdown does not start while they are.
  EXPECT_EQ(counter->deactivatedDrops, 50);
  EXPECT_FALSE(game->isTimer);
  Pull(0);
  RunSeconds(4);
  EXPECT_EQ(counter->deactivatedDrops, 0);
  EXPECT_EQ(counter->activatedDrops, 100);
  EXPECT_TRUE(game->isTimer);
}

TEST_F(PullPinTest, ADropCountsOnceAnAttempt) {
  Open(kOnePin);
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (int entry = 0; entry < 2; ++entry) {
      PutInGates(*DropOf(0));
      RunSeconds(0.5);
      // The second entry of the same drop leaves the count at 1. The outer loop repeats this after
      // a retry, which must let the drop count once more.
      EXPECT_EQ(counter->currentDrops, 1);
    }
    Retry();
    EXPECT_EQ(counter->currentDrops, 0);
  }
}

TEST_F(PullPinTest, ADropRemovedWhileBeingColouredDoesNotHoldBackTheCountdown) {
  Open(kColourOverGrey);
  const Handle<PP_Drop> grey = DropOf(1);
  // A coloured drop runs the grey one's colouring routine, and the grey one goes into the gates
  // before that has finished.
  DropOf(0)->StartRoutine(grey->SetActive());
  PutInGates(*grey);
  RunSeconds(0.3);
  EXPECT_EQ(counter->activatedDrops, 55);
  // One of the 55 grey drops has left its count without joining the coloured ones, which stay at
  // 55. If it were still held as grey, the countdown would wait for it for ever.
  EXPECT_EQ(counter->deactivatedDrops, 54);

  Pull(0);
  RunSeconds(3);
  Pull(1);
  game->ResetTimer(false);
  RunSeconds(5);
  // One drop short of 110 is 109 / 110, or 99 in whole per cent.
  EXPECT_EQ(counter->currentPercent, 99);
  EXPECT_TRUE(game->isStart);
  EXPECT_TRUE(game->isTimer);
}

TEST_F(PullPinTest, ABombKillsTheDropsThatTouchItAndARetryRestoresEverything) {
  Open(kWaterOverBombs);
  const Vec3 pinPlace = All<PP_Pin>()[0]->node->Position();
  const Handle<PP_Bomb> bomb = All<PP_Bomb>()[0];
  const Vec3 bombPlace = bomb->node->Position();
  Pull(0);
  game->ResetTimer(false);
  RunSeconds(1);
  // Nothing has died a second after the pull; the deaths come later. Their number depends on which
  // drops touch the bomb, hence a lower limit and not all 95.
  EXPECT_EQ(DeadDrops(), 0);
  RunSeconds(4);
  EXPECT_GT(DeadDrops(), 80);
  EXPECT_FALSE(bomb->isActive);
  EXPECT_TRUE(game->isTimer);

  Retry();
  // A restored drop is alive, has no sprite, is fully opaque and lies above the pin again. All 95
  // must meet every condition at once.
  EXPECT_EQ(CountDrops([&](const PP_Drop& drop) {
              return !drop.isDead && !drop.sr->sprite && drop.sr->color.a == 1 && drop.node->Position().y > pinPlace.y;
            }),
            95);
  EXPECT_EQ(counter->totalDrops, 95);
  EXPECT_EQ(All<PP_Pin>()[0]->node->Position(), pinPlace);
  // The pin returns to its exact place, but the bomb is a moving body that may settle a little
  // during the second after the retry.
  EXPECT_LT(Distance(bomb->node->Position(), bombPlace), 0.05f);
  for (const auto& each : All<PP_Bomb>()) EXPECT_TRUE(each->isActive && each->bombSprite->IsActiveAndEnabled());
  EXPECT_FALSE(game->isTimer);
}

TEST_F(PullPinTest, BombsSetEachOtherOffWithoutKilling) {
  Open(kChainReaction);
  Pull(1);
  RunSeconds(7);
  for (const auto& bomb : All<PP_Bomb>()) EXPECT_FALSE(bomb->isActive);
  EXPECT_EQ(DeadDrops(), 0);
}

TEST_F(PullPinTest, ABombThatHasGoneOffCannotFallIntoTheGlass) {
  Open(kWaterOverBombs);
  // Pin 1 lets the first bomb fall on the second.
  Pull(1);
  RunSeconds(1.9);
  // The second bomb must be out of sight before pin 2 opens the way to the glass; otherwise the
  // test would be about a live bomb.
  ASSERT_FALSE(All<PP_Bomb>()[1]->bombSprite->IsActiveAndEnabled());
  Pull(2);
  RunSeconds(3);
  EXPECT_EQ(DeadDrops(), 0);
}

TEST_F(PullPinTest, ABombInTheGlassKillsAllTheWaterAndStartsTheCountdown) {
  Open(kWaterOverBombs);
  PutInGates(*All<PP_Bomb>()[1]);
  EXPECT_FALSE(game->isTimer);
  RunSeconds(3);
  // The water is still behind its pin, so all 95 die without touching the bomb.
  EXPECT_EQ(DeadDrops(), 95);
  EXPECT_TRUE(game->isTimer);
}

TEST_F(PullPinTest, TheRewardGrowsUpToLevel100) {
  // The reward is 200 plus 2 for each level, held at 400 from level 100: level 99 gives 200 + 198
  // = 398. INT_MAX shows that the level is limited before it is doubled, which would overflow.
  for (const auto& [level, coins] : {std::pair(1, 202), {99, 398}, {100, 400}, {INT_MAX, 400}}) {
    Open(level);
    game->GameOver(true);
    EXPECT_EQ(game->curRewardMoney, coins) << level;
    EXPECT_EQ(game->curRewardCrystal, 2);
  }
}

TEST_F(PullPinTest, TheNextLevelGetsEveryDropBackAsNew) {
  Open(kWaterOverBombs - 1);
  // One drop is killed and another sent into the gates, so two used drops go through the level
  // changes.
  DropOf(0)->SetDead();
  PutInGates(*DropOf(1));
  game->BtnNextLevelAfterWin();
  RunSeconds(1);
  game->currentLevel = game->maxLevel;
  game->Init();
  RunFrames(2);
  // An empty pool leaves no used drop lying aside unchecked; the 150 counted next are all in play.
  EXPECT_TRUE(PP_DropsPool::Instance->dropsPool.empty());
  EXPECT_EQ(CountDrops([](const PP_Drop& drop) { return !drop.isDead && drop.rb->simulated && drop.col->IsEnabled(); }),
            150);
  EXPECT_EQ(counter->totalDrops, 150);
}

TEST_F(PullPinTest, TheShopRecoloursOnlyColouredDropsAndDeafensPinsOnlyWhileItIsOpen) {
  Open(kColourOverGrey);
  const Color grey = DropOf(1)->sr->color;
  const SpritePtr skin = All<PP_Pin>()[0]->sr->sprite;
  SFG_PP::Instance->ShopSetActive(true);
  SFG_PP::Instance->SelectItem("ColorDrop", 5, false);
  SFG_PP::Instance->SelectItem("PinsSkins", 1, false);
  EXPECT_EQ(DropOf(0)->sr->color, Color::Hex(0xff4b5c));
  EXPECT_EQ(DropOf(1)->sr->color, grey);
  EXPECT_NE(All<PP_Pin>()[0]->sr->sprite, skin);
  All<PP_Pin>()[0]->OnMouseDown();
  EXPECT_FALSE(All<PP_Pin>()[0]->tweenScript->IsEnabled());

  Open(kColourOverGrey);
  All<PP_Pin>()[0]->OnMouseDown();
  // The same press starts the pin once the shop is closed, so the check above does not pass merely
  // because a press does nothing.
  EXPECT_TRUE(All<PP_Pin>()[0]->tweenScript->IsEnabled());
}

TEST_F(PullPinTest, TheTutorialDoesNotFollowASkipIntoTheSecondLevel) {
  Open(1);
  ASSERT_TRUE(pouring::HG_Tutorial::Instance);
  game->OnSkipLevelAfterVideo();
  RunSeconds(1);
  EXPECT_FALSE(pouring::HG_Tutorial::Instance);
}

TEST_F(PullPinTest, OnlyTheFirstLevelShowsItsHintUnasked) {
  for (const int level : {1, 2}) {
    Open(level);
    EXPECT_EQ(game->curLevel->hintObject->IsActiveSelf(), level == 1);
    // Both levels report two hints, so the one shown unasked on level 1 is not taken from the
    // count.
    EXPECT_EQ(game->CountHints(), 2);
  }
}

// A child who pulls every pin from the top down, one every 2.5 s, wins the first levels and none from the seventh on,
// where a bomb must leave, grey water must wait or a lower pin must open first.
TEST_F(PullPinTest, PinsPulledFromTheTopDownWinTheFirstLevelsAndNoLaterOne) {
  const Data table = Data::Load("pull_pin/levels");
  const auto wins = [&](int level) {
    // Seeding by level makes each attempt repeatable and independent of the levels played before
    // it.
    Random::Seed(level);
    Open(level);
    // Until the attempt is over, won or lost; a lost one would start again.
    const auto play = [&](double seconds) {
      // Time is counted at 60 frames a second, so 2.5 seconds are at most 150 frames.
      for (int frame = 0; frame < seconds * 60 && game->isStart; ++frame) RunFrames();
    };
    std::vector<std::pair<float, int>> order;  // the height of each ring, and its pin
    const std::vector<Data> pins = table[level - 1]["pins"].Items();
    for (int pin = 0; pin < static_cast<int>(pins.size()); ++pin)
      order.emplace_back(-pins[pin]["ring"].AsVec2().y, pin);
    // Heights were stored negated, so ascending order puts the highest ring first: 3 and -1 become
    // -3 and 1. Pins of equal height keep their order in the data.
    std::ranges::stable_sort(order, {}, &std::pair<float, int>::first);
    for (const auto& [height, pin] : order) {
      if (game->isStart) Pull(pin);
      play(2.5);
    }
    play(30);
    // Without the first condition a level that had no drops would count as won, 0 being equal to
    // 0.
    return counter->totalDrops > 0 && counter->currentDrops == counter->totalDrops;
  };
  struct Band {
    int first, last, atLeast, atMost;
  };
  for (const auto& [first, last, atLeast, atMost] : {Band{1, 6, 5, 6}, Band{7, 32, 0, 0}}) {
    std::string won;
    for (int level = first; level <= last; ++level) won += wins(level) ? std::to_string(level) + " " : "";
    SCOPED_TRACE("won: " + won);
    // Each won level adds its number and one space, so the spaces count the wins: "1 2 4 " is
    // three. The same text names the levels if a limit fails.
    const int count = static_cast<int>(std::ranges::count(won, ' '));
    EXPECT_GE(count, atLeast);
    EXPECT_LE(count, atMost);
  }
}

}  // namespace
}  // namespace pull_pin
