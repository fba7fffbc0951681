#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"
#include "engine/render/view.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// Looks along its node's z and fills the screen, or a texture. Screen points are in the 720 x 1280 screen (in the
// texture's pixels, if it has one) and viewport points in 0..1, both from the bottom left; their z is the distance in
// front of the camera.
class Camera : public Component {
 public:
  enum class Clear {
    Color,    // to backgroundColor
    Sky,      // from skyColor at the top down to backgroundColor
    Depth,    // draws over the earlier cameras
    Nothing,  // draws among them
  };

  static constexpr const char* kMainTag = "MainCamera";
  // The first enabled camera whose node has kMainTag.
  static Handle<Camera> Main();
  static const std::vector<Handle<Camera>>& AllEnabled();

  bool orthographic = false;
  float orthographicSize = 5;  // half the height
  float fieldOfView = 60;      // vertical, degrees
  float nearClip = 0.3f, farClip = 1000;

  int order = 0;               // higher is drawn later; of equals, the one enabled later
  uint32_t cullingMask = ~0u;  // a bit a layer
  Clear clear = Clear::Color;
  Color backgroundColor{0.79f, 0.77f, 1, 1};
  Color skyColor{1, 0.85f, 0.94f, 1};
  Fog fog;
  // Costs nothing while no solid mesh is in view. Switch it off where a mesh fills the screen.
  bool smoothEdges = true;
  RenderTexturePtr targetTexture;

  void SetSky(Color top, Color bottom);

  Vec2 PixelSize() const;
  float Aspect() const;
  View GetView() const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Ray ViewportPointToRay(Vec2 point) const;  // from the near plane
  Ray ScreenPointToRay(Vec2 point) const;
  // Where the ray through a screen point meets the plane at `z`: a finger in a 2D game.
  Vec3 ScreenToPlane(Vec2 point, float z = 0) const;

  // Draws into targetTexture now, enabled or not. Frames are not always drawn: call this before reading the texture.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfSizeAt(float distance) const;
};

}  // namespace engine
