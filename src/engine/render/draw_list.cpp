/*
 * Gathers the drawables of the scene trees once, at construction, into a world list and an overlay
 * list, then draws either through a batcher in sorted order. World drawables and sorting groups
 * take numbers from one counter during the walk, which settles ties by place in the tree. Sort
 * keys are worked out afresh at each draw, since depth depends on the view.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

// Queues below this sort near to far, the rest far to near.
constexpr int kFirstBlendedQueue = (Material::kOpaqueQueue + Material::kTransparentQueue) / 2;

// A sorting key, then the place in the trees.
using Rank = std::pair<std::tuple<int, int, int, float>, int>;

struct Entry {
  Rank top;  // its own, or that of the outermost sorting group that holds it
  Handle<Drawable> drawable;
  std::vector<Rank> inner = {};  // those of the groups further in, and its own last

  bool operator<(const Entry& other) const { return std::tie(top, inner) < std::tie(other.top, other.inner); }
};

void DrawInOrder(std::vector<Entry>& entries, Batcher& batcher) {
  std::stable_sort(entries.begin(), entries.end());
  for (const Entry& entry : entries) {
    // A drawable may leave these changed, so the next one starts from the defaults.
    batcher.clip.reset();
    batcher.alpha = 1;
    batcher.stencil = {};
    Guarded([&] { entry.drawable->Draw(batcher); });
  }
}

}  // namespace

int Drawable::Queue() const { return Material::kTransparentQueue; }

DrawList::DrawList() {
  for (const Handle<Node>& root : Scenes::Roots()) Gather(*root);
}

void DrawList::Gather(const Node& node, bool isInOverlay, int group) {
  if (!node.IsActiveInScene()) return;
  const size_t worldCount = world_.size();
  if (const auto sorting = node.Get<SortingGroup>(); sorting && sorting->IsEnabled()) {
    // The group takes its number before the node's drawables and children. Its index travels down
    // by value, so siblings of this node stay outside it.
    groups_.push_back({sorting, group, serials_++});
    group = static_cast<int>(groups_.size()) - 1;
  }
  for (int i = 0; i < node.ComponentCount(); ++i) {
    auto* drawable = dynamic_cast<Drawable*>(&node.ComponentAt(i));
    if (!drawable) continue;
    // Noted before the enabled test, so even a disabled overlay keeps its node's and descendants'
    // other drawables out of the world list.
    isInOverlay |= drawable->IsOverlay();
    if (!drawable->IsActiveAndEnabled()) continue;
    drawable->IsOverlay() ? overlays_.push_back(drawable) : world_.push_back({drawable, group, serials_++});
  }
  // An overlay draws what is on and below its node, except for other overlays.
  if (isInOverlay) world_.resize(worldCount);
  for (int i = 0; i < node.ChildCount(); ++i) Gather(*node.Child(i), isInOverlay, group);
}

void DrawList::DrawWorld(Batcher& batcher, uint32_t layers) const {
  const View& view = batcher.GetView();
  // Distance along the view direction, not straight to the node.
  const auto depthOf = [&](const Node& node) { return glm::dot(node.Position() - view.position, view.forward); };
  std::vector<Entry> entries;
  for (const auto& [drawable, group, serial] : world_) {
    if (!(layers >> (drawable->node->layer & 31) & 1)) continue;
    // A NaN depth would break the strict ordering that the sort requires; groups below fall back
    // to depth 0 for the same reason.
    if (!IsFinite(drawable->node->Position())) continue;
    const int queue = drawable->Queue();
    const float depth = depthOf(*drawable->node);
    Entry& entry = entries.emplace_back(
        Rank{{drawable->sortingLayer, drawable->sortingOrder, queue, queue < kFirstBlendedQueue ? depth : -depth},
             serial},
        drawable);
    // Walks from the innermost group outwards, each taking over the top key. For a drawable D in
    // group B inside group A, top ends as A and inner as D, B, which the reversal turns into B, D.
    // Members of a group share its key and unique number, so nothing from outside sorts between
    // them.
    for (int outer = group; outer >= 0; outer = groups_[outer].outer) {
      entry.inner.push_back(entry.top);
      const SortingGroup& sorting = *groups_[outer].group;
      const float groupDepth = IsFinite(sorting.node->Position()) ? depthOf(*sorting.node) : 0;
      entry.top = {{sorting.sortingLayer, sorting.sortingOrder, Material::kTransparentQueue, -groupDepth},
                   groups_[outer].serial};
    }
    std::ranges::reverse(entry.inner);
  }
  DrawInOrder(entries, batcher);
}

void DrawList::DrawOverlays(Batcher& batcher) const {
  std::vector<Entry> entries;
  for (const auto& overlay : overlays_)
    entries.push_back({{{overlay->sortingLayer, overlay->sortingOrder, 0, 0}, 0}, overlay});
  // Overlays with equal layer and order have identical keys, so the stable sort leaves them in the
  // order gathered.
  DrawInOrder(entries, batcher);
}

}  // namespace engine
