/*
 * Changes how nodes are drawn: cycles sprites in a routine, runs particles while time stands
 * still, shifts drawing orders as a group, and swaps a scene's lighting for white ambient light.
 * The depth methods share one visitor, which gathers components once and hands out their depths by
 * reference, so the same walk both measures and moves them.
 */
#include "shell/scripts/render_scripts.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace shell {

void SpriteRendererSpriteChanger::Start() {
  const auto renderer = node->Get<SpriteRenderer>();
  if (!renderer || sprites.empty()) return SetEnabled(false);
  StartRoutine(Change_Cor(renderer));
}

Routine SpriteRendererSpriteChanger::Change_Cor(Handle<SpriteRenderer> renderer) {
  // The count runs on from a random start and wraps by the remainder: from 2 with three sprites it
  // shows 2, 0, 1.
  for (size_t shown = Random::Range(0, static_cast<int>(sprites.size()));; ++shown) {
    renderer->sprite = sprites[shown % sprites.size()];
    co_await Seconds(timeChange);
  }
}

void ParticleNoTimeScale::OnCreate() {
  particles = node->Get<ParticleSystem>();
  particles->sortingOrder = 1;
}

void ParticleNoTimeScale::Update() {
  if (Time::Scale() < 0.01f) particles->Simulate(Time::UnscaledDelta());
}

void DepthHelper::ForEachDepth(const std::function<void(int&)>& visit) {
  // Components added below after this first walk are not visited.
  if (!sprites) sprites = node->GetAllInChildren<Component>(Inactive::Include);
  for (const auto& component : *sprites) {
    if (const auto widget = component.As<UISprite>()) visit(widget->depth);
    if (const auto renderer = component.As<SpriteRenderer>()) visit(renderer->sortingOrder);
  }
}

void DepthHelper::CalculateMinMax() {
  curMin = 9999;
  curMax = -1;
  ForEachDepth([this](int depth) {
    curMin = std::min(curMin, depth);
    curMax = std::max(curMax, depth);
  });
}

void DepthHelper::AddDepth(int amount) {
  ForEachDepth([amount](int& depth) { depth += amount; });
  CalculateMinMax();
}

void DepthHelper::SetMinDepth(int minDepth) {
  CalculateMinMax();
  // Depths 3 and 7 with a minimum of 10 shift by 7, to 10 and 14, so their order holds.
  AddDepth(minDepth - curMin);
}

void SM_SmashIntegration::Start() {
  for (const auto& camera : Scenes::FindAll<Camera>()) camera->smoothEdges = antialiasingValue >= 2;
  // Kept before white overwrites it, for SetDefaultAmbientColor to put back.
  defaultAmbient = Light::Ambient();
  Light::SetAmbient(kWhite);
  if (const auto light = Scenes::FindByTag("MainLight")) light->DestroyImmediate();
}

void SM_SmashIntegration::SetDefaultAmbientColor() const { Light::SetAmbient(defaultAmbient); }

}  // namespace shell
