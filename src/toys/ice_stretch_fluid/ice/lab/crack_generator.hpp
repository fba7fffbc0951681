#pragma once

#include "engine/core/transient.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "toys/ice_stretch_fluid/ice/lab/crack_visualizer.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_model.hpp"

namespace RuzEroded::CracksGeneration::Generation {

// Cracks a model where its widget is clicked, and has the new lines drawn.
class CrackGenerator : public Component, public PointerHandler {
 public:
  void Initialize(Handle<CrackVisualizer> visualizer);
  void CreateData() { model->emplace(crackVisualizer->GetTextureSize()); }
  void Restart() { CreateData(); }
  void OnPointerClick(const PointerEvent& eventData);

  void OnRelease(const PointerEvent& event) override { lastRelease = event; }
  void OnClick() override { OnPointerClick(lastRelease); }

 private:
  Handle<CrackVisualizer> crackVisualizer;
  Handle<Widget> rectTransform;
  bool isInitialized = false;
  Transient<std::optional<CrackModel>> model;
  PointerEvent lastRelease;
};

// Wires the two, and clears both.
class CrackManager : public Component {
 public:
  Handle<CrackGenerator> crackGenerator;
  Handle<CrackVisualizer> crackVisualizer;

  void Restart();
  void Start() override;
};

}  // namespace RuzEroded::CracksGeneration::Generation
