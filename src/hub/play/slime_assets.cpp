/*
 * Registers the builders that make the slime's assets when something asks for their path, so
 * ProvideSlimeAssets has to run before the first such load. A builder gets the rest of the path
 * and an empty node, and returns false for a path it doesn't know.
 */
#include "hub/play/slime_assets.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_object.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/slime/charms.hpp"
#include "hub/slime/slime_materials.hpp"
#include "hub/slime/slime_thumbnails.hpp"

namespace hub {
namespace {

constexpr float kSolidItemSize = 0.62f;

// The mesh is looked up before the node is touched, so an unknown name leaves the node as it was.
bool BuildSolidItem(std::string_view name, Handle<Node> node) {
  const MeshPtr mesh = Charms::Mesh(name);
  if (!mesh) return false;
  node->name = name;
  node->Add<SwimmingObject>();
  // The mesh hangs on a child, which takes the scale; the item's own node keeps its scale.
  AddMesh(node, "charm", mesh, Charms::Material(true))->node->SetLocalScale(kSolidItemSize);
  return true;
}

bool BuildSettings(std::string_view rest, Handle<Node> node) {
  if (!rest.empty()) return false;
  // Assigns only the SlimePresets part; the component's other fields keep their defaults.
  static_cast<SlimePresets&>(*node->Add<SlimeSettings>()) = SlimePresets::Load();
  return true;
}

}  // namespace

void ProvideSlimeAssets() {
  ProvideSlimeMaterials();
  ProvideSlimeThumbnails();
  Templates::Provide(SlimeSettings::kTemplatePath, BuildSettings);
  Templates::Provide(kSolidItemsFolder, BuildSolidItem);
  // Icons are found by the last part of the path: "a/b/star" asks for "star".
  RegisterSpriteProvider(kItemIconsFolder,
                         [](std::string_view path) { return Charms::Icon(path.substr(path.rfind('/') + 1)); });
}

}  // namespace hub
