#include "engine/render/renderer.hpp"

#include "engine/render/material.hpp"

namespace engine {

Renderer::Slot::Slot(const Slot& other)
    : material(other.own ? other.material->Clone() : other.material), own(other.own) {}

void Renderer::SetMaterial(MaterialPtr material, int index) {
  if (index >= MaterialCount()) slots.resize(index + 1);
  Slot& slot = slots.at(index);
  if (slot.material == material) return;
  slot.material = std::move(material);
  slot.own = false;
}

void Renderer::SetMaterials(const std::vector<MaterialPtr>& materials) {
  slots.resize(materials.size());
  for (int i = 0; i < MaterialCount(); ++i) SetMaterial(materials[i], i);
}

MaterialPtr Renderer::SharedMaterial(int index) const {
  return index >= 0 && index < MaterialCount() ? slots[index].material : nullptr;
}

MaterialPtr Renderer::OwnMaterial(int index) {
  if (index >= MaterialCount() || !slots.at(index).own) {
    SetMaterial(MaterialToDraw(index)->Clone(), index);
    slots[index].own = true;
  }
  return slots[index].material;
}

int Renderer::Queue() const { return MaterialToDraw()->queue; }

const MaterialPtr& Renderer::DefaultMaterial() const { return Material::DefaultSprite(); }

const MaterialPtr& Renderer::MaterialToDraw(int index) const {
  if (slots.empty()) return DefaultMaterial();
  const MaterialPtr& material = slots[Clamp(index, 0, MaterialCount() - 1)].material;
  return material ? material : DefaultMaterial();
}

}  // namespace engine
