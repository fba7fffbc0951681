#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"

namespace RuzEroded::CracksGeneration {

// Freezes the first plate, and a new one over it at each restart.
class SplitMeshController : public Component {
 public:
  // Those of the latest plate.
  static inline std::vector<int> SplitAmounts;
  // A new plate has covered the old one: the loose pieces go.
  static inline Event<> OnRestartCommandRecive;

  Handle<IcePiece> protoform;
  Vec2 size = kPlateSize;
  Handle<Camera> raycastCamera;
  std::vector<int> splitCountByDepth;  // each 2 or more
  SettingsPtr settings;
  Handle<IcePiece> lastPiece;

  void ApplySettings() const;
  void GenerateInitialMesh() { lastPiece = Freeze(); }
  std::unique_ptr<HyperSpace> Create() const;
  // Does nothing while one is under way.
  void Restart();
  void OnMeshAppear();

  void Start() override;

 private:
  Handle<IcePiece> Freeze() const;
  Routine Restart_Cor();

  bool isAppeared = false;
  bool isRestartStarted = false;
};

}  // namespace RuzEroded::CracksGeneration
