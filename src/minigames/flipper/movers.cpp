/*
 * Builds a timed plan of straight legs and a turn from corners or nodes, and plays it as a looping
 * tween. PoseAt works out the same loop from the plan alone, without a scene. At its start an
 * engine subscribes to what it carries, picks the node to move and then starts the loop. Reports
 * from a cell, an object or a complete group end the loop, while a single burst within a group
 * only scores and gives that cell its bolts back.
 */
#include "minigames/flipper/movers.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/motion.hpp"
#include "minigames/flipper/defines.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {

// ---- The plan

float MoverPlan::MoveSeconds() const {
  float seconds = 0;
  for (const MoverLeg& leg : legs) seconds += leg.seconds;
  return seconds;
}

// The turn counts twice, there and back: 3 s of legs with a 2 s turn make a loop of 7 s.
float MoverPlan::Period() const { return MoveSeconds() + 2 * rotateSeconds; }

namespace Movers {

std::vector<MoverLeg> CornerLegs(Vec3 start, Vec3 left, Vec3 right, float speed, bool isRightFirst) {
  const Vec3 a = isRightFirst ? right : left, b = isRightFirst ? left : right;
  // A speed of zero or less gives legs of no time rather than a division by zero. At speed 0.2, a
  // leg 1 unit long takes 5 s.
  const auto leg = [&](Vec3 from, Vec3 to) { return MoverLeg{from, to, speed > 0 ? Distance(from, to) / speed : 0.f}; };
  return {leg(start, a), leg(a, b), leg(b, start)};
}

std::vector<MoverLeg> PathLegs(Vec3 start, const std::vector<Vec3>& nodes, float seconds) {
  std::vector<MoverLeg> legs;
  float length = 0;
  Vec3 from = start;
  for (const Vec3& to : nodes) {
    // The leg's seconds hold its length for now; the last loop scales them to time once the whole
    // length is known. Lengths 1 and 2 in 3 s become 1 s and 2 s. No leg leads back to the start,
    // so a path closes only if its last node lies there.
    legs.push_back({from, to, Distance(from, to)});
    length += Distance(from, to);
    from = to;
  }
  for (MoverLeg& leg : legs) leg.seconds = length > 0 ? leg.seconds / length * seconds : 0;
  return legs;
}

MoverPlan Plan(Vec3 start, std::optional<std::pair<Vec3, Vec3>> corners, const std::vector<Vec3>& nodes, float speed,
               bool isRightFirst, std::optional<float> angle, float rotateSeconds) {
  MoverPlan plan;
  if (corners) {
    plan.legs = CornerLegs(start, corners->first, corners->second, speed, isRightFirst);
  } else if (!nodes.empty()) {
    // A path takes 3 s whatever its length; the speed counts only between corners.
    plan.legs = PathLegs(start, nodes, 3);
  }
  if (angle) {
    plan.angle = ShortestTurn(*angle);
    plan.rotateSeconds = std::max(rotateSeconds, 0.f);
  }
  return plan;
}

MoverPose PoseAt(const MoverPlan& plan, Vec3 start, float time) {
  // This is the pose after all legs, so it also serves during the turn, when the position rests at
  // the last leg's end.
  MoverPose pose{plan.legs.empty() ? start : plan.legs.back().to, 0};
  const float period = plan.Period();
  if (period <= 0) return pose;
  float t = std::fmod(std::max(time, 0.f), period);
  for (const MoverLeg& leg : plan.legs) {
    // The strict comparison skips legs of no time, so the division below never meets a zero.
    if (t < leg.seconds) {
      pose.position = Lerp(leg.from, leg.to, t / leg.seconds);
      return pose;
    }
    t -= leg.seconds;
  }
  if (plan.rotateSeconds > 0) {
    // Up, then down again: with 90 degrees and 2 s, t = 3 gives 90 * (2 - 1.5) = 45.
    pose.angle =
        t < plan.rotateSeconds ? plan.angle * t / plan.rotateSeconds : plan.angle * (2 - t / plan.rotateSeconds);
  }
  return pose;
}

float ShortestTurn(float degrees) {
  // The remainder keeps the sign of its input, hence a correction on either side: 270 becomes -90,
  // and -180 becomes 180.
  float a = std::fmod(degrees, 360.f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

}  // namespace Movers

// ---- Groups

void EngineGroupColor::Start() {
  for (const Handle<ColorCell>& cell : listColorCells) {
    cell->eventColorBurst.Add(this,
                              [](EngineGroupColor& self, ColorCell* burst) { self.Item_eventEffectPoint(*burst); });
  }
}

void EngineGroupColor::Item_eventEffectPoint(ColorCell& cell) {
  // The burst is told before completion, so an engine scores the last cell and restores its bolts
  // before it stops.
  eventColorBurst.Raise(&cell);
  // A handle that has gone empty counts as burst.
  const bool isAllBurst =
      std::ranges::none_of(listColorCells, [](const Handle<ColorCell>& c) { return c && !c->isTake; });
  if (isAllBurst) eventCompleteEngineGroupColor.Raise();
}

void ColorGroupMove::Start() {
  countItems = static_cast<int>(colorCellsList.size());
  for (const Handle<ColorCell>& cell : colorCellsList)
    cell->eventEffectPoint.Add(this, &ColorGroupMove::CalculateAction);
}

void ColorGroupMove::CalculateAction(Vec2) {
  // Three cells count 2, 1, 0, and the third sets off the group's own effect.
  if (--countItems <= 0) ActionEffectPoint();
}

// ---- The engine

void EngineColors::Start() {
  if (colorCell) {
    colorCell->eventEffectPoint.Add(this, &EngineColors::ColorCell_eventEffectPoint);
    transformMove = colorCell->node;
  }
  if (InterActionObject) {
    InterActionObject->eventEffectPoint.Add(this, &EngineColors::ColorCell_eventEffectPoint);
    transformMove = InterActionObject->node;
  }
  // Later choices win: an explicit node over the object, the object over the cell. The animation
  // starts last because it reads this choice.
  if (moveTransform) transformMove = moveTransform;
  if (engineGroupColor) {
    engineGroupColor->eventColorBurst.Add(
        this, [](EngineColors& self, ColorCell* cell) { self.EngineGroupColor_eventColorBurst(*cell); });
    engineGroupColor->eventCompleteEngineGroupColor.Add(this, &EngineColors::ActionOnEventCompleteEngineGroupColor);
  }
  StartAnimation();
}

void EngineColors::StartAnimation() {
  seq.Kill();
  // The random draw is made even when the side is fixed, since the argument is evaluated either
  // way.
  const bool rightFirst = isRightFirst.value_or(Random::Range(0, 2) == 1);
  const Vec3 start = transformMove ? transformMove->LocalPosition() : Vec3();
  std::optional<std::pair<Vec3, Vec3>> corners;
  if (leftCorner && rightCorner) corners = {{leftCorner->LocalPosition(), rightCorner->LocalPosition()}};
  std::vector<Vec3> nodes;
  for (const Handle<Node>& n : transformsNodeList) nodes.push_back(n->LocalPosition());
  // With nothing to move, corners and nodes are withheld, so the plan can still hold a turn but no
  // legs.
  plan = Movers::Plan(start, transformMove ? corners : std::nullopt, transformMove ? nodes : std::vector<Vec3>{}, speed,
                      rightFirst, nodeRotate ? std::optional(VALUE_ANGLE_ROTATE) : std::nullopt, VALUE_TIME_ROTATE);
  seq = Sequence(this).Call({this, &EngineColors::AtLoopStart});
  for (const MoverLeg& leg : plan.legs) {
    // The floor gives a leg of no length a tiny duration, so the played loop can run slightly
    // longer than the plan's period.
    seq = seq.Then(MoveTo(transformMove, leg.to, std::max(leg.seconds, 1e-4f), Ease::Linear));
  }
  if (nodeRotate && plan.rotateSeconds > 0) {
    seq = seq.Then(RotateTo(nodeRotate, {0, 0, plan.angle}, plan.rotateSeconds, Ease::Linear))
              .Then(RotateTo(nodeRotate, {0, 0, 0}, plan.rotateSeconds, Ease::Linear));
  }
  // A plan that takes no time is not looped.
  if (plan.Period() > 0) seq = seq.Loop();
}

void EngineColors::AtLoopStart() {
  if (colorCell) colorCell->TempAttachBolts(node);
  if (engineGroupColor) {
    for (const Handle<ColorCell>& cell : engineGroupColor->listColorCells) cell->TempAttachBoltsGroup(node);
  }
}

// Serves both the cell and the other object; points and bolts apply only when a cell is set, but
// the loop stops in either case.
void EngineColors::ColorCell_eventEffectPoint(Vec2) {
  if (colorCell) {
    Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_COLOR_MOVE_CELL);
    colorCell->RecoveryAttachBolts();
  }
  seq.Kill();
}

void EngineColors::EngineGroupColor_eventColorBurst(ColorCell& cell) {
  if (!engineGroupColor) return;
  Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_COLOR_MOVE_GROUP);
  cell.RecoveryAttachBoltsGroup();
}

// ---- Relays and the designers' holders

InterActionConteiner::InterActionConteiner(const std::vector<Handle<Node>>& transforms) {
  for (const Handle<Node>& transform : transforms) {
    for (const Handle<Node>& child : transform->Children()) {
      const Handle<flipper::InterActionObject> object = child->Get<flipper::InterActionObject>();
      // Children without a board object leave an empty handle here, so entries stay in step with
      // the children visited.
      interActionObject.push_back(object);
      if (!object) continue;
      // The listener holds only a weak pointer, so a report that comes after the container is gone
      // does nothing.
      object->eventEffectPoint.Add([self = std::weak_ptr(self_)](Vec2 point) {
        if (const auto container = self.lock()) (*container)->ActionOnEffectInterActive(point);
      });
    }
  }
}

Handle<Node> GroupColorCell::TransformComponent() {
  if (!transformComponent) transformComponent = node;
  return transformComponent;
}

void PoolColorCell::CreateNewGroup() {
  const Handle<Node> group = node->AddChild("GroupColorCell");
  listGroupColorCell.push_back(group->Add<GroupColorCell>());
}

void PoolColorCell::DeleteAllGroup() {
  // This removes every child of the node, not only the groups made above; the list is emptied with
  // them.
  node->DestroyChildren();
  listGroupColorCell.clear();
}

}  // namespace flipper
