#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

constexpr int kFirstBlendedQueue = (Material::kOpaqueQueue + Material::kTransparentQueue) / 2;

struct Entry {
  std::tuple<int, int, int, float> key;
  Handle<Drawable> drawable;
};

void DrawInOrder(std::vector<Entry>& entries, Batcher& batcher) {
  std::ranges::stable_sort(entries, {}, &Entry::key);
  for (const Entry& entry : entries) {
    batcher.clip.reset();
    batcher.alpha = 1;
    Guarded([&] { entry.drawable->Draw(batcher); });
  }
}

}  // namespace

int Drawable::Queue() const { return Material::kTransparentQueue; }

DrawList::DrawList() {
  for (const Handle<Node>& root : Scenes::Roots()) Gather(*root);
}

void DrawList::Gather(const Node& node, bool isInOverlay) {
  if (!node.IsActiveInScene()) return;
  const size_t worldCount = world_.size();
  for (int i = 0; i < node.ComponentCount(); ++i) {
    auto* drawable = dynamic_cast<Drawable*>(&node.ComponentAt(i));
    if (!drawable) continue;
    isInOverlay |= drawable->IsOverlay();
    if (drawable->IsActiveAndEnabled()) (drawable->IsOverlay() ? overlays_ : world_).push_back(drawable);
  }
  // An overlay draws what is on and below its node, except for other overlays.
  if (isInOverlay) world_.resize(worldCount);
  for (int i = 0; i < node.ChildCount(); ++i) Gather(*node.Child(i), isInOverlay);
}

void DrawList::DrawWorld(Batcher& batcher, uint32_t layers) const {
  const View& view = batcher.GetView();
  std::vector<Entry> entries;
  for (const auto& drawable : world_) {
    if (!(layers >> (drawable->node->layer & 31) & 1)) continue;
    const Vec3 position = drawable->node->Position();
    if (!IsFinite(position)) continue;
    const int queue = drawable->Queue();
    const float depth = glm::dot(position - view.position, view.forward);
    entries.push_back(
        {{drawable->sortingLayer, drawable->sortingOrder, queue, queue < kFirstBlendedQueue ? depth : -depth},
         drawable});
  }
  DrawInOrder(entries, batcher);
}

void DrawList::DrawOverlays(Batcher& batcher) const {
  std::vector<Entry> entries;
  for (const auto& overlay : overlays_)
    entries.push_back({{overlay->sortingLayer, overlay->sortingOrder, 0, 0}, overlay});
  DrawInOrder(entries, batcher);
}

}  // namespace engine
