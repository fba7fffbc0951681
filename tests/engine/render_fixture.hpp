// A flat camera over black to draw in, and what the drawing tests look through.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <ostream>

#include "engine/mesh/shapes.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/engine_test.hpp"

namespace engine {

inline void PrintTo(const Color32& c, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

struct Painter : Drawable {
  std::function<void(Batcher&)> paint;
  void Draw(Batcher& batcher) override { paint(batcher); }
  bool IsOverlay() const override { return true; }
};

void Fill(Batcher& batcher, Rect rect, Color color, const MaterialPtr& material = {}) {
  batcher.DrawSprite(*Sprite::White(), Mat4(1), rect, color, 0, material);
}

// A flat camera over black, in which a unit is 100 pixels of the screen.
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    camera->orthographic = true;
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = kBlack;
  }

  // Draws a frame and gives its colour at a point of the world.
  Color32 At(Vec2 point) {
    const Vec2 pixel = (point * 100.f + kScreenSize / 2.f) / 5.f;
    return Graphics::Capture(144, 256).Get(pixel.x, pixel.y);
  }
  Handle<SpriteRenderer> Square(Color color, Vec3 position = {}) {
    const auto square = AddSprite(root, "square", Sprite::White(), 0, position);
    square->color = color;
    return square;
  }
  Handle<MeshRenderer> Plate(const MaterialPtr& material, Vec3 position = {}) {
    return AddMesh(root, "plate", Shapes::Quad(), material, position);
  }
  Handle<Painter> Overlay(std::function<void(Batcher&)> paint) {
    return root->AddChild("overlay")->Add<Painter>([&](Painter& painter) { painter.paint = paint; });
  }

  Handle<Node> root = Node::Create("root");
  Handle<Camera> camera = root->AddChild("camera", {0, 0, -10})->Add<Camera>();
};

}  // namespace engine
