#pragma once

#include <array>
#include <vector>

#include "engine/render/resources.hpp"

namespace engine {
class Data;
}

namespace helix {

using namespace engine;

enum class TypePart { Empty, Basic, Death };
enum class PositionInfo { First, Center, Last };

// A weight for each type of part, in the order of TypePart.
using PartChances = std::array<float, 3>;

// A stretch of a ring. Its measures are in units of the planner's `anglePerUnit`.
struct Part {
  int angleUnit = 0;        // its width
  int angleOffsetUnit = 0;  // its turn: the units that were free when it was added
  TypePart typePart = TypePart::Empty;
  bool isRotate = false;  // it swings
};

struct TypePart_Properties {
  int minAngleUnit = 1;
  int maxAngleUnit = 2;  // never reached
  MaterialPtr material;
};

// Decides what one ring of the tower is made of.
class RingPlanner {
 public:
  static constexpr int kRandomWidth = -1;

  int anglePerUnit = 10;
  std::array<TypePart_Properties, 3> typePart_Properties;
  std::vector<Part> partsList;
  int restUnitFill = 0;

  // Refuses widths with which a ring would never close, or its opening gap would be narrower than `narrowestGap`
  // degrees.
  void ReadWidths(const Data& table, float narrowestGap);
  TypePart_Properties& Properties(TypePart type) { return typePart_Properties[static_cast<size_t>(type)]; }

  // Fills `partsList`. `moveChance` is that of the swinging pattern, out of 100.
  void PlanRing(const PartChances& chance, PositionInfo posInfo, float moveChance);
  void AddPart(TypePart type, int angleUnit = kRandomWidth, bool isNeedRotate = false);
  // The type that was just placed is less likely to follow itself.
  static TypePart GetRandomIndex(PartChances chance, TypePart prevValue);
  static bool IsNeedMovePart(float moveChance);
};

}  // namespace helix
