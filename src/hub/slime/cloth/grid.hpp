#pragma once

#include "hub/slime/cloth/cloth_settings.hpp"

namespace Zib {

class MeshDeformer;

// Builds the cloth body on its node, which holds a ClothRenderer, a Cloth and a MeshDeformer.
class Grid : public Single<Grid> {
 public:
  void Generate(const MeshSettings& meshSettings);
  void AddBoxCollider(Vec3 center, Vec3 size);
  // Sets a generated body going.
  Routine ClothActivate_Cor();

  void OnCreate() override;

 private:
  Handle<ClothRenderer> smr;
  Handle<Cloth> cloth;
  Handle<MeshDeformer> meshDeformer;
};

}  // namespace Zib
