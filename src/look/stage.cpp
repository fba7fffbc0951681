/*
 * Sets up a camera and a sun under a parent, with FlatStage reworking what Stage returns, and
 * makes lit materials that differ in one parameter.
 */
#include "look/stage.hpp"

#include "engine/render/material.hpp"

namespace look {
namespace {

constexpr int kOverTheHub = 10;
constexpr float kSunHeight = 48;  // degrees
constexpr float kSunAside = 32;

}  // namespace

StageView Stage(Handle<Node> parent, Vec3 eye, Vec3 target, Sky sky, float fieldOfView) {
  const Handle<Node> mount = parent->AddChild("camera", eye);
  mount->SetLocalRotation(LookRotation(target - eye));
  const auto camera = mount->Add<Camera>([&](Camera& made) {
    made.order = kOverTheHub;
    made.fieldOfView = fieldOfView;
    made.SetSky(sky.top, sky.bottom);
  });
  const Handle<Node> sun = parent->AddChild("sun");
  // Needs the camera's rotation, so it comes after it. The yaw is read once: a camera at 90
  // degrees gets a sun at 122, whatever the camera does later.
  sun->SetLocalEulerAngles({kSunHeight, mount->LocalEulerAngles().y + kSunAside, 0});
  return {camera, sun->Add<Light>()};
}

StageView FlatStage(Handle<Node> parent, float halfHeight, Sky sky) {
  // The default target is the origin, so the camera looks straight along z at the plane of play.
  const StageView stage = Stage(parent, {0, 0, -20}, {}, sky);
  stage.camera->orthographic = true;
  stage.camera->orthographicSize = halfHeight;
  stage.light->node->SetLocalEulerAngles({30, 22, 0});  // everything faces the viewer, and must not lie in shade
  return stage;
}

MaterialPtr Toy(Color color) { return Material::Lit(color, 0.75f); }

MaterialPtr Matte(Color color) { return Material::Lit(color, 0.1f); }

}  // namespace look
