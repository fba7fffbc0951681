/*
 * Checks the moving and colliding pieces of a flipper board, first the arithmetic of mover plans
 * on its own, then the pieces on a loaded board. The plan tests call Movers directly with start
 * points and times. The fixture's Open hands a made BoardSpec to the loader, loads the game scene
 * and keeps its level in board; after that a test bursts cells, calls collision or zone handlers
 * by hand, and runs frames between its checks. The score is kept in the shared model behind
 * Core::M(), so it is compared as a difference around the step under test.
 */
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/flipper/authoring.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/input.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/movers.hpp"
#include "support/engine_test.hpp"

namespace flipper {
namespace {

// Compares x and y only; a difference in depth goes unnoticed.
void ExpectNear(Vec3 a, Vec3 b, float within = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, within);
  EXPECT_NEAR(a.y, b.y, within);
}

TEST(FlipperMoverPlan, CornersAreVisitedInTheDrawnOrderAtTheirSpeedAndLead) {
  const Vec3 start{0, 0, 0}, left{-1, 0, 0}, right{0.5f, 0, 0};
  const auto rightFirst = Movers::CornerLegs(start, left, right, 0.5f, true);
  ASSERT_EQ(rightFirst.size(), 3u);
  ExpectNear(rightFirst[0].to, right);
  ExpectNear(rightFirst[1].to, left);
  ExpectNear(rightFirst[2].to, start);
  // Each leg takes its length over the speed of 0.5: 0.5 units to the right corner take 1 s, 1.5
  // across to the left one 3 s, and 1 back to the start 2 s.
  EXPECT_FLOAT_EQ(rightFirst[0].seconds, 1);
  EXPECT_FLOAT_EQ(rightFirst[1].seconds, 3);
  EXPECT_FLOAT_EQ(rightFirst[2].seconds, 2);
  const auto leftFirst = Movers::CornerLegs(start, left, right, 0.5f, false);
  ExpectNear(leftFirst[0].to, left);
  ExpectNear(leftFirst[1].to, right);

  // The corners win over the nodes; the nodes alone make a path of 3 s at one speed.
  const MoverPlan both = Movers::Plan(start, {{left, right}}, {{0, 1, 0}}, 0.5f, true, std::nullopt, 2);
  // The same 1 + 3 + 2 s as the corner legs above, so the node at (0, 1) has added nothing.
  EXPECT_FLOAT_EQ(both.MoveSeconds(), 6);
  // The speed of 0.5 plays no part in a node path: its 3 units are shared out over 3 s, so the
  // first unit takes 1 s and the next two take 2 s. At 0.5 they would take 2 and 4.
  const MoverPlan path = Movers::Plan(start, std::nullopt, {{0, 1, 0}, {0, 3, 0}}, 0.5f, true, std::nullopt, 2);
  ASSERT_EQ(path.legs.size(), 2u);
  EXPECT_FLOAT_EQ(path.legs[0].seconds, 1);
  EXPECT_FLOAT_EQ(path.legs[1].seconds, 2);
  // Neither: it only turns.
  const MoverPlan turn = Movers::Plan(start, std::nullopt, {}, 0.5f, true, 270.f, 1.5f);
  EXPECT_TRUE(turn.legs.empty());
  EXPECT_FLOAT_EQ(turn.angle, -90) << "the shortest way";
  // A period holds the turn out and the turn back, 1.5 s each.
  EXPECT_FLOAT_EQ(turn.Period(), 3);
  // With no corners, nodes or angle there is nothing to do, and the period is zero; code that
  // loops a time by the period has to allow for that.
  EXPECT_FLOAT_EQ(Movers::Plan(start, std::nullopt, {}, 1, true, std::nullopt, 2).Period(), 0);
}

TEST(FlipperMoverPlan, APoseFollowsTheLegsThenTheTurnAndLoops) {
  const Vec3 start{1, 1, 0};
  const MoverPlan plan = Movers::Plan(start, {{{0, 1, 0}, {2, 1, 0}}}, {}, 1, false, 30.f, 1);
  ASSERT_FLOAT_EQ(plan.Period(), 6);  // 1 + 2 + 1 s of moves, then 1 s out and 1 s back
  // The left corner comes first here. At 2 s the piece has spent 1 s going to x = 0 and 1 s coming
  // back through x = 1; at 3.5 s it is half way home from x = 2. The turn starts when the moves
  // end at 4 s, and 6.5 s is 0.5 s into the second round, so it matches the pose at 0.5 s.
  const struct {
    float time;
    Vec3 position;
    float angle;
  } cases[] = {
      {0, {1, 1, 0}, 0},     {0.5f, {0.5f, 1, 0}, 0}, {2, {1, 1, 0}, 0},     {3.5f, {1.5f, 1, 0}, 0},
      {4.5f, {1, 1, 0}, 15}, {5, {1, 1, 0}, 30},      {5.5f, {1, 1, 0}, 15}, {6.5f, {0.5f, 1, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    const MoverPose pose = Movers::PoseAt(plan, start, c.time);
    ExpectNear(pose.position, c.position);
    EXPECT_NEAR(pose.angle, c.angle, 1e-3f);
  }
}

// Loads the game scene with a board made by the test in place of a stored one. Open may be called
// again within a test, and board then refers to the new level, so handles to cells or the ball
// must be taken afresh.
class FlipperBoardPieces : public EngineTest {
 protected:
  // A board of four cells far from the ball's way: one carried alone, two carried together, one that stays.
  void Open(BoardSpec spec) {
    Core::M().set_current_style("wood");
    Core::M().set_current_level("1");
    TW_Helper::InitPhysicsSettings(Core::D());
    spec.style = "wood";
    spec.level = "1";
    // The override has to be set before the scene is built, since the level is made during
    // LoadScene, and is cleared right after so that a later load does not pick up this test's
    // board.
    ObjectLoader::Q()->specOverride = spec;
    LoadScene(kSceneName, BuildGameScene);
    ObjectLoader::Q()->specOverride.reset();
    board = GameManager::Instance->level;
  }
  // Cells 1 and 2 stand at the same height, 0.6 apart, so a group of the two has its middle at
  // (0.9, 1.5). Tests refer to cells by their index in this list.
  static BoardSpec FourCells() {
    BoardSpec spec;
    spec.cells = {{{-1, 1}, 0}, {{0.6f, 1.5f}, 1}, {{1.2f, 1.5f}, 2}, {{0, 2.2f}, 0}};
    return spec;
  }
  int Score() { return Core::M().Value(Core::D().typesIndication.INDICATION_SCORE).Int(); }
  // Bursts a cell through its group without a ball touching it, so the test chooses the moment and
  // the order.
  void Burst(int cell) { board->colorCellGroup->BurstsColorCell(*board->colorCellList[cell]); }
  Handle<Level> board;
};

TEST_F(FlipperBoardPieces, ABumperPushesScoresAndFlashesOverOrUnderItsBase) {
  BoardSpec spec = FourCells();
  // The two differ only in their side and in the last flag, which swaps the sorting orders of base
  // and flash and decides between the pulse and the ring.
  spec.bumpers = {{{-1, -0.5f}, 0.2f, false}, {{1, -0.5f}, 0.2f, true}};
  Open(spec);
  RunFrames(2);
  const auto bumpers = board->node->GetAllInChildren<BumperCircle>();
  ASSERT_EQ(bumpers.size(), 2u);
  const Handle<BumperCircle> pulsing = bumpers[0], upper = bumpers[1];
  const OrdersLayers& orders = Core::D().ordersLayers;
  EXPECT_EQ(pulsing->spriterendererViewBase->sortingOrder, orders.ORDER_CIRCLES_NORMAL);
  EXPECT_EQ(pulsing->spriterendererViewAction->sortingOrder, orders.ORDER_CIRCLES_ACTION);
  EXPECT_FALSE(pulsing->spriterendererWave) << "only a bumper that flashes under its base rings";
  EXPECT_EQ(upper->spriterendererViewBase->sortingOrder, orders.ORDER_CIRCLES_ACTION);
  EXPECT_EQ(upper->spriterendererViewAction->sortingOrder, orders.ORDER_CIRCLES_NORMAL);

  const Handle<BallController> ball = board->ballController;
  ball->SetEnableGravitation(true);
  const int before = Score();
  for (const auto& bumper : {pulsing, upper}) {
    // The handler is called directly, so both hits land in the same frame wherever the ball is.
    // The normal points down and the ball is pushed up, against it.
    bumper->OnCollisionEnter2D({.collider = ball->circle, .normal = {0, -1}});
  }
  EXPECT_EQ(Score() - before, 2 * Core::D().gamesPoints.GAME_POINT_CIRCLE);
  RunFrames(1);
  EXPECT_GT(ball->body->velocity.y, 0) << "pushed away from the bumpers";
  // The checks follow the effects in time: the pulse is short and is read at its height, the ring
  // is read while it is still growing, and the last wait lets it run out.
  RunSeconds(0.08f);
  EXPECT_GT(pulsing->nodeScale->LocalScale().x, 1.1f) << "the pulse";
  EXPECT_FLOAT_EQ(upper->nodeScale->LocalScale().x, 1) << "the flash alone";
  RunSeconds(0.35f);
  const Handle<Node> ring = upper->spriterendererWave->node;
  EXPECT_GT(ring->LocalScale().x, 0.4f) << "the ring spreads";
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(ring->LocalScale().x, 0) << "and is gone at its end";
}

TEST_F(FlipperBoardPieces, AnEngineCarriesItsCellAsPlannedAndStopsWhereItBursts) {
  BoardSpec spec = FourCells();
  spec.movers.push_back({.cells = {0}, .corners = {{{-0.5f, 0}, {0.5f, 0}}}, .speed = 0.5f, .isRightFirst = true});
  Open(spec);
  ASSERT_EQ(board->enginesList.size(), 1u);
  const Handle<Node> cell = board->colorCellList[0]->node;
  RunSeconds(0.5);
  // Corners are offsets from the cell's own place. It starts at x = -1 and heads for -0.5; 0.5 s
  // at a speed of 0.5 brings it 0.25 along.
  EXPECT_NEAR(cell->Position().x, -1 + 0.25f, 0.03f) << "towards the right corner first";
  RunSeconds(1.2);
  // At 1.7 s it has spent 1 s reaching the corner at +0.5 and 0.7 s coming back, 0.35 units, which
  // leaves it at -0.85.
  EXPECT_NEAR(cell->Position().x, -1 + 0.5f - 0.35f, 0.03f) << "and back";
  const int before = Score();
  Burst(0);
  const Vec3 burstAt = cell->Position();
  const DataGameDefines& d = Core::D();
  // A cell carried alone earns the bonus for a moving cell on top of the ordinary points; one
  // carried in a group earns the group's bonus instead, as the next test shows.
  EXPECT_EQ(Score() - before, d.gamesPoints.GAME_POINT_COLOR_CELL + d.gamesPoints.GAME_POINT_COLOR_MOVE_CELL);
  RunSeconds(1);
  ExpectNear(cell->Position(), burstAt);
  ExpectNear(board->colorCellList[0]->transBolts->Position(), burstAt);  // its paint lies where it burst
}

TEST_F(FlipperBoardPieces, GroupsMoveAndTurnTogetherUntilTheirLastCellHasBurst) {
  BoardSpec spec = FourCells();
  // Two cells carried together; the same two turning as a counted group would stop at their second burst too.
  spec.movers.push_back({.cells = {1, 2}, .corners = {{{0, -0.4f}, {0, 0.4f}}}, .speed = 0.4f, .isRightFirst = true});
  Open(spec);
  const Handle<Node> a = board->colorCellList[1]->node, b = board->colorCellList[2]->node;
  RunSeconds(0.5);
  // The right corner is the upper one here: 0.5 s at 0.4 lifts the cells by 0.2, from 1.5 to 1.7.
  EXPECT_NEAR(a->Position().y, 1.7f, 0.03f);
  EXPECT_NEAR(b->Position().y - a->Position().y, 0, 1e-3f) << "together";
  const int before = Score();
  Burst(1);
  const DataGameDefines& d = Core::D();
  EXPECT_EQ(Score() - before, d.gamesPoints.GAME_POINT_COLOR_CELL + d.gamesPoints.GAME_POINT_COLOR_MOVE_GROUP);
  const float y = a->Position().y;
  RunSeconds(0.3);
  // The leg up lasts 1 s, so from 0.5 s to 0.8 s the cells go on in one direction and cover about
  // 0.12, well over the margin.
  EXPECT_GT(std::abs(a->Position().y - y), 0.05f) << "one burst of two: still moving";
  Burst(2);
  const float stopped = a->Position().y;
  RunSeconds(0.5);
  EXPECT_NEAR(a->Position().y, stopped, 1e-4f);

  BoardSpec turning = FourCells();
  // This group has no corners and only turns, 40 degrees in 1 s, so at 0.5 s it stands at 20
  // degrees.
  turning.movers.push_back({.cells = {1, 2}, .isRightFirst = true, .rotate = 40.f, .rotateTime = 1, .isCounted = true});
  Open(turning);
  const Handle<Node> c = board->colorCellList[1]->node;
  const Vec3 rest = c->Position();
  RunSeconds(0.5);
  // About the group's middle (0.9, 1.5): the cell 0.3 to the left of it swings down.
  EXPECT_NEAR(c->Position().y, 1.5f - 0.3f * std::sin(20 * kDegToRad), 0.02f);
  Burst(1);
  Burst(2);
  const Vec3 at = c->Position();
  RunSeconds(0.6);
  ExpectNear(c->Position(), at);
  // Shows that the group had really turned before it stopped; a group that never moved would pass
  // the check above as well.
  EXPECT_GT(Distance(at, rest), 0.02f);
}

TEST_F(FlipperBoardPieces, AContainerRelaysTheEffectsOfTheObjectsUnderItsNodes) {
  Open(FourCells());
  // The cells share one parent, so handing over that single node is enough for the container to
  // find all four.
  const Handle<Node> cells = board->colorCellList[0]->node->Parent();
  std::vector<Vec2> points;
  {
    InterActionConteiner container({cells});
    container.eventEffectPoint.Add([&](Vec2 p) { points.push_back(p); });
    // Entries are handles that may be empty, so only those that still refer to an object are
    // counted.
    EXPECT_EQ(std::ranges::count_if(container.interActionObject, [](const auto& o) { return bool(o); }), 4);
    Burst(3);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].y, 2.2f, 1e-4f);
  }
  // The container ended with the block above. The cell still bursts, but nothing passes its point
  // on, so the count stays at 1.
  Burst(0);  // after the container has gone
  EXPECT_EQ(points.size(), 1u);
}

TEST_F(FlipperBoardPieces, ABridgeTakesTheBallOnAtItsEntryAndOffAtItsExit) {
  BoardSpec spec = FourCells();
  spec.bridges.push_back({.from = {-1.5f, -0.5f}, .to = {-0.5f, 1.5f}, .under = {{{-1.6f, 0.7f}, {-0.4f, 0.3f}}}});
  Open(spec);
  ASSERT_EQ(board->bridgesList.size(), 1u);
  Bridge& bridge = *board->bridgesList[0];
  // The two sets of walls trade places: off the bridge the rail lets the ball through and the wall
  // stops it, and on the bridge it is the other way round. A trigger collider reports contact
  // without blocking.
  const auto rail = bridge.listPolygonCollider2D_wallGhosts[0];
  const auto wall = bridge.listPolygonCollider2D_wallBungs[0];
  EXPECT_TRUE(rail->isTrigger);
  EXPECT_FALSE(wall->isTrigger);
  std::vector<bool> changes;
  bridge.eventBallInAreaBridge.Add([&](bool on) { changes.push_back(on); });

  // Zone by zone: on at the outer entry, through, off past the outer exit.
  bridge.LogicBridge_enter1(true);
  EXPECT_TRUE(bridge.isInBridge);
  EXPECT_FALSE(rail->isTrigger);
  EXPECT_TRUE(wall->isTrigger);
  EXPECT_TRUE(Core::M().IsBallOnBridge());
  EXPECT_EQ(board->ballController->spriteRenderer->sortingOrder, Core::D().ordersLayers.ORDER_BALL_TUNEL);
  bridge.LogicBridge_enter2(true);
  bridge.LogicBridge_enter1(false);
  bridge.LogicBridge_enter2(false);
  EXPECT_TRUE(bridge.isInBridge) << "gone on past the inner zone";
  bridge.LogicBridge_exit1(true);
  bridge.LogicBridge_exit2(true);
  bridge.LogicBridge_exit1(false);
  // Read just before the last step, so the difference holds the points for completing the bridge
  // and nothing earned on the way.
  const int before = Core::M().Value(Core::D().typesIndication.INDICATION_SCORE).Int();
  bridge.LogicBridge_exit2(false);
  EXPECT_FALSE(bridge.isInBridge);
  EXPECT_TRUE(rail->isTrigger);
  EXPECT_FALSE(Core::M().IsBallOnBridge());
  EXPECT_EQ(Core::M().Value(Core::D().typesIndication.INDICATION_SCORE).Int() - before,
            Core::D().gamesPoints.GAME_POINT_BRIDGE_COMPLETE);
  // Turning back at the entry takes it off again; coming back in by the exit takes it on.
  bridge.LogicBridge_enter1(true);
  bridge.LogicBridge_enter1(false);
  bridge.LogicBridge_exit2(true);
  // The first pair is the full passage, the second the turning back at the entry, and the last
  // true the entry by the exit.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true}));
  // The ball is still on the bridge at this point. Leaving by the exit takes it off, and with the
  // flag cleared the next touch of the exit zone must not put it back.
  bridge.isAvaiableReturnMove = false;
  bridge.LogicBridge_exit2(false);
  bridge.LogicBridge_exit2(true);
  EXPECT_FALSE(bridge.isInBridge) << "no way back on from the exit";
}

TEST_F(FlipperBoardPieces, ABallRunsUpABridgeOverTheWallUnderIt) {
  BoardSpec spec;
  spec.cells = {{{1.5f, 2.5f}, 0}};
  // A lane up the left side, and a wall across it that a ball off the lane would stop at.
  spec.bridges.push_back({.from = {-1.2f, -0.8f}, .to = {-1.2f, 1.6f}, .under = {{{-1.6f, 0.4f}, {-0.8f, 0.2f}}}});
  Open(spec);
  const Handle<BallController> ball = board->ballController;
  // Keeps the rule that takes a resting ball from stepping in while the test places and watches
  // the ball.
  board->isRestRuleOn = false;
  ball->node->SetPosition({-1.2f, -1.3f, 0});
  GameManager::Instance->StartBall({}, 0);
  // Set after the launch, which is made with no strength, so the speed is exactly the one given
  // here.
  ball->body->velocity = {0, 5.5f};
  float highest = -10;
  bool wasOn = false;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    highest = std::max(highest, ball->node->Position().y);
    // Remembered over the frames, since the ball may be on the bridge and off it again before the
    // loop ends.
    wasOn = wasOn || board->bridgesList[0]->isInBridge;
  }
  EXPECT_TRUE(wasOn);
  EXPECT_GT(highest, 0.6f) << "over the wall at 0.3";

  // Off the lane the same ball stops at the wall.
  Open(spec);
  board->isRestRuleOn = false;
  // The ball starts above the lane's entry at y = -0.8, so it never passes the zone that would
  // take it on and the wall stays solid for it.
  board->ballController->node->SetPosition({-1.2f, -0.2f, 0});
  GameManager::Instance->StartBall({}, 0);
  board->ballController->body->velocity = {0, 5.5f};
  float offHighest = -10;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    offHighest = std::max(offHighest, board->ballController->node->Position().y);
  }
  EXPECT_LT(offHighest, 0.3f);
}

TEST_F(FlipperBoardPieces, AMaskHoldsItsCellsPaintAndTheBallTakesItOnlyInside) {
  // Mask numbers 1, 2 and 3 are moved to 7, 8 and 6, while 5 keeps its value. The two masks below
  // are numbered in their order in the spec, so they come out as 7 and 8.
  EXPECT_EQ(ClippingGroup::RemapId(1), 7);
  EXPECT_EQ(ClippingGroup::RemapId(2), 8);
  EXPECT_EQ(ClippingGroup::RemapId(3), 6);
  EXPECT_EQ(ClippingGroup::RemapId(5), 5);
  BoardSpec spec = FourCells();
  spec.masks = {{-1, 1, 0.2f}, {0, 2.2f, 0.25f}};
  Open(spec);
  const ColorCell& masked = *board->colorCellList[0];
  ASSERT_TRUE(masked.clippingGroup);
  EXPECT_EQ(masked.clippingGroup->clippingGroupId, 7);
  EXPECT_EQ(board->colorCellList[3]->clippingGroup->clippingGroupId, 8);
  EXPECT_FALSE(board->colorCellList[1]->clippingGroup);
  const MaterialPtr paint = masked.spriteRendererBoom->SharedMaterial();
  // The mask and the paint work as a pair: the mask writes its number into the stencil without
  // drawing a colour, and the paint shows only where that number stands. Both must therefore use
  // the same reference.
  EXPECT_EQ(paint->stencil.mode, Stencil::Mode::Inside);
  EXPECT_EQ(paint->stencil.reference, 7);
  const MaterialPtr writer = masked.clippingGroup->sprite->SharedMaterial();
  EXPECT_EQ(writer->stencil.mode, Stencil::Mode::Write);
  EXPECT_FALSE(writer->colorWrite);
  EXPECT_TRUE(writer->IsKeywordEnabled("ALPHA_CLIP")) << "the paint is held in the disc, not in its square";
  EXPECT_EQ(ObjectLoader::Q()->GetMaterialBolt(7), paint) << "one material a mask";

  Burst(0);
  RunSeconds(0.3);
  const Handle<BallController> ball = board->ballController;
  GameManager::Instance->StartBall({}, 0);
  // Holds the ball where it is put, so that the frames below test the place and not a fall through
  // it.
  ball->SetEnableGravitation(false);
  // The splat reaches past the mask: just outside it the ball is over the splat, and takes nothing.
  ball->node->SetPosition({-1 + 0.25f, 1, 0});
  ball->body->velocity = {};
  RunFrames(3);
  EXPECT_FALSE(ball->isAreaBolt);
  ball->node->SetPosition({-1 + 0.05f, 1, 0});
  RunFrames(3);
  EXPECT_TRUE(ball->isAreaBolt);
  EXPECT_TRUE(SameColor(ball->colorBall, masked.colorSet));
}

}  // namespace
}  // namespace flipper

namespace flipper {
namespace {

TEST_F(FlipperBoardPieces, ThePictureColoursFollowTheStyle) {
  // One code gives different colours in different styles, so the style has to be set before
  // ParseColor is called. Codes on either side of 2 to 4 give white.
  const struct {
    const char* style;
    int code;
    Color color;
  } cases[] = {
      {"wood", 2, Color::Bytes(0xA5, 0x03, 0x04)},
      {"wood", 4, Color::Bytes(0x91, 0xAC, 0x07)},
      {"steam", 3, Color::Bytes(0xa4, 0x72, 0x0f)},
      {"neon", 4, Color::Bytes(0xff, 0x00, 0xff)},
      {"neon", 1, kWhite},
      {"steam", 5, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.code));
    Core::M().set_current_style(c.style);
    EXPECT_TRUE(SameColor(ParseLevelCells::ParseColor(c.code), c.color));
  }
}

TEST_F(FlipperBoardPieces, TheTrailsTravelCanBeTakenOffAndTheBladeHeldStill) {
  Open(FourCells());
  DrawLine& line = *board->drawLine;
  line.SetTypeDrawLine(TypeDrawLine::Base);
  EXPECT_FLOAT_EQ(line.DistanceCounter(), DrawLine::DISTANCE_LIMIT_CONSTANT_ALPHA_LINE);
  line.SetDistanceCounter(3);
  EXPECT_FLOAT_EQ(line.DistanceCounter(), DrawLine::DISTANCE_LIMIT_CONSTANT_ALPHA_LINE - 3);
  line.SetDistanceCounter(6);
  // The counter holds the distance left, and the two amounts together go past the limit. The fade
  // then begins with its whole distance; what was over is not taken from it.
  EXPECT_EQ(line.typeDrawLine(), TypeDrawLine::Fade) << "past its full-strength travel it fades";
  EXPECT_FLOAT_EQ(line.DistanceCounter(), DrawLine::DISTANCE_FADE_LINE);

  Flipper& blade = *board->flipperZone->leftFlipper;
  const auto body = blade.node->GetInParents<Rigidbody2D>();
  ASSERT_TRUE(body);
  // The blade's body is taken out of the simulation for a while and comes back by itself, within
  // the 2.1 s run below.
  blade.SetSlowMotionRigidBody();
  EXPECT_FALSE(body->simulated);
  RunSeconds(2.1);
  EXPECT_TRUE(body->simulated);
}

TEST_F(FlipperBoardPieces, TheLookPadTellsHowFastAFingerDrags) {
  Open(FourCells());
  const auto pad = board->node->AddChild("pad")->Add<LookPad>();
  std::vector<Vec2> looks;
  pad->eventLook.Add([&](Vec2 v) { looks.push_back(v); });
  pad->OnPress({.position = {100, 100}});
  pad->OnDrag({.position = {110, 100}});
  EXPECT_TRUE(looks.empty()) << "off until it is switched on";
  pad->SetEnabled(true);
  pad->OnPress({.position = {100, 100}});
  // A frame has to pass between the press and the drag, because the look is the finger's movement
  // divided by the frame's time.
  RunFrames(1);
  pad->OnDrag({.position = {110, 96}});
  ASSERT_EQ(looks.size(), 1u);
  // The drag goes from (100, 100) to (110, 96), 10 to the right and 4 down, and is told in pixels
  // per second.
  EXPECT_NEAR(looks[0].x, 10 / Time::Delta(), 1);
  EXPECT_NEAR(looks[0].y, -4 / Time::Delta(), 1);
  pad->OnDragEnd({});
  EXPECT_FALSE(pad->isPressed);
  EXPECT_EQ(pad->touchInput, Vec2());
}

TEST_F(FlipperBoardPieces, EachHalfIsHeldWhileAnyFingerHoldsItAndSwitchingThePanelReleasesBoth) {
  Open(FourCells());
  const auto touch = board->node->AddChild("touch")->Add<Touch>();
  std::string told;  // "R+" held, "R-" free, in the order told
  touch->eventTouch.Add([&](SideScreen side, TouchState state) {
    // Each change is told for both halves, right before left, so every step below yields two marks
    // even when one half stays as it was.
    told += side == SideScreen::Right ? "R" : "L";
    told += state == TouchState::TouchIn ? "+" : "-";
  });
  const float left = kScreenSize.x / 4, middle = kScreenSize.x / 2;
  touch->OnPress({.finger = 1, .position = {left, 100}});
  EXPECT_EQ(told, "") << "off until it is switched on";
  touch->SetEnabled(true);
  EXPECT_EQ(told, "R-L-");
  // Clears what was told before and calls one handler by its member pointer, so the result shows
  // that single event.
  const auto step = [&](auto handler, int finger, float x) {
    told.clear();
    ((*touch).*handler)(PointerEvent{.finger = finger, .position = {x, 100}});
    return told;
  };
  EXPECT_EQ(step(&Touch::OnPress, 1, left), "R-L+");
  EXPECT_EQ(step(&Touch::OnPress, 2, left), "R-L+");
  EXPECT_EQ(step(&Touch::OnRelease, 1, left), "R-L+") << "the second finger still holds the left";
  // Dragging moves the finger from the left half's list to the right one's, which frees the left
  // as no other finger is on it.
  EXPECT_EQ(step(&Touch::OnDrag, 2, middle), "R+L-") << "the middle itself is the right half";
  EXPECT_EQ(step(&Touch::OnDragEnd, 2, middle), "R-L-");
  EXPECT_EQ(step(&Touch::OnRelease, 2, middle), "R-L-") << "a finger in neither list changes nothing";
  // Puts a finger down on the left so that switching the panel off has something to release.
  step(&Touch::OnPress, 3, left);
  told.clear();
  touch->SetEnabled(false);
  EXPECT_EQ(told, "R-L-");
  EXPECT_TRUE(touch->pointsLeft.empty());
}

}  // namespace
}  // namespace flipper
