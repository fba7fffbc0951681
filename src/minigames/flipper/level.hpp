// A board: one level template with its cells, assembled with the pieces of its style.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "minigames/flipper/board.hpp"
#include "minigames/flipper/defines.hpp"
#include "shell/bases/singleton.hpp"

namespace flipper {

// A recorded way to win a board: a drag from the ball, then holds of the screen's halves, counted in frames from
// the one in which the finger lifts.
struct Hold {
  bool isRight = false;
  int from = 0, to = 0;
};
struct Solution {
  Vec2 drag{0, -140};  // where the finger lifts, in screen pixels from the ball; 140 is a full drag
  std::vector<Hold> holds;
};
// The ball's place on the screen before its launch.
inline constexpr Vec2 kBallOnScreen{360, 433.6f};

struct CellSpec {
  Vec2 at;
  int color = 0;
};
// An engine that carries cells: one alone, or a group on a carrier at their middle. Its corners and nodes are offsets
// from where the cells rest.
struct MoverSpec {
  std::vector<int> cells;
  std::optional<std::pair<Vec2, Vec2>> corners;  // back and forth between them
  std::vector<Vec2> nodes;                       // else along these, in 3 s
  float speed = 0.4f;
  std::optional<bool> isRightFirst;  // towards which corner it sets off; drawn at the start when not given
  std::optional<float> rotate;       // then the group turns so far, in degrees, and back
  float rotateTime = 2;
  bool isCounted = false;  // the group counts its bursts down, and the engine stops at the last
};
struct BumperSpec {
  Vec2 at;
  float radius = 0.2f;
  bool isUpper = false;  // flashes with a ring instead of swelling
};
struct BladeSpec {
  bool isRight = false;
  Vec2 at;
  float length = 0.6f;
};
// A raised lane from its entry to its exit, over the walls under it.
struct BridgeSpec {
  Vec2 from, to;
  std::vector<std::pair<Vec2, Vec2>> under;
  bool isReturnMove = true;
};
struct BrickSpec {
  Vec2 at;
  float angle = 0;
  bool isGlass = false;  // cracks like glass, and throws out shards when it breaks
};
struct LazerSpec {
  Vec2 from, to;
  bool isAuto = false;  // withdraws its beam for 5 s after every 3 s
};
struct FloorButtonSpec {
  Vec2 at;
  bool isTime5 = false;  // else it switches the lasers off
};

// What a level template and its cells template hold.
struct BoardSpec {
  std::string style, level;
  std::vector<CellSpec> cells;
  std::vector<MoverSpec> movers;
  std::vector<BumperSpec> bumpers;
  std::vector<BrickSpec> bricks;
  std::vector<BladeSpec> blades;
  std::vector<Vec3> posts;  // x, y, radius
  std::vector<std::pair<Vec2, Vec2>> bars;
  std::vector<BridgeSpec> bridges;
  std::vector<Vec3> masks;  // x, y, radius: a cell under one shows its paint only inside it
  std::vector<LazerSpec> lasers;
  std::vector<FloorButtonSpec> buttons;
  std::optional<Vec2> clock;  // a clock face, shown while the ball is in play
  bool hasSlopes = true;
  Solution solution;

  // "styles/S/levels/LEVEL_L" and "styles/S/levels_cells/levelL_cells", under the game's folder.
  static BoardSpec Load(const std::string& style, const std::string& level);
  static bool Exists(const std::string& style, const std::string& level);
};

// The seed of a board's own random looks (its splats' turns and sizes), from its style and level.
uint64_t BoardSeed(const std::string& style, const std::string& level);

// Where things stand on every board.
namespace Layout {
inline constexpr float kWallX = 2.25f;
inline constexpr float kTop = 3.05f;
inline constexpr float kPitY = -3.55f;
inline constexpr Vec2 kLeftPivot{-1.2f, -2.5f};
inline constexpr float kBladeLength = 0.98f;
inline constexpr float kRest = kBladeRest, kTravel = kBladeRest + kBladeRaised;
inline constexpr Vec2 kLaunchHalf{0.55f, 0.45f};  // around the launch point: no cell there
inline constexpr Rect kWaitZone{-1.75f, -2.85f, 3.5f, 0.95f};
// A cell may stand here.
bool IsFreeForCell(Vec2 point, float launchY);
}  // namespace Layout

// Loads the board's templates and keeps the materials of its paint.
class ObjectLoader : public shell::Singleton<ObjectLoader> {
 public:
  // For the designers' tools: the board to build in place of the stored one.
  std::optional<BoardSpec> specOverride;
  MaterialPtr materialSprite;  // kept for the designers' data; nothing reads it
  // The templates that every splat's and every mask's material is copied from; the engine's sprite material when the
  // scene hands none over.
  MaterialPtr materialClippedSprite, materialStencilSprite;
  Handle<class Level> GetLevel(Handle<Node> parent);

  // One material a mask number, for the splats inside the mask and for the mask itself; a board starts with none.
  MaterialPtr GetMaterialBolt(int id);
  MaterialPtr GetMaterialBoltTest(int id);
  MaterialPtr GetMaterialStencil(int id);
  void ClearMaterialStencil() { materialsStencil.clear(); }
  void ClearMaterialBost() {
    materialsBolts.clear();
    materialsBoltsTest.clear();
  }
  std::map<int, MaterialPtr> materialsBolts, materialsBoltsTest, materialsStencil;
};

class Level : public Component {
 public:
  BoardSpec spec;
  std::vector<Handle<ColorCell>> colorCellList;
  std::vector<Handle<Brick>> bricksList;
  std::vector<Handle<Bridge>> bridgesList;
  std::vector<Handle<Flipper>> flippersLevel;
  std::vector<Handle<class EngineColors>> enginesList;
  std::vector<Handle<Lazer>> lazersList;
  std::vector<Handle<ButtonCircle>> buttonCirclesList;
  Handle<Clock> clock;
  // Set on a board placed in the scene by hand: its style and level become the current ones.
  std::string style_name, level_name;
  const ScriptableLevelAction* boostSlowMotion = nullptr;
  const ScriptableLevelAction* boostFlippers = nullptr;
  const ScriptableLevelAction* boostSuperBall = nullptr;
  // Commands waiting for `LoadScriptableLevelAction`. Their owners keep them alive: an active boost goes on pointing
  // at its command after the list is emptied.
  std::vector<const ScriptableLevelAction*> listScriptableLevelAction;
  Handle<BallController> ballController;
  Handle<ColorCellGroup> colorCellGroup;
  Handle<Node> ballPoint;
  Handle<SloppersZone> sloppersZone;
  Handle<FlipperZone> flipperZone;
  Handle<SteamTimer> steamTimer;
  Handle<DrawLine> drawLine;
  Handle<Node> glow;
  Event<bool> eventGameOver;
  Event<> eventUpperOrderPaint;
  Event<BallController*> eventUpdateDrawLine;
  Event<> eventActionDeadPit;
  Vec3 vecDirectTargetLine;
  Vec3 direction;
  bool isAreaLimit = false;
  bool isDisableDrawLine = false;
  bool isBallInAreaWaitBoss = false;
  // Fault guard: a ball that stops where no flipper reaches is lost after this long.
  float restSeconds = 3;
  bool isRestRuleOn = true;

  void Init();
  void NewBall();
  void ResetDrawLine();
  void ResetBoost();
  void LevelAction(const ScriptableLevelAction& command);
  // Carries out the waiting commands in the order they were queued, then empties the list.
  void LoadScriptableLevelAction();
  void SetShowBallPoint(bool isShow);
  void SetShowTimer(bool isShow);
  // The lasers' and floor buttons' handlers. The board switches both off when it is built, and nothing in a round
  // connects them; the developers' lab does, with `ConnectLazersAndButtons`.
  void LazerDetection();
  void ActionOnEventPressLevelButton(ButtonCircle& button);
  void ActionLevelLazerOff();
  void OffLazers();
  void ConnectLazersAndButtons();
  bool IsSlowMotionProcess() const { return isSlowMotionProcess_; }
  void SetSlowMotionProcess(bool isOn);
  void IsSetOnSlowMotionBoost(bool isOn);
  void IsSetOnFlippersBoost(bool isOn);
  // The super ball is the left boost's "use", which the bricks and lasers read: there is nothing to switch here.
  void IsSetOnSuperBall(bool) {}
  void IsSetOnceStartBall(Vec2 direction, float koef);
  void IsSetOnceSlowMotionBoostUse();
  // The flash of the board's glow on a strong hit.
  void GlowsLevelAnimation();
  void EventUpperOrderPaint() { eventUpperOrderPaint.Raise(); }
  void EventUpdateDrawLine() { eventUpdateDrawLine.Raise(ballController.Peek()); }
  Vec3 GetDirectTargetLine();
  void EventGameOver(bool isComplete);
  int CellsLeft() const;

  void Update() override;
  void OnDestroy() override;

 private:
  void ActionOnEventBallInAreaColorCell(ColorCell& cell);
  void ActionOnEventBallInAreaBoostSlowMotion(bool isArea);
  void ActionOnEventBallInAreaDeadPit();
  void Item_eventBallInAreaBridge(bool onBridge);
  void BallController_eventBallAction();
  void BuildBoard();
  bool isSlowMotionProcess_ = false;
  bool isOver_ = false;
  float restTime_ = 0;
};

}  // namespace flipper
