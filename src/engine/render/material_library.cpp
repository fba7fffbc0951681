/*
 * Finds shared materials by path: first among those still alive, then from the registered
 * providers, then from a data asset that Read turns into a material. LoadMaterial differs from
 * FindMaterial only in reporting a path that gives nothing.
 */
#include "engine/assets/assets.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/material.hpp"
#include "engine/render/providers.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

Providers<Material>& MaterialProviders() {
  static Providers<Material> providers;
  return providers;
}

void ReadProperty(Material& material, const std::string& name, const Data& value) {
  value.Require(material.HasProperty(name), "the shader has no such property");
  if (value.IsNumber()) {
    material.SetFloat(name, value.Float());
  } else if (value.IsString()) {
    material.SetColor(name, value.AsColor());
  } else {
    // The third and fourth numbers may be left out: [2, 3] becomes (2, 3, 0, 0).
    material.SetVector(name, {value[0].Float(), value[1].Float(), value[2].Float(0), value[3].Float(0)});
  }
}

MaterialPtr Read(const Data& data) {
  MaterialPtr material = Material::Create(data["shader"].String("lit"));
  // Blend comes first because SetBlend resets depthWrite and queue. The lines below then use its
  // results as defaults: "alpha" without a "queue" keeps 3000.
  if (data.Has("blend")) {
    // The position in this list is cast to Blend, so the names must keep the order of the enum, as
    // those for Cull must below.
    material->SetBlend(Blend(data["blend"].OneOf({"opaque", "alpha", "premultiplied", "additive", "multiply"})));
  }
  if (data.Has("cull")) material->cull = Cull(data["cull"].OneOf({"back", "front", "off"}));
  material->depthTest = data["depthTest"].Bool(material->depthTest);
  material->depthWrite = data["depthWrite"].Bool(material->depthWrite);
  material->queue = data["queue"].Int(material->queue);
  for (const std::string& keyword : data["keywords"].Strings()) material->EnableKeyword(keyword);
  for (const auto& [name, value] : data["properties"].Fields()) ReadProperty(*material, name, value);
  for (const auto& [name, path] : data["textures"].Fields()) material->SetTexture(name, LoadTexture(path.String()));
  return material;
}

}  // namespace

MaterialPtr FindMaterial(std::string_view path) {
  // Weak, because there are hundreds and each may hold textures of its own.
  static std::map<std::string, std::weak_ptr<Material>, std::less<>> loaded;
  // An entry whose material has died is treated as not loaded, and is overwritten further down.
  if (const auto found = loaded.find(path); found != loaded.end() && !found->second.expired()) {
    return found->second.lock();
  }
  MaterialPtr material = MaterialProviders().Provide(path);
  if (!material && Data::Exists(path)) {
    material = Read(Data::Load(path));
    material->name = path;
  }
  // Only successes are remembered, so a path that gave nothing is tried again at the next call.
  if (material) loaded[std::string(path)] = material;
  return material;
}

MaterialPtr LoadMaterial(std::string_view path) {
  MaterialPtr material = FindMaterial(path);
  if (!material) Assets::ReportMissing("material", path);
  return material;
}

// A path that is already loaded keeps its material for as long as someone holds it, even if a new
// provider would serve it.
void RegisterMaterialProvider(std::string prefix, MaterialProvider provider) {
  MaterialProviders().Register(std::move(prefix), std::move(provider));
}

}  // namespace engine
