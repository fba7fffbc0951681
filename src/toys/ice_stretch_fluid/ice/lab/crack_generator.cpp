/*
 * Turns a click on the sheet into cracks of a model, and hands the model's lines to the
 * visualizer. CrackManager starts the visualizer first, because a new model is sized by its
 * texture.
 */
#include "toys/ice_stretch_fluid/ice/lab/crack_generator.hpp"

#include "engine/ui/widget.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"

namespace RuzEroded::CracksGeneration::Generation {

void CrackGenerator::Initialize(Handle<CrackVisualizer> visualizer) {
  // A second call changes nothing, so the model and its cracks are kept.
  if (std::exchange(isInitialized, true)) return;
  crackVisualizer = visualizer;
  CreateData();
  rectTransform = node->Get<Widget>();
}

void CrackGenerator::OnPointerClick(const PointerEvent& eventData) {
  const Vec2i size = rectTransform->size;
  const Vec2i local = rectTransform->LocalPoint(eventData.position) + rectTransform->size / 2.f;
  // The local point is measured from the centre with y up, the model's from the top left with y
  // down: on a 620 by 900 sheet, (-310, 450) becomes (0, 0).
  const Vec2i center{local.x, size.y - local.y};
  model->value().AddCracks(Vec2(center) / Vec2(size), CrackExtensions::TOKEN_DEBUG_INITIAL_CRACK_FORCE, 1);
  const std::vector<Segment> lines = model->value().GetPoints();
  if (lines.empty()) return;
  crackVisualizer->DebugDrawPoint(center);
  crackVisualizer->StartRoutine(crackVisualizer->DrawCracks(lines, center));
}

void CrackManager::Start() {
  crackVisualizer->Initialize();
  crackGenerator->Initialize(crackVisualizer);
}

void CrackManager::Restart() {
  crackVisualizer->Restart();
  crackGenerator->CreateData();
}

}  // namespace RuzEroded::CracksGeneration::Generation
