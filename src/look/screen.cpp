/*
 * Makes the roots that widgets hang from, and a backdrop for them. Screen adds a UIRoot sorted by
 * layer and then by order. Background paints a gradient on a group and hangs bobbing, half-clear
 * bubbles on it.
 */
#include "look/screen.hpp"

#include "engine/render/batcher.hpp"
#include "engine/ui/ui_root.hpp"
#include "look/pictures.hpp"

namespace look {
namespace {

class SkyFill : public Widget {
 public:
  Sky sky;

  void Paint(Batcher& batcher) override {
    const Rect rect = LocalRect();
    // The vertices are given already transformed by the node, and multiplied by the widget's own
    // colour, so tinting the widget tints the whole sky.
    const auto corner = [&](float x, float y, Color tint) {
      return Vertex{.position = node->TransformPoint({x, y, 0}), .color = tint * color};
    };
    const Vec2 min = rect.Min(), max = rect.Max();
    // Round the rectangle from the bottom left. Both ends of an edge at the top or bottom share a
    // colour, so the gradient runs only vertically.
    const Vertex quad[] = {corner(min.x, min.y, sky.bottom), corner(min.x, max.y, sky.top),
                           corner(max.x, max.y, sky.top), corner(max.x, min.y, sky.bottom)};
    batcher.Quads(quad, nullptr);
  }
};

struct Bubble {
  Vec2 position;
  float size;
};
constexpr Bubble kBubbles[] = {{{-300, 430}, 150}, {{290, 330}, 96},    {{325, 215}, 44},   {{-320, -60}, 70},
                               {{300, -250}, 190}, {{-250, -440}, 120}, {{-140, -540}, 50}, {{90, 500}, 40}};

}  // namespace

GroupView Screen(Handle<Node> parent, std::string name, Layer layer, int order, InputGroup input) {
  const Handle<Node> node = Node::Create(std::move(name), parent);
  node->Add<UIRoot>([&](UIRoot& root) {
    // The enum's number is the sorting layer: reordering Layer changes which screens cover which.
    root.sortingLayer = static_cast<int>(layer);
    root.sortingOrder = order;
    // On the Video layer the caller's `input` is ignored.
    root.inputGroup = layer == Layer::Video ? InputGroup::Overlay : input;
  });
  return {{node}};
}

GroupView Background(Handle<Node> parent, Sky sky) {
  const GroupView background = Group(parent, "background");
  background->Add<SkyFill>([&](SkyFill& fill) {
    fill.sky = sky;
    fill.size = kScreenSize;
    fill.takesPointer = true;
  });
  for (const Bubble& bubble : kBubbles) {
    Shape(background, "bubble", Vec2(bubble.size), kWhite.WithAlpha(0.55f)).At(bubble.position).Bob();
  }
  return background;
}

}  // namespace look
