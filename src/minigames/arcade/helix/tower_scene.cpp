/*
 * Builds the tower's fixed parts and the templates from which rings, slices and pickups are made.
 * AddTower reads the table of widths and themes, sets up the block, mesh and colour components,
 * and hands the turntable, the measures and the pickups to HelixGame. No ring is made here; the
 * generators hold the templates and materials for that. Sizes come from the shared measures, so
 * that the shaders, the meshes and the ball agree.
 */
#include "minigames/arcade/helix/tower_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "look/palette.hpp"
#include "minigames/arcade/helix/block_generator.hpp"
#include "minigames/arcade/helix/colors_settings.hpp"
#include "minigames/arcade/helix/helix_block.hpp"
#include "minigames/arcade/helix/helix_bonus.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_part.hpp"
#include "minigames/arcade/helix/measures.hpp"
#include "minigames/arcade/helix/mesh_generator.hpp"

namespace helix {
namespace {

// Brings the first ring's gap into view, but not under the ball.
constexpr float kTowerTurn = 35;
constexpr int kColumnSides = 24;  // few, since tall slivers are dear on the software driver
// The throw's forces scale with this mass, so changing it keeps their speed. HelixPart's torque is
// a fixed number, so the spin would change.
constexpr float kPartMass = 0.04f;

MaterialPtr RingMaterial(Color color, std::string_view pattern = {}) {
  // Any alpha below 1 selects blending, so a colour that is to fade later must start out
  // translucent, as basicTransparentMaterial does with 0.5.
  const MaterialPtr material = Material::Create("helix_ring", color.a < 1 ? Blend::Alpha : Blend::Opaque);
  material->SetColor(color);
  material->SetFloat("_Height", kRingHeight);
  material->SetFloat("_ColumnRadius", kColumnRadius);
  material->stencil.mode = Stencil::Mode::Write;  // paint shows on rings only
  if (!pattern.empty()) material->EnableKeyword(pattern);
  return material;
}

Handle<HelixPart> PartTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "part");
  return node->Add<HelixPart>([&](HelixPart& part) {
    part.rb = node->Add<Rigidbody>();
    // Physics leaves the slice in place until ThrowPart clears this.
    part.rb->isKinematic = true;
    part.rb->mass = kPartMass;
    // A part begins along x and reaches towards z, so this is outwards.
    const float perSpeed = kPartMass / HelixGame::kPhysicsStep;
    // A force of speed * mass / step, applied for one step, adds just that speed. Here the factor
    // is 0.04 * 120 = 4.8, so 2.6 becomes a force of 12.48. A change of the physics step carries
    // over by itself.
    part.vecForceMin = Vec3(2.6f, -1, 1) * perSpeed;
    part.vecForceMax = Vec3(3.8f, 0.6f, 2.2f) * perSpeed;
    part.mr = node->Add<MeshRenderer>();
    part.mc = node->AddChild("collider")->Add<MeshCollider>();
    part.mc->convex = true;  // a solid, which pushes the ball out where loose triangles would catch it
    // The ends are empty because ActivateRotation sets them around the slice's own angle.
    part.tweenRot = AddTween<TweenRotation>(node, {}, {}, 1.5f, Ease::InOutSine);
    part.tweenRot->style = Tween::Style::PingPong;
    // The swing follows the time scale, so it slows and stops with the rest of the game.
    part.tweenRot->ignoreTimeScale = false;
    part.rotateAngle = 110;
    part.destroyAlpha = 0.7f;
    // At the ball's distance from the axis, so that a pickup lies in its path. It starts at the
    // slice's leading edge, and GenerateMesh turns it to the middle.
    part.pointForCrystal = node->AddChild("pickup", {kBallOrbit, 0.42f, 0});
  });
}

Handle<HelixBlock> BlockTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "block");
  return node->Add<HelixBlock>([&](HelixBlock& block) {
    // Thrown slices take this long to shrink, as ThrowPart reads it through parentBlock.
    block.timeDestroy = 0.8f;
    block.throwEffect = node->AddChild("shards")->Add<ParticleSystem>([](ParticleSystem& shards) {
      shards.shape = ParticleSystem::Shape::Ring;
      shards.radius = 0.7f;
      shards.burst = 46;
      shards.startLifetime = {0.4f, 0.75f};
      shards.startSpeed = {0.8f, 3};
      shards.startSize = {0.07f, 0.18f};
      shards.spin = {-400, 400};
      shards.gravity = {0, -5, 0};
      shards.sprites = {LoadSprite("look/confetti"), LoadSprite("look/sparkle")};
    });
    // Kept inactive in the template, so that the shards do not burst before the effect is switched
    // on.
    block.throwEffect->node->SetActive(false);
  });
}

// The root carries the trigger, while the pictures sit on a child that bobs. The reach therefore
// stays still as the picture moves.
Handle<Node> PickupTemplate(Handle<Node> world, HelixBonus_Type type, std::string_view picture, Color halo) {
  const Handle<Node> node = Templates::Create(world, "pickup");
  node->layer = kIgnoreRaycastLayer;
  node->Add<HelixBonus>()->bonusType = type;
  node->Add<SphereCollider>([](SphereCollider& reach) {
    // A trigger reports the ball without pushing it off its course.
    reach.isTrigger = true;
    reach.radius = 0.2f;
  });
  const Handle<Node> floating = node->AddChild("floating");
  AddEndlessTween<TweenPosition>(floating, kUp * -0.03f, kUp * 0.05f, 0.7f);
  const auto show = [&](std::string_view path, float size, int order) {
    const auto sprite = AddSprite(floating, "picture", LoadSprite(path), order);
    sprite->size = Vec2(size);
    sprite->billboard = true;
    return sprite;
  };
  // The lower order puts the halo behind the picture, which is about half its size.
  show("look/glow", 0.7f, 1)->color = halo;
  show(picture, 0.36f, 2);
  return node;
}

ColorSetting ReadTheme(const Data& row) {
  // The values fill ColorSetting by position, so their order must match its fields. Each theme
  // gets a deadly material of its own, made here while the table is read.
  return {row["ball"].AsColor(),   row["column"].AsColor(),
          row["floor"].AsColor(),  RingMaterial(row["deadly"].AsColor(), "HAZARD"),
          row["sky"][0].AsColor(), row["sky"][1].AsColor()};
}

}  // namespace

void AddTower(Handle<Node> world, HelixGame& game, Handle<Camera> camera) {
  const Data table = Data::Load("helix/tower");
  const Handle<Node> tower = world->AddChild("tower");
  // The fixed turn sits on the parent, so the turntable's own rotation still starts from zero.
  tower->SetLocalEulerAngles({0, kTowerTurn, 0});

  const auto generator = tower->Add<BlockGenerator>();
  // The narrowest gap is 2 * (0.27 / 0.72) radians, about 43 degrees. With units of 10 degrees, a
  // gap must be at least 5 units wide.
  generator->ReadWidths(table, kNarrowestGap);
  // One material serves as the plain floor, and SecondChanceWasActivated gives the same one to
  // slices that were deadly.
  generator->Properties(TypePart::Basic).material = RingMaterial(kWhite);
  generator->finishMaterial = RingMaterial(look::kSunlight, "FINISH");
  generator->blockProtoform = BlockTemplate(world);

  const auto meshes = tower->Add<MeshGenerator>();
  meshes->partHeight = kRingHeight;
  meshes->partProtoform = PartTemplate(world);

  const auto colors = tower->Add<ColorsSettings>();
  colors->colorSettings = table["themes"].Map(ReadTheme);
  table["themes"].Require(!colors->colorSettings.empty(), "expected at least one theme");
  colors->cylinderTowerMaterial = Material::Create("helix_column");
  // The column's shader gets the same spacing as the rings, so a change in the measures reaches
  // both.
  colors->cylinderTowerMaterial->SetFloat("_Spacing", kRingSpacing);
  colors->basicTransparentMaterial = RingMaterial(kWhite.WithAlpha(0.5f));
  colors->backgroundGradientUI = camera;

  game.rotateObject = tower->AddChild("turntable");
  game.cylinder = game.rotateObject->AddChild("cylinder");
  // The game stretches 2 of these units over the tower's height; the rest is above and below the view.
  AddMesh(game.cylinder, "column", Shapes::Lathe({{kColumnRadius, -2.8f}, {kColumnRadius, 0.4f}}, kColumnSides),
          colors->cylinderTowerMaterial);
  // These measures must be in place before the game lays its first ring.
  game.distanceBetweenBlocks = kRingSpacing;
  game.offsetCheckHeight = 0.08f;
  game.drag = {.rotateSpeed = -19000, .maxRotateSpeed = 1500};  // a drag across the screen is most of a turn
  game.crystalProtoform = PickupTemplate(world, HelixBonus_Type::Crystal, "icons/crystal", kWhite);
  game.bonusImmortalProtoform = PickupTemplate(world, HelixBonus_Type::Immortal, "icons/fire", look::kSunlight);
}

}  // namespace helix
