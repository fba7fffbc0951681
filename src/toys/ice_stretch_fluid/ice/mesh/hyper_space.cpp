/*
 * Keeps a tree of squares, each holding a cached mesh of the ice left in it. CutOut or GetAll goes
 * down from the root, drops the caches of the squares it has to open and marks cells as empty or
 * taken. AdjustBorders then reshapes the rim of a hole, while GetMeshFromArea turns the taken
 * squares into a loose piece. GetFacet rebuilds on demand, merging the meshes of children only
 * where a square was opened.
 */
#include "toys/ice_stretch_fluid/ice/mesh/hyper_space.hpp"

#include <algorithm>
#include <stdexcept>

#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"

namespace RuzEroded::Utilities {
namespace {

// A box of 0.3 by 0.4 has a diagonal of 0.5, so cells whose centres lie within 0.2 of its middle
// go.
constexpr float kHoleRadius = 0.4f;  // of the diagonal of a crack's box

}  // namespace

HyperSpace::HyperSpace(Vec2 size, Vec2 boundsCenter, Vec2 boundsSize, std::span<const int> splitAmounts)
    : HyperSpace(size, BoxAround(boundsCenter, {boundsSize, 0}), splitAmounts) {
  // Runs once from the root, when the whole tree stands, because a link across a parent's edge
  // needs the children of the next square.
  UniteSmallest();
}

HyperSpace::HyperSpace(Vec2 size, const Bounds& square, std::span<const int> splitAmounts)
    : mainSquare(square), size(size) {
  if (!splitAmounts.empty()) GenerateSubSpaces(splitAmounts);
}

void HyperSpace::GenerateSubSpaces(std::span<const int> splitAmounts) {
  splitCount = splitAmounts.front();
  if (splitCount < 2) throw std::invalid_argument("A square of the plate splits into 2 or more along a side");
  const Vec3 side = mainSquare.Size() / static_cast<float>(splitCount);
  const auto corner = [&](int column, int row) { return mainSquare.min + Vec3(column, row, 0) * side; };
  for (int column = 0; column < splitCount; ++column) {
    for (int row = 0; row < splitCount; ++row) {
      const Bounds square{corner(column, row), corner(column + 1, row + 1)};
      // Each depth uses up one amount, and a square left with none is a cell: {4, 3} gives 16
      // squares of 9 cells. The constructor is private, so make_unique cannot call it.
      listedSubSpaces.emplace_back(new HyperSpace(size, square, splitAmounts.subspan(1)));
    }
  }
}

void HyperSpace::UniteSmallest() {
  const int last = splitCount - 1;
  const auto across = [](const HyperSpace* neighbour, int column, int row) {
    return neighbour ? neighbour->Child(column, row) : nullptr;
  };
  for (int column = 0; column <= last; ++column) {
    for (int row = 0; row <= last; ++row) {
      HyperSpace& child = *Child(column, row);
      // Past the last column the neighbour is in column 0 of the parent's own upper neighbour, so
      // a parent must be linked before its children. At the rim of the plate the link stays null,
      // which OpenSides counts as open.
      child.up = column < last ? Child(column + 1, row) : across(up, 0, row);
      child.down = column > 0 ? Child(column - 1, row) : across(down, last, row);
      child.right = row < last ? Child(column, row + 1) : across(right, column, 0);
      child.left = row > 0 ? Child(column, row - 1) : across(left, column, last);
      child.UniteSmallest();
    }
  }
}

void HyperSpace::CutOut(const Bounds& rect, List& onEdge) {
  if (isEmpty) return;
  const bool isHit = Intersects(mainSquare, rect);
  if (IsCell()) {
    const float distance = Distance(Vec2(mainSquare.Center()), Vec2(rect.Center()));
    if (isHit && distance <= kHoleRadius * Length(rect.Size())) return BecomeEmpty();
    // Growing the box by one cell's size reaches half a cell beyond each side. This also lists
    // cells that the box hits but the round hole spares.
    if (Intersects(mainSquare, BoxAround(rect.Center(), rect.Size() + mainSquare.Size()))) onEdge.push_back(this);
    return;
  }
  if (!isHit) return;
  if (Encloses(rect, mainSquare)) return BecomeEmpty();
  // The cache has to go before the children change, or GetFacet would keep returning the old mesh.
  cachedFacet.reset();
  isCut = true;
  for (const auto& child : listedSubSpaces) child->CutOut(rect, onEdge);
  if (std::ranges::all_of(listedSubSpaces, [](const auto& child) { return child->isEmpty; })) BecomeEmpty();
}

// Call this after CutOut has finished, since a cell can be listed before its neighbour is emptied.
// The squares above were uncached on the way down, so they pick up the new shapes at the next
// GetFacet.
void HyperSpace::AdjustBorders(const List& edges) {
  for (HyperSpace* edge : edges) {
    if (edge->isCurved) continue;
    edge->cachedFacet =
        edge->GetFacetFromDirection(edge->OpenSides([](const HyperSpace& next) { return next.isEmpty; }));
  }
}

void HyperSpace::GetAll(const Bounds& bounds, List& spaces) {
  if (isEmpty || !Intersects(mainSquare, bounds)) return;
  if (IsCell() || Encloses(bounds, mainSquare)) {
    spaces.push_back(this);
    // Only marked here, as the mesh is still to be made. GetMeshFromArea needs all marks in place
    // to tell the outer sides of the piece from its inner ones.
    isTempted = true;
    return;
  }
  cachedFacet.reset();
  isCut = true;
  for (const auto& child : listedSubSpaces) child->GetAll(bounds, spaces);
  const auto isGone = [](const auto& child) { return child->isEmpty || child->isTempted; };
  if (std::ranges::all_of(listedSubSpaces, isGone)) BecomeEmpty();
}

PolygonMesh HyperSpace::GetMeshFromArea(const List& spaces) {
  PolygonMesh piece;
  for (HyperSpace* space : spaces) {
    piece.Merge(space->GetFacetFromDirection(space->OpenSides([](const HyperSpace& next) { return !next.isTempted; })));
    space->BecomeEmpty();
  }
  return piece;
}

const PolygonMesh* HyperSpace::GetFacet(bool skipFirst) {
  if (isEmpty && !skipFirst) return nullptr;
  if (!cachedFacet) CacheFacet(skipFirst);
  return cachedFacet ? &*cachedFacet : nullptr;
}

void HyperSpace::CacheFacet(bool skipFirst) {
  cachedFacet.reset();
  // An uncut square needs no children: one plain shape covers it all. An empty one gets no mesh,
  // unless skipFirst lets its children be asked.
  if (!isCut || (isEmpty && !skipFirst)) {
    if (!isEmpty) cachedFacet = CreateBorderShape(mainSquare, Direction::NONE, size);
    return;
  }
  for (const auto& child : listedSubSpaces) {
    const PolygonMesh* part = child->GetFacet();
    if (!part) continue;
    if (!cachedFacet) cachedFacet.emplace();
    cachedFacet->Merge(*part);
  }
}

PolygonMesh HyperSpace::GetFacetFromDirection(Direction direction) {
  if (isCurved && cachedFacet) return *cachedFacet;
  // A shape without open sides does not fix the cell, so a later crack beside it can still give it
  // a border.
  isCurved |= direction != Direction::NONE;
  return CreateBorderShape(mainSquare, direction, size);
}

bool HyperSpace::HasIceAt(Vec2 point) const {
  if (isEmpty || !mainSquare.Contains({point, 0})) return false;
  if (!isCut) return true;
  const Vec2 share = (point - Vec2(mainSquare.min)) / Vec2(mainSquare.Size());
  // In a square from -1 to 1 split by 4, x = 0.3 gives a share of 0.65 and column 2. The far edge
  // gives 4, which is held to 3.
  const Vec2i place = glm::min(Vec2i(share * static_cast<float>(splitCount)), splitCount - 1);
  return Child(place.x, place.y)->HasIceAt(point);
}

Direction HyperSpace::OpenSides(bool (*isGone)(const HyperSpace&)) const {
  const auto bit = [&](const HyperSpace* next, Direction side) {
    return !next || isGone(*next) ? static_cast<int>(side) : 0;
  };
  return static_cast<Direction>(bit(up, Direction::Up) | bit(down, Direction::Down) | bit(right, Direction::Right) |
                                bit(left, Direction::Left));
}

void HyperSpace::BecomeEmpty() {
  isEmpty = true;
  cachedFacet.reset();
}

}  // namespace RuzEroded::Utilities
