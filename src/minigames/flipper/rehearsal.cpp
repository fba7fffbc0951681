#include "minigames/flipper/rehearsal.hpp"

#include <algorithm>
#include <cmath>

#include <chrono>
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {
namespace {

void Frame(Engine& engine) { engine.Tick(1.0 / Time::kMaxFrameRate); }

bool IsHeld(const Solution& solution, bool isRight, int frame) {
  return std::ranges::any_of(solution.holds, [&](const Hold& hold) {
    return hold.isRight == isRight && frame >= hold.from && frame < hold.to;
  });
}

}  // namespace

Vec2 DragFor(float angle, float strength) {
  const float a = angle * kDegToRad;
  return {std::round(-std::cos(a) * 140 * strength), std::round(-std::sin(a) * 140 * strength)};
}

// A nudged copy: the drag a degree off, the strength 3% off, the holds 2 frames early or late.
Solution Nudged(const Solution& solution, int variant) {
  Solution nudged = solution;
  // A drag neither turned nor stretched stays exactly as it is: a replay can part from another by a rounding's
  // worth of drag.
  const int turn = variant % 3 - 1, stretch = (variant / 3) % 3 - 1;
  if (turn != 0 || stretch != 0) {
    const float angle = std::atan2(-solution.drag.y, -solution.drag.x) * kRadToDeg + static_cast<float>(turn);
    const float strength = std::min(Length(solution.drag) / 140 * (1 + static_cast<float>(stretch) * 0.03f), 1.f);
    const float a = angle * kDegToRad;
    nudged.drag = {-std::cos(a) * 140 * strength, -std::sin(a) * 140 * strength};
  }
  const int shift = ((variant / 9) % 3 - 1) * 2;
  for (Hold& hold : nudged.holds) {
    hold.from = std::max(hold.from + shift, 0);
    hold.to = std::max(hold.to + shift, hold.from + 1);
  }
  return nudged;
}

RehearsalResult Rehearse(Engine& engine, const std::string& style, const std::string& level, const Solution& solution,
                         const RehearsalOptions& options) {
  const auto registered = Scenes::Registered();
  if (std::ranges::find(registered, kSceneName) == registered.end()) Scenes::Register(kSceneName, BuildGameScene);
  Model& model = Core::M();
  model.set_current_style(style);
  model.set_current_level(level);
  TW_Helper::InitPhysicsSettings(Core::D());
  ObjectLoader::Q()->specOverride = options.spec;
  // As the hub reloads the board: the last one goes first, so that the physics start afresh and a try never depends
  // on the ones before it.
  if (Scenes::IsLoaded(kSceneName)) {
    for (const SceneLoad unload = Scenes::Unload(kSceneName); !unload.IsDone();) Frame(engine);
    Frame(engine);
  }
  for (const SceneLoad load = Scenes::Load(kSceneName); !load.IsDone();) Frame(engine);
  ObjectLoader::Q()->specOverride.reset();
  // Every try starts at the same point between two physics steps, whatever ran before it in this process: at the frame,
  // of this one and the five after it (a cycle of five physics steps), that leaves the least time owed to physics.
  // What is owed drifts by a rounding's worth each cycle, so after many tries no frame leaves nothing.
  int wait = 0;
  double debt = Time::FixedDebt(), least = debt;
  for (int i = 1; i < 6; ++i) {
    debt += 1.0 / Time::kMaxFrameRate;
    while (debt + 1e-7 >= Time::FixedStep()) debt -= Time::FixedStep();
    if (debt < least) {
      least = debt;
      wait = i;
    }
  }
  for (int i = 0; i < wait; ++i) Frame(engine);
  for (int i = 0; i < options.leadFrames; ++i) Frame(engine);

  RehearsalResult result;
  const Handle<GameManager> game = GameManager::Instance;
  if (!game || !game->level) throw std::runtime_error("the board did not start");
  const Handle<Level> board = game->level;
  board->isRestRuleOn = options.isRestRuleOn;
  result.cellsTotal = board->CellsLeft();
  std::optional<bool> ending;
  board->eventGameOver.Add(game, [&ending](GameManager&, bool isComplete) {
    if (!ending) ending = isComplete;
  });
  // A bridge is crossed when the ball, on it, reaches the inner zone at the other end from the one it came on by.
  std::vector<bool> isOnByExit(board->bridgesList.size());
  for (int i = 0; i < std::ssize(board->bridgesList); ++i) {
    const Handle<Bridge>& bridge = board->bridgesList[i];
    const Handle<Node> ball = board->ballController->node;
    bridge->eventBallInAreaBridge.Add(game, [&result, &isOnByExit, i, bridge, ball](GameManager&, bool isOn) {
      if (!isOn) return;
      ++result.bridgeEntries;
      if (result.bridgeFrame < 0) result.bridgeFrame = result.frames;
      const Vec2 at(ball->Position());
      isOnByExit[i] =
          bridge->exit2 && bridge->enter1 &&
          Distance(at, Vec2(bridge->exit2->node->Position())) < Distance(at, Vec2(bridge->enter1->node->Position()));
    });
    for (const bool isFarEndExit : {true, false}) {
      const Handle<DetectionZone> far = isFarEndExit ? bridge->exit1 : bridge->enter2;
      if (!far) continue;
      far->eventDetection.Add(game, [&result, &isOnByExit, i, bridge, isFarEndExit](GameManager&, bool isInside) {
        if (!isInside || !bridge->isInBridge || isOnByExit[i] == isFarEndExit) return;
        ++result.bridgeCrossings;
        if (result.crossingFrame < 0) result.crossingFrame = result.frames;
      });
    }
  }
  bool reached = false;
  board->flipperZone->detectionZone->eventDetection.Add(game, [&reached](GameManager&, bool isInside) {
    if (isInside) reached = true;
  });

  if (options.dropAt) {
    for (const auto& collider : Physics2D::OverlapCircleAll(*options.dropAt, 0.16f)) {
      if (!collider->isTrigger) {
        result.isBlocked = true;
        return result;
      }
    }
    board->ballController->node->SetPosition({*options.dropAt, 0});
    game->StartBall({}, 0);
  } else {
    // The fingers go as the script driver moves them: down on the ball, a drag of 12 frames, the lift.
    const Vec2 from = kBallOnScreen;
    const Vec2 to{static_cast<float>(360.0 + solution.drag.x), static_cast<float>(433.6 + solution.drag.y)};
    Input::Feed::FingerDown(0, from);
    Frame(engine);
    for (int step = 1; step <= 12; ++step) {
      Input::Feed::FingerMove(0, Lerp(from, to, static_cast<float>(step) / 12));
      Frame(engine);
    }
    Input::Feed::FingerUp(0);
    Frame(engine);
  }
  bool left = false, right = false;
  const int last = static_cast<int>(options.seconds * Time::kMaxFrameRate);
  for (int frame = 0; frame < last; ++frame) {
    const bool wantsLeft = IsHeld(solution, false, frame), wantsRight = IsHeld(solution, true, frame);
    if (wantsLeft != left) wantsLeft ? Input::Feed::FingerDown(1, {180, 300}) : Input::Feed::FingerUp(1);
    if (wantsRight != right) wantsRight ? Input::Feed::FingerDown(2, {540, 300}) : Input::Feed::FingerUp(2);
    left = wantsLeft;
    right = wantsRight;
    const auto started = std::chrono::steady_clock::now();
    Frame(engine);
    if (options.frameMs) {
      options.frameMs->push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    result.frames = frame + 1;
    if (options.path) options.path->push_back(Vec2(board->ballController->node->Position()));
    if (options.approachAfter >= 0 && result.approachFrame < 0 && frame >= options.approachAfter &&
        board->isBallInAreaWaitBoss) {
      result.approachFrame = frame;
      if (options.stopAtApproach) break;
    }
    if (ending) {
      if (*ending || options.stopOnLostBall || game->isLevelOver) break;
      ending.reset();
    }
    // Over the flippers, or where the slopes send it there.
    if (board->ballController->isAreaSlowMotion) reached = true;
    if (options.dropAt && reached) break;
  }
  if (left) Input::Feed::FingerUp(1);
  if (right) Input::Feed::FingerUp(2);
  Frame(engine);
  result.isWon = ending.value_or(false);
  result.isLost = ending.has_value() && !*ending;
  result.reachedFlippers = reached || result.isLost;
  result.cellsLeft = board ? board->CellsLeft() : 0;
  if (board && board->ballController) result.ballAtEnd = Vec2(board->ballController->node->Position());
  return result;
}

}  // namespace flipper
