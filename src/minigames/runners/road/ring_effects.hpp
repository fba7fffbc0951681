#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ParticleSystem;
}

namespace runners {

using namespace engine;

// The burst where a ring is taken: each emitter may take a colour of its own.
class SR_ParticleRingTake : public Component {
 public:
  std::vector<Handle<ParticleSystem>> particleSystems;

  // Emitter i takes colour i, for i below both counts.
  void SetColor(const std::vector<Color>& colors);
  void SetColor(Color color);
};

// Makes the glow of some materials pulse between half and full, on real time, so a pause does not freeze it.
class MaterialPulse : public Component {
 public:
  static constexpr const char* kProperty = "_EmissionColor";

  std::vector<MaterialPtr> materials;
  std::vector<Color> startColor;  // each material's own glow
  bool isUp = true;
  float value = 1;
  float speed = 1;
  float minValue = 0.5f;
  float maxValue = 1;

  // Reads each material's glow as its own.
  void SetColorsFromMaterials();
  // Reads again the glow of each entry that is `material`, after something has changed it.
  void ResetMaterial(const MaterialPtr& material);

  void OnCreate() override;
  void Update() override;
};

// The road's pulse, which the colour settings tell of the materials they change.
class SR_MaterialEmission : public Single<SR_MaterialEmission, MaterialPulse> {};

}  // namespace runners
