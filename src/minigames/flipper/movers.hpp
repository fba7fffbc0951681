// The movers of a board: engines that carry a cell, a group of cells or another board object back and forth between
// two corners or along a path of nodes, and turn a node there and back, looping until what they carry has done its
// part. The motion itself is a plain plan that the engine plays and the designers' tools read.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "minigames/flipper/board.hpp"

namespace flipper {

class ClippingGroup;

// One straight leg of a mover's loop, in the moved object's parent's space.
struct MoverLeg {
  Vec3 from, to;
  float seconds = 0;
};

// One loop of a mover: its legs in order, then a turn to `angle` degrees and back, each in `rotateSeconds`.
struct MoverPlan {
  std::vector<MoverLeg> legs;
  float angle = 0;
  float rotateSeconds = 0;  // 0: no turn

  float MoveSeconds() const;
  float Period() const;
};

// Where the moved object stands and how far the turned node is turned, at a time of a loop.
struct MoverPose {
  Vec3 position;
  float angle = 0;
};

namespace Movers {
// Between two corners from `start`: to the right, the left and back when `isRightFirst`, else the other way round,
// each leg at `speed` units a second. A leg of no length takes no time.
std::vector<MoverLeg> CornerLegs(Vec3 start, Vec3 left, Vec3 right, float speed, bool isRightFirst);
// From `start` through the nodes in order, at one speed, in `seconds` in all.
std::vector<MoverLeg> PathLegs(Vec3 start, const std::vector<Vec3>& nodes, float seconds);
// The corners win over the nodes; with neither there are no legs. The turn follows the moves.
MoverPlan Plan(Vec3 start, std::optional<std::pair<Vec3, Vec3>> corners, const std::vector<Vec3>& nodes, float speed,
               bool isRightFirst, std::optional<float> angle, float rotateSeconds);
// At `time` seconds from the start, the loop repeating for ever; `start` stands for a plan with no legs.
MoverPose PoseAt(const MoverPlan& plan, Vec3 start, float time);
// The turn by the shortest way: an angle in (-180, 180].
float ShortestTurn(float degrees);
}  // namespace Movers

// A group of cells carried together: it tells of each burst, and when the last has burst.
class EngineGroupColor : public InterActionObject {
 public:
  std::vector<Handle<ColorCell>> listColorCells;
  std::vector<Handle<ClippingGroup>> listClippingGroup;  // not read
  Event<ColorCell*> eventColorBurst;
  Event<> eventCompleteEngineGroupColor;

  void Item_eventEffectPoint(ColorCell& cell);
  void EventColorBurst(ColorCell& cell) { eventColorBurst.Raise(&cell); }
  void Start() override;
};

// Counts its cells down as they burst, and reports its own effect at the last one: an engine that carries it stops.
class ColorGroupMove : public InterActionObject {
 public:
  std::vector<Handle<ColorCell>> colorCellsList;
  int countItems = 0;

  void CalculateAction(Vec2 point);
  void Start() override;
};

// The engine: it moves `transformMove` and turns `nodeRotate`, looping until its cell, its object or its whole group
// has done its part.
class EngineColors : public Component {
 public:
  float HalfSize = 0;  // not read
  Handle<Node> leftCorner, rightCorner;
  Handle<Node> nodeRotate;
  Handle<ColorCell> colorCell;
  Handle<flipper::InterActionObject> InterActionObject;
  Handle<Node> moveTransform;
  Handle<Node> transformMove;  // chosen at the start
  std::vector<Handle<Node>> transformsNodeList;
  float VALUE_ANGLE_ROTATE = 0;
  float VALUE_TIME_ROTATE = 2;
  Handle<flipper::EngineGroupColor> engineGroupColor;
  Sequence seq;
  float speed = 0.2f;
  // Which corner it sets off for. The game draws it at each start; a board may fix it, so that it plays the same.
  std::optional<bool> isRightFirst;

  MoverPlan plan;  // of the running loop

  void StartAnimation();
  void EndAnimation() { seq.Kill(); }
  void ColorCell_eventEffectPoint(Vec2 point);
  void EngineGroupColor_eventColorBurst(ColorCell& cell);
  void ActionOnEventCompleteEngineGroupColor() { seq.Kill(); }
  void Start() override;
  void OnDestroy() override { seq.Kill(); }

 private:
  void AtLoopStart();
};

// Relays the effects of every board object under the given nodes.
class InterActionConteiner {
 public:
  std::vector<Handle<flipper::InterActionObject>> interActionObject;
  Event<Vec2> eventEffectPoint;

  explicit InterActionConteiner(const std::vector<Handle<Node>>& transforms);
  InterActionConteiner(const InterActionConteiner&) = delete;
  InterActionConteiner& operator=(const InterActionConteiner&) = delete;
  void ActionOnEffectInterActive(Vec2 point) { eventEffectPoint.Raise(point); }

 private:
  // The relays hear it only while it lives.
  std::shared_ptr<InterActionConteiner*> self_ = std::make_shared<InterActionConteiner*>(this);
};

// The designers' holders for laying out groups of cells.
class GroupColorCell : public Component {
 public:
  std::vector<Handle<ColorCell>> Protoforms;  // not read

  int Order() const { return _order; }
  void SetOrder(int) {}
  Handle<Node> TransformComponent();
  void SetTransformComponent(Handle<Node> transform) { transformComponent = transform; }
  void Init() {}
  void Start() override { TransformComponent(); }

 private:
  int _order = 3;
  Handle<Node> transformComponent;
};

class PoolColorCell : public Component {
 public:
  std::vector<Handle<GroupColorCell>> listGroupColorCell;
  int countGroup = 0;  // not read

  void CreateNewGroup();
  void DeleteAllGroup();
};

}  // namespace flipper
