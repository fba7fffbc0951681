/*
 * Shapes the shop's customers out of balls and cones and brings them to life. A look's colours and
 * proportions go into a few merged meshes, which BuildCustomer hangs on a tree of joints: the hips
 * carry the head and both arms, the head carries the mouth, and the right arm carries the hand.
 * AddClips moves these joints by their node names, so a name has to change in both places at once.
 * The gameplay components follow, wired to the hand, the animator and one another.
 */
#include "toys/popit_slimeshop/slime_shop/customer_look.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "look/stage.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"

namespace SlimeMaker_Zr {
namespace {

using enum AnimationClip::Property;
using Ears = SM_CustomerLook::Ears;

constexpr Color kEye = Color::Hex(0x2c1d4d);
constexpr Color kMouth = Color::Hex(0x7a2648);
// The body's ball takes 0.55 of this as its upright radius, 2.86, so round the hips at 3.4 it
// reaches from about 0.5 to 6.3 above the floor.
constexpr float kBodyHeight = 5.2f;
constexpr float kHeadRadius = 3.1f;
// Heights above the feet; the node's origin is on the floor.
constexpr Vec3 kHips{0, 3.4f, 0};
// BuildCustomer puts the head's centre 0.8 above this, at 8.0. With an upright radius of about
// 2.85 the head comes down to 5.15 and sinks into the body, so no gap shows between them.
constexpr Vec3 kNeck{0, 7.2f, 0};
constexpr Vec3 kShoulder{2.6f, 5.4f, 0};

// Gathers shapes into one mesh, each with its own colour, so a body part needs one renderer and
// one material however many balls it has.
class Sculpture {
 public:
  void Ball(Vec3 at, Vec3 radii, Color color, Quat turn = Quat(1, 0, 0, 0)) {
    // Eyes, cheeks and highlights are small on the screen and need few facets.
    static const MeshPtr ball = Shapes::Sphere(1, 24), small = Shapes::Sphere(1, 12);
    // The longest radius decides: a bunny's ear is 0.7 wide but 2.1 tall and gets the fine ball,
    // while an eye, 0.58 at most, gets the coarse one.
    const float size = std::max({radii.x, radii.y, radii.z});
    mesh->Append(size < 0.9f ? *small : *ball, Compose(at, turn, radii), color);
  }
  // The profile runs from -1 to 1 in height, so radii.y is half the cone's height: 1.2 gives an
  // ear 2.4 tall. It starts and ends on the axis, which closes the shape at both ends.
  void Cone(Vec3 at, Vec3 radii, Color color, Quat turn) {
    static const MeshPtr cone = Shapes::Lathe({{0, -1}, {1, -1}, {0.85f, -0.3f}, {0.45f, 0.5f}, {0, 1}}, 18);
    mesh->Append(*cone, Compose(at, turn, radii), color);
  }
  MeshPtr mesh = std::make_shared<Mesh>();
};

// The head, facing -z, round its own centre.
MeshPtr HeadMesh(const SM_CustomerLook& look) {
  Sculpture head;
  head.Ball({}, Vec3(kHeadRadius, kHeadRadius * 0.92f, kHeadRadius * 0.95f), look.body);
  // Each pass builds one half of the face. Multiplying x and the tilt by side mirrors them, so
  // both ears lean outwards.
  for (float side : {-1.f, 1.f}) {
    const Vec3 eye{side * 1.05f, 0.35f, -kHeadRadius * 0.86f};
    head.Ball(eye, {0.42f, 0.58f, 0.3f}, kEye);
    // The sideways shift is not multiplied by side: both glints sit on the same side of their
    // eyes, as if lit by one lamp.
    head.Ball(eye + Vec3(-0.12f, 0.2f, -0.22f), Vec3(0.15f), kWhite);
    head.Ball({side * 1.9f, -0.55f, -kHeadRadius * 0.72f}, {0.55f, 0.35f, 0.2f}, look.cheeks);
    switch (look.ears) {
      case Ears::Cat:
        head.Cone({side * 1.7f, 2.6f, 0}, {0.95f, 1.2f, 0.55f}, look.body, Euler(0, 0, -side * 22));
        // The inner ear reaches z -0.6 against the outer ear's -0.55, so it shows just in front
        // instead of being buried.
        head.Cone({side * 1.68f, 2.5f, -0.3f}, {0.5f, 0.7f, 0.3f}, look.cheeks, Euler(0, 0, -side * 22));
        break;
      case Ears::Bunny:
        head.Ball({side * 1.1f, 4.1f, 0.2f}, {0.7f, 2.1f, 0.5f}, look.body, Euler(0, 0, -side * 10));
        head.Ball({side * 1.08f, 4.0f, -0.15f}, {0.38f, 1.5f, 0.3f}, look.cheeks, Euler(0, 0, -side * 10));
        break;
      case Ears::Bear:
        head.Ball({side * 2.3f, 2.3f, 0.3f}, {0.95f, 0.95f, 0.6f}, look.body);
        head.Ball({side * 2.25f, 2.25f, -0.1f}, {0.55f, 0.55f, 0.3f}, look.belly);
        break;
      case Ears::Antennae:
        // The stalk's tip, 1.1 from its centre and tilted by 15 degrees, ends near (1.48, 4.66),
        // which is where the knob sits. Change the tilt or length and the knob has to move too.
        head.Ball({side * 1.2f, 3.6f, 0}, {0.12f, 1.1f, 0.12f}, look.body, Euler(0, 0, -side * 15));
        head.Ball({side * 1.5f, 4.7f, 0}, Vec3(0.45f), look.cheeks);
        break;
      case Ears::Bun:
        // There is one bun, in the middle, so only one of the two passes adds it; otherwise two
        // equal balls would lie in the same place.
        if (side > 0) head.Ball({0, 3.0f, 0.6f}, Vec3(1.2f), look.belly);
        break;
    }
  }
  return head.mesh;
}

// Where the mouth sits on the head, and the mouth about its own centre: an open smile, which turned upside down is
// a glum one.
constexpr Vec3 kMouthAt{0, -0.8f, -kHeadRadius * 0.88f};

MeshPtr MouthMesh(const SM_CustomerLook& look) {
  Sculpture mouth;
  mouth.Ball({}, {0.75f, 0.45f, 0.25f}, kMouth);
  // A ball in the body's colour stands in front of the dark one and covers it from about y 0.03
  // up, leaving the lower half as the smile.
  mouth.Ball({0, 0.25f, -kHeadRadius * 0.05f}, {0.8f, 0.22f, 0.22f}, look.body);
  return mouth.mesh;
}

MeshPtr BodyMesh(const SM_CustomerLook& look) {
  Sculpture body;
  // Roundness stretches the width alone: 1.15 gives a radius of about 3.29 instead of 2.86.
  // Heights stay the same for all looks, so the same joints and clips fit them.
  body.Ball({}, Vec3(kBodyHeight * 0.55f * look.roundness, kBodyHeight * 0.55f, 2.4f), look.body);
  body.Ball({0, -0.2f, -1.5f}, Vec3(2.0f * look.roundness, 2.2f, 1.2f), look.belly);
  // The feet reach 3.45 below the hips, which stand at 3.4, so they just touch the floor. They
  // belong to the body's mesh and leave the floor with it in a jump.
  for (float side : {-1.f, 1.f}) body.Ball({side * 1.3f, -2.7f, -0.3f}, {1.1f, 0.75f, 1.5f}, look.body);
  return body.mesh;
}

// The origin is the shoulder and the arm hangs down from it, so turning the arm's node swings it
// from the shoulder. The shape is the same on both sides and serves either arm.
MeshPtr ArmMesh(const SM_CustomerLook& look) {
  Sculpture arm;
  arm.Ball({0, -1.2f, 0}, {0.7f, 1.6f, 0.7f}, look.body);
  arm.Ball({0, -2.7f, 0}, Vec3(0.8f), look.belly);
  return arm.mesh;
}

AnimationClip Clip(std::string name, float length, bool loop, std::vector<AnimationClip::Track> tracks,
                   std::string next = {}) {
  return {
      .name = std::move(name), .length = length, .loop = loop, .tracks = std::move(tracks), .next = std::move(next)};
}

// Swings from low to high and back, beats times. It ends where it began, so a loop shows no jump:
// length 3 with 2 beats puts keys at 0, 0.75, 1.5, 2.25 and 3. Low may be the larger value, which
// starts the swing at the other end. Beats divides the time and must be at least 1.
Curve Wave(float length, float low, float high, int beats = 1) {
  std::vector<Keyframe> keys;
  for (int i = 0; i <= 2 * beats; ++i) keys.push_back({length * i / (2 * beats), i % 2 ? high : low});
  return Curve(std::move(keys));
}

// Curves hold whole local values, not offsets, so the hips' height is built into each Y track.
// Every clip also sets the mouth's turn, so the mood never depends on the clip played before.
void AddClips(Animator& animator) {
  const float hipsY = kHips.y, neckY = kNeck.y;
  const AnimationClip::Track smile{"mouth", RotationZ, Curve{{0, 0}}}, glum{"mouth", RotationZ, Curve{{0, 180}}};
  animator.Add(Clip("Idle1", 2.4f, true,
                    {smile,
                     {"hips", Y, Wave(2.4f, hipsY, hipsY + 0.15f)},
                     {"hips", ScaleY, Wave(2.4f, 1, 1.04f)},
                     {"head", RotationZ, Wave(2.4f, -4, 4)},
                     {"armL", RotationZ, Wave(2.4f, -8, -14)},
                     {"armR", RotationZ, Wave(2.4f, 8, 14)}}));
  animator.Add(Clip("Idle2", 3, true,
                    {smile,
                     {"hips", Y, Wave(3, hipsY, hipsY + 0.1f, 2)},
                     {"head", RotationY, Wave(3, -14, 14)},
                     {"head", RotationX, Wave(3, 0, -6)},
                     {"armL", RotationZ, Wave(3, -10, -16)},
                     {"armR", RotationZ, Wave(3, 10, 40)}}));
  // The arms get the same swing with its ends exchanged, so one goes forward while the other goes
  // back.
  animator.Add(Clip("Move", 0.5f, true,
                    {smile,
                     {"hips", Y, Wave(0.5f, hipsY, hipsY + 0.6f, 1)},
                     {"hips", RotationZ, Wave(0.5f, -6, 6)},
                     {"armL", RotationX, Wave(0.5f, -25, 25)},
                     {"armR", RotationX, Wave(0.5f, 25, -25)}}));
  // The right paw comes forward, towards the camera, and stays there holding the slime.
  animator.Add(Clip("Take", 0.6f, false,
                    {smile,
                     {"armR", RotationX, Curve{{0, 0}, {0.6f, 80}}},
                     {"armR", RotationZ, Curve{{0, 10}, {0.6f, -10}}},
                     {"head", RotationX, Curve{{0, 0}, {0.6f, 12}}}}));
  // The right arm stays at 80 degrees, where Take leaves it, so the slime remains held out while
  // the body jumps and the left arm waves.
  animator.Add(Clip("Win1", 1.2f, true,
                    {smile,
                     {"hips", Y, Curve{{0, hipsY}, {0.3f, hipsY + 2.2f}, {0.6f, hipsY}, {1.2f, hipsY}}},
                     {"hips", ScaleY, Curve{{0, 0.9f}, {0.3f, 1.08f}, {0.6f, 0.88f}, {0.8f, 1}}},
                     {"armL", RotationZ, Curve{{0, -20}, {0.3f, -150}, {0.6f, -20}}},
                     {"armR", RotationX, Curve{{0, 80}}},
                     {"head", RotationZ, Wave(1.2f, -8, 8)}}));
  // A full turn from 0 to 360 ends in the pose it started from, so the spin repeats without a
  // jerk.
  animator.Add(Clip("Win2", 1.6f, true,
                    {smile,
                     {"hips", RotationY, Curve{{0, 0}, {0.8f, 180}, {1.6f, 360}}},
                     {"hips", Y, Wave(1.6f, hipsY, hipsY + 0.9f, 2)},
                     {"armL", RotationZ, Wave(1.6f, -120, -150, 2)},
                     {"armR", RotationX, Curve{{0, 80}}}}));
  animator.Add(Clip("Lose1", 2, true,
                    {glum,
                     {"head", RotationX, Curve{{0, 0}, {0.4f, 22}}},
                     {"head", RotationY, Wave(2, -18, 18, 2)},
                     {"hips", ScaleY, Curve{{0, 1}, {0.4f, 0.92f}}},
                     {"hips", Y, Curve{{0, hipsY}, {0.4f, hipsY - 0.25f}}},
                     {"armL", RotationZ, Curve{{0, -8}, {0.4f, -2}}},
                     {"armR", RotationX, Curve{{0, 80}, {0.4f, 60}}}}));
  animator.Add(Clip("Lose2", 1.4f, true,
                    {glum,
                     {"hips", RotationZ, Wave(1.4f, -7, 7, 2)},
                     {"head", RotationX, Curve{{0, 0}, {0.3f, 16}}},
                     {"armL", RotationZ, Wave(1.4f, -30, -60, 2)},
                     {"armR", RotationX, Curve{{0, 70}}}}));
  (void)neckY;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references into it stay
// good. The last two numbers of a row are roundness and voice: bobo, at 1.15 and 0.82, is the
// widest and speaks the lowest.
const std::vector<SM_CustomerLook>& CustomerLooks() {
  static const std::vector<SM_CustomerLook> looks{
      {"mimi", Color::Hex(0xffb3d1), Color::Hex(0xfff0f6), Color::Hex(0xff7aa8), Ears::Cat, 1.0f, 1.12f},
      {"bobo", Color::Hex(0x9ad8ff), Color::Hex(0xe8f7ff), Color::Hex(0xff9cc2), Ears::Bear, 1.15f, 0.82f},
      {"lulu", Color::Hex(0xc6b3ff), Color::Hex(0xf3eeff), Color::Hex(0xff8fc7), Ears::Bunny, 0.95f, 1.25f},
      {"pip", Color::Hex(0xa8f0b8), Color::Hex(0xf0fff3), Color::Hex(0xffc857), Ears::Antennae, 1.05f, 1.0f},
      {"sunny", Color::Hex(0xffd98a), Color::Hex(0xfff6df), Color::Hex(0xff9b7a), Ears::Bun, 1.1f, 0.92f},
  };
  return looks;
}

void BuildCustomer(Handle<Node> node, const SM_CustomerLook& look) {
  // The colours are in the meshes, so one white material serves all the parts.
  const MaterialPtr skin = look::Toy(kWhite);
  const Handle<Node> hips = node->AddChild("hips", kHips);
  AddMesh(hips, "body", BodyMesh(look), skin);
  // Children are placed relative to the hips, hence the subtraction: the head ends up 4.6 above
  // them.
  const Handle<Node> head = hips->AddChild("head", kNeck - kHips + Vec3(0, 0.8f, 0));
  AddMesh(head, "face", HeadMesh(look), skin);
  AddMesh(head->AddChild("mouth", kMouthAt), "lips", MouthMesh(look), skin);
  const MeshPtr arm = ArmMesh(look);
  // The left shoulder is the right one with x negated, at (-2.6, 2, 0) from the hips.
  const Handle<Node> armL = hips->AddChild("armL", (kShoulder - kHips) * Vec3(-1, 1, 1));
  AddMesh(armL, "paw", arm, skin);
  const Handle<Node> armR = hips->AddChild("armR", kShoulder - kHips);
  AddMesh(armR, "paw", arm, skin);
  // As a child of the right arm the hand follows its swing, and with it whatever is held there.
  const Handle<Node> hand = armR->AddChild("hand", {0, -3.4f, -0.6f});
  hand->SetLocalEulerAngles({80, 0, 0});  // the slime lies flat in the held-out paw

  // This stores just a name; the clip itself is added by AddClips on the next line, and the two
  // spellings must agree.
  const auto animator = node->Add<Animator>([](Animator& clips) { clips.playOnEnable = "Idle1"; });
  AddClips(*animator);

  // The three recordings are shared by all customers; the look's pitch is what tells their voices
  // apart.
  const auto voice = node->Add<SM_CustomerVoice>([&](SM_CustomerVoice& says) {
    says.source = node->Add<AudioSource>([&](AudioSource& source) {
      source.pitch = look.voice;
      source.volume = 0.8f;
    });
    says.hello = LoadAudioClip("slime_shop/voice_hello");
    says.happy = LoadAudioClip("slime_shop/voice_happy");
    says.sad = LoadAudioClip("slime_shop/voice_sad");
  });
  const auto order = node->Add<SM_Order>();
  const auto mover = node->Add<SM_CustomerMover>();
  node->Add<SM_Customer>([&](SM_Customer& customer) {
    customer.order = order;
    customer.mover = mover;
    customer.voice = voice;
    customer.getOrderPoint = hand;
    customer.animator = animator;
    // These names must match the clips in AddClips letter for letter, as nothing here checks them.
    customer.animTriggers_Idle = {"Idle1", "Idle2"};
    customer.animTriggers_Win = {"Win1", "Win2"};
    customer.animTriggers_Lose = {"Lose1", "Lose2"};
    customer.animTrigger_Move = "Move";
    customer.animTrigger_Take = "Take";
    customer.speed = 10;
  });
  // Both ends are zero for now, so the real ones have to be set before the tween plays. Keeping to
  // the time scale makes the walk slow down or stop with the game.
  mover->tweenPos = AddTween<TweenPosition>(node, {}, {}, 1, Ease::InOutSine);
  mover->tweenPos->ignoreTimeScale = false;
  mover->tweenRot = AddTween<TweenRotation>(node, {}, {}, 1, Ease::InOutSine);
  mover->tweenRot->ignoreTimeScale = false;
  // Arrival is told by the position tween alone; the turn has no listener here.
  mover->tweenPos->onFinished.Add(node->Get<SM_Customer>(), &SM_Customer::OnTweenPositionEnd);
  mover->tweenPos->onFinished.Add(mover, &SM_CustomerMover::TweenEnd);
}

}  // namespace SlimeMaker_Zr
