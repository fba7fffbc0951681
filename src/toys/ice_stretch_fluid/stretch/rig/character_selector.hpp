#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::Controllers {

// Shows one of the models, and readies its head and limbs.
class CharacterSelector : public Single<CharacterSelector> {
 public:
  Handle<Camera> gameCamera;
  std::vector<Handle<ModelSettingsContainer>> availableCharacters;  // at least one
  int selectedCharacterIndex = 0;
  // These load locked models too, so only the developer scene has them.
  Handle<Button> nextCharacterButton, previousCharacterButton;
  Handle<BodyMover> bodyMover;
  std::string headName = "rig:Neck";
  Handle<RotatorConnectedBone> rotatorConnectedBone;
  Event<Handle<ModelSettingsContainer>> OnCharacterSelect;
  Event<Handle<RotatorConnectedBone>> OnHeadRoratorSelect;

  Handle<ModelSettingsContainer> SelectedCharacter() const { return availableCharacters.at(selectedCharacterIndex); }
  void LoadCharacter();
  void LoadCharacterByIndex(int index);
  void SelectNextCharacter() { Step(1); }
  void SelectPreviousCharacter() { Step(-1); }

  void OnCreate() override;
  void Start() override { LoadCharacter(); }

 private:
  void Step(int by);
  void SwitchScenodes();
  void InitHead();
  void InitBones();
};

}  // namespace VudurizavOzivuz::Controllers
