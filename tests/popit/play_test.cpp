#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/tween/tint.hpp"
#include "look/look.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_prizes.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"
#include "toys/popit_slimeshop/popit/toy_builder.hpp"

namespace PopIt {
namespace {

// The engine with one toy and a prize bar, and nothing else of the scene.
class PopItPlayTest : public EngineTest {
 protected:
  PopItPlayTest() {
    const ToyDesign design{.name = "test", .shape = BoardShape::Square, .columns = 6, .rows = 6, .colors = {}};
    ProvideToys({design});
    LoadScene("PopIt", [&](Handle<Node> root) {
      engine = root->AddChild("engine")->Add<PopEngine>();
      prizes = engine->node->Add<PopPrizeManager>();
      prizes->prizeProgressMax = 1000;
      engine->popPrize = prizes;
      engine->popX4 = x4 = engine->node->Add<PopX4>();
      engine->gameCameraPivot = root->AddChild("pivot");
      engine->myCamera = engine->gameCameraPivot->AddChild("camera", {0, 0, -26})->Add<Camera>();
      engine->toyParent = root->AddChild("toys");
      engine->swipeTip = root->AddChild("tip");
      item = root->AddChild("item")->Add<PopToyItem>();
      item->myInfo.description.design = design;
    });
    engine->StartGame(0, item);
    RunFrames(3);
  }

  // As a finger does: each bubble that gives way counts on the side that shows.
  int PressAll() const {
    int pressed = 0;
    for (const auto& ball : engine->currentToy->popBalls) {
      if (!ball->PopMe()) continue;
      ++pressed;
      engine->currentToy->AddPopped(1);
    }
    return pressed;
  }
  void Turn() {
    engine->SwipeRight();
    RunSeconds(1);
  }

  Handle<PopEngine> engine;
  Handle<PopPrizeManager> prizes;
  Handle<PopX4> x4;
  Handle<PopToyItem> item;
};

TEST_F(PopItPlayTest, ABubblePressedOnOneSideStandsOutOnTheOtherAndPaysAgain) {
  const auto toy = engine->currentToy;
  ASSERT_EQ(toy->popBalls.size(), 36u);
  EXPECT_EQ(toy->popBalls[35]->myIndex, 35);
  EXPECT_TRUE(toy->popBalls[3]->PopMe());
  toy->AddPopped(1);
  EXPECT_FALSE(toy->popBalls[3]->PopMe());  // once pressed, it stays down on this side
  EXPECT_EQ(PressAll(), 35);
  EXPECT_EQ(toy->poppedBalls, 36);
  EXPECT_EQ(prizes->prizeProgress, 36);

  Turn();
  EXPECT_FALSE(engine->isFrontSide);
  EXPECT_EQ(toy->poppedBalls, 0);
  EXPECT_EQ(PressAll(), 36);
  EXPECT_EQ(prizes->prizeProgress, 72);

  // The boost pays four for each press, on the bar too.
  x4->ActivateMe();
  Turn();
  EXPECT_TRUE(toy->popBalls[0]->PopMe());
  EXPECT_EQ(prizes->prizeProgress, 76);
}

TEST_F(PopItPlayTest, ATurnRunsAloneAndTheGameWaitsForItsEnd) {
  engine->SwipeLeft();
  RunFrames(3);
  ASSERT_TRUE(engine->isBusy);
  engine->SwipeRight();  // refused: the board turns once
  engine->EndGame();     // and stays in play
  EXPECT_TRUE(engine->currentToy->node->IsActiveSelf());
  RunSeconds(1);
  EXPECT_FALSE(engine->isBusy);
  EXPECT_FALSE(engine->isFrontSide);
  // Seen from behind, an untouched board is all pressed already: the hint to turn it back shows.
  EXPECT_TRUE(engine->swipeTip->IsActiveSelf());
  engine->EndGame();
  EXPECT_FALSE(engine->currentToy->node->IsActiveSelf());

  // The same entry starts again with the toy that it loaded, all bubbles standing.
  const auto toy = engine->currentToy;
  engine->StartGame(0, item);
  EXPECT_EQ(engine->currentToy, toy);
  EXPECT_TRUE(engine->isFrontSide);
  EXPECT_EQ(PressAll(), 36);
}

// The toy grows out of its box and shrinks back while the caption fades, and the next window shows the caption again.
TEST_F(PopItPlayTest, AWonToyHoldsThePrizeWindowForOneSecond) {
  prizes->wonToy = engine->node->AddChild("won toy");
  prizes->taTitle = look::Label(look::Screen(engine->node, "ui", look::Layer::Game), Text("won")).node;
  const auto box = engine->node->AddChild("box")->Add<PopPrize>();
  prizes->GiveToy(box);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(AlphaOf(prizes->taTitle), 1);
  RunSeconds(0.4);
  EXPECT_TRUE(prizes->isBusy);
  EXPECT_TRUE(prizes->wonToy->IsActiveSelf());
  EXPECT_LT(AlphaOf(prizes->taTitle), 0.5f);
  RunSeconds(0.2);
  EXPECT_FALSE(prizes->isBusy);
  EXPECT_FALSE(prizes->wonToy->IsActiveSelf());
  EXPECT_FLOAT_EQ(AlphaOf(prizes->taTitle), 0);
  prizes->ResetPrizes();
  EXPECT_FLOAT_EQ(AlphaOf(prizes->taTitle), 1);
}

}  // namespace
}  // namespace PopIt
