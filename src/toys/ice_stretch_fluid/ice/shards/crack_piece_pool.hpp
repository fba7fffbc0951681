#pragma once

#include "engine/core/object_pool.hpp"
#include "engine/core/transient.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::CracksGeneration {

// The views of the loose pieces, which are its node's children. The first one to be created is the one.
class CrackPiecePool : public Component {
 public:
  static inline Handle<CrackPiecePool> Instance;

  Handle<SimpleMeshView> protoform;
  int maxSize = 120;  // of idle views
  SettingsPtr crackGameplaySettings;

  // Active, at the pool's position, and as yet with no mesh and no place on the slime.
  Handle<SimpleMeshView> GetView() { return objectPool->Take(); }
  // Throws for one that is idle.
  void ReleaseView(Handle<SimpleMeshView> view) { objectPool->Release(view); }
  void ReturnAllToPool();

  void OnCreate() override;

 private:
  void PrepareTemplate();
  Handle<SimpleMeshView> CreateView() const;

  Transient<ObjectPool<Handle<SimpleMeshView>>> objectPool;
  float minDissolveTime = 10, maxDissolveTime = 15;
  bool isDissolveAllowed = true;
};

}  // namespace RuzEroded::CracksGeneration
