#include "engine/render/hard_shadow.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
namespace {

constexpr float kLift = 0.01f;         // clear of the ground's own depth
constexpr float kLowestLight = 0.05f;  // of the light's height: below it, shadows would run off to the horizon

}  // namespace

std::optional<Mat4> ShadowProjection(Vec3 towardsLight, float groundY) {
  const Vec3 light = Normalized(towardsLight);
  if (light.y < kLowestLight) return std::nullopt;
  // A point goes down the light's ray until it meets the plane.
  const Vec2 slant = Vec2(light.x, light.z) / light.y;
  Mat4 flatten(1);
  flatten[1] = Vec4(-slant.x, 0, -slant.y, 0);
  flatten[3] = Vec4(slant.x * groundY, groundY, slant.y * groundY, 1);
  return flatten;
}

void HardShadow::Draw(Batcher& batcher) {
  const Handle<Light> light = Light::LightOf(1u << (node->layer & 31));
  if (!light || light->shadows == Light::Shadows::None) return;
  const std::optional<Mat4> flatten = ShadowProjection(-light->node->Forward(), groundY + kLift);
  if (!flatten) return;

  if (!material_ || material_->GetColor() != color) {
    material_ = Material::Unlit(color);
    material_->SetBlend(Blend::Alpha);
    material_->cull = Cull::Off;
  }
  // The caster's faces overlap on the ground: the first to reach a pixel darkens it, the rest pass it by.
  const Stencil outer = batcher.stencil;
  batcher.stencil = {Stencil::Mode::Once, batcher.NewMaskNumber()};
  for (const auto& renderer : node->GetAllInChildren<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->mesh) continue;
    // As the caster stands now: skinned, or with its blend shapes.
    const MeshPtr posed = renderer->PosedMesh();
    if (!posed) continue;
    for (int subMesh = 0; subMesh < posed->SubMeshCount(); ++subMesh)
      batcher.DrawMesh(posed, subMesh, *flatten * renderer->node->LocalToWorld(), material_);
  }
  batcher.stencil = outer;
}

// After the ground, and under whatever else is blended.
int HardShadow::Queue() const { return Material::kTransparentQueue - 1; }

}  // namespace engine
