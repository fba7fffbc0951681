/*
 * Keeps the list of enabled roots, orders those that lie on the screen, and draws the widgets of
 * one root. ScreenRoots copies, filters and sorts the list at each call, so a changed layer or
 * order counts from the next call on. Draw follows the order that PlaceWidgets returns and sets
 * the batcher's alpha, clip and stencil before each item.
 */
#include "engine/ui/ui_root.hpp"

#include <algorithm>

#include "engine/render/batcher.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/pointer_dispatch.hpp"

namespace engine {
namespace {

// Outlines and shadows reach a little beyond their widget.
constexpr float kOverhang = 32;

struct LiveRoots : System {
  std::vector<Handle<UIRoot>> roots;
};

// Sorts as the scenes and their trees are walked.
std::vector<int> TreeAddress(Handle<Node> node, const std::vector<Handle<Node>>& scenes) {
  // Collected from the node upwards and then turned round: the second child of the first child in
  // the third scene gives {2, 0, 1}. A parent's address is the start of its children's, so it
  // sorts before them.
  std::vector<int> address;
  for (; node->Parent(); node = node->Parent()) address.push_back(node->SiblingIndex());
  address.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), node) - scenes.begin()));
  std::ranges::reverse(address);
  return address;
}

bool IsInView(const Placement& placement) {
  const Rect box = BoxAround(placement.widget->LocalRect(), placement.widget->node->LocalToWorld());
  // The box grows by 16 on each side, half of kOverhang.
  return Rect::Around(box.Center(), box.Size() + kOverhang).Overlaps(placement.clip);
}

}  // namespace

std::vector<Handle<UIRoot>> ScreenRoots() {
  std::vector<Handle<UIRoot>> roots = System::Use<LiveRoots>().roots;
  std::erase_if(roots, [](const Handle<UIRoot>& root) { return !root || root->inWorld; });
  const std::vector<Handle<Node>> scenes = Scenes::Roots();
  std::ranges::sort(roots, {}, [&](const Handle<UIRoot>& root) {
    return std::tuple(root->sortingLayer, root->sortingOrder, TreeAddress(root->node, scenes));
  });
  return roots;
}

void UIRoot::OnEnable() {
  System::Use<PointerDispatch>();
  System::Use<LiveRoots>().roots.push_back(this);
}

void UIRoot::OnDisable() {
  if (auto* live = System::Existing<LiveRoots>()) {
    std::erase_if(live->roots, [this](const Handle<UIRoot>& root) { return !root || root == this; });
  }
}

void UIRoot::Draw(Batcher& batcher) {
  const std::optional<Rect> outerClip = batcher.clip;
  const float outerAlpha = batcher.alpha;
  const Stencil outerStencil = batcher.stencil;
  std::vector<int> maskNumbers;  // the batcher's, by the root's
  const auto maskNumber = [&](int mask) {
    // Mask 0 means no mask, and a 0 in the table means that no number was drawn yet. The mask and
    // what it clips thus share one number.
    if (std::ssize(maskNumbers) <= mask) maskNumbers.resize(mask + 1);
    return maskNumbers[mask] ? maskNumbers[mask] : (maskNumbers[mask] = batcher.NewMaskNumber());
  };
  for (const Placement& placement : PlaceWidgets(*this)) {
    if (!placement.isDrawn) continue;
    batcher.alpha = outerAlpha * placement.alpha;
    // A clip of the whole screen adds nothing, so the caller's clip stays.
    batcher.clip = inWorld || placement.clip == kWholeScreen ? outerClip : placement.clip;
    batcher.stencil = placement.writesMask ? Stencil{Stencil::Mode::Write, maskNumber(placement.writesMask)}
                      : placement.mask     ? Stencil{Stencil::Mode::Inside, maskNumber(placement.mask)}
                                           : outerStencil;
    if (placement.drawable) {
      placement.drawable->Draw(batcher);
    } else if (inWorld || IsInView(placement)) {
      placement.widget->Paint(batcher);
    }
  }
  batcher.clip = outerClip;
  batcher.alpha = outerAlpha;
  batcher.stencil = outerStencil;
}

}  // namespace engine
