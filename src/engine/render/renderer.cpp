/*
 * Keeps a material for each sub-mesh and settles which one is drawn with, falling back to the
 * default for an empty slot.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/material.hpp"

namespace engine {

// Cloning an own material keeps two renderers from changing each other's copy; a shared one stays
// shared.
Renderer::Slot::Slot(const Slot& other)
    : material(other.own ? other.material->Clone() : other.material), own(other.own) {}

void Renderer::SetMaterial(MaterialPtr material, int index) {
  if (index >= MaterialCount()) slots_.resize(index + 1);
  Slot& slot = slots_.at(index);
  if (slot.material == material) return;
  slot.material = std::move(material);
  slot.own = false;
}

void Renderer::SetMaterials(const std::vector<MaterialPtr>& materials) {
  slots_.resize(materials.size());
  for (int i = 0; i < MaterialCount(); ++i) SetMaterial(materials[i], i);
}

MaterialPtr Renderer::SharedMaterial(int index) const {
  return index >= 0 && index < MaterialCount() ? slots_[index].material : nullptr;
}

MaterialPtr Renderer::OwnMaterial(int index) {
  if (index >= MaterialCount() || !slots_.at(index).own) {
    // The copy is of what is drawn now, the default included. SetMaterial clears `own`, so the
    // flag is set afterwards.
    SetMaterial(MaterialToDraw(index)->Clone(), index);
    slots_[index].own = true;
  }
  return slots_[index].material;
}

int Renderer::Queue() const { return MaterialToDraw()->queue; }

const MaterialPtr& Renderer::DefaultMaterial() const { return Material::DefaultSprite(); }

const MaterialPtr& Renderer::MaterialToDraw(int index) const {
  if (slots_.empty()) return DefaultMaterial();
  // An index past the end uses the last slot: with 2 slots, index 5 draws with slot 1.
  const MaterialPtr& material = slots_[Clamp(index, 0, MaterialCount() - 1)].material;
  return material ? material : DefaultMaterial();
}

}  // namespace engine
