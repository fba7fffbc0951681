#pragma once

#include <optional>
#include <span>
#include <vector>

#include "toys/ice_stretch_fluid/ice/mesh/border_shapes.hpp"

namespace RuzEroded::Utilities {

// A square of the plate, split into smaller ones down to the cells. Cracks take cells away, and each square keeps the
// mesh of what is left of it, so that a crack rebuilds only the squares that it touches. No flag is ever cleared.
class HyperSpace {
 public:
  using List = std::vector<HyperSpace*>;

  // A whole tree. `splitAmounts` gives the children along a side at each depth; one below 2 throws.
  HyperSpace(Vec2 size, Vec2 boundsCenter, Vec2 boundsSize, std::span<const int> splitAmounts);

  // Removes the cells in the rounded middle of a box, and adds those at the rim of the hole to `onEdge`.
  void CutOut(const Bounds& rectangleOrdinary, List& onEdge);
  static void AdjustBorders(const List& edges);
  // Takes the cells that a box touches, and the whole squares that it holds.
  void GetAll(const Bounds& bounds, List& spaces);
  // What was taken, as one loose piece. It leaves the plate.
  static PolygonMesh GetMeshFromArea(const List& spaces);

  // Null when no ice is left. `skipFirst` overlooks that this square itself is empty.
  const PolygonMesh* GetFacet(bool skipFirst = false);
  void CacheFacet(bool skipFirst);
  // A cell keeps the first border shape that it is given.
  PolygonMesh GetFacetFromDirection(Direction direction);

  // Whether the cell under a point of plate space is still there.
  bool HasIceAt(Vec2 point) const;

 private:
  HyperSpace(Vec2 size, const Bounds& square, std::span<const int> splitAmounts);

  bool IsCell() const { return listedSubSpaces.empty(); }
  HyperSpace* Child(int column, int row) const { return listedSubSpaces[column * splitCount + row].get(); }
  void GenerateSubSpaces(std::span<const int> splitAmounts);
  void UniteSmallest();
  // The sides with no neighbour, or with one that `isGone`.
  Direction OpenSides(bool (*isGone)(const HyperSpace&)) const;
  void BecomeEmpty();

  Bounds mainSquare;
  Vec2 size;  // of the whole plate's mesh
  int splitCount = 0;
  std::vector<std::unique_ptr<HyperSpace>> listedSubSpaces;  // column by column
  // The neighbours of the same depth towards +x, -x, +y and -y.
  HyperSpace *up = nullptr, *down = nullptr, *right = nullptr, *left = nullptr;

  bool isEmpty = false;
  bool isTempted = false;  // taken into a loose piece
  bool isCut = false;      // its mesh is made of its children's
  bool isCurved = false;   // it has its border shape
  std::optional<PolygonMesh> cachedFacet;
};

}  // namespace RuzEroded::Utilities
