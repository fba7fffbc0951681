/*
 * Freezes a plate at the start, and at a restart a new one over it. The restart waits until the
 * new plate has faded in, tells the listeners, and only then destroys the old plate, so there is
 * no moment without ice. `lastPiece` is the plate in place until that swap.
 */
#include "toys/ice_stretch_fluid/ice/plate/split_mesh_controller.hpp"

#include "engine/scene/node.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"
#include "toys/ice_stretch_fluid/ice/plate/ice_piece.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_visualizer.hpp"

namespace RuzEroded::CracksGeneration {

void SplitMeshController::Start() {
  ApplySettings();
  GenerateInitialMesh();
}

void SplitMeshController::ApplySettings() const { settings->ApplyCurrentSettings(); }

std::unique_ptr<HyperSpace> SplitMeshController::Create() const {
  SplitAmounts = splitCountByDepth;
  return std::make_unique<HyperSpace>(size, Vec2(0), Vec2(2), SplitAmounts);
}

Handle<IcePiece> SplitMeshController::Freeze() const {
  const Handle<IcePiece> plate = Instantiate(protoform, node->Position(), Quat(), node);
  plate->SetupPiece(Create(), raycastCamera);
  return plate;
}

void SplitMeshController::Restart() {
  if (!isRestartStarted) StartRoutine(Restart_Cor());
}

Routine SplitMeshController::Restart_Cor() {
  isAppeared = false;
  isRestartStarted = true;
  // Added before the plate is made, so that its appearance cannot be missed. The event is shared
  // by all plates, and the handler takes itself off at the first call.
  MeshCrackVisualizer::OnAppear.Add(this, &SplitMeshController::OnMeshAppear);
  const Handle<IcePiece> plate = Freeze();
  if (lastPiece) plate->meshCrackVisualizer->covered = lastPiece->meshCrackVisualizer;
  co_await Until([this] { return isAppeared; });

  OnRestartCommandRecive();
  if (lastPiece) lastPiece->node->Destroy();
  lastPiece = plate;
  isRestartStarted = false;
}

void SplitMeshController::OnMeshAppear() {
  MeshCrackVisualizer::OnAppear.Remove(this, &SplitMeshController::OnMeshAppear);
  isAppeared = true;
}

}  // namespace RuzEroded::CracksGeneration
