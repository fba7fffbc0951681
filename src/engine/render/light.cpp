/*
 * Keeps the enabled lights in the order they were enabled and chooses among them by layer mask,
 * for shading through For and for whoever needs the light itself through LightOf.
 */
#include "engine/render/light.hpp"

#include <vector>

#include "engine/scene/node.hpp"

namespace engine {
namespace {

// The ambient light supplies the rest.
constexpr float kSunShare = 0.6f;

std::vector<Handle<Light>> enabledLights;
Color ambientLight = Lighting().ambient;

}  // namespace

void Light::SetAmbient(Color ambient) { ambientLight = ambient; }
Color Light::Ambient() { return ambientLight; }

Lighting Light::For(const View& view, uint32_t layers) {
  Lighting lighting;
  lighting.ambient = ambientLight;
  // The default direction is given in camera axes; a matrix with those axes as columns turns it to
  // world space.
  lighting.direction = glm::mat3(view.right, view.up, view.forward) * lighting.direction;
  // No break: each match overwrites the one before, so this agrees with LightOf's backward search.
  for (const auto& light : enabledLights) {
    if (!light || !(light->cullingMask & layers)) continue;
    lighting.direction = -light->node->Forward();
    lighting.color = light->color * (light->intensity * kSunShare);
  }
  return lighting;
}

Handle<Light> Light::LightOf(uint32_t layers) {
  for (auto light = enabledLights.rbegin(); light != enabledLights.rend(); ++light) {
    if (*light && ((*light)->cullingMask & layers)) return *light;
  }
  return {};
}

void Light::OnEnable() { enabledLights.push_back(this); }
void Light::OnDisable() { std::erase(enabledLights, Handle(this)); }

}  // namespace engine
