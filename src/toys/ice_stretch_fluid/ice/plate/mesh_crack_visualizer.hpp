#pragma once

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Views {

// Dresses a plate in the chosen look, and fades it in.
class MeshCrackVisualizer : public Component {
 public:
  // Some plate has faded in.
  static inline Event<> OnAppear;

  MaterialPtr materialInitial;  // for when no look is chosen
  MaterialPtr currentMaterial;  // shared: the fade changes it for all that are drawn with it
  Handle<MeshRenderer> meshRenderer;
  SettingsPtr settings;
  float speedOfAppear = 0.7f;  // seconds
  Handle<MeshCrackGenerator> meshCrackGenerator;
  // The plate under this one. It gives way as this one comes, or the ice would be twice as thick for a moment.
  Handle<MeshCrackVisualizer> covered;

  void Initialize(Handle<MeshCrackGenerator> generator);
  Vec2i GetTextureSize() const { return {820, 820}; }

 private:
  Routine Appear_Cor();
  void Show(float share);
};

}  // namespace RuzEroded::Views
