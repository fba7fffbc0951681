/*
 * Assembles the runner's scene from code and from the tables under `color_road`, which supply
 * lanes, colours, themes, styles, streaks and presets. BuildColorRoadScene makes the controller
 * first, because AddRoad and AddBall store their handles in it, then the world, and then the
 * screen with its controls, slots and shop. Templates made here go to the generators, while the
 * ball gets the stage's camera. The lists of ring, cube and sky colours all follow the order of
 * the table's `colors`, so an index means the same colour in each. BuildColorRoadLabScene builds
 * the same scene, then puts in designed levels and adds tools.
 */
#include "minigames/runners/color_road/color_road_scene.hpp"

#include "economy/shop/shop_scene.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "hub/slots/slots_scene.hpp"
#include "look/look.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/color_road/sfg_sr.hpp"
#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_color_settings.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_effects.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"
#include "minigames/runners/color_road/sr_target.hpp"
#include "minigames/runners/road/ball_looks.hpp"
#include "minigames/runners/road/cubes_generator.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "minigames/runners/road/road_hud.hpp"
#include "minigames/runners/road/road_pieces.hpp"
#include "minigames/runners/road/runner_templates.hpp"

namespace color_road {
namespace {

using runners::SR_Ring_Type;

constexpr float kRoadWidth = 0.9f, kRoadThickness = 0.08f, kPieceLength = 0.2f;
constexpr float kBallRadius = 0.07f;
// The rim reaches 0.115 + 0.02 = 0.135 from its centre, so with the centre at 0.14 its lowest
// point is 0.005 above the piece's origin. Change the three together, or the ring sinks in or
// floats.
constexpr float kRingRadius = 0.115f, kRingTube = 0.02f, kRingHeight = 0.14f;
constexpr Vec3 kEyeOffset{0, 0.62f, -1.25f};  // behind and above the road, in a piece's frame

// ---- Materials

MaterialPtr Glowing(Color color, float glow) {
  const MaterialPtr material = look::Toy(color);
  // The emission is the colour itself scaled by `glow`, written to the property that
  // SR_MaterialEmission names: 0.3 for the ring colours, 0.4 for the jump-off piece.
  material->SetColor(runners::SR_MaterialEmission::kProperty, color * glow);
  return material;
}

MaterialPtr RoadStyle(const Data& row) {
  const MaterialPtr material = Material::Lit(kWhite, row["gloss"].FloatIn(0, 1));
  material->SetFloat("_Rim", row["rim"].FloatIn(0, 1));
  // Back faces are drawn too; otherwise a piece would be missing when seen from its other side.
  material->cull = Cull::Off;
  return material;
}

// ---- Templates

Handle<SR_Part> PartTemplate(Handle<Node> world, const Data& road, MeshPtr mesh, std::string name) {
  const Handle<Node> node = Templates::Create(world, std::move(name));
  return node->Add<SR_Part>([&](SR_Part& part) {
    part.mr = node->Add<MeshRenderer>();
    part.mr->mesh = std::move(mesh);
    // Has to equal the length of the mesh; both callers build theirs with kPieceLength.
    part.partLength = kPieceLength;
    part.distanceTake = road["distanceTake"].Float();
    part.offsets_X_For3Colors = road["lanes3"].Floats();
    part.offsets_X_For4Colors = road["lanes4"].Floats();
    // Called last, when the mesh, the length and the lanes are in place.
    part.CalculateVertexInfo();
  });
}

Handle<SR_Ring> RingTemplate(Handle<Node> world, SR_Ring_Type type) {
  const Handle<Node> node = Templates::Create(world, "ring");
  return node->Add<SR_Ring>([&](SR_Ring& ring) {
    ring.ringType = type;
    ring.ringCenter = node->AddChild("centre", {0, kRingHeight, 0});
    // A quarter turn about x stands the flat torus up, with its hole facing along the road. The
    // selector bakes this pose into its merged mesh, while the ball ring sets the same pose on its
    // nodes.
    const Mat4 upright = Compose({0, kRingHeight, 0}, Euler(90, 0, 0), Vec3(1));
    const MeshPtr torus = Shapes::Torus(kRingRadius, kRingTube, 24, 8);
    // The film or the coin hangs here, apart from the rim, so that it can be switched without it.
    // A selector leaves this node empty.
    ring.takeObjects = node->AddChild("film");
    switch (type) {
      case SR_Ring_Type::Ball: {
        // The radius of 0.115 - 0.02 = 0.095 is the inner edge of the rim, so the film fills the
        // hole and does not stick out.
        const auto film = AddMesh(ring.takeObjects, "film", Shapes::Cylinder(kRingRadius - kRingTube, 0.004f, 0, 24),
                                  Material::Unlit(kWhite.WithAlpha(0.22f)));
        film->node->SetLocalPosition({0, kRingHeight, 0});
        film->node->SetLocalEulerAngles({90, 0, 0});
        ring.mr = AddMesh(node, "rim", torus);
        ring.mr->node->SetLocalPosition({0, kRingHeight, 0});
        ring.mr->node->SetLocalEulerAngles({90, 0, 0});
        break;
      }
      case SR_Ring_Type::Selector: {
        // A white frame round a disc of the colour that it gives.
        const MeshPtr mesh = std::make_shared<Mesh>();
        mesh->Append(*torus, upright);
        // A sphere of diameter 1, flattened to a disc 0.17 across and 0.025 thick. The frame's
        // hole is 0.19 across, which leaves a gap of 0.01 all round. The disc goes into submesh 1,
        // the frame into 0.
        mesh->Append(*Shapes::Sphere(0.5f, 16), Compose({0, kRingHeight, 0}, {}, Vec3(0.17f, 0.17f, 0.025f)), kWhite,
                     1);
        ring.mr = node->Add<MeshRenderer>();
        ring.mr->mesh = mesh;
        // One material for each submesh, in order. They are separate objects, so the disc can
        // change colour while the frame stays white.
        ring.mr->SetMaterials({look::Toy(kWhite), look::Toy(kWhite)});
        break;
      }
      case SR_Ring_Type::Coin: {
        AddMesh(node, "rim", Shapes::Torus(0.06f, 0.012f, 24, 8), look::Toy(look::kSunlight))
            ->node->SetLocalPosition({0, 0.08f, 0});
        const auto coin = AddSprite(ring.takeObjects, "coin", LoadSprite("icons/coin"), 1, {0, 0.08f, 0});
        coin->size = Vec2(0.09f);
        // A billboard keeps facing the camera, whatever rotation the node gets from
        // SR_RandomRotation.
        coin->billboard = true;
        // The coin hangs lower than the other rings' middle, so the centre made above at 0.14 is
        // moved down to it.
        ring.ringCenter->SetLocalPosition({0, 0.08f, 0});
        node->Add<SR_RandomRotation>()->customAxis = {0, 225, 0};
        break;
      }
    }
  });
}

Handle<SR_Target> TargetTemplate(Handle<Node> world, const Data& road) {
  const Handle<Node> node = Templates::Create(world, "target");
  return node->Add<SR_Target>([&](SR_Target& target) { runners::DressTarget(target, world, node, road, 0); });
}

// The cube has sides of 1, so the `baseScale` in the generator's settings is directly its size.
Handle<Node> CubeTemplate(Handle<Node> world, const MaterialPtr& material) {
  const Handle<Node> node = Templates::Create(world, "cube");
  AddMesh(node, "cube", Shapes::RoundedBox(Vec3(1), 0.22f), material);
  return node;
}

// ---- The world

void AddRoad(Handle<Node> world, SR_Controller& game, const Data& road) {
  const auto generator = world->Add<SR_RoadGenerator>([&](SR_RoadGenerator& made) {
    made.partsParent = runners::AddBatchedNode(world, "road");
    made.partProtoform =
        PartTemplate(world, road, runners::RoadPieceMesh(kRoadWidth, kRoadThickness, kPieceLength), "piece");
    made.partJumperProtoform =
        PartTemplate(world, road, runners::JumperMesh(kRoadWidth, kRoadThickness, kPieceLength), "jump-off piece");
    // Only this template is marked as a jump-off; the plain piece keeps the default type.
    made.partJumperProtoform->type = SR_Part_Type::JumpToNext;
    made.ringBallProtoform = RingTemplate(world, SR_Ring_Type::Ball);
    made.ringSelectorProtoform = RingTemplate(world, SR_Ring_Type::Selector);
    made.ringCoinProtoform = RingTemplate(world, SR_Ring_Type::Coin);
    made.targetProtoform = TargetTemplate(world, road);
    made.mats = {look::Toy(kWhite), look::Toy(kWhite)};
    made.cameraPositionsOffset = kEyeOffset;
    made.ringscondition_settings = &runners::RingsConditions();
    made.configGenerator.rf_presets = runners::ReadPresets(Data::Load("color_road/presets"));
    for (const Data& color : road["colors"].Items()) {
      made.colorsMaterials_settings.push_back(Glowing(color["ring"].AsColor(), 0.3f));
    }
    // The cube and sky colours are read from the same table, so this check on its length covers
    // their lists as well.
    road["colors"].Require(made.colorsMaterials_settings.size() == runners::kColorCount, "expected five colours");
  });
  game.roadGenerator = generator;
  // The path gets only the distance behind, -1.25; the full offset, with its height, went to the
  // generator above.
  world->Add<SR_CameraMoveController>()->path.offset = {0, 0, kEyeOffset.z};
  world->Add<runners::SR_MaterialEmission>([&](runners::SR_MaterialEmission& glow) {
    // These are pointers to the generator's own materials, so a change of glow shows on whatever
    // wears them. The list must be set before SetColorsFromMaterials, which reads the starting
    // colours from it.
    glow.materials = generator->colorsMaterials_settings;
    glow.SetColorsFromMaterials();
    glow.speed = 1.2f;
  });
  world->Add<SR_TweenTimeScale>();

  // One material serves both the cube template and the colour settings, which can so recolour the
  // cubes through a single object.
  const MaterialPtr cubes = look::Toy(kWhite);
  // The pool waits far under the road. Few of the cubes beside it are in sight at once: merged in pairs, the rest are
  // left out.
  runners::AddBatchedNode(world, "cubes", {0, -100, 0}, 2)
      ->Add<runners::SR_CubesGenerator>([&](runners::SR_CubesGenerator& made) {
        made.cubeProtoform = CubeTemplate(world, cubes);
        // Each side gets a near row of small cubes and a far row of larger ones, four settings in
        // all. Even when shifted the full 0.4 towards the road, a near cube's inner face is at 1.1
        // - 0.4 - 0.15 = 0.55, clear of the road's edge at 0.45.
        for (const float side : {-1.f, 1.f}) {
          made.settings.push_back(
              {.baseOffset = {side * 1.1f, -0.35f, 1.5f}, .baseScale = Vec3(0.3f), .randomOffset = {0.4f, 0.3f, 2.2f}});
          made.settings.push_back(
              {.baseOffset = {side * 2.2f, 0.2f, 3}, .baseScale = Vec3(0.5f), .randomOffset = {0.6f, 0.6f, 2.5f}});
        }
      });

  game.colorSettings = world->Add<SR_ColorSettings>([&](SR_ColorSettings& colors) {
    for (const Data& theme : road["themes"].Items()) colors.colorSettings.push_back({.road = theme["road"].Colors()});
    for (const Data& style : road["styles"].Items()) colors.roadMaterials.push_back(RoadStyle(style));
    colors.jumper = {look::Toy(kWhite), Glowing(look::kSunlight, 0.4f)};
    colors.cubesMaterial = cubes;
    for (const Data& color : road["colors"].Items()) colors.cubesColors.push_back(color["cubes"].AsColor());
  });
  // This can't be done where the template is made, because the colour settings that hold these
  // materials are built after the generator.
  generator->partJumperProtoform->mr->SetMaterials(game.colorSettings->jumper);
}

void AddBall(Handle<Node> world, SR_Controller& game, const Data& road, Handle<Camera> camera) {
  const Handle<Node> node = world->AddChild("ball");
  game.ball = node->Add<SR_Ball>([&](SR_Ball& ball) {
    ball.maxMoveX = road["maxMoveX"].Float();
    // These three hang from the world and not from the ball, so the ball's own movement does not
    // carry them along.
    ball.targetPosition = world->AddChild("ball target");
    ball.targetPosition2 = world->AddChild("camera target");
    ball.ballCameraTargetPosition = world->AddChild("camera place");
    ball.followSpeed = 14;
    // Lifts the ball's centre by its radius, so that it rests on the road and is not sunk halfway
    // into it.
    ball.ballOffset = {0, kBallRadius, 0};
    ball.jumpVector = {0, -0.25f, 1.4f};
    // The curve must end where the jump does, 0.25 below its start, so the end height is taken
    // from `jumpVector`. Typed in twice, the two could drift apart and the ball would land above
    // or below the next road.
    ball.jumpCurve = {.height = 0.32f, .endHeight = ball.jumpVector.y};
    ball.jumpSpeed = 1.2f;
    ball.jit_vec = {0, 0.55f, 1.5f};
    ball.ballCamera = camera;
    for (const Data& color : road["colors"].Items()) {
      // Two sky colours are stored for each ring colour, one after the other: colour i has entries
      // 2i and 2i + 1, so colour 3 has 6 and 7.
      ball.cameraColors.push_back(color["sky"][0].AsColor());
      ball.cameraColors.push_back(color["sky"][1].AsColor());
    }
    ball.modelsParent = node->AddChild("look");
    // Models are taken to be one unit across, and 2 * 0.07 = 0.14 brings them to the ball's
    // diameter.
    ball.modelsParent->SetLocalScale(2 * kBallRadius);
    ball.modelsNames = runners::LooksOfShop(
        kShopTable, runners::ProvideBallLooks(SR_Ball::kModelsFolder, SR_Controller::kShopPrefix, true));
    // The hop moves only the look, by 1.4 * 0.07 = 0.098 up and back down, so the ball's own
    // position is untouched. It is disabled below, or the ball would hop from the start.
    ball.tweenPosition_miniJump =
        AddTween<TweenPosition>(ball.modelsParent, {0, 0, 0}, {0, 1.4f * kBallRadius, 0}, 0.14f, Ease::OutQuad);
    ball.tweenPosition_miniJump->style = Tween::Style::PingPong;
    ball.tweenPosition_miniJump->SetEnabled(false);
    ball.trail = node->AddChild("trail")->Add<ParticleSystem>([](ParticleSystem& trail) {
      trail.loop = true;
      // Specks are counted by distance and not by time: 60 a unit makes 12 for each piece of 0.2,
      // and a ball at rest leaves none.
      trail.rateOverDistance = 60;
      trail.radius = kBallRadius * 0.5f;
      trail.startLifetime = {0.25f, 0.4f};
      trail.startSpeed = {0, 0.05f};
      trail.startSize = {0.03f, 0.06f};
      trail.colorOverLifetime = Gradient::FadeOut(0.2f);
      trail.sizeOverLifetime = {1, 0.6f, 0.1f};
    });
    ball.particleHit = node->AddChild("hit")->Add<ParticleSystem>([](ParticleSystem& hit) {
      // Without this, the burst of 16 would go off as soon as the ball appears.
      hit.playOnEnable = false;
      hit.burst = 16;
      hit.startSpeed = {0.2f, 0.6f};
      hit.startSize = {0.02f, 0.04f};
    });
    ball.soundBallMove = minigames::AddSound(node, "runner_roll", 0.7f);
    ball.soundBallMove->loop = true;
    ball.shadow = node->Add<ContactShadow>([](ContactShadow& shadow) {
      shadow.radius = kBallRadius * 1.2f;
      shadow.fadeHeight = 0.5f;
    });
  });
}

// ---- The screen

void AddBallShop(Handle<Node> screen, SR_Controller& game) {
  const auto shop = economy::AddShop<SFG_SR>(screen, kShopTable, {.addSlotView = hub::AddSlotView});
  // The button moves in with the game's other buttons, so it is shown and hidden together with
  // them. The container has to exist by then, which is why the shop is added after the HUD and the
  // controls.
  shop->shopButton->SetParent(game.buttonsContainer);
}

}  // namespace

void BuildColorRoadScene(Handle<Node> root) {
  const Data road = Data::Load("color_road/road");
  const auto game = root->AddChild("game")->Add<SR_Controller>();
  const Handle<Node> world = root->AddChild("world");
  const auto stage = look::Stage(world, kEyeOffset, {0, 0, 1}, look::kSunsetSky, 55);
  stage.camera->nearClip = 0.05f;
  // The road fades into the sky a few seconds ahead: what is farther costs the software driver and shows nothing.
  stage.camera->farClip = 6.5f;
  // The fog is complete at 6, half a unit before the far plane at 6.5, so a piece has already
  // taken on the fog's colour when it is cut off. Keep `end` below `farClip`, or pieces will pop
  // into view.
  stage.camera->fog = {.start = 3.5f, .end = 6};
  AddRoad(world, *game, road);
  AddBall(world, *game, road, stage.camera);
  game->particleRingTakeProtoform = runners::BurstTemplate(world, "ring burst", 10, 1.2f, kRingRadius * 0.6f);
  game->loseParticleProtoform = runners::BurstTemplate(world, "loss burst", 24, 2, kRingRadius * 0.6f);
  for (const Data& streak : road["streaks"].Items()) {
    game->streakInfo.push_back({streak["from"].Int(), streak["text"].String(), streak["multiplier"].Float()});
  }
  game->soundTakeRingBall = minigames::AddSound(world, "runner_ring");
  game->soundTakeRingSelector = minigames::AddSound(world, "runner_selector");
  game->soundTakeRingCoin = minigames::AddSound(world, "coin", 0.7f);
  game->soundStartFly = minigames::AddSound(world, "runner_fly");

  const auto hud = minigames::AddLevelHud(root, game,
                                          {.hasTrack = true,
                                           .hasLoseWindow = true,
                                           .secondChance = economy::offers::kColorRoadSecondChance,
                                           .offer = root->AddChild("offer")->Add<SRSecondChanceTBI>(),
                                           .windowDelay = 0.6f});
  runners::AddRoadControls(hud, game, {.hint = Phrase("color_road/hint"), .splashAlpha = 0.85f});
  hub::AddSlimeSlots(root, SR_Controller::kShopPrefix);
  AddBallShop(hud.screen, *game);
}

void BuildColorRoadLabScene(Handle<Node> root) {
  BuildColorRoadScene(root);
  // The scene's builder returns nothing, so the controller is looked up; inactive nodes are
  // searched too, in case it is switched off.
  const auto game = root->GetInChildren<SR_Controller>(Inactive::Include);
  // A designed level of every rings condition, the four-lane ones among them.
  runners::SlimeConfig config;
  const auto presets = runners::ReadPresets(Data::Load("color_road/lab_level"));
  for (const auto& preset : presets) config.roads.push_back({preset.platformsPreset});
  // There is a single config, with one road for each preset. Generation starts switched off so
  // that these designed roads are played, until the first tool turns it on.
  game->configs = {config};
  game->isGenerateConfig = false;
  const auto tools = look::Row(look::Screen(root, "lab", look::Layer::Game, 1), 12).At(0, -580);
  look::Button(tools, "lab/generated", look::Violet, look::Icon("skip")).OnClick(game, [](SR_Controller& self) {
    self.isGenerateConfig = !self.isGenerateConfig;
    // Starts over, because the flag alone does not change a road that is already laid.
    self.ResetGame();
  });
  look::Button(tools, "lab/immortal", look::Green, look::Icon("heart")).OnClick(game, [](SR_Controller& self) {
    self.is_Debug_ImmortalBall = !self.is_Debug_ImmortalBall;
  });
  look::Button(tools, "lab/theme", look::Violet, look::Icon("brush"))
      .OnClick(root->GetInChildren<SR_ColorSettings>(Inactive::Include), [](SR_ColorSettings& colors) {
        // Steps through the themes and wraps round: with four of them, 3 is followed by 0. The
        // table must have at least one theme for the remainder to be defined. SetSettings then
        // applies the choice.
        colors.DebugColorIndex = (colors.DebugColorIndex + 1) % static_cast<int>(colors.colorSettings.size());
        colors.SetSettings();
      });
  look::Button(tools, "lab/rate", look::Amber, look::Icon("star")).OnClick(game, &SR_Controller::AlternativeRate);
  look::Button(tools, "lab/forget", look::Pink, look::Icon("trash")).OnClick(game, &SR_Controller::ClearKeystash);
}

}  // namespace color_road
