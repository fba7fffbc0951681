/*
 * Builds templates on demand and remembers them by full path. TryLoad answers a live entry of
 * `built`, or else puts an empty node on the active scene's shelf and asks the providers whose
 * prefix fits to fill it; Load adds the report of a miss. Both maps last until ForgetTemplates.
 */
#include "engine/scene/templates.hpp"

#include <map>

#include "engine/assets/assets.hpp"
#include "engine/core/guard.hpp"
#include "engine/scene/scene_list.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

std::map<std::string, Templates::Provider, std::less<>> providers;
std::map<std::string, Handle<Node>, std::less<>> built;

}  // namespace

void ForgetTemplates() {
  providers.clear();
  built.clear();
}

Handle<Node> Templates::Create(Handle<Node> inScene, std::string name) {
  return SceneList::Shelf(inScene)->AddChild(std::move(name));
}

void Templates::Provide(std::string pathPrefix, Provider provider) {
  providers.insert_or_assign(std::move(pathPrefix), std::move(provider));
}

void Templates::ProvideOne(std::string path, std::function<void(Handle<Node>)> build) {
  Provide(std::move(path), [build = std::move(build)](std::string_view rest, Handle<Node> node) {
    if (rest.empty()) build(node);
    return rest.empty();
  });
}

Handle<Node> Templates::TryLoad(std::string_view path) {
  // The handle is null once the template has gone with its scene; it is then built anew and the
  // entry overwritten.
  if (const auto found = built.find(path); found != built.end() && found->second) return found->second;

  // Backwards, so that the longer of two prefixes is asked first.
  for (auto entry = providers.rbegin(); entry != providers.rend(); ++entry) {
    if (!path.starts_with(entry->first)) continue;
    // "ui/button" names the node "button". Without a slash, npos + 1 is 0 and the whole path is
    // the name.
    const Handle<Node> node = Create(Scenes::Root(Scenes::Active()), std::string(path.substr(path.rfind('/') + 1)));
    bool exists = false;
    // If the provider throws, `exists` stays false and the half-built node is destroyed below.
    Guarded([&] { exists = entry->second(path.substr(entry->first.size()), node); });
    if (exists) return built[std::string(path)] = node;
    node->DestroyImmediate();
  }
  return {};
}

Handle<Node> Templates::Load(std::string_view path) {
  const Handle<Node> node = TryLoad(path);
  if (!node) Assets::ReportMissing("template", path);
  return node;
}

}  // namespace engine
