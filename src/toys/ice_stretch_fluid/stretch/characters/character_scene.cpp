/*
 * Builds a character's nodes in two halves: a model with bones, skin, colliders and sounds, and a
 * rig with a two-bone constraint for each limb. The halves find each other by name, so bones and
 * targets must be named through BoneName and TargetName on both sides. One loop over kLimbs fills
 * the lists of the skin, the settings and the rig, which keeps them in the same order. Prepare
 * comes last, once the rig has its limbs and settings.
 */
#include "toys/ice_stretch_fluid/stretch/characters/character_scene.hpp"

#include "engine/physics3d/collider.hpp"
#include "engine/tween/two_bone_constraint.hpp"
#include "look/stage.hpp"
#include "toys/ice_stretch_fluid/stretch/characters/character_mesh.hpp"
#include "toys/ice_stretch_fluid/stretch/characters/rubber_life.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_rig.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/model_settings_container.hpp"

namespace stretch {
namespace {

using namespace VudurizavOzivuz;

std::string BoneName(const Limb& limb, const char* joint) { return std::string("rig:") + limb.name + joint; }
std::string TargetName(const Limb& limb) { return std::string(limb.name) + "Target"; }

// Its y runs along the limb. The bones of a limb are siblings, so that the middle one can get thin alone.
Handle<Node> AddBone(Handle<Node> model, std::string name, Vec3 position, Vec3 along) {
  const Handle<Node> bone = model->AddChild(std::move(name), position);
  bone->SetLocalRotation(FromToRotation(kUp, along));
  return bone;
}

// The parabola opens away from the body, and is wide enough to reach over the head.
TargetForBonesData KeepOut(const Limb& limb) {
  // Arms open to their own side and legs downwards. The angle to up is thus 90 degrees one way or
  // the other for an arm, and 180 for a leg.
  const Vec3 outward = limb.isLeg ? -kUp : Vec3(Sign(limb.tip.x), 0, 0);
  return {.targetName = TargetName(limb),
          .maxAddingPos = {0, 0, -4},  // a held paw comes in front of the body
          .addingPosChangeSpeed = 5,
          .parabolaA = limb.isLeg ? -0.09f : -0.012f,
          .angleParabola = SignedAngle(outward, kUp),
          .displacementParabola = outward * 4.f};
}

Handle<TwoBoneTransformer> AddChain(Handle<Node> rig, const Limb& limb) {
  const Handle<Node> node = rig->AddChild(limb.name);
  const auto transformer = node->Add<TwoBoneTransformer>();
  const auto constraint = node->Add<TwoBoneConstraint>();
  // Towards the camera too: the joint then swings round when the paw passes the hint, and does not flip.
  const Vec3 bend = Normalized(limb.mid - (limb.root + limb.tip) / 2.f) * 12.f - kForward * 4.f;
  // The constraint and the transformer share these nodes. Unlike the model's bones they are
  // nested, so that turning the root carries the middle and the tip along.
  constraint->root = transformer->root = node->AddChild("root");
  constraint->mid = transformer->mid = transformer->root->AddChild("mid");
  constraint->tip = transformer->tip = transformer->mid->AddChild("tip");
  // The left arm's joint lies 2.7 below the point halfway from root to tip, so its hint ends up
  // about 12 below the joint and 4 nearer the camera.
  constraint->hint = transformer->hint = node->AddChild("hint", limb.mid + bend);
  constraint->target = node->AddChild(TargetName(limb));
  transformer->target = constraint->target->Add<TargetForBones>();
  transformer->nameOfRoot = BoneName(limb, "Root");
  transformer->nameOfMid = BoneName(limb, "Mid");
  transformer->nameOfTip = BoneName(limb, "Tip");
  return transformer;
}

}  // namespace

Handle<ModelSettingsContainer> AddCharacter(Handle<Node> body, const Character& character) {
  CharacterMesh skin = MakeCharacterMesh(character);
  const Handle<Node> model = body->AddChild(character.name);
  const auto settings = model->Add<ModelSettingsContainer>();
  const auto rig = body->AddChild(character.name + " rig")->Add<CharacterRig>();

  const auto life = model->Add<RubberLife>();
  const Handle<Node> neck = model->AddChild("rig:Neck", kHeadCenter);
  // A little larger than the head is high: usual radii of 7.8 give 8.6.
  neck->Add<SphereCollider>()->radius = character.head.radii.y + 0.8f;
  life->hips = model->AddChild("rig:Hips", kBodyCenter);
  // The sculptor gives both places in the model's space, but these bones are children of the neck.
  life->eyes = neck->AddChild("rig:Eyes", skin.eyes - kHeadCenter);
  life->mouth = neck->AddChild("rig:Mouth", skin.mouth - kHeadCenter);

  // The weights refer to bones by index, so this must keep the order of the Bone enum, followed by
  // root, middle and tip of each limb.
  std::vector<Handle<Node>> bones{life->hips, neck, life->eyes, life->mouth};
  for (const Limb& limb : kLimbs) {
    const auto root = AddBone(model, BoneName(limb, "Root"), limb.root, limb.mid - limb.root);
    const auto mid = AddBone(model, BoneName(limb, "Mid"), limb.mid, limb.tip - limb.mid);
    // No joint follows the tip, so it takes the direction of the lower half of the limb.
    const auto tip = AddBone(model, BoneName(limb, "Tip"), limb.tip, limb.tip - limb.mid);
    bones.insert(bones.end(), {root, mid, tip});
    // The length at rest is what RubberLife later measures the stretch against.
    life->limbs.push_back({mid, tip, mid->Add<CapsuleCollider>(), Distance(limb.mid, limb.tip)});
    settings->targetForBonesData.push_back(KeepOut(limb));
    settings->boneTransformerData.emplace_back();
    rig->twoBoneTransformers.push_back(AddChain(rig->node, limb));
  }

  const auto renderer = model->Add<SkinnedMeshRenderer>();
  renderer->mesh = skin.mesh;
  renderer->SetMaterial(look::Toy(kWhite));
  // Bound while the bones still stand where the mesh was sculpted around them.
  renderer->Bind(std::move(bones), std::move(skin.weights));

  CharacterSoundData& sounds = settings->characterData.characterSoundData;
  for (const std::string& clip : character.pullSounds) sounds.pullSounds.push_back(LoadAudioClip(clip));
  sounds.backSound = LoadAudioClip(character.backSound);

  rig->modelSettingsContainer = settings;
  rig->Prepare();
  return settings;
}

}  // namespace stretch
