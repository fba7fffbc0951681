/*
 * Colours the emitters of a burst and swings the emission colour of a list of materials up and
 * down. Each frame writes startColor times value into the material, so the stored colours are the
 * base and the material holds only the product. They must therefore be read anew whenever
 * something else sets a material's colour.
 */
#include "minigames/runners/road/ring_effects.hpp"

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"

namespace runners {

void SR_ParticleRingTake::SetColor(const std::vector<Color>& colors) {
  for (size_t i = 0; i < particleSystems.size() && i < colors.size(); ++i) {
    if (particleSystems[i]) particleSystems[i]->startColor = colors[i];
  }
}

void SR_ParticleRingTake::SetColor(Color color) {
  for (const auto& particles : particleSystems) {
    if (particles) particles->startColor = color;
  }
}

void MaterialPulse::SetColorsFromMaterials() {
  // Entries with no material or no such property stay white, which keeps both lists in step by
  // index.
  startColor.assign(materials.size(), kWhite);
  for (size_t i = 0; i < materials.size(); ++i) {
    if (materials[i] && materials[i]->HasProperty(kProperty)) startColor[i] = materials[i]->GetColor(kProperty);
  }
}

void MaterialPulse::ResetMaterial(const MaterialPtr& material) {
  startColor.resize(materials.size(), kWhite);
  for (size_t i = 0; i < materials.size(); ++i) {
    if (materials[i] == material && material->HasProperty(kProperty)) startColor[i] = material->GetColor(kProperty);
  }
}

void MaterialPulse::OnCreate() {
  value = 1;
  isUp = true;
}

void MaterialPulse::Update() {
  const float step = Time::UnscaledDelta() * speed;
  if (isUp) {
    // Stopping at the limit keeps a long frame from overshooting. At speed 1 between 0.5 and 1, a
    // full swing takes one second.
    value = std::min(value + step, maxValue);
    if (value >= maxValue) isUp = false;
  } else {
    value = std::max(value - step, minValue);
    if (value <= minValue) isUp = true;
  }
  for (size_t i = 0; i < materials.size() && i < startColor.size(); ++i) {
    const MaterialPtr& material = materials[i];
    if (material && material->HasProperty(kProperty)) material->SetColor(kProperty, startColor[i] * value);
  }
}

}  // namespace runners
