#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "look/palette.hpp"
#include "look/stage.hpp"
#include "minigames/runners/jelly_slice/gate_shapes.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_color_settings.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_knives.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/scene_parts.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/cubes_generator.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "minigames/runners/road/runner_templates.hpp"

namespace jelly_slice {
namespace {

// The colour road's background cubes, of which this road uses the pool alone.
using JS_CubesGenerator = runners::SR_CubesGenerator;

using Shapes::Piece;

constexpr float kRoadWidth = 0.36f;
constexpr float kPartLength = 0.2f;
constexpr float kBladeDepth = 0.05f, kBladeThickness = 0.003f;
constexpr float kGateScale = 0.1f;  // the jelly's own units to the road's
constexpr Color kRoad = Color::Hex(0xf4ecff), kRoadStripe = Color::Hex(0xe2d6fb), kRail = Color::Hex(0xff7dbb);
constexpr Color kNeonTube = Color::Hex(0x5a4690);
constexpr Color kKeyGold = Color::Hex(0xffd86b);
constexpr Color kSteel = Color::Hex(0xdfe7f2), kHolder = Color::Hex(0x5b3bc0), kSaw = Color::Hex(0xff4b6e);

MeshPtr SurfaceMesh() {
  // Its back edge at z = 0 and its top at y = 0; a stripe at the back shows the speed.
  return Shapes::Combine({
      {Shapes::Box({kRoadWidth, 0.03f, kPartLength * 0.86f}), {0, -0.015f, kPartLength * 0.57f}, kWhite},
      {Shapes::Box({kRoadWidth, 0.03f, kPartLength * 0.14f}), {0, -0.015f, kPartLength * 0.07f}, kRoadStripe},
  });
}

MeshPtr EdgeMesh() {
  return Shapes::Combine({
      {Shapes::Box({0.022f, 0.028f, kPartLength}), {-kRoadWidth / 2, -0.006f, kPartLength / 2}, kWhite},
      {Shapes::Box({0.022f, 0.028f, kPartLength}), {kRoadWidth / 2, -0.006f, kPartLength / 2}, kWhite},
  });
}

Handle<Node> PartTemplate(Handle<Node> world, std::string name, const JS_RoadGenerator& generator,
                          const MaterialPtr& arrowMaterial, JS_Part_Type type) {
  const Handle<Node> node = Templates::Create(world, std::move(name));
  const bool isJumper = type == JS_Part_Type::JumpToNext;
  // The surface of the other parts is drawn in chunks by the generator.
  if (isJumper) AddMesh(node, "road", SurfaceMesh(), generator.mats[1]);
  node->Add<JS_Part>([&](JS_Part& part) {
    part.type = type;
    part.distanceTake = 0.06f;
  });
  if (type == JS_Part_Type::JumpToNext) {
    // An arrow on the jump-off part.
    const auto arrow =
        AddMesh(node, "arrow",
                Shapes::Polygon(
                    {{-0.06f, 0}, {0, 0.07f}, {0.06f, 0}, {0.03f, 0}, {0.03f, -0.05f}, {-0.03f, -0.05f}, {-0.03f, 0}}),
                arrowMaterial, {0, 0.002f, kPartLength / 2});
    arrow->node->SetLocalEulerAngles({90, 0, 0});
  }
  return node;
}

Handle<Node> KnifeTemplate(Handle<Node> world, JS_Knife_Type type) {
  const std::vector<Blade>& blades = BladesOf(type);
  if (blades.empty()) return {};
  const Handle<Node> node = Templates::Create(world, "knife");
  // The holder and the steel blades are one mesh, one draw; saws spin, so each is drawn apart.
  std::vector<Piece> steel = {{Shapes::RoundedBox({0.05f, 0.008f, 0.03f}, 0.003f, 2), {0, 0.004f, 0}, kHolder}};
  for (const Blade& blade : blades) {
    if (blade.isKiller) continue;
    // Turned as its collider is: thin along the cut's normal.
    const Vec3 turn = ToEuler(LookRotation(kForward, Vec3(blade.Normal(), 0)));
    steel.push_back(
        {Shapes::Box({2 * blade.halfLength, kBladeThickness, kBladeDepth}), {blade.center, 0}, kSteel, turn});
  }
  const MaterialPtr shine = look::Toy(kWhite);
  shine->SetFloat("_Metallic", 0.6f);
  shine->SetFloat("_Glossiness", 0.9f);
  const auto model = AddMesh(node, "steel", Shapes::Combine(steel), shine);
  for (const Blade& blade : blades) {
    const Vec2 normal = blade.Normal();
    const Handle<Node> edge = node->AddChild("blade", {blade.center, 0});
    edge->SetLocalRotation(LookRotation(kForward, Vec3(normal, 0)));
    edge->tag = "Knife";
    Handle<Node> look = model->node;
    if (blade.isKiller) {
      // A saw spins in the plane across the road.
      const auto saw =
          AddMesh(edge, "saw", Shapes::Cylinder(blade.halfLength, kBladeThickness * 1.5f, 0, 24), look::Toy(kSaw));
      saw->node->SetLocalEulerAngles({0, 0, 90});
      saw->node->Add<JS_RandomRotation>()->customAxis = {0, 900, 0};
      look = saw->node;
    }
    edge->Add<BoxCollider>([&](BoxCollider& reach) {
      reach.isTrigger = true;
      reach.size = {2 * blade.halfLength, kBladeThickness, kBladeDepth};
    });
    edge->Add<SlimeKnife>([&](SlimeKnife& knife) {
      knife.isKiller = blade.isKiller;
      knife.model = look;
    });
  }
  return node;
}

Handle<Node> PickupTemplate(Handle<Node> world, Pickup::Kind kind, std::string_view picture, Color glow,
                            float lift = 0);
void AddPickupLook(const Handle<Node>& node, std::string_view picture, Color glow, float lift = 0);

Handle<Node> RingTemplate(Handle<Node> world, JS_Ring_Type type, const Handle<Node>& halo,
                          const Handle<Node>& gate = {}) {
  const Handle<Node> node = Templates::Create(world, "ring");
  node->Add<JS_Ring>([&](JS_Ring& ring) {
    ring.ringType = type;
    ring.ringCenter = node->AddChild("center");
    ring.takeObjects = node->AddChild("pickups", {0, 0.03f, 0});
    if (halo) Instantiate(halo, node);
    // A coin ring shows its coin and pays through the ring as the jelly passes.
    if (type == JS_Ring_Type::Coin) AddPickupLook(ring.takeObjects, "icons/coin", look::kSunlight);
    if (type == JS_Ring_Type::Ball) {
      // A glowing ring on the road under the knife, in its lane's colour.
      ring.mr = AddMesh(node, "glow", Shapes::Torus(0.032f, 0.0025f, 24, 6), look::Toy(kNeonTube), {0, 0.0025f, 0});
      for (int kind = 0; kind < kKnifeTypes; ++kind) {
        ring.knifeProtoforms.push_back(KnifeTemplate(world, static_cast<JS_Knife_Type>(kind)));
      }
      ring.knifeProtoforms[static_cast<size_t>(kCrystalHolder)] =
          PickupTemplate(world, Pickup::Kind::Crystal, "icons/crystal", look::kBlue, 0.03f);
      ring.knifeProtoforms[static_cast<size_t>(JS_Knife_Type::Gate)] = gate;
    }
  });
  return node;
}

// `lift` raises it for a place on the road rather than over a ring.
Handle<Node> PickupTemplate(Handle<Node> world, Pickup::Kind kind, std::string_view picture, Color glow, float lift) {
  const Handle<Node> node = Templates::Create(world, "pickup");
  node->Add<Pickup>()->kind = kind;
  node->Add<SphereCollider>([](SphereCollider& reach) {
    reach.isTrigger = true;
    reach.radius = 0.03f;
  });
  AddPickupLook(node, picture, glow, lift);
  return node;
}

void AddPickupLook(const Handle<Node>& node, std::string_view picture, Color glow, float lift) {
  const Handle<Node> floating = node->AddChild("lift", kUp * lift)->AddChild("floating");
  AddEndlessTween<TweenPosition>(floating, kUp * 0.002f, kUp * 0.012f, 0.6f);
  const auto show = [&](std::string_view path, float size, int order) {
    const auto sprite = AddSprite(floating, "picture", LoadSprite(path), order);
    sprite->size = Vec2(size);
    sprite->billboard = true;
    return sprite;
  };
  show("look/glow", 0.09f, 1)->color = glow;
  if (!picture.empty()) show(picture, 0.05f, 2);
}

Handle<Node> GateTemplate(Handle<Node> world, GatesController& controller) {
  const Handle<Node> node = Templates::Create(world, "gate");
  const Handle<Node> wall = node->AddChild("wall", {0, 0, -0.05f});
  wall->SetLocalScale(kGateScale);
  const MaterialPtr candy = look::Toy(look::kPink);
  candy->cull = Cull::Off;
  const auto renderer = AddMesh(wall, "wall", controller.finishGates.front(), candy);
  // The jelly's first touch takes the wall's collider away, and it passes through.
  renderer->node->tag = "Gates";
  renderer->node->Add<MeshCollider>([&](MeshCollider& reach) {
    reach.isTrigger = true;
    reach.SetMesh(renderer->mesh);
  });
  node->Add<Gates>()->wall = renderer;
  return node;
}

Handle<Node> RampTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "ramp");
  const auto ramp = AddMesh(node, "ramp", Shapes::Extrusion({{0, 0}, {0.2f, 0}, {0.2f, 0.035f}}, 0.3f),
                            look::Toy(look::kAmber), {0, 0, -0.1f});
  ramp->node->SetLocalEulerAngles({0, -90, 0});
  return node;
}

// A chequered line across the road, `z` along the part.
void AddLine(Handle<Node> node, std::string name, Color color, float z) {
  std::vector<Piece> squares;
  constexpr int kSquares = 12;
  for (int i = 0; i < kSquares; ++i) {
    for (int row = 0; row < 2; ++row) {
      const float x = (static_cast<float>(i) + 0.5f) / kSquares * kRoadWidth - kRoadWidth / 2;
      squares.push_back({Shapes::Box({kRoadWidth / kSquares, 0.002f, 0.03f}),
                         {x, 0.001f, z + 0.03f * row},
                         (i + row) % 2 == 0 ? color : kWhite});
    }
  }
  AddMesh(node, std::move(name), Shapes::Combine(squares), look::Toy(kWhite));
}

Handle<Node> LineTemplate(Handle<Node> world, std::string name, Color color) {
  const Handle<Node> node = Templates::Create(world, std::move(name));
  AddLine(node, "line", color, 0.085f);
  return node;
}

// Where a road ends: the amber line, and before it the finish's black and white one, which only the level's last
// road shows.
Handle<Node> EndTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "end");
  AddLine(node, "finish", look::kInk, 0.02f);
  AddLine(node, "line", look::kAmber, 0.085f);
  return node;
}

// Across the end of a road that another follows: a row of jelly drops to jump from.
Handle<Node> SlimeLineTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "slime line");
  std::vector<Piece> drops;
  constexpr int kDrops = 9;
  for (int i = 0; i < kDrops; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) / kDrops * kRoadWidth - kRoadWidth / 2;
    const float size = i % 2 == 0 ? 0.03f : 0.022f;
    drops.push_back({Shapes::Sphere(0.5f, 10),
                     {x, 0.001f, 0.16f},
                     i % 2 == 0 ? look::kGreen : kWhite,
                     Vec3(0),
                     Vec3(size, size * 0.35f, size)});
  }
  const MaterialPtr jelly = look::Toy(kWhite);
  jelly->SetFloat("_Glossiness", 0.9f);
  AddMesh(node, "drops", Shapes::Combine(drops), jelly);
  return node;
}

}  // namespace

// The road's styles, its edge and the colours that the jelly rides in.
Handle<JS_ColorSettings> AddColorSettings(Handle<Node> road, JS_RoadGenerator& generator) {
  const auto settings = road->Add<JS_ColorSettings>();
  const auto glowing = [](Color color, Color glow) {
    const MaterialPtr material = look::Toy(color);
    material->SetColor(runners::SR_MaterialEmission::kProperty, glow);
    return material;
  };
  // Red, green, yellow, the fourth and the key's.
  for (const Color color :
       {Color::Hex(0xff5c8a), Color::Hex(0x3fd47a), Color::Hex(0xffc533), Color::Hex(0x5aa8ff), kKeyGold}) {
    generator.colorsMaterials_settings.push_back(glowing((color * 0.6f).WithAlpha(1), color * 0.55f));
  }
  // The edge is a dark neon tube that glows in the colour the jelly rides in.
  generator.mats = {look::Toy(kRoad), look::Toy(kRoad), glowing(kNeonTube, kRail * 0.6f)};
  for (const Color color : {kRoad, Color::Hex(0xe4fbf1), Color::Hex(0xfff0dc), Color::Hex(0xe6eeff)}) {
    settings->roadMaterials.push_back(look::Toy(color));
  }
  settings->pinkThing = glowing(kNeonTube, kRail * 0.6f);
  settings->jumperArrow = glowing(look::kAmber, look::kAmber * 0.4f);
  settings->ringColors = {kRail * 0.35f, look::kBlue * 0.35f, look::kSunlight * 0.35f};
  settings->colorSettings = {{.road = {kRoad, kRoadStripe}}};
  const auto pulse = road->Add<runners::SR_MaterialEmission>();
  pulse->materials = {generator.mats[2], settings->jumperArrow};
  pulse->minValue = 0.6f;
  pulse->SetColorsFromMaterials();
  return settings;
}

void AddRoad(Handle<Node> world, JS_Controller& game) {
  const Handle<Node> road = world->AddChild("road");
  const auto generator = road->Add<JS_RoadGenerator>();
  road->Add<JS_CameraMoveController>();
  game.roadGenerator = generator;
  const MaterialPtr arrow = AddColorSettings(road, *generator)->jumperArrow;
  generator->partsParent = road->AddChild("parts");
  generator->edgeMesh = EdgeMesh();
  generator->surfaceMesh = SurfaceMesh();
  generator->partProtoform = PartTemplate(world, "part", *generator, arrow, JS_Part_Type::Basic);
  generator->partJumperProtoform = PartTemplate(world, "jumper", *generator, arrow, JS_Part_Type::JumpToNext);
  generator->startProtoform = LineTemplate(world, "start", look::kInk);
  generator->endProtoform = EndTemplate(world);
  generator->slimeLineProtoform = SlimeLineTemplate(world);

  const auto halo = [&](Color color) {
    const Handle<Node> node = Templates::Create(world, "halo");
    const auto ring =
        AddMesh(node, "halo", Shapes::Torus(0.035f, 0.004f, 24, 6), Material::Unlit(color), {0, 0.003f, 0});
    (void)ring;
    return node;
  };
  const auto gates = road->Add<GatesController>();
  game.gates = gates;
  for (const auto& outline : GateOutlines()) {
    gates->finishGates.push_back(WallWithHole(outline, {3.6f, 1.4f}, 0.12f));
    gates->slicerGates.push_back(Shapes::Extrusion(outline, 6));
  }
  // The gate stands on its ring as a knife would.
  generator->ringBallProtoform = RingTemplate(world, JS_Ring_Type::Ball, {}, GateTemplate(world, *gates));
  generator->ringSelectorProtoform = RingTemplate(world, JS_Ring_Type::Selector, halo(look::kBlue.WithAlpha(0.8f)));
  generator->ringCoinProtoform = RingTemplate(world, JS_Ring_Type::Coin, {});
  generator->takeShieldProtoform = PickupTemplate(world, Pickup::Kind::Shield, "icons/bubbles", look::kBlue);
  generator->takeSlimeProtoform = PickupTemplate(world, Pickup::Kind::Slime, {}, look::kPink);  // its jelly: AddJelly
  generator->takeKeyProtoform = PickupTemplate(world, Pickup::Kind::Key, "icons/key", look::kSunlight);
  generator->jellyJumper = RampTemplate(world);

  // The background cubes' pool, which waits far under the road: this road, nearly straight, places none of them. Their
  // glow takes the colour that the jelly rides in.
  const auto colors = road->Get<JS_ColorSettings>();
  colors->cubesMaterial = look::Toy(kWhite);
  for (int i = 0; i < 3; ++i) {
    colors->cubesColors.push_back(generator->GetMaterialColor(i)->GetColor(runners::SR_MaterialEmission::kProperty));
  }
  colors->cubesMaterial->SetColor(runners::SR_MaterialEmission::kProperty, colors->cubesColors.front());
  const Handle<Node> cube = Templates::Create(world, "cube");
  AddMesh(cube, "cube", Shapes::RoundedBox(Vec3(0.3f), 0.06f), colors->cubesMaterial);
  cube->SetActive(false);  // the pool's cubes wait hidden, and cost nothing while they do
  runners::AddBatchedNode(world, "cubes", {0, -100, 0})->Add<JS_CubesGenerator>()->cubeProtoform = cube;
}

}  // namespace jelly_slice
