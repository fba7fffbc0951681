#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/spring_joint.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/hard_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "look/effects.hpp"
#include "look/palette.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/jelly_body.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/scene_parts.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace jelly_slice {
namespace {

// Where the hills stand ahead of the jelly, and how high.
constexpr float kBackdropDistance = 2.8f;
constexpr float kBackdropLift = 0.2f;

constexpr float kPieceScale = 2;  // under the container's 0.05: a jelly unit is a tenth of the road's
constexpr int kBubbles = 9;

// Keeps the sun's shadow of the jelly on the road under it.
class ShadowOnRoad : public Component {
 public:
  Handle<HardShadow> shadow;
  Handle<Node> mover;
  float lift = 0.004f;  // of the mover over the road

  void LateUpdate() override { shadow->groundY = mover->Position().y - lift; }
};

// Keeps the jelly's inner tones fixed to the jelly as pieces of it are cut away.
class SetInsideMassMatrix : public Component {
 public:
  std::vector<MaterialPtr> materials;

  void LateUpdate() override {
    const auto jelly = SliceManager::Instance;
    if (!jelly || !jelly->objectToCut) return;
    const Mat4 inside = jelly->objectToCut->WorldToLocal();
    for (const auto& material : materials) material->SetMatrix("_InsideMassMatrix", inside);
  }
};

}  // namespace

MaterialPtr JellyMaterial(bool isSection, bool isPlain) {
  const MaterialPtr material = Material::Create("jelly", Blend::Alpha);
  if (isSection) material->EnableKeyword("SECTION");
  if (isPlain) material->EnableKeyword("PLAIN");
  return material;
}

namespace {

Handle<Node> Burst(Handle<Node> world, std::string name, std::vector<Color> palette, int count, float size) {
  const Handle<Node> node = Templates::Create(world, std::move(name));
  node->Add<ParticleSystem>([&](ParticleSystem& burst) {
    burst.burst = count;
    burst.startLifetime = {0.35f, 0.7f};
    burst.startSpeed = {0.15f, 0.45f};
    burst.startSize = {size * 0.5f, size};
    burst.gravity = {0, -0.6f, 0};
    burst.palette = std::move(palette);
    burst.sprites = {LoadSprite("look/bubble"), LoadSprite("look/sparkle")};
  });
  node->Add<runners::SR_ParticleRingTake>()->particleSystems = {node->Get<ParticleSystem>()};
  return node;
}

Handle<Node> AddPiece(Handle<Node> container, SliceManager& jelly, const MaterialPtr& outline) {
  const Handle<Node> piece = container->AddChild("Slime");
  piece->SetLocalScale(kPieceScale);
  const MeshPtr mesh = JellyMesh();
  const auto renderer = piece->Add<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetMaterial(jelly.matJellyShader);
  const auto collider = piece->Add<MeshCollider>([](MeshCollider& hull) { hull.convex = true; });
  collider->SetMesh(mesh);
  // Carried by the mover; the follower's joint holds on to it.
  piece->Add<Rigidbody>([](Rigidbody& body) {
    body.isKinematic = true;
    body.useGravity = false;
  });
  piece->Add<SliceableCollider>([&](SliceableCollider& sliceable) {
    sliceable.SectionViewMaterial = jelly.matSection;
    sliceable.mr = renderer;
    sliceable.myMC = collider;
  });
  AddMesh(piece, "outline", mesh, outline)->sortingOrder = -1;
  // The bubbles in one mesh, one draw.
  std::vector<Shapes::Piece> bubbles;
  const MeshPtr sphere = Shapes::Sphere(0.5f, 12);
  for (const Bubble& bubble : PlaceBubbles(kBubbles, 11)) {
    bubbles.push_back({.mesh = sphere, .position = bubble.position, .scale = Vec3(2 * bubble.radius)});
  }
  AddMesh(piece, "bubbles", Shapes::Combine(bubbles), jelly.matBubblesShader);
  return piece;
}

// Specks thrown back off the jelly's surface as it runs, each drawing a short streak.
Handle<ParticleSystem> SpeedSpecks(Handle<Node> container, const MeshPtr& surface) {
  const Handle<Node> holder = container->AddChild("speed");
  const Handle<Node> node = holder->AddChild("specks");
  node->SetLocalScale(kPieceScale);
  return node->Add<ParticleSystem>([&](ParticleSystem& specks) {
    specks.loop = true;
    specks.rate = 26;
    specks.emitting = false;
    specks.shape = ParticleSystem::Shape::Mesh;
    specks.shapeMesh = surface;
    specks.startLifetime = {0.25f, 0.45f};
    specks.startSpeed = {0.2f, 0.6f};
    specks.startSize = {0.04f, 0.08f};
    specks.drag = 3;
    specks.palette = {kWhite, kWhite.WithAlpha(0.7f)};
    specks.sprites = {LoadSprite("look/sparkle")};
    specks.trails.enabled = true;
    specks.trails.lifetime = 0.18f;
    specks.trails.minVertexDistance = 0.08f;
    specks.trails.widthRatio = 0.6f;
    specks.trails.inheritParticleColor = false;
  });
}

// Sparkles that stream behind the jelly while a shield holds.
Handle<Node> ShieldSparkles(Handle<Node> container, const MeshPtr& surface) {
  const Handle<Node> node = container->AddChild("shield trail");
  node->SetLocalScale(kPieceScale * 1.1f);
  node->Add<ParticleSystem>([&](ParticleSystem& sparkles) {
    sparkles.loop = true;
    sparkles.rate = 34;
    sparkles.shape = ParticleSystem::Shape::Mesh;
    sparkles.shapeMesh = surface;
    sparkles.startLifetime = {0.3f, 0.55f};
    sparkles.startSpeed = {0.3f, 0.9f};
    sparkles.startSize = {0.06f, 0.12f};
    sparkles.drag = 2;
    sparkles.palette = {look::kBlue, kWhite, Color::Hex(0x9fd8ff)};
    sparkles.sprites = {LoadSprite("look/sparkle")};
    sparkles.trails.enabled = true;
    sparkles.trails.lifetime = 0.25f;
    sparkles.trails.minVertexDistance = 0.08f;
  });
  node->SetActive(false);
  return node;
}

// The run's camera hands over to this one at the finish jump: it starts where the other was and swings round the
// jelly to look at it from the side as it meets the gate.
void AddFinishCamera(Handle<Node> mover, SliceManager& jelly, const Camera& runCamera) {
  const Handle<Node> orbit = mover->AddChild("finish orbit");
  jelly.cameraRotator = AddTween<TweenRotation>(orbit, {}, {0, -38, 0}, 2.6f, Ease::InOutSine);
  jelly.cameraRotator->SetEnabled(false);
  jelly.cameraFrom = orbit->AddChild("finish camera from");
  const Handle<Node> to = orbit->AddChild("finish camera to", {0, 0.17f, -0.36f});
  to->LookAt(to->Position() + (Vec3(0, 0.03f, 0) - Vec3(0, 0.17f, -0.36f)));
  const Handle<Node> eye = orbit->AddChild("finish camera");
  jelly.camera2 = eye->Add<Camera>([&](Camera& view) {
    view.fieldOfView = runCamera.fieldOfView;
    view.nearClip = runCamera.nearClip;
    view.farClip = runCamera.farClip;
    view.fog = runCamera.fog;
    view.order = runCamera.order;
    view.clear = runCamera.clear;
  });
  jelly.camera2->SetEnabled(false);
  jelly.cameraTweener = eye->Add<TweenTransform>([&](TweenTransform& tween) {
    tween.from = jelly.cameraFrom;
    tween.to = to;
    tween.duration = 1.6f;
    tween.ease = Ease::OutSine;
  });
  jelly.cameraTweener->SetEnabled(false);
}

// The ring at the jelly's foot, in the glow of the colour it rides in, and the looks about it.
void AddMoverLooks(JS_Ball& ball, Handle<Node> parent, const JS_RoadGenerator& road) {
  const auto ring = AddMesh(parent, "glow ring", Shapes::Torus(0.064f, 0.0035f, 40, 6),
                            road.GetMaterialColor(ball.color), {0, 0.002f, 0});
  ball.mainModel = ring->node;
  ball.mr = ring;
  const auto outline = [](float width) {
    const MaterialPtr material = Material::Create("jelly_outline", Blend::Alpha);
    material->cull = Cull::Front;
    material->depthWrite = false;
    material->SetFloat("_OutlineWidth", width);
    return material;
  };
  // None; a soft rim round the ring; and a wider one with a second ring outside it.
  const Handle<Node> plain = parent->AddChild("look plain");
  const Handle<Node> rim = parent->AddChild("look rim");
  AddMesh(rim, "rim", Shapes::Torus(0.064f, 0.0035f, 40, 6), outline(0.004f), {0, 0.002f, 0});
  const Handle<Node> halo = parent->AddChild("look double rim");
  AddMesh(halo, "rim",
          Shapes::Combine(
              {{.mesh = Shapes::Torus(0.064f, 0.0035f, 40, 6)}, {.mesh = Shapes::Torus(0.078f, 0.0025f, 40, 6)}}),
          outline(0.006f), {0, 0.002f, 0});
  ball.models = {plain, rim, halo};
  for (const auto& look : ball.models) look->SetActive(false);
}

}  // namespace

void AddJelly(Handle<Node> world, JS_Controller& game, Handle<Camera> camera) {
  const Handle<Node> mover = world->AddChild("mover");
  const auto ball = mover->Add<JS_Ball>([&](JS_Ball& self) {
    self.targetPosition = world->AddChild("mover target");
    self.targetPosition2 = world->AddChild("camera focus");
    self.ballCameraTargetPosition = world->AddChild("camera target");
    self.ballCamera = camera;
    self.jumpCurve = Curve({{0, 0}, {0.45f, 0.1f}, {1, 0}});
    self.modelsParent = mover->AddChild("model");
    self.soundBallMove = minigames::AddSound(mover, "js_roll", 0.5f);
    self.soundBallMove->loop = true;
    // A spray in the colour it rides in, which waits to be played; each level clears it.
    self.particleHit = mover->AddChild("hit")->Add<ParticleSystem>([](ParticleSystem& hit) {
      hit.playOnEnable = false;
      hit.burst = 16;
      hit.startSpeed = {0.2f, 0.6f};
      hit.startSize = {0.01f, 0.02f};
    });
  });
  game.ball = ball;

  // The hills far ahead go down the road with the jelly, and slide after the camera's turns to stay behind the road:
  // their holder is scaled so that its ten units a degree of turn are the shift that a degree makes at that distance.
  const Handle<Node> backdrop = mover->AddChild("backdrop", {0, kBackdropLift, kBackdropDistance});
  backdrop->SetLocalScale(Vec3((kBackdropDistance + 0.5f) * kDegToRad / 10));
  ball->bg = backdrop->AddChild("bg");
  const auto hills = AddSprite(ball->bg, "hills", LoadSprite("jelly_slice/hills"), -100);
  hills->size = Vec2(3, 0.5f) / backdrop->LocalScale().x;  // in the world: wider than the view by its slide

  // The hop and the flip of the finish lift and turn the jelly about its middle.
  const Handle<Node> hop = ball->modelsParent->AddChild("hop");
  ball->tweenPosition_miniJump = AddTween<TweenPosition>(hop, {}, {0, 0.2f, 0}, 0.9f);
  ball->tweenPosition_miniJump->curve = Curve({{0, 0}, {0.5f, 1}, {1, 0}});
  const Handle<Node> turn = hop->AddChild("turn", {0, 0.04f, 0});
  ball->tweenPosition_miniRotate = AddTween<TweenRotation>(turn, {}, {360, 0, 0}, 1, Ease::InOutSine);
  const Handle<Node> body = turn->AddChild("jelly", {0, -0.04f, 0});
  const auto jelly = body->Add<SliceManager>([&](SliceManager& self) {
    self.matJellyShader = JellyMaterial(false, false);
    self.matSection = JellyMaterial(true, false);
    self.matJellyNoShader = JellyMaterial(false, true);
    self.matSectionNoShader = JellyMaterial(true, true);
    self.matBubblesShader = Material::Create("jelly_bubbles", Blend::Alpha);
    self.matBubblesNoShader = Material::Create("jelly_bubbles", Blend::Alpha);
    self.matJellyBonus = Material::Lit(look::kGreen, 1);
    self.matJellyBonus->SetBlend(Blend::Alpha);
    self.materialJellyParticle = Material::Lit(look::kGreen, 1);
    self.materialJellyParticle->SetBlend(Blend::Alpha);
    self.shieldMaterial = Material::Lit(look::kBlue.WithAlpha(0.3f), 1);
    self.shieldMaterial->SetBlend(Blend::Additive);
  });
  game.sliceManager = jelly;
  // The sky darkens to dusk as the jelly is cut away.
  jelly->camera = camera;
  jelly->col1up = look::kCandySky.top;
  jelly->col1 = look::kCandySky.bottom;
  jelly->col2up = Color::Hex(0xff8fa8);
  jelly->col2 = Color::Hex(0x8a6ad8);
  AddEndlessTween<TweenScale>(body, {1.03f, 0.96f, 1.03f}, {0.98f, 1.03f, 0.98f}, 0.32f);
  jelly->tweenTremor = AddEndlessTween<TweenPosition>(body, {0, -0.04f, 0}, {0, -0.0385f, 0}, 0.16f);
  jelly->tweenTremor->SetEnabled(false);

  game.slimeContainer = body->AddChild("container");
  game.slimeContainer->SetLocalScale(game.myScale);
  body->Add<ShadowOnRoad>([&](ShadowOnRoad& follow) {
    follow.shadow = game.slimeContainer->Add<HardShadow>();
    follow.mover = mover;
    follow.lift = ball->ballOffset.y;
  });
  body->Add<SetInsideMassMatrix>()->materials = {jelly->matJellyShader, jelly->matSection};
  const MaterialPtr outline = Material::Create("jelly_outline", Blend::Alpha);
  outline->cull = Cull::Front;
  outline->depthWrite = false;
  outline->SetColor("_OutlineColor", kWhite.WithAlpha(0.55f));
  outline->SetFloat("_OutlineWidth", 0.025f);
  jelly->objectToCut = AddPiece(game.slimeContainer, *jelly, outline);
  jelly->shield =
      AddMesh(game.slimeContainer, "shield", jelly->objectToCut->Get<MeshRenderer>()->mesh, jelly->shieldMaterial);
  jelly->shield->node->SetActive(false);

  // The gates show the stamped jelly where the jelly was, with bubbles that fit it.
  game.gates->gatesParent = game.slimeContainer;
  for (const Bubble& bubble : PlaceBubbles(kBubbles, 23)) {
    const auto look =
        AddMesh(game.slimeContainer, "gate bubble", Shapes::Sphere(0.5f, 12), jelly->matBubblesShader, bubble.position);
    look->node->SetLocalScale(2 * bubble.radius);
    look->node->SetActive(false);
    game.gates->bubbles.push_back(look->node);
  }

  ball->cameraColors = {Color::Hex(0xffd6e4), look::kCandySky.bottom, Color::Hex(0xffe6c4), Color::Hex(0xd6e6ff),
                        Color::Hex(0xfff1c4)};
  // A faint streak on the road behind the jelly, drawn under it.
  ball->trail = mover->AddChild("trail", {0, 0.002f, -0.03f})->Add<TrailRenderer>([](TrailRenderer& trail) {
    trail.time = 0.2f;
    trail.minVertexDistance = 0.02f;
    trail.startWidth = 0.7f;
    trail.endWidth = 0.1f;
    trail.widthMultiplier = 0.1f;
    trail.sortingOrder = -2;
    trail.gradient = {{{0, kWhite.WithAlpha(0)}, {0.2f, kWhite.WithAlpha(0.35f)}, {1, kWhite.WithAlpha(0)}}};
  });
  const MeshPtr surface = jelly->objectToCut->Get<MeshRenderer>()->mesh;
  jelly->particleSpeed = SpeedSpecks(game.slimeContainer, surface);
  jelly->particleMainTrail = ShieldSparkles(game.slimeContainer, surface);
  AddFinishCamera(mover, *jelly, *camera);

  // The follower: a soft shadow that keeps under the jelly, and the halo of the shield.
  game.slimeFolower = ball->modelsParent->AddChild("follower");
  // Joined to the jelly, stiffly: it keeps under the jelly as the jelly is cut and shifts.
  game.slimeFolower->Add<Rigidbody>([](Rigidbody& body) {
    body.useGravity = false;
    body.freezeRotation = glm::bvec3(true);
  });
  game.slimeFolower->Add<SpringJoint>([](SpringJoint& joint) {
    joint.spring = 900;
    joint.damper = 0.5f;
  });
  const auto shadow = AddSprite(game.slimeFolower, "shadow", LoadSprite("look/glow"), -1, {0, 0.0015f, 0});
  shadow->node->SetLocalEulerAngles({90, 0, 0});
  shadow->size = Vec2(0.17f, 0.17f);
  shadow->color = look::kInk.WithAlpha(0.45f);

  // Glows under the jelly in the colour that it rides in: red, green, yellow.
  for (const Color glow : {look::kPink, look::kGreen, look::kSunlight}) {
    const auto halo = AddSprite(game.slimeFolower, "halo", LoadSprite("look/glow"), -1, {0, 0.002f, 0});
    halo->node->SetLocalEulerAngles({90, 0, 0});
    halo->size = Vec2(0.2f, 0.2f);
    halo->color = glow.WithAlpha(0.5f);
    ball->halos.push_back(halo->node);
  }
  // They go with the jelly when it dies.
  AddMoverLooks(*ball, game.slimeFolower, *game.roadGenerator);

  // Lumps of jelly, lit and of the skin's colour, a little lighter or darker each.
  const std::vector<Color> jellyShades = {kWhite, Color(0.85f, 0.85f, 0.85f), Color(1, 1, 1, 0.7f)};
  jelly->particleJellyDamage = Burst(world, "damage", jellyShades, 16, 0.02f);
  jelly->particleJellyDeath = Burst(world, "death", jellyShades, 40, 0.03f);
  for (const Handle<Node>& burst : {jelly->particleJellyDamage, jelly->particleJellyDeath}) {
    const auto lumps = burst->Get<ParticleSystem>();
    lumps->mesh = Shapes::Blob(0.5f, 0.25f, 7, 10);
    lumps->SetMaterial(jelly->materialJellyParticle);
  }
  // The drops that fill the medkit: a wobbling lump of the jelly over their glow.
  if (const Handle<Node> drop = game.roadGenerator->takeSlimeProtoform) {
    const auto lump = AddMesh(drop->Find("floating"), "jelly", Shapes::Blob(0.5f, 0.2f, 3, 16), jelly->matJellyBonus);
    lump->node->SetLocalPosition({0, 0.012f, 0});
    lump->node->SetLocalScale(0.032f);
    AddEndlessTween<TweenScale>(lump->node, {0.034f, 0.029f, 0.034f}, {0.03f, 0.035f, 0.03f}, 0.3f);
  }
  jelly->particleKnifeDestroy = Burst(world, "knife breaks", {kWhite, Color::Hex(0xdfe7f2)}, 14, 0.015f);
  jelly->particleShieldOn = Burst(world, "shield", {look::kBlue, kWhite}, 24, 0.02f);
  // The shield bursts into larger, paler shards as it goes.
  jelly->particleShieldOff = Burst(world, "shield off", {kWhite, look::kBlue.WithAlpha(0.6f)}, 32, 0.03f);
  jelly->particleFinish = Burst(world, "finish", {look::kPink, look::kSunlight, look::kBlue}, 50, 0.03f);
  jelly->particleMedkit = look::Sparkles(body).Scale(0.0025f).particles;
  // Splashes in the colour the jelly rode in, over the bits of the jelly itself.
  game.loseParticleProtoform = Burst(world, "lose", {kWhite, kWhite.WithAlpha(0.7f)}, 30, 0.025f);
  game.particleCoinTakeProtoform = Burst(world, "coin", {look::kSunlight, kWhite}, 14, 0.015f);
  game.particleCrystalTakeProtoform = game.particleCoinTakeProtoform;
  game.particleRingTakeProtoform = Burst(world, "slime", {look::kPink, kWhite}, 18, 0.018f);

  const Handle<Node> sounds = world->AddChild("sounds");
  game.soundTakeCoin = minigames::AddSound(sounds, "coin", 0.7f);
  game.soundTakeShield = minigames::AddSound(sounds, "js_shield");
  game.soundTakeSlime = minigames::AddSound(sounds, "js_slime");
  game.soundBreakKnife = minigames::AddSound(sounds, "js_knife");
  game.soundCutSlime = minigames::AddSound(sounds, "js_cut");
  game.soundMedkitAvailable = minigames::AddSound(sounds, "js_medkit_ready");
  game.soundMedkitUsed = minigames::AddSound(sounds, "js_medkit");
  game.soundChestOpened = minigames::AddSound(sounds, "js_chest");
  game.soundSkinFromChest = minigames::AddSound(sounds, "js_skin");
  game.soundClick = minigames::AddSound(sounds, "click");
  game.soundStartFly = minigames::AddSound(sounds, "js_fly");
  game.fireworksSound = minigames::AddSound(sounds, "js_fireworks");
  game.musicSound = minigames::AddSound(sounds, "js_music", 0.45f);
  game.musicSound->loop = true;
}

void AddSkins(JS_Game& menu, SliceManager& jelly) {
  const Data table = Data::Load("jelly_slice/skins");
  table.Require(table.IsList() && table.Size() >= 2, "at least two skins");
  for (const Data& row : table.Items()) {
    const auto tones = [&](std::string_view field) {
      const Data pair = row[field];
      return MaterialInfo{.color_1 = pair[0].AsColor(),
                          .color_2 = pair[1].AsColor(),
                          .alpha_color_1 = pair[0].AsColor().a,
                          .alpha_color_2 = pair[1].AsColor().a};
    };
    jelly.matInfoJelly.push_back(tones("jelly"));
    jelly.matInfoBubbles.push_back(tones("bubbles"));
    menu.skinsSprites.push_back(LoadSprite("jelly_slice/" + row["picture"].String()));
    const TexturePtr pattern =
        row.Has("pattern") ? LoadTexture("jelly_slice/" + row["pattern"].String()) : TexturePtr{};
    menu.texturesBase.push_back(pattern);
    menu.texturesCut.push_back(pattern);
  }
  menu.shaderBase = jelly.matJellyShader;
  menu.noShaderBase = jelly.matJellyNoShader;
  menu.shaderCut = jelly.matSection;
  menu.noShaderCut = jelly.matSectionNoShader;
}

}  // namespace jelly_slice
