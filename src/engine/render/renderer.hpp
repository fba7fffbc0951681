#pragma once

#include <vector>

#include "engine/render/drawable.hpp"

namespace engine {

// A drawable with materials, one a sub-mesh. Assigning a material shares it; changing it through the renderer changes a
// private copy.
class Renderer : public Drawable {
 public:
  void SetMaterial(MaterialPtr material, int index = 0);
  void SetMaterials(const std::vector<MaterialPtr>& materials);
  int MaterialCount() const { return static_cast<int>(slots_.size()); }
  // What it draws with, null for the default. A change shows on all that share it.
  MaterialPtr SharedMaterial(int index = 0) const;
  // This renderer's own copy, made on the first call: renderer->OwnMaterial()->SetColor(red).
  MaterialPtr OwnMaterial(int index = 0);

  int Queue() const override;

 protected:
  virtual const MaterialPtr& DefaultMaterial() const;
  const MaterialPtr& MaterialToDraw(int index = 0) const;

 private:
  struct Slot {
    MaterialPtr material;
    bool own = false;

    Slot() = default;
    Slot(Slot&&) = default;
    Slot& operator=(Slot&&) = default;
    Slot(const Slot& other);  // a copied renderer gets a private material of its own
  };

  std::vector<Slot> slots_;
};

}  // namespace engine
