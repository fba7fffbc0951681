#pragma once

#include <cstdint>

#include "engine/render/view.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Sunlight along its node's z. A camera is lit by the light enabled last that shares a layer with it; with none, by a
// studio light that follows the camera, so most scenes need no light at all.
class Light : public Component {
 public:
  enum class Shadows { None, Hard };

  Color color{1, 0.97f, 0.9f, 1};
  float intensity = 1;  // at 1, a face turned to the light shows its full colour
  uint32_t cullingMask = ~0u;
  Shadows shadows = Shadows::None;  // cast by the HardShadow components that it lights

  static void SetAmbient(Color ambient);
  static Color Ambient();
  static Lighting For(const View& view, uint32_t layers);
  // The one that lights these layers; absent for the studio light.
  static Handle<Light> LightOf(uint32_t layers);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
