#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace runners {

// A piece of road across x, from its back edge at z = 0 to `length`, with rounded edges and its own vertices at each
// end so the back edge can be welded.
engine::MeshPtr RoadPieceMesh(float width, float thickness, float length);
// The jump-off piece: the road, and a second sub-mesh of arrows on it.
engine::MeshPtr JumperMesh(float width, float thickness, float length);

// Takes a built piece away: at once, out of sight, when the next level's road is built in its place within this
// frame; or else in about two seconds, each piece at a moment of its own.
void DestroyRoadPiece(const engine::Handle<engine::Node>& piece, bool isImmediately);
// The same for every piece of the lists, which it empties.
template <class Part>
void DestroyRoadPieces(std::initializer_list<std::vector<engine::Handle<Part>>*> lists, bool isImmediately) {
  for (auto* list : lists) {
    for (const auto& part : *list) {
      if (part) DestroyRoadPiece(part->node, isImmediately);
    }
    list->clear();
  }
}

}  // namespace runners
