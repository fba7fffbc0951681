/*
 * Plays the tracing minigame through fed finger input and checks dots, penalties, pay and
 * stopping. The fixture loads the hub, starts the game and waits for the first shape. Points are
 * given in pixels of a 512 pixel texture and turned into screen positions by the controller.
 * Following a shape to its end destroys it, and the next one must have arrived before tracing goes
 * on.
 */
#include "engine/assets/data.hpp"
#include "engine/render/texture.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub/tracing/shape_path.hpp"
#include "hub/tracing/vemo_controller.hpp"
#include "hub_test.hpp"

namespace hub {
namespace {

class TracingTest : public HubTest {
 protected:
  TracingTest() {
    LoadHub();
    game = VemoController::Instance;
    game->BtnGame();
    // Shapes are loaded after the start, and Shape() throws while there are none.
    RunSeconds(0.6);
  }

  VemoElementInGame& Shape() const { return game->elements.at(0); }
  void Touch(Vec2 texturePoint, int finger = 0) const {
    Input::Feed::FingerDown(finger, game->TextureToScreen(texturePoint));
  }
  // At 600 screen pixels a second, which is no hurry, and a little beside the line.
  void TraceShape() {
    constexpr float kStep = 4;
    // A copy, because the shape can be destroyed while the finger is still on its way.
    const std::vector<Vec3> dots = Shape().points;
    Vec2 at = dots.front();
    Touch(at);
    for (const Vec3& dot : dots) {
      // Ends only if MoveTowards lands exactly on the dot, or once the shape is destroyed, which
      // skips the remaining dots too.
      while (at != Vec2(dot) && Shape().state != VemoElementState::S3_Destroy) {
        at = MoveTowards(at, Vec2(dot), kStep);
        // The offset is about 7 pixels, well inside the 15 that a dot allows.
        Input::Feed::FingerMove(0, game->TextureToScreen(at + Vec2(5, 5)));
        RunFrames();
      }
    }
    Input::Feed::FingerUp(0);
    RunFrames();
  }
  // Without this wait, the next TraceShape would find the destroyed shape and trace nothing.
  void AwaitNextShape() {
    while (Shape().state == VemoElementState::S3_Destroy) RunFrames();
  }

  Handle<VemoController> game;
};

TEST_F(TracingTest, ADotIsPassedWithinFifteenPixelsOfASingleFinger) {
  const Vec2 dot{256, 256};
  // The second dot is never touched, so passing the first cannot complete the shape.
  Shape().points = {{dot, 0}, {0, 0, 0}};
  Shape().pointsIsPassed = {false, false};
  Tap(game->TextureToScreen(dot + Vec2(16, 0)));
  EXPECT_FALSE(Shape().pointsIsPassed[0]);

  game->SetCurrentLevel(3);
  // No time is left to correct a slip, yet two fingers held for 1.5 seconds must neither pass the
  // dot nor cost a level.
  game->failTime = 0;
  Touch(dot, 0);
  Touch({300, 300}, 1);
  RunSeconds(1.5);
  Input::Feed::CancelAll();
  RunFrames(2);
  EXPECT_FALSE(Shape().pointsIsPassed[0]);
  EXPECT_EQ(game->CurrentLevel(), 3);

  Tap(game->TextureToScreen(dot + Vec2(15, 0)));
  EXPECT_TRUE(Shape().pointsIsPassed[0]);
}

TEST_F(TracingTest, DotsAreWhereTheSlimeShowsThem) {
  RunSeconds(3);
  // Both points are off centre with unequal coordinates, so a swapped or mirrored axis would show.
  for (const Vec2& point : {Vec2(130, 70), Vec2(390, 400)}) {
    const Vec2 shown = SlimeMeshDeformer::Instance->UvAtScreenPoint(game->TextureToScreen(point)) * 512.0f;
    EXPECT_LT(Distance(shown, point), 3) << shown.x << ", " << shown.y;
  }
}

TEST_F(TracingTest, AStrayFingerCostsTheShapesThenALevelASecondAndTheCountdownDoesToo) {
  game->SetCurrentLevel(4);
  game->SetCurrentElements(1);
  Touch({130, 130});
  RunSeconds(0.9);
  EXPECT_EQ(game->CurrentLevel(), 4);
  EXPECT_EQ(game->CurrentElements(), 0);
  RunSeconds(0.9);
  EXPECT_EQ(game->CurrentLevel(), 3);
  // With the finger gone, only the countdown can cost the next level.
  Input::Feed::CancelAll();

  game->SetCurrentTimer(0.1f);  // 1.15 s at level 3
  RunSeconds(1.1);
  EXPECT_EQ(game->CurrentLevel(), 3);
  RunSeconds(0.1);
  EXPECT_EQ(game->CurrentLevel(), 2);
  EXPECT_NEAR(game->CurrentTimer(), game->maxTimer, 0.02f);
}

TEST_F(TracingTest, AnUnhurriedPlayerReachesTheTopAndIsPaidForEveryShape) {
  game->isEnablePassEffect = false;
  const int coinsBefore = Store::GetInt("shopcurrency"), crystalsBefore = Store::GetInt("CustomCurrencyValue");
  int coinsDue = 0, setbacks = 0;
  game->onSetback.Add(this, [&] { ++setbacks; });
  for (const Data& level : Data::Load("tracing/levels").Items()) {
    for (int shape = 0; shape < level["shapes"].Int(); ++shape) {
      RunSeconds(0.25);
      TraceShape();
      AwaitNextShape();
      coinsDue += 2 * level["reward"].Int();
    }
  }
  EXPECT_EQ(setbacks, 0);
  EXPECT_EQ(game->CurrentLevel(), 20);
  EXPECT_EQ(Store::GetFloat("achieve_level_VemoLevelReached"), 20);
  EXPECT_EQ(Store::GetInt("shopcurrency") - coinsBefore, coinsDue);
  // Levels 7 to 20 are 14 levels at 2 crystals each, 28 in all.
  EXPECT_EQ(Store::GetInt("CustomCurrencyValue") - crystalsBefore, 2 * 14) << "levels 7 to 20";
  EXPECT_EQ(Store::GetInt("VemoReviewShowed"), 1);
}

TEST_F(TracingTest, EveryShapeFitsTheScreenAndCanBeTracedInTimeWithoutASlip) {
  RunSeconds(10);
  ASSERT_GE(game->vemoElementsProtoforms.size(), 30u);
  game->failTime = 0;
  int row = 0;
  for (const Handle<VemoElement>& element : game->vemoElementsProtoforms) {
    SCOPED_TRACE(Data::Load("tracing/shapes")[row++]["name"].String());
    // Makes room so that the added shape is the one Shape() returns.
    game->DestroyElement(Shape());
    game->AddVemoElement(*element);
    const Rect visible = Rect::FromCorners({112, 0}, {400, 512});
    // The overlap equals the sprite's own rectangle only if the whole sprite lies inside the
    // visible part, from 112 to 400 across.
    EXPECT_EQ(visible.Intersection(Shape().spriteRect), Shape().spriteRect);
    game->SetCurrentLevel(2);
    TraceShape();
    EXPECT_EQ(game->CurrentElements(), 1);
    EXPECT_EQ(game->CurrentLevel(), 2);
  }
  game->DestroyElement(Shape());
  // Destroying the last shape must leave no drawn pixel behind.
  EXPECT_TRUE(std::ranges::all_of(game->vemoTex->Pixels().Pixels(), [](Color32 pixel) { return pixel.a == 0; }));
}

TEST_F(TracingTest, StoppingEndsTheTutorialAndFreesTheHub) {
  EXPECT_TRUE(game->tutorialObject->IsActiveInScene());
  EXPECT_EQ(Shape().spriteRect.Center(), Vec2(256));
  EXPECT_FALSE(YoxGame::Instance->IsCanGenerateCoinAndCrystal());
  game->BtnGame();
  EXPECT_FALSE(YoxGame::minigameLoaded);
  EXPECT_TRUE(YoxGame::Instance->IsCanGenerateCoinAndCrystal());

  // BtnGame both starts and stops the game. This is a second start, so the tutorial must stay away
  // and the shape list must not hold each shape twice.
  game->BtnGame();  // while the shapes are still loading
  RunSeconds(2);
  EXPECT_FALSE(game->tutorialObject->IsActiveInScene());
  EXPECT_LT(Shape().curLifeTimer, game->lifeTime);
  EXPECT_EQ(std::ssize(game->vemoElementsProtoforms), Data::Load("tracing/shapes").Size());

  game->BtnGame();
  // Stands for another minigame being loaded, which must keep the next press from starting this
  // one.
  YoxGame::minigameLoaded = true;
  game->BtnGame();
  EXPECT_FALSE(game->IsStarted());
}

TEST(ShapePathTest, RefusesBrokenPaths) {
  // In turn: nothing at all, a line before any move, a missing coordinate, an unknown letter, and
  // a curve with four numbers instead of six.
  for (const char* text : {"", "L 1 2", "M 1", "M 0 0 X 1 1", "M 0 0 C 1 1 2 2"}) {
    EXPECT_THROW(ShapePath::Parse(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace hub
