/*
 * Builds the slime road scene in code, from templates and data to the camera, the HUD and the
 * shop. The controller is made first and passed down, so that the helpers can store the generator,
 * colours and ball in its fields. Pieces, rings and the target are templates held by the
 * generator, with their types, speeds and tweens set here for the copies to carry. The lab scene
 * builds the same thing and then looks up the components its buttons drive.
 */
#include "minigames/runners/slime_road/slime_road_scene.hpp"

#include "economy/shop/shop_scene.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/blob_batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "hub/slots/slots_scene.hpp"
#include "look/look.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/road/ball_looks.hpp"
#include "minigames/runners/road/road_hud.hpp"
#include "minigames/runners/road/road_pieces.hpp"
#include "minigames/runners/road/road_weld.hpp"
#include "minigames/runners/road/runner_templates.hpp"
#include "minigames/runners/slime_road/sfg_slime_road.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_effects.hpp"
#include "minigames/runners/slime_road/slime_road_fly_trail.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"
#include "minigames/runners/slime_road/slime_road_part.hpp"
#include "minigames/runners/slime_road/slime_road_ring.hpp"
#include "minigames/runners/slime_road/slime_road_target.hpp"

namespace slime_road {
namespace {

// The piece length here only shapes the meshes. PartTemplate leaves partLength at its own default,
// also 0.2, so the two must change together or the pieces will no longer meet.
constexpr float kRoadWidth = 0.9f, kRoadThickness = 0.08f, kPieceLength = 0.2f;
constexpr float kBallRadius = 0.06f;
constexpr float kRingRadius = 0.11f, kRingTube = 0.022f, kRingHeight = 0.2f;
constexpr int kFragments = 10;
constexpr Vec3 kEye{0, 0.55f, -0.9f};

// ---- Templates

Handle<SlimeRoad_Part> PartTemplate(Handle<Node> world, const Data& road, MeshPtr mesh, std::string name) {
  const Handle<Node> node = Templates::Create(world, std::move(name));
  return node->Add<SlimeRoad_Part>([&](SlimeRoad_Part& part) {
    // Without a mesh the part gets no renderer and its mr stays empty, as on the flying piece.
    if (mesh) {
      part.mr = node->Add<MeshRenderer>();
      part.mr->mesh = std::move(mesh);
    }
    part.partSpeedProgress = road["partSpeedProgress"].Float();
    part.distanceTake = road["distanceTake"].Float();
    part.maxDistanceLose = road["maxDistanceLose"].Float();
    // This moves a value that runs from -1 to 1, not a distance, so one crossing takes 2 / 0.35,
    // about 5.7 seconds, however wide the ring's range is.
    part.speedMoveRing = 0.35f;
  });
}

// The nesting keeps movements apart. The piece places and slides the outer node, the tweens scale
// the body inside it, and the centre inside that is the point from which the ball's distance is
// judged. Both looks and the film hang from the centre, so they move and scale as one.
Handle<SlimeRoad_Ring> RingTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "ring");
  return node->Add<SlimeRoad_Ring>([&](SlimeRoad_Ring& ring) {
    const Handle<Node> body = node->AddChild("body");
    ring.ringCenter = body->AddChild("centre", {0, kRingHeight, 0});
    ring.to_slime = ring.ringCenter->AddChild("slime");
    // Arcs of a ring that stands across the road, each a fragment that can fly off.
    const float arc = 360.f / kFragments;
    for (int i = 0; i < kFragments; ++i) {
      // Each arc gives up a degree at both ends, which leaves a gap of 2 degrees between
      // neighbours. With 10 fragments the first runs from 1 to 35 degrees and the second from 37
      // to 71.
      const MeshPtr piece =
          Shapes::RingSector(kRingRadius - kRingTube, kRingRadius + kRingTube, 2 * kRingTube,
                             arc * static_cast<float>(i) + 1, arc * static_cast<float>(i + 1) - 1, 0.01f);
      piece->Transform(Compose({}, Euler(-90, 0, 0), Vec3(1)));
      // Only the slime arcs go into parts, so ChangeMaterial and BreakRing do not touch the
      // crystal shards.
      ring.parts.push_back(AddMesh(ring.to_slime, "fragment", piece, look::Toy(look::kSwatches[look::Violet].top)));
    }
    ring.to_crystal = ring.ringCenter->AddChild("crystal");
    const MeshPtr gem = Shapes::Lathe({{0, -0.04f}, {0.03f, 0.01f}, {0.02f, 0.03f}, {0, 0.03f}}, 6);
    for (int i = 0; i < 6; ++i) {
      // The shards sit 60 degrees apart on the ring's radius; the second is at about (0.055,
      // 0.095, 0).
      const Vec3 place = Euler(0, 0, 60.f * static_cast<float>(i)) * Vec3(kRingRadius, 0, 0);
      const auto shard = AddMesh(ring.to_crystal, "shard", gem, Material::Lit(Color::Hex(0x8fe3ff), 0.95f));
      shard->node->SetLocalPosition(place);
      // The gem is turned about its y axis, so taking off 90 degrees points its blunt top outward
      // and its sharp end at the centre. The first shard gets -90 degrees, which lays its top
      // along x.
      shard->node->SetLocalEulerAngles({0, 0, 60.f * static_cast<float>(i) - 90});
      // The shard flies from 0.11 to 0.66 units from the centre. The shrinking tween below has the
      // same 0.6 seconds, and the two must stay equal for the shard to be gone when it stops. Both
      // are left disabled until BreakRing3 restarts them.
      const auto burst = AddTween<TweenPosition>(shard->node, place, place * 6.f, 0.6f, Ease::OutQuad);
      burst->SetEnabled(false);
      ring.tweensPos_breakRing3.push_back(burst);
      const auto fade = AddTween<TweenScale>(shard->node, Vec3(1), Vec3(0), 0.6f, Ease::InQuad);
      fade->SetEnabled(false);
      ring.tweensScale_breakRing3.push_back(fade);
    }
    // The crystal tumbles where it floats.
    ring.to_crystal->Add<Rigidbody>([](Rigidbody& body) {
      body.useGravity = false;
      body.freezePosition = glm::bvec3(true);
      body.angularDrag = 0.6f;
    });
    ring.to_crystal->Add<SlimeRoad_RandomRotation>();
    // The film belongs to neither look, so it fills slime and crystal rings alike until Take hides
    // it. Its radius of 0.088 is the inner edge of the slime ring.
    ring.takeObjects = ring.ringCenter->AddChild("film");
    const MeshPtr film = Shapes::Cylinder(kRingRadius - kRingTube, 0.004f, 0, 24);
    film->Transform(Compose({}, Euler(90, 0, 0), Vec3(1)));
    AddMesh(ring.takeObjects, "film", film, Material::Lit(kWhite.WithAlpha(0.3f), 0.9f));
    // This tween and the reveal below both drive the body's scale, so they must not run at the
    // same time. The duration here is only a starting value, which BreakRing2 replaces; the reveal
    // gets its delay from Init.
    ring.tweenScale_BreakRing2 = AddTween<TweenScale>(body, Vec3(1), Vec3(0), 0.5f, Ease::InBack);
    ring.tweenScale_BreakRing2->SetEnabled(false);
    ring.reveal = AddTween<TweenScale>(body, Vec3(0), Vec3(1), 0.3f, Ease::OutBack);
    ring.reveal->SetEnabled(false);
  });
}

Handle<SlimeRoad_Target> TargetTemplate(Handle<Node> world, const Data& road) {
  const Handle<Node> node = Templates::Create(world, "target");
  return node->Add<SlimeRoad_Target>(
      [&](SlimeRoad_Target& target) { runners::DressTarget(target, world, node, road, 0.28f); });
}

MaterialPtr RoadStyle(const Data& row) {
  // Gloss and rim are both read within 0 to 1.
  const MaterialPtr material = Material::Lit(kWhite, row["gloss"].FloatIn(0, 1));
  material->SetFloat("_Rim", row["rim"].FloatIn(0, 1));
  material->cull = Cull::Off;
  return material;
}

// ---- The world

void AddRoad(Handle<Node> world, SlimeRoad_Controller& game, const Data& road) {
  const MeshPtr piece = runners::RoadPieceMesh(kRoadWidth, kRoadThickness, kPieceLength);
  game.roadGenerator = world->Add<SlimeRoad_RoadGenerator>([&](SlimeRoad_RoadGenerator& made) {
    made.partsParent = runners::AddBatchedNode(world, "road");
    // The mesh pointer is copied into the template, not moved, because the vertex info below is
    // worked out from the same piece. The road's edge therefore matches the mesh it comes from.
    made.partProtoform = PartTemplate(world, road, piece, "piece");
    made.partJumperProtoform =
        PartTemplate(world, road, runners::JumperMesh(kRoadWidth, kRoadThickness, kPieceLength), "jump-off piece");
    // EndPart reads this type to send the controller into S2_StartFly.
    made.partJumperProtoform->type = SlimeRoad_Part_Type::JumpToFly;
    made.flyPartProtoform = PartTemplate(world, road, {}, "flying piece");
    made.flyPartProtoform->type = SlimeRoad_Part_Type::Fly;
    // A flying piece is 1 unit long, five times an ordinary one, so a flying road of 11 covers 11
    // units where an ordinary road of 50 covers 10. Its speed replaces the one PartTemplate read
    // from the data.
    made.flyPartProtoform->partLength = 1;
    made.flyPartProtoform->partSpeedProgress = 1.6f;
    made.verticesInfo = runners::CalculateVertexInfo(*piece);
    made.ringProtoform = RingTemplate(world);
    made.targetProtoform = TargetTemplate(world, road);
    made.mats = {look::Toy(kWhite), look::Toy(kWhite)};
  });
  game.colorSettings = world->Add<SlimeRoad_ColorSettings>([&](SlimeRoad_ColorSettings& colors) {
    for (const Data& theme : road["themes"].Items()) {
      colors.colorSettings.push_back({.ballColor = theme["ball"].AsColor(),
                                      .road = theme["road"].Colors(),
                                      .takeRing = theme["takeRing"].Colors()});
    }
    for (const Data& style : road["styles"].Items()) colors.roadMaterials.push_back(RoadStyle(style));
    colors.jumper = {look::Toy(kWhite), look::Toy(kWhite)};
  });
  // This has to wait until both sides exist: the generator's jump-off template and the materials
  // held by the colour settings. The template has a renderer because it was given a mesh.
  game.roadGenerator->partJumperProtoform->mr->SetMaterials(game.colorSettings->jumper);
  world->Add<SlimeRoad_TweenTimeScale>();
}

void AddBall(Handle<Node> world, SlimeRoad_Controller& game, const Data& road, Handle<Camera> camera) {
  const Handle<Node> node = world->AddChild("ball");
  game.ball = node->Add<SlimeRoad_Ball>([&](SlimeRoad_Ball& ball) {
    ball.maxMoveX = road["maxMoveX"].Float();
    // These nodes are children of the world, not of the ball, so moving the ball does not drag its
    // own targets along. StartPart measures against the first of them.
    ball.targetPosition = world->AddChild("ball target");
    ball.targetPosition2 = world->AddChild("camera target");
    ball.ballCameraTargetPosition = world->AddChild("camera place");
    ball.followSpeed = 16;
    ball.jumpHeight = 0.16f;
    ball.jit_vec = {0, 0.8f, 1.4f};
    ball.ballCamera = camera;
    ball.cameraPos = {0, 0.42f, 0};
    ball.cameraFollowSpeeds = {6, 4, 9};
    // The ball stands on its point and squashes onto the road: the look sits on a node at the ball's foot.
    const Handle<Node> squash = node->AddChild("squash");
    const Vec3 round(2 * kBallRadius);
    squash->SetLocalScale(round);
    // The parent is scaled to 0.12, so half a unit lifts the look by 0.06, the ball's radius, and
    // its lowest point rests on the foot. When the height is squashed to 0.65 the lift shrinks
    // with it, to 0.039, and the ball stays on the road.
    ball.modelsParent = squash->AddChild("look", {0, 0.5f, 0});
    ball.modelsNames =
        runners::LooksOfShop(kShopTable, runners::ProvideBallLooks(SlimeRoad_Ball::kModelsFolder, game.kShopPrefix));
    // This one starts squashed, 0.162 wide and 0.078 high, and springs back to round.
    ball.tweenScale = AddTween<TweenScale>(squash, round * Vec3(1.35f, 0.65f, 1.35f), round, 0.35f, Ease::OutElastic);
    // The three squash tweens follow the game's time scale, so slow motion slows them along with
    // everything else.
    ball.tweenScale->ignoreTimeScale = false;
    ball.tweenScale->SetEnabled(false);
    // Unlike the other two, this tween starts round and ends squashed, so something must bring the
    // ball back afterwards. Its finish calls TweenSuperJumpEnd, and the reverse tween starts from
    // a stretched shape and ends round.
    ball.tweenScaleSuperJump =
        AddTween<TweenScale>(squash, round, round * Vec3(1.45f, 0.5f, 1.45f), 0.3f, Ease::OutQuad);
    ball.tweenScaleSuperJump->ignoreTimeScale = false;
    ball.tweenScaleSuperJump->SetEnabled(false);
    ball.tweenScaleSuperJump->onFinished.Add(&ball, &SlimeRoad_Ball::TweenSuperJumpEnd);
    ball.tweenScaleSuperJump_Reverse =
        AddTween<TweenScale>(squash, round * Vec3(0.8f, 1.3f, 0.8f), round, 0.35f, Ease::OutBack);
    ball.tweenScaleSuperJump_Reverse->ignoreTimeScale = false;
    ball.tweenScaleSuperJump_Reverse->SetEnabled(false);
    ball.jumpSound = minigames::AddSound(node, "runner_hop");
    // The drops belong to the world, so the splash does not ride along with the ball, and they do
    // not play on being enabled.
    ball.particleHit = world->AddChild("landing")->Add<ParticleSystem>([](ParticleSystem& drops) {
      drops.playOnEnable = false;
      drops.burst = 10;
      drops.shape = ParticleSystem::Shape::Ring;
      drops.radius = kBallRadius;
      drops.startLifetime = {0.2f, 0.4f};
      drops.startSpeed = {0.2f, 0.5f};
      drops.startSize = {0.015f, 0.03f};
      drops.gravity = {0, -2, 0};
    });
    const Handle<minigames::Blot> blot = minigames::BlotTemplate(world, 1);
    blot->timeDestroy = 3;  // on the template, so each copy takes it as it wakes
    ball.blotProtoform = blot;
    ball.shadow = node->Add<ContactShadow>([](ContactShadow& shadow) {
      shadow.radius = kBallRadius * 1.2f;
      shadow.fadeHeight = 0.6f;
    });
  });
  world->AddChild("fly trail")->Add<SlimeRoad_ParticleFly>([&](SlimeRoad_ParticleFly& trail) {
    trail.ballTr = node;
    trail.startSize = 0.05f;
    trail.speedResize = 0.12f;
    trail.speedResizeSlow = 0.05f;
    trail.batch = trail.node->Add<BlobBatch>([](BlobBatch& batch) { batch.mesh = Shapes::Sphere(0.5f, 8); });
  });
}

}  // namespace

void BuildSlimeRoadScene(Handle<Node> root) {
  const Data road = Data::Load("slime_road/road");
  const auto game = root->AddChild("game")->Add<SlimeRoad_Controller>();
  const Handle<Node> world = root->AddChild("world");
  const auto stage = look::Stage(world, kEye, {0, 0, 1}, look::kDaySky, 55);
  stage.camera->nearClip = 0.05f;
  // The road fades into the sky a few seconds ahead: what is farther costs the software driver and shows nothing.
  stage.camera->farClip = 6.5f;
  // The fog must be complete before the far plane cuts, here at 6 against 6.5, or pieces would pop
  // into view. An ordinary road is 10 units long, so its far end starts out hidden.
  stage.camera->fog = {.start = 3.5f, .end = 6};
  AddRoad(world, *game, road);
  AddBall(world, *game, road, stage.camera);
  game->particleRingTakeProtoform = runners::BurstTemplate(world, "slime burst", 10, 1.2f, kRingRadius * 0.6f);
  game->particleRingTakeProtoform_Crystal = runners::BurstTemplate(world, "crystal burst", 16, 1.6f, kRingRadius);
  // The same colour as the crystal's shards in RingTemplate; change them together.
  game->particleRingTakeProtoform_Crystal->SetColor(Color::Hex(0x8fe3ff));
  game->loseParticleProtoform = runners::BurstTemplate(world, "loss burst", 24, 2, kRingRadius * 0.6f);
  // The streaks keep the order of the data; nothing here sorts them by where they start.
  for (const Data& streak : road["streaks"].Items()) {
    game->streakInfo.push_back({streak["from"].Int(), streak["text"].String(), streak["multiplier"].Float()});
  }
  game->soundTake = minigames::AddSound(world, "runner_ring");
  game->soundStartFly = minigames::AddSound(world, "runner_fly");

  const auto hud = minigames::AddLevelHud(root, game,
                                          {.hasTrack = true,
                                           .hasLoseWindow = true,
                                           .secondChance = economy::offers::kSlimeRoadSecondChance,
                                           .offer = root->AddChild("offer")->Add<SlimeRoadSecondChanceTBI>(),
                                           .windowDelay = 0.6f});
  // The hint under the ball, which stands low on the screen.
  runners::AddRoadControls(hud, game, {.hint = Phrase("slime_road/hint"), .hintAt = Vec2(0, -400)});
  hub::AddSlimeSlots(root, SlimeRoad_Controller::kShopPrefix);
  const auto shop = economy::AddShop<SFG_SlimeRoad>(hud.screen, kShopTable, {.addSlotView = hub::AddSlotView});
  shop->shopButton->SetParent(game->buttonsContainer);
}

void BuildSlimeRoadLabScene(Handle<Node> root) {
  BuildSlimeRoadScene(root);
  // The builder returns nothing, so the controller is looked up, even if its node is inactive.
  const auto game = root->GetInChildren<SlimeRoad_Controller>(Inactive::Include);
  const auto tools = look::Row(look::Screen(root, "lab", look::Layer::Game, 1), 12).At(0, -580);
  look::Button(tools, "lab/level", look::Violet, look::Icon("next")).OnClick(game, [](SlimeRoad_Controller& self) {
    // The level goes up before the reset, so ResetGame already sees the new one.
    ++self.currentLevel;
    self.ResetGame();
  });
  look::Button(tools, "lab/slow", look::Blue, look::Icon("hourglass")).OnClick([] {
    // The same values as when a crystal ring is taken in flight, so the button shows that very
    // effect.
    if (const auto slow = SlimeRoad_TweenTimeScale::Instance) slow->PlayTween(0.4f, 1, 0.8f);
  });
  look::Button(tools, "lab/theme", look::Violet, look::Icon("brush"))
      .OnClick(root->GetInChildren<SlimeRoad_ColorSettings>(Inactive::Include), [](SlimeRoad_ColorSettings& colors) {
        // The index wraps round: with three themes it runs 0, 1, 2, 0. The data must hold at least
        // one theme, since the remainder by zero is undefined.
        colors.DebugColorIndex = (colors.DebugColorIndex + 1) % static_cast<int>(colors.colorSettings.size());
        colors.SetSettings();
      });
  look::Button(tools, "lab/forget", look::Pink, look::Icon("trash"))
      .OnClick(game, &SlimeRoad_Controller::ClearKeystash);
}

}  // namespace slime_road
