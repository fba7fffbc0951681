/*
 * Switches between the models and makes the chosen one ready to be touched. A choice is announced
 * first, then the other models and their rigs are turned off, and then the head and limbs are set
 * up. Start loads the first character without OnCharacterSelect, so a listener has to read
 * SelectedCharacter itself at the beginning.
 */
#include "toys/ice_stretch_fluid/stretch/rig/character_selector.hpp"

#include "engine/physics3d/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/body_mover.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_rig.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/model_settings_container.hpp"

namespace VudurizavOzivuz::Controllers {

void CharacterSelector::OnCreate() {
  if (nextCharacterButton) nextCharacterButton->onClick.Add(this, &CharacterSelector::SelectNextCharacter);
  if (previousCharacterButton) previousCharacterButton->onClick.Add(this, &CharacterSelector::SelectPreviousCharacter);
}

void CharacterSelector::LoadCharacter() {
  SwitchScenodes();
  InitHead();
  InitBones();
  // Set last, because InitHead and the limbs' Init both read it to tell whether components must
  // still be added.
  SelectedCharacter()->IsInstantiated = true;
}

void CharacterSelector::LoadCharacterByIndex(int index) {
  selectedCharacterIndex = index;
  OnCharacterSelect(SelectedCharacter());
  LoadCharacter();
}

void CharacterSelector::Step(int by) {
  const int count = static_cast<int>(availableCharacters.size());
  // Adding count keeps the left side from going negative: with three models, a step back from 0
  // gives (0 - 1 + 3) % 3 = 2.
  LoadCharacterByIndex((selectedCharacterIndex + by + count) % count);
}

void CharacterSelector::SwitchScenodes() {
  for (const auto& model : availableCharacters) {
    model->node->SetActive(model == SelectedCharacter());
    model->characterRig->node->SetActive(model == SelectedCharacter());
  }
}

void CharacterSelector::InitHead() {
  const Handle<ModelSettingsContainer> model = SelectedCharacter();
  for (const auto& body : model->node->GetAllInChildren<Rigidbody>()) {
    body->isKinematic = true;
    body->useGravity = true;
  }

  const Handle<Node> head = model->node->Find(headName);
  // A model without this bone gets no head controls, but its limbs are still readied.
  if (!head) return;
  if (!model->IsInstantiated) {
    head->Add<RotatorConnectedBone>();
    head->Add<BodyMovingActivator>();
    head->Add<MoverToStartTransform>();
  }
  const auto activator = head->Get<BodyMovingActivator>();
  rotatorConnectedBone = head->Get<RotatorConnectedBone>();
  OnHeadRoratorSelect(rotatorConnectedBone);
  rotatorConnectedBone->Init(kUp);
  // Repeated loads are harmless here, since a freezer that is already listed is skipped.
  rotatorConnectedBone->AddFreezerRotation(activator);
  bodyMover->SetMovingActivator(activator);
}

void CharacterSelector::InitBones() {
  for (const auto& limb : SelectedCharacter()->characterRig->TwoBoneTransformers()) limb->Init(SelectedCharacter());
}

}  // namespace VudurizavOzivuz::Controllers
