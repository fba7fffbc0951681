/*
 * Plans a ring as a list of stretches that together fill 360 degrees. ReadWidths first sets the
 * unit and the range of widths. PlanRing then places an opening part or the swinging pattern and
 * draws further parts until no unit is free. AddPart keeps partsList and restUnitFill in step, and
 * both describe only the latest ring.
 */
#include "minigames/arcade/helix/ring_planner.hpp"

#include <algorithm>

#include "engine/assets/data.hpp"
#include "minigames/common/weighted_draw.hpp"

namespace helix {
namespace {

constexpr float kRepeatDamping = 0.3f;
// The pattern takes 10 + 6 + 4 + 6 + 10 = 36 units. A unit is at most 10 degrees, so a ring has at
// least 36 and the pattern cannot overfill it.
constexpr int kPatternFloor = 10, kPatternGap = 6, kPatternSwing = 4;

}  // namespace

void RingPlanner::ReadWidths(const Data& table, float narrowestGap) {
  anglePerUnit = table["anglePerUnit"].IntIn(1, 10);
  table["anglePerUnit"].Require(360 % anglePerUnit == 0, "must divide 360");
  const int units = 360 / anglePerUnit;

  const Data parts = table["parts"];
  parts.Require(parts.Size() == std::ssize(typePart_Properties), "expected a gap, a safe floor and a deadly floor");
  for (int type = 0; type < parts.Size(); ++type) {
    TypePart_Properties& widths = typePart_Properties[type];
    widths.minAngleUnit = parts[type]["min"].IntIn(1, units / 2);
    // The upper width is exclusive, so it must exceed the minimum for the draw to have a choice;
    // the widest part is half a ring.
    widths.maxAngleUnit = parts[type]["below"].IntIn(widths.minAngleUnit + 1, units / 2 + 1);
  }
  const auto gap = static_cast<float>(Properties(TypePart::Empty).minAngleUnit * anglePerUnit);
  parts[0]["min"].Require(gap >= narrowestGap, "the ball does not fit through");
}

void RingPlanner::PlanRing(const PartChances& chance, PositionInfo posInfo, float moveChance) {
  partsList.clear();
  restUnitFill = 360 / anglePerUnit;
  if (IsNeedMovePart(moveChance) && posInfo == PositionInfo::Center) {
    AddPart(TypePart::Basic, kPatternFloor);
    AddPart(TypePart::Empty, kPatternGap);
    AddPart(TypePart::Death, kPatternSwing, true);
    AddPart(TypePart::Empty, kPatternGap);
    AddPart(TypePart::Basic, kPatternFloor);
  } else {
    // The last ring opens with floor and the others with a gap, which gives the ball its way down.
    AddPart(posInfo == PositionInfo::Last ? TypePart::Basic : TypePart::Empty);
  }
  while (restUnitFill > 0) AddPart(GetRandomIndex(chance, partsList.back().typePart));
}

void RingPlanner::AddPart(TypePart type, int angleUnit, bool isNeedRotate) {
  if (angleUnit == kRandomWidth) {
    const TypePart_Properties& widths = Properties(type);
    // The final part is cut to what is left, so it may be narrower than its type's minimum.
    angleUnit = std::min(Random::Range(widths.minAngleUnit, widths.maxAngleUnit), restUnitFill);
  }
  // The offset is stored before the width is taken off. With 36 units free, a part of 10 gets
  // offset 36 and the next one 26.
  partsList.push_back({angleUnit, restUnitFill, type, isNeedRotate});
  restUnitFill -= angleUnit;
}

TypePart RingPlanner::GetRandomIndex(PartChances chance, TypePart prevValue) {
  // The weights are a copy, so the damping lasts for one draw. After a floor, a weight of 10
  // counts as 3.
  chance[static_cast<size_t>(prevValue)] *= kRepeatDamping;
  return static_cast<TypePart>(minigames::DrawWeighted(chance));
}

bool RingPlanner::IsNeedMovePart(float moveChance) { return Random::Range(0.f, 100.f) <= moveChance; }

}  // namespace helix
