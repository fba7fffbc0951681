#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"

#include "economy/shop/shop_scene.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/slider.hpp"
#include "hub/hub_scene.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"
#include "toys/popit_slimeshop/slime_shop/customer_look.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_forms.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_game_over.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_items.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_paint.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {
namespace {

constexpr int kBenchLayer = 8;
constexpr int kSlimeLayer = 9;
constexpr uint32_t kAimMask = MaskOfLayer(kBenchLayer) | MaskOfLayer(kSlimeLayer);
constexpr float kFloorY = -3.5f;
constexpr int kPictureSide = 192;
constexpr int kOutlineSide = 512;
constexpr const char* kCustomersPath = "SlimeShop/Customers/";
constexpr const char* kSlimesPath = "SlimeShop/Slimes/";
constexpr const char* kShopTable = "shops/slime_shop";

struct ShopData {
  int formsOpen, colorsOpen, itemsOpen;
  std::vector<Color> palette, jar;
  std::vector<std::string> items;
  std::vector<float> stars;
  std::vector<int> upgrades;
};

ShopData LoadShopData() {
  const Data data = Data::Load("slime_shop/shop");
  ShopData shop{.formsOpen = data["forms"]["firstCountUnlocked"].IntIn(1, static_cast<int>(Forms().size())),
                .colorsOpen = data["colors"]["firstCountUnlocked"].Int(),
                .itemsOpen = data["items"]["firstCountUnlocked"].Int(),
                .palette = data["colors"]["palette"].Colors(),
                .jar = data["jar"].Colors(),
                .items = data["items"]["kinds"].Strings(),
                .stars = data["stars"].Floats(),
                .upgrades = data["upgrades"].Ints()};
  // The first order takes a colour for every part, and they must differ.
  data["colors"]["firstCountUnlocked"].Require(
      shop.colorsOpen >= kPartsPerForm && shop.colorsOpen <= static_cast<int>(shop.palette.size()),
      "expected at least one open colour for every part of a form");
  data["items"]["firstCountUnlocked"].Require(
      shop.itemsOpen >= 1 && shop.itemsOpen <= static_cast<int>(shop.items.size()),
      "expected an open item within the list");
  data["stars"].Require(shop.stars.size() == 3, "expected three thresholds");
  data["jar"].Require(!shop.jar.empty(), "expected a colour");
  return shop;
}

Handle<AudioSource> AddSource(Handle<Node> parent, std::string_view clip, bool loop = false, float volume = 1) {
  return parent->Add<AudioSource>([&](AudioSource& source) {
    source.clip = LoadAudioClip(clip);
    source.loop = loop;
    source.volume = volume;
  });
}

template <class Mover>
Handle<Mover> AddMover(Handle<Node> node, float duration = 1) {
  const auto mover = node->Add<Mover>();
  mover->tweenPos = AddTween<TweenPosition>(node, {}, {}, duration, Ease::InOutSine);
  mover->tweenPos->ignoreTimeScale = false;
  mover->tweenRot = AddTween<TweenRotation>(node, {}, {}, duration, Ease::InOutSine);
  mover->tweenRot->ignoreTimeScale = false;
  mover->tweenPos->onFinished.Add(mover, &Mover::TweenEnd);
  return mover;
}

Handle<Node> Pose(Handle<Node> parent, std::string name, Vec3 eye, Vec3 target) {
  const Handle<Node> pose = parent->AddChild(std::move(name), eye);
  pose->SetRotation(LookRotation(target - eye));
  return pose;
}

// ---- Templates

SpritePtr PictureOf(std::string key, std::function<Image()> make) {
  static std::map<std::string, SpritePtr> pictures;
  SpritePtr& picture = pictures[key];
  if (!picture) picture = Sprite::Lazy(Vec2(kPictureSide), std::move(make));
  return picture;
}

void BuildSlime(Handle<Node> node, int formIndex, const MaterialPtr& glue) {
  const SM_FormShape& form = Forms().at(formIndex);
  const auto mover = AddMover<SM_SimpleMover>(node);
  const Handle<Node> body = node->AddChild("slime");
  body->SetLocalRotation(Euler(-90, 0, 0));
  const auto slime = body->Add<SM_Slime>();
  slime->mover = mover;
  slime->itemsParent = node->AddChild("items");
  for (int i = 0; i < kPartsPerForm; ++i) {
    const Handle<Node> partNode = body->AddChild(fmt::format("part{}", i));
    partNode->layer = kSlimeLayer;
    const auto part = partNode->Add<SM_FillingForm_Mesh>([&](SM_FillingForm_Mesh& mesh) {
      mesh.sharedMesh = PartMesh(form.parts[i]);
      mesh.glueMaterial = glue;
      mesh.inkDownPerTouch = 0.08f;
      mesh.inkMaxPunch = 0.35f;
      mesh.inkTouchSqrtDist = 1.2f;
      mesh.stretchForce = 0.6f;
    });
    part->renderer = partNode->Add<MeshRenderer>();
    part->meshCol = partNode->Add<MeshCollider>();
    slime->meshes.push_back(part);
    slime->partSprites.push_back(PictureOf(fmt::format("{}/{}", form.name, i), [formIndex, i] {
      return PartPicture(Forms().at(formIndex), i, 2 * kPictureSide);
    }));
  }
  // The mould: pink rims on a tray, which slides away once the glue has set.
  const Handle<Node> mould = node->AddChild("mould");
  const Handle<Node> rims = AddMesh(mould, "rims", MouldMesh(form), look::Toy(Color::Hex(0xff8fc2)))->node;
  rims->SetLocalRotation(Euler(-90, 0, 0));
  AddMesh(mould, "tray", Shapes::RoundedBox({14.5f, 0.5f, 13.5f}, 0.25f), look::Toy(Color::Hex(0xffc2dd)),
          {0, -0.27f, 0});
  slime->form = mould;
  slime->formTween = AddTween<TweenPosition>(mould, {}, {0, -0.3f, -26}, 0.8f, Ease::InBack);
  slime->formTween->ignoreTimeScale = false;
  AddTween<TweenScale>(node, Vec3(1), Vec3(0.34f), 0.8f, Ease::InOutSine)->delay = 0.3f;
}

void BuildItem(Handle<Node> node, const std::string& name) {
  const auto sprite = AddSprite(node, "look", LoadSprite("slime_shop/" + name));
  sprite->size = Vec2(1.5f);
  sprite->billboard = true;
  AddMover<SM_SimpleMover>(node, 0.5f);
}

void ProvideTemplates(const ShopData& data) {
  hub::ProvideSlimeMaterials();
  const MaterialPtr glue = LoadMaterial(hub::kCanvasSlime)->Clone();
  glue->SetColor(kWhite);
  Templates::Provide(kSlimesPath, [glue](std::string_view rest, Handle<Node> node) {
    for (size_t i = 0; i < Forms().size(); ++i) {
      if (Forms()[i].name != rest) continue;
      BuildSlime(node, static_cast<int>(i), glue);
      return true;
    }
    return false;
  });
  Templates::Provide(kCustomersPath, [](std::string_view rest, Handle<Node> node) {
    for (const SM_CustomerLook& look : CustomerLooks()) {
      if (look.name != rest) continue;
      BuildCustomer(node, look);
      return true;
    }
    return false;
  });
  (void)data;
}

// ---- The world

struct World {
  look::StageView stage;
  Handle<Node> root, slimeParent, splash;
};

void AddRoom(World& world) {
  const Handle<Node> room = world.root->AddChild("room");
  // Flat and matte, they show one colour each under the sun: drawn in it, they spare the software driver the
  // lighting over most of the screen.
  AddMesh(room, "floor", Shapes::Box({90, 1, 70}), Material::Unlit(Color::Hex(0xffe8ef)), {0, kFloorY - 0.5f, 9});
  AddMesh(room, "wall", Shapes::Box({90, 50, 1}), Material::Unlit(Color::Hex(0xcac1eb)), {0, 15, 42});
  AddMesh(room, "stripe", Shapes::Box({90, 3, 1.2f}), Material::Unlit(Color::Hex(0xb4a6eb)), {0, kFloorY + 2, 41.8f});
  // The counter, with the workbench on it.
  const Handle<Node> counter = room->AddChild("counter");
  // Its top stays just under the bench's, which would otherwise fight it for the same pixels.
  AddMesh(counter, "front", Shapes::RoundedBox({40, 9.8f, 4}, 0.8f), look::Toy(Color::Hex(0xff9ac8)),
          {0, -5.05f, 7.5f});
  const auto bench = AddMesh(counter, "bench", Shapes::RoundedBox({34, 1.2f, 19}, 0.5f),
                             look::Toy(Color::Hex(0xffc9e0)), {0, -0.6f, 0});
  bench->node->layer = kBenchLayer;
  bench->node->Add<BoxCollider>()->size = {34, 1.2f, 19};
  AddMesh(counter, "legs", Shapes::RoundedBox({32, 9, 15}, 0.6f), look::Toy(Color::Hex(0xffb8d9)), {0, -5.7f, -1});
}

Handle<Node> AddSplashTemplate(World& world) {
  const Handle<Node> splash = Templates::Create(world.root, "splash");
  const auto effect = look::Splash(splash).Scale(look::kWorldScale * 0.6f);
  effect.particles->playOnEnable = true;
  splash->Add<SM_SplashProtoform>()->particles = {effect.particles};
  return splash;
}

// A squeeze bottle; the nozzle points down its -y.
Handle<Node> AddBottle(Handle<Node> parent, Color body, const MaterialPtr& tint) {
  const Handle<Node> bottle = parent->AddChild("bottle");
  AddMesh(bottle, "body",
          Shapes::Lathe({{0, 0}, {1.5f, 0.2f}, {1.7f, 1.5f}, {1.7f, 4.6f}, {1.3f, 5.3f}, {0, 5.5f}}, 24),
          look::Toy(body), {0, 0.6f, 0});
  AddMesh(bottle, "cap", Shapes::Lathe({{0, 0}, {0.9f, 0.4f}, {0.5f, 1.6f}, {0.25f, 2.0f}, {0, 2.05f}}, 18), tint)
      ->node->SetLocalEulerAngles({180, 0, 0});
  return bottle;
}

struct Tube {
  Handle<Node> root, moveObj, slope, nozzle;
};

Tube AddTube(World& world, std::string name, Color body, const MaterialPtr& tint) {
  Tube tube;
  tube.root = world.root->AddChild(std::move(name));
  tube.moveObj = tube.root->AddChild("follow", {0, 6, -1});
  tube.moveObj->SetLocalScale(0.5f);
  // The hinge lies along x: the bottle leans towards the player at rest, and points down at the full tilt.
  const Handle<Node> hinge = tube.moveObj->AddChild("hinge");
  hinge->SetLocalEulerAngles({0, 0, 90});
  tube.slope = hinge->AddChild("tilt");
  const Handle<Node> upright = tube.slope->AddChild("upright");
  upright->SetLocalEulerAngles({0, 0, -90});
  AddBottle(upright, body, tint);
  tube.nozzle = upright->AddChild("nozzle", {0, -2.1f, 0});
  tube.nozzle->SetLocalRotation(LookRotation(-kUp, kForward));
  tube.root->SetActive(false);
  return tube;
}

MeshPtr StreamPiece() {
  const auto mesh = std::make_shared<Mesh>();
  constexpr int kSides = 10;
  for (int ring = 0; ring < 2; ++ring)
    for (int side = 0; side < kSides; ++side) {
      const Vec2 around = Rotated({1, 0}, 360.f * side / kSides);
      mesh->AddVertex({around.x, ring ? 0.5f : -0.5f, around.y}, {around.x, 0, around.y});
    }
  for (int side = 0; side < kSides; ++side) {
    const int next = (side + 1) % kSides;
    mesh->AddQuad(side, next, next + kSides, side + kSides);
  }
  return mesh;
}

struct Controllers {
  Handle<SM_MainController> mc;
  Handle<SM_FillingFormController> filling;
  Handle<SM_PaintController> paint;
  Handle<SM_AddItemsController> items;
  Handle<SM_CustomersController> customers;
  Handle<SM_OrderController> orders;
  Handle<SM_GameOver> gameOver;
  Handle<SM_LockController> locks;
  Handle<SM_RoomUpgrader> room;
};

void AddQueue(World& world, Controllers& c) {
  const auto customers = c.customers;
  customers->customersParent = world.root->AddChild("customers");
  const auto place = [&](Vec3 at, float turn) {
    const Handle<Node> node = world.root->AddChild("place", at);
    node->SetLocalEulerAngles({0, turn, 0});
    customers->places.push_back(node->Add<SM_CustomerPlace>());
  };
  place({0, kFloorY, 13.5f}, 0);
  place({-11, kFloorY, 20}, 30);
  place({-21, kFloorY, 27}, 60);
  place({-30, kFloorY, 33}, 70);
  customers->moveOutTransform = world.root->AddChild("exit", {34, kFloorY, 22});
  customers->moveOutTransform->SetLocalEulerAngles({0, -90, 0});
  // The customer at the counter stands just behind the bench, where the camera over the bench would show it cut off
  // by the wallets: it steps back while its slime is made.
  customers->waitingSpot = world.root->AddChild("waiting spot", {0, kFloorY, 31});
  customers->customerProtoformsPath = kCustomersPath;
  for (const SM_CustomerLook& look : CustomerLooks()) customers->customerProtoformsNames.push_back(look.name);
}

void AddGlueStage(World& world, Controllers& c) {
  const MaterialPtr glueStream = look::Toy(Color::Hex(0xf4f9ff));
  const Tube tube = AddTube(world, "glue tube", Color::Hex(0xe9f6ff), look::Toy(Color::Hex(0x7fd0ff)));
  const auto filling = c.filling;
  filling->tube = tube.root;
  filling->slopeRotationPoint = tube.slope;
  filling->slimeParent = c.mc->node->AddChild("slime parent", {0, 0.02f, 0.5f});
  filling->slimeProtoformsPath = kSlimesPath;
  for (const SM_FormShape& form : Forms()) filling->slimeProtoformsNames.push_back(form.name);
  filling->circlesController = filling->node->Add<SM_FillingForm_CirclesController>();
  filling->circlesController->mc = c.mc;
  filling->forwardFiller = tube.nozzle->Add<SM_ForwardFiller>([&](SM_ForwardFiller& filler) {
    filler.mc = c.mc;
    filler.layerRaycast = kAimMask;
    filler.splashProtoform = world.splash;
    filler.splashesParent = world.root;
  });
  filling->wateringController = tube.root->Add<SM_FillingForm_WateringController>([&](auto& glue) {
    glue.mc = c.mc;
    glue.spawnPoint = tube.nozzle;
    glue.basicMaterial = glueStream;
    glue.moveObj = tube.moveObj;
    glue.layerMaskRaycast = kAimMask;
    glue.meshFlowDestroyHeight = 0.4f;
  });
  filling->wateringController->sound = AddSource(tube.root, "Sounds/pour", true, 0.7f);
}

void AddPaintStage(World& world, Controllers& c, const ShopData& data) {
  const MaterialPtr cap = look::Toy(data.palette[0]);
  const Tube tube = AddTube(world, "paint tube", kWhite, cap);
  const auto paint = c.paint;
  paint->tube = tube.root;
  paint->tubeMaterial = cap;
  paint->slopeRotationPoint = tube.slope;
  paint->allColors = data.palette;
  paint->forwardPainter = tube.nozzle->Add<SM_ForwardPainter>([&](SM_ForwardPainter& painter) {
    painter.mc = c.mc;
    painter.layerRaycast = kAimMask;
    painter.splashProtoform = world.splash;
    painter.splashesParent = world.root;
    painter.brush.radius = 30;
  });
  paint->wateringController = tube.root->Add<SM_Paint_WateringController>([&](auto& tubeOf) {
    tubeOf.mc = c.mc;
    tubeOf.spawnPoint = tube.nozzle;
    tubeOf.moveObj = tube.moveObj;
    tubeOf.layerMaskRaycast = kAimMask;
    tubeOf.meshFlowDestroyHeight = 0.4f;
    for (const Color& color : data.palette) tubeOf.materials.push_back(look::Toy(color));
    tubeOf.basicMaterial = tubeOf.materials[0];
  });
  paint->wateringController->sound = AddSource(tube.root, "Sounds/brush", true, 0.8f);
  // The dotted outline of the form lies on the bench under the slime.
  paint->dottedLineMat = Material::Unlit(look::kInk.WithAlpha(0), {});
  paint->dottedLineMat->SetBlend(Blend::Alpha);
  paint->dottedLineMat->queue = Material::kTransparentQueue;
  // Each outline is drawn the first time an order asks for its form, and kept for later visits to the shop.
  static const std::vector<TexturePtr> outlines = [] {
    std::vector<TexturePtr> made;
    for (size_t i = 0; i < Forms().size(); ++i)
      made.push_back(Texture::Lazy(kOutlineSide, kOutlineSide, [i] { return FormOutline(Forms()[i], kOutlineSide); }));
    return made;
  }();
  paint->dottedSprites = outlines;
  paint->dottedLine =
      AddMesh(world.root, "outline", Shapes::Ground(Vec2(kFormSide)), paint->dottedLineMat, {0, 0.03f, 0.5f})->node;
}

void AddItemsStage(World& world, Controllers& c, const ShopData& data) {
  const auto items = c.items;
  for (const std::string& name : data.items) {
    const Handle<Node> item = Templates::Create(world.root, name);
    BuildItem(item, name);
    items->itemProtoforms.push_back(item);
    items->itemsSpritesForGameUI.push_back(LoadSprite("slime_shop/" + name));
  }
  const Handle<Node> jarParent = world.root->AddChild("jar");
  items->jarController = jarParent->Add<SM_JarController>([&](SM_JarController& jar) {
    jar.mc = c.mc;
    jar.jarParent = jarParent;
    jar.moveObj = jarParent->AddChild("follow", {0, 5.5f, -1});
    jar.heightAboveDesk = 5.5f;
    // The tilt turns about y after a quarter turn about z; the hinge makes that a tilt about x, towards the slime.
    const Handle<Node> hinge = jar.moveObj->AddChild("hinge");
    hinge->SetLocalEulerAngles({0, 0, -90});
    jar.slopeRotationPoint = hinge->AddChild("tilt");
    const Handle<Node> held = jar.slopeRotationPoint->AddChild("held");
    held->SetLocalEulerAngles({150, 0, 0});
    const Handle<Node> upright = held->AddChild("upright");
    jar.slopeRotationPoint->Add<Animator>([](Animator& tilt) {
      using enum AnimationClip::Property;
      tilt.Add({.name = "Tilt",
                .length = 1,
                .tracks = {{"upright", ScaleY, Curve{{0, 1}, {0.7f, 0.94f}, {1, 1.04f}}},
                           {"upright", ScaleX, Curve{{0, 1}, {0.7f, 1.05f}, {1, 0.98f}}}}});
      tilt.playOnEnable = "Tilt";
      tilt.speed = 0;
    });
    jar.jarMaterial = look::Toy(data.jar[0].WithAlpha(0.55f));
    jar.jarMaterial->SetBlend(Blend::Alpha);
    jar.jarMaterial->queue = Material::kTransparentQueue;
    jar.jarColors = data.jar;
    for (Color& color : jar.jarColors) color = color.WithAlpha(0.55f);
    AddMesh(upright, "glass", Shapes::Lathe({{0, -2.2f}, {1.8f, -2.0f}, {2.0f, 0.8f}, {1.6f, 1.6f}, {1.6f, 2.1f}}, 24),
            jar.jarMaterial);
    AddMesh(upright, "rim", Shapes::Torus(1.6f, 0.25f), look::Toy(Color::Hex(0xffd24d)), {0, 2.1f, 0});
    for (const Vec3& at :
         {Vec3(-0.7f, -1.1f, 0.3f), Vec3(0.7f, -1.2f, -0.2f), Vec3(0, -0.3f, 0.6f), Vec3(0.2f, 0.5f, -0.5f)})
      jar.itemPoints.push_back(upright->AddChild("sample", at));
    jar.itemScale = 0.8f;
    jar.raycastStart = upright->AddChild("mouth", {0, 2.2f, 0});
    jar.raycastStart->SetLocalRotation(LookRotation(kUp, kForward));
    jar.spawnPoint = jar.raycastStart;
    jar.layerRaycast = kAimMask;
    jar.speedMoveItems = 12;
  });
}

// What the shop sells for the room, where it stands: on the floor behind the queue, or on the wall.
struct RoomObject {
  const char* picture;
  Vec3 position;
  float size;
};
constexpr RoomObject kRoomObjects[] = {
    {"slime_shop/plant", {-9, 2.5f, 26}, 5},  {"slime_shop/teddy", {9.5f, 2.2f, 25}, 4.5f},
    {"slime_shop/balloon", {-10, 12, 40}, 5}, {"slime_shop/clock", {0, 14.5f, 41}, 4},
    {"slime_shop/lamp", {10, 13, 41}, 4},     {"slime_shop/frame", {-12, 5, 41}, 5},
    {"slime_shop/cactus", {13, 3, 34}, 4.5f}, {"slime_shop/present", {-14, 2, 32}, 4},
};

void AddRoomObjects(World& world, Controllers& c) {
  const Handle<Node> objects = world.root->AddChild("room objects");
  const Handle<Node> sparkle = Templates::Create(world.root, "upgrade effect");
  const auto effect = look::Sparkles(sparkle).Scale(look::kWorldScale * 3);
  effect.particles->playOnEnable = true;
  c.room->animProtoform = sparkle;
  for (int i = 0; i < static_cast<int>(std::size(kRoomObjects)); ++i) {
    const RoomObject& object = kRoomObjects[i];
    const auto sprite = AddSprite(objects, object.picture, LoadSprite(object.picture), 0, object.position);
    sprite->size = Vec2(object.size);
    sprite->billboard = true;
    c.room->upgradeObjects.push_back(sprite->node);
    // A step or an object plays its sparkle there, and over the counter.
    c.room->anims.push_back({i,
                             {objects->AddChild("effect", object.position), objects->AddChild("effect", {-9, 3, 6}),
                              objects->AddChild("effect", {9, 3, 6})}});
  }
}

void AddWorld(World& world, Controllers& c, const ShopData& data) {
  world.stage = look::Stage(world.root, {0, 11, -21}, {0, 4, 13}, look::kCandySky, 46);
  // The room's wall fills the view from every pose: a sky behind it would be drawn for nothing.
  world.stage.camera->clear = Camera::Clear::Color;
  world.stage.camera->backgroundColor = Color::Hex(0xcac1eb);
  world.splash = AddSplashTemplate(world);
  AddRoom(world);
  AddRoomObjects(world, c);
  AddQueue(world, c);
  AddGlueStage(world, c);
  AddPaintStage(world, c, data);
  AddItemsStage(world, c, data);

  const auto mover = c.mc->camMover = AddMover<SM_CameraMover>(world.stage.camera->node);
  mover->mc = c.mc;
  mover->pos_getOrder = Pose(world.root, "pose/order", {0, 11, -21}, {0, 4, 13});
  mover->pos_stage1 = Pose(world.root, "pose/glue", {0, 21, -10.5f}, {0, 0, 1.8f});
  mover->pos_stage3 = Pose(world.root, "pose/items", {0, 22, -12.5f}, {0, 0, 2});
  mover->pos_giveOrder = Pose(world.root, "pose/give", {0, 7, -20}, {0, 3.5f, 12});

  const Handle<Node> stream = world.root->AddChild("stream");
  c.mc->meshFlow = stream->Add<SM_MeshFlow>([&](SM_MeshFlow& flow) {
    flow.cylinderMesh = StreamPiece();
    flow.protoformsParent = stream;
    flow.size = 0.32f;
    flow.Editor_SetVertices();
  });
}

// ---- The screen

// The first time a stage opens: what to do, beside the order card, with a hand over the slime.
Handle<Node> StageLesson(Handle<Node> stage, std::string name, const Text& text, Vec2 stroke) {
  const Handle<Node> lesson = look::Group(stage, "lesson");
  const auto card = look::Card(lesson, {380, 210}).At(-130, 300).Named(std::move(name));
  card->Get<Widget>()->ignoresPointer = true;
  look::Label(card, text).Size(340, 180);
  look::Hand(lesson, stroke).At(-100, 0);
  lesson->SetActive(false);
  return lesson;
}

look::ButtonView StageButtons(Handle<Node> widget, Controllers& c, Handle<Node>& restart, Handle<Node>& done) {
  restart = look::Button(widget, "slime/restart", look::Pink, look::Icon("retry"))
                .OnClick(c.mc, &SM_MainController::BtnReset)
                .At(-296, 340);
  const auto doneButton =
      look::Button(widget, "slime/done", look::Green, look::Icon("check"), Phrase("slime_shop/done"))
          .Size(230, 96)
          .At(-120, 340);
  done = doneButton;
  return doneButton;
}

Handle<Node> Hint(Handle<Node> parent, const Text& text, float y) {
  return look::Badge(parent, look::White, text, look::Icon("hand")).Size(560, 80).At(0, y);
}

// The card's picture of the ordered slime: its three parts in their colours, one over the other.
void AddOrderPicture(Handle<Node> parent, Controllers& c, float side, Handle<SM_OrderUI> card) {
  const auto panel = look::Masked(parent, "preview", look::Icon(c.orders->masks.at(0)), Vec2(side));
  c.orders->maskPanels.push_back(panel.mask);
  for (int i = 0; i < kPartsPerForm; ++i) {
    const auto part = look::Shape(panel, "solid", Vec2(side)).sprite;
    part->keepAspect = true;
    card->orderSpritesUI.push_back(part);
  }
}

void AddItemsRow(Handle<Node> parent, Controllers& c, const ShopData& data, Handle<SM_OrderUI> card, float size,
                 bool withCounts) {
  card->itemSpacing = size * 1.35f;
  for (size_t i = 0; i < data.items.size(); ++i) {
    const auto icon = look::Picture(parent, look::Icon(c.items->itemsSpritesForGameUI[i]), size);
    card->orderItemsUI.push_back(icon);
    card->orderItemCounts.push_back(
        withCounts ? look::Label(icon, "3-8", look::Style::Caption).At(0, -size * 0.62f).Font(20).label
                   : Handle<Label>());
  }
  (void)c;
}

Handle<SM_OrderUI> OrderCard(Handle<Node> parent, std::string name, Controllers& c, const ShopData& data, Vec2 size,
                             bool withCounts) {
  const auto cardView = look::Card(parent, size).Named(std::move(name));
  const auto card = cardView->Add<SM_OrderUI>();
  card->mc = c.mc;
  const float side = size.x * 0.78f;
  const auto picture = look::Group(cardView, "picture").At(0, size.y / 2 - side / 2 - 14);
  AddOrderPicture(picture, c, side, card);
  AddItemsRow(look::Group(cardView, "items").At(0, -size.y / 2 + (withCounts ? 52 : 34)), c, data, card,
              withCounts ? 46 : 34, withCounts);
  return card;
}

void AddColorButtons(Handle<Node> widget, Controllers& c) {
  const auto grid = look::Group(widget, "colors").At(0, -520);
  const int count = static_cast<int>(c.paint->allColors.size());
  for (int i = 0; i < count; ++i) {
    const int column = i % 6, row = i / 6;
    const auto button = look::Button(grid, fmt::format("color/{}", i), look::White, look::Icon("drop"))
                            .Round()
                            .Size(96)
                            .At(-275 + column * 110, 55 - row * 110);
    const auto colorButton = button->Add<SM_BtnSetColor>();
    colorButton->mc = c.mc;
    colorButton->spriteColorUI = look::Shape(button, "circle", Vec2(70)).sprite;
    colorButton->selectedIcon = look::Shape(button, "ring", Vec2(112), look::kInk).Hidden();
    colorButton->lockIcon =
        look::Picture(button, look::Icon("lock"), 52).Named(fmt::format("lock/color/{}", i)).Hidden();
    button.OnClick(colorButton, &SM_BtnSetColor::Click);
    c.paint->colorButtons.push_back(colorButton);
  }
}

void AddItemButtons(Handle<Node> widget, Controllers& c) {
  const auto grid = look::Group(widget, "item buttons").At(0, -520);
  const int count = c.items->countItemKinds();
  for (int i = 0; i < count; ++i) {
    const int column = i % 5, row = i / 5;
    const auto button = look::Button(grid, fmt::format("item/{}", i), look::White, look::Icon("star"))
                            .Size(112)
                            .At(-264 + column * 132, 60 - row * 124);
    const auto itemButton = button->Add<SM_BtnSetItem>();
    itemButton->mc = c.mc;
    itemButton->spriteItemUI = button.icon;
    itemButton->selectedIcon = look::Shape(button, "outline", Vec2(124), look::kPink).Hidden();
    itemButton->lockIcon = look::Picture(button, look::Icon("lock"), 56).Named(fmt::format("lock/item/{}", i)).Hidden();
    button.OnClick(itemButton, &SM_BtnSetItem::Click);
    c.items->itemButtons.push_back(itemButton);
  }
}

Handle<SM_TBI> AddOffer(Handle<Node> node, SM_TBI_Type type, economy::offers::Index index) {
  const auto offer = node->Add<SM_TBI>();
  offer->type = type;
  offer->Setup(index, 0);
  return offer;
}

void AddGameOverWindow(Handle<Node> screen, Controllers& c) {
  const auto gameOver = c.gameOver;
  const auto dialog =
      look::Dialog(screen, "window/gameover", Phrase("slime_shop/order_done"), look::Pink).Size(600, 660);
  // A result: home stays within reach over it, and settles the reward.
  dialog->Get<look::PopIn>()->comesToFront = false;
  dialog->Get<Panel>()->lift = look::kResultLift;
  gameOver->gameOverWindow = dialog;
  const auto stars = look::Group(dialog, "stars").At(0, 150);
  for (int i = 0; i < 3; ++i) {
    const float x = (i - 1) * 150.f;
    look::Picture(stars, look::Icon("star_empty"), 120).At(x, i == 1 ? 20 : 0);
    const auto star =
        look::Picture(stars, look::Icon("star"), 130).At(x, i == 1 ? 20 : 0).Named(fmt::format("star/{}", i));
    gameOver->stars.push_back(star);
    const auto pop = AddTween<TweenScale>(star, Vec3(0.2f), Vec3(1), 0.45f, Ease::OutBack);
    pop->delay = 0.25f + 0.25f * i;
    gameOver->gameOverTweens.push_back(pop);
  }
  const auto rewards = look::Row(dialog, 40).At(0, 0);
  gameOver->rewardLabel = look::Amount(rewards, "label/reward", look::Icon("coin"), "+0").label;
  gameOver->rewardCrystalsLabel = look::Amount(rewards, "label/reward_crystals", look::Icon("crystal"), "+0").label;
  const auto x2 = look::Button(dialog, "slime/x2", look::Blue, look::Icon("video_white"), Phrase("slime_shop/double"))
                      .Size(300, 96)
                      .At(0, -118);
  gameOver->x2Button = x2;
  x2.OnClick(AddOffer(x2, SM_TBI_Type::X2Money, economy::offers::kSlimeShopDoubleMoney), &SM_TBI::OnClick);
  dialog.Yes(look::Icon("check"), Phrase("slime_shop/take"))
      .Named("slime/get")
      .OnClick(gameOver, &SM_GameOver::BtnGetReward);
  gameOver->particleWinParent = dialog;
  const Handle<Node> confetti = Templates::Create(screen, "confetti");
  const auto burst = look::Confetti(confetti);
  burst.particles->playOnEnable = true;
  gameOver->particleWinProtoform = confetti;
}

void AddEmotions(Handle<Node> screen, Controllers& c) {
  const auto bubble = [&](std::string name, std::string_view picture, std::vector<Handle<Tween>>& tweens) {
    const auto card = look::Card(screen, Vec2(150)).Named(std::move(name)).At(0, 330);
    card->Get<Widget>()->ignoresPointer = true;
    look::Picture(card, look::Icon(LoadSprite(picture)), 110);
    tweens.push_back(AddTween<TweenScale>(card, Vec3(0.1f), Vec3(1), 0.5f, Ease::OutBack));
    tweens.push_back(AddTween<TweenPosition>(card, {0, 260, 0}, {0, 330, 0}, 0.5f, Ease::OutBack));
    return card;
  };
  c.gameOver->emotionWinUI = bubble("emotion/win", "slime_shop/happy", c.gameOver->emotionTweens_Win);
  c.gameOver->emotionLoseUI = bubble("emotion/lose", "slime_shop/sad", c.gameOver->emotionTweens_Lose);
}

void AddUnlockWindows(Handle<Node> screen, Controllers& c) {
  const auto locks = c.locks;
  const auto progress = look::Dialog(screen, "window/progress", Phrase("slime_shop/progress")).Size(560, 420);
  locks->windowProgress = progress;
  look::Picture(progress, look::Icon("gift"), 150).At(0, 50);
  const auto bar = look::ProgressBar(progress, "bar/unlock", look::Violet).At(0, -80);
  locks->progressLabel = bar.label;
  locks->progressLabel->node->name = "label/unlock";
  locks->progressTween = AddTween<TweenFill>(bar.fill->node, 0, 0, 1.2f, Ease::OutCubic);
  locks->progressTween->onFinished.Add(locks, &SM_LockController::OnTweenFillEnd);

  const auto unlock = look::Dialog(screen, "window/unlock", Phrase("slime_shop/new_thing"))
                          .OnClose(locks, &SM_LockController::BtnCloseUnlockWindow);
  locks->windowUnlock = unlock;
  look::Sunburst(unlock, 380).At(0, 70);
  locks->unlockedItemUI = look::Shape(unlock, "solid", Vec2(200)).At(0, 70).sprite;
  locks->unlockedItemUI->keepAspect = true;
  unlock.Message(Phrase("slime_shop/unlock_for_video")).At(0, -110);
  unlock.Yes(look::Icon("video_white"), Phrase("common/watch"), look::Blue)
      .Named("unlock/video")
      .OnClick(AddOffer(unlock, SM_TBI_Type::UnlockItem, economy::offers::kSlimeShopUnlockItem), &SM_TBI::OnClick);
}

void AddRoomUpgrade(Handle<Node> startContainer, Handle<Node> screen, Controllers& c) {
  const auto room = c.room;
  const auto button = look::Button(startContainer, "slime/upgrade", look::Amber, look::Icon("coin"), "300")
                          .Size(230, 100)
                          .At(205, -420);
  room->btnUpgrade = button;
  room->costLabelUI = button.label;
  room->costLabelUI->node->name = "label/upgrade_cost";
  look::Label(button, Phrase("slime_shop/upgrade"), look::Style::Light).Font(26).At(0, 96);
  room->levelLabelUI = look::Badge(button, look::Violet, "0/8").Size(96, 44).At(84, 44).label;
  room->levelLabelUI->node->name = "label/upgrade_level";
  room->tabs.push_back(look::AlertMark(button).At(-100, 44));
  button.OnClick(room, &SM_RoomUpgrader::BtnUpgrade);

  const auto free = look::Dialog(screen, "window/upgrade", Phrase("slime_shop/free_upgrade"), look::Amber)
                        .Size(560, 560)
                        .OnClose(room, &SM_RoomUpgrader::BtnCloseRoomUpgrade);
  room->roomUpgradeForAdsWindow = free;
  free.Hero(look::Icon("sparkles"));
  free.Message(Phrase("slime_shop/free_upgrade_text"));
  free.Yes(look::Icon("video_white"), Phrase("common/watch"), look::Blue)
      .Named("upgrade/video")
      .OnClick(AddOffer(free, SM_TBI_Type::UpgradeRoom, economy::offers::kSlimeShopUpgradeRoom), &SM_TBI::OnClick);
}

void AddShopUi(Handle<Node> root, Controllers& c, const ShopData& data, World& world) {
  const auto mc = c.mc;
  for (size_t i = 0; i < Forms().size(); ++i) {
    c.orders->masks.push_back(
        PictureOf(fmt::format("{}/mask", Forms()[i].name), [i] { return FormMask(Forms().at(i), 2 * kPictureSide); }));
  }
  const auto screen = look::Screen(root, "slime shop", look::Layer::Game);
  look::HomeButton(screen).OnClick(&SM_GameOver::SettleOwedReward).OnClick(&shell::HubLink::ReturnToHub);

  // The level: slimes made so far, and the way to the next.
  const auto level = look::Group(screen, "level").At(0, 470);
  const auto bar = look::ProgressBar(level, "bar/level", look::Pink).Size(360, 40);
  mc->progressBar = bar.fill;
  mc->progressTween = AddTween<TweenFill>(bar.fill->node, 0, 0, 0.6f, Ease::OutCubic);
  // A little slime rides the bar's end towards the next level.
  mc->progressSlider = bar->Add<Slider>([&](Slider& slider) {
    slider.interactable = false;
    slider.thumb = look::Group(bar, "thumb");
    slider.thumbInset = 12;
    look::Picture(slider.thumb, look::Icon(LoadSprite("icons/slime")), 62).At(0, 6);
  });
  mc->labelCurLevel = look::Badge(level, look::Pink, "1").Size(84, 64).At(-220, 0).label;
  mc->labelCurLevel->node->name = "label/level";
  mc->labelNextLevel = look::Badge(level, look::Violet, "2").Size(84, 64).At(220, 0).label;
  mc->labelNextLevel->node->name = "label/next_level";

  // Waiting for an order.
  const auto waiting = look::Group(screen, "waiting");
  mc->startContainer = waiting;
  const auto order = look::Group(waiting, "order");
  c.orders->startOrderPreview = order;
  OrderCard(order, "order/card", c, data, {260, 340}, true)->node->SetLocalPosition({215, 215, 0});
  // The card is what the customer says.
  look::Shape(order, "circle", Vec2(38)).At(76, 48);
  look::Shape(order, "circle", Vec2(22)).At(56, 24);
  mc->btnStart = look::Button(waiting, "slime/start", look::Green, look::Icon("play"), Phrase("slime_shop/make"))
                     .Size(340, 120)
                     .At(0, -560)
                     .Pulse()
                     .OnClick(mc, &SM_MainController::BtnStart);
  const auto shop = economy::AddShop<SFG_SlimeShop>(
      screen, kShopTable, {.addItem = [](Handle<Node> cell) {
        return cell->Add<SM_StoreItem>([](SM_StoreItem& item) { item.levelKey = SM_GameOver::kCountKey; });
      }});
  // An object won elsewhere stands in the room before the shop's page is ever shown.
  for (const economy::ShopTab& tab : economy::ShopTable::Load(kShopTable).tabs)
    for (const economy::ShopItem& item : tab.items)
      if (item.lock.IsLockable()) c.room->shopLocks.emplace_back(item.index, item.lock.itemIndex);
  mc->shopButton = shop->shopButton;
  mc->shopButton->SetParent(waiting, Node::Keep::LocalPose);
  mc->shopButton->SetLocalPosition({-280, -420, 0});
  shop->objectsForSetActive = {waiting};
  AddRoomUpgrade(waiting, screen, c);

  // Making.
  const auto making = look::Group(screen, "making");
  mc->makeContainer = making;
  OrderCard(making, "order/mini", c, data, {190, 250}, true)->node->SetLocalPosition({240, 300, 0});

  const auto glue = look::Group(making, "glue");
  c.filling->widgetUI = glue;
  Hint(glue, Phrase("slime_shop/hold_glue"), -560)->name = "hint/glue";
  c.filling->tutorialUI = look::Group(glue, "tutorial");
  const auto lesson = look::Card(c.filling->tutorialUI, {520, 180}).At(0, -380).Named("tutorial/glue");
  look::Label(lesson, Phrase("slime_shop/glue_lesson")).Size(460, 140);
  look::Hand(c.filling->tutorialUI).At(60, -120);
  c.filling->tutorialUI->SetActive(false);

  const auto paint = look::Group(making, "paint");
  c.paint->widgetUI = paint;
  AddColorButtons(paint, c);
  StageButtons(paint, c, c.paint->btnRestart, c.paint->btnDone).OnClick(c.paint, &SM_PaintController::BtnDone);
  c.paint->lesson.ui = StageLesson(paint, "tutorial/paint", Phrase("slime_shop/paint_lesson"), {200, 0});

  const auto items = look::Group(making, "items");
  c.items->widgetUI = items;
  AddItemButtons(items, c);
  StageButtons(items, c, c.items->btnRestart, c.items->btnDone).OnClick(c.items, &SM_AddItemsController::BtnDone);
  c.items->lesson.ui = StageLesson(items, "tutorial/items", Phrase("slime_shop/items_lesson"), {});

  // The aim.
  const auto aim = look::Group(screen, "aim");
  mc->dottedCircle = aim->Add<SM_DottedCircle>([&](SM_DottedCircle& dot) {
    dot.mc = mc;
    dot.dot = look::Group(aim, "dot");
    dot.dotSpriteUI = look::Shape(dot.dot, "ring", Vec2(34)).sprite;
    dot.dotSpriteUI->ignoresPointer = true;
    dot.cam3D = world.stage.camera;
    dot.color1 = kWhite;
    dot.color2 = look::kPink;
    dot.layerMaskRaycast = kAimMask;
  });

  AddEmotions(screen, c);
  AddGameOverWindow(screen, c);
  AddUnlockWindows(screen, c);
  c.locks->sprites = {{}, {}, {}};
  c.locks->colors = {{}, c.paint->allColors, {}};
  c.locks->sprites[0] = c.orders->masks;
  for (size_t i = 0; i < c.paint->allColors.size(); ++i) c.locks->sprites[1].push_back(LoadSprite("icons/slime"));
  c.locks->sprites[2] = c.items->itemsSpritesForGameUI;
}

}  // namespace

namespace {

// Waits for the hub's wallets, which come up with the hub.
class SM_OwedRewardAtStart : public Component {
 public:
  void Start() override { SM_GameOver::SettleOwedReward(); }
};

}  // namespace

void AddOwedRewardToHub(const hub::Hub& hub) { hub.services->AddChild("slime_shop/owed")->Add<SM_OwedRewardAtStart>(); }

void BuildSlimeShopScene(Handle<Node> root) {
  const ShopData data = LoadShopData();
  ProvideTemplates(data);
  Controllers c;
  const Handle<Node> game = root->AddChild("slime shop");
  c.mc = game->Add<SM_MainController>();
  c.filling = game->Add<SM_FillingFormController>();
  c.paint = game->Add<SM_PaintController>();
  c.items = game->Add<SM_AddItemsController>();
  c.customers = game->Add<SM_CustomersController>();
  c.orders = game->Add<SM_OrderController>();
  c.gameOver = game->Add<SM_GameOver>();
  c.locks = game->Add<SM_LockController>();
  c.room = game->Add<SM_RoomUpgrader>();
  const auto mc = c.mc;
  mc->fillingFormController = c.filling;
  mc->paintController = c.paint;
  mc->addItemsController = c.items;
  mc->customersController = c.customers;
  mc->orderController = c.orders;
  mc->gameOver = c.gameOver;
  mc->lockController = c.locks;
  mc->roomUpgrader = c.room;
  mc->orderChecker = game->Add<SM_OrderChecker>();
  mc->giveOrderController = game->Add<SM_GiveOrderController>();
  for (auto* link : {&c.filling->mc, &c.paint->mc, &c.items->mc, &c.customers->mc, &c.orders->mc, &c.gameOver->mc,
                     &c.locks->mc, &c.room->mc, &mc->orderChecker->mc, &mc->giveOrderController->mc})
    *link = mc;

  c.locks->lockLists = {
      {.listName = "Forms", .firstCountUnlocked = data.formsOpen, .countItems = static_cast<int>(Forms().size())},
      {.listName = "Colors",
       .firstCountUnlocked = data.colorsOpen,
       .countItems = static_cast<int>(data.palette.size())},
      {.listName = "Items", .firstCountUnlocked = data.itemsOpen, .countItems = static_cast<int>(data.items.size())}};
  c.gameOver->qualityToShowStars = data.stars;
  c.room->costsUpgrade = data.upgrades;

  mc->soundsController = game->Add<SM_SoundsController>([&](SM_SoundsController& sounds) {
    sounds.no = AddSource(game, "Sounds/deny");
    sounds.minusMoney = AddSource(game, "Sounds/buy");
    sounds.plusMoney = AddSource(game, "Sounds/coins");
    sounds.gameover_win = AddSource(game, "Sounds/win");
    sounds.gameover_lose = AddSource(game, "Sounds/lose");
    sounds.postItem = AddSource(game, "Sounds/drop", false, 0.6f);
    sounds.finishSlime = AddSource(game, "Sounds/sparkle");
    sounds.progressBarFilling = AddSource(game, "Sounds/reel_spin", true, 0.5f);
    sounds.openGift = AddSource(game, "Sounds/unlock");
    sounds.musics = {AddSource(game, "Sounds/music_play", true, 0.6f),
                     AddSource(game, "Sounds/music_calm", true, 0.6f)};
  });

  World world{.root = root->AddChild("world")};
  AddWorld(world, c, data);
  AddShopUi(root, c, data, world);
}

}  // namespace SlimeMaker_Zr

namespace SlimeMaker_Zr {

void BuildSlimeShopLabScene(Handle<Node> root) {
  BuildSlimeShopScene(root);
  const auto mc = root->GetInChildren<SM_MainController>(Inactive::Include);
  const auto lab = look::Screen(root, "lab", look::Layer::Game, 1);
  // Alone, the scene has no wallet bar over it: the balance shows here, and follows every change.
  const auto money = look::Wallet(lab, look::Icon("coin"), "label/money").At(-60, 560);
  mc->moneyLabels.push_back(money.label);
  const auto tools = look::Column(lab, 12).At(296, 120);
  look::Button(tools, "lab/money", look::Amber, look::Icon("coins")).OnClick(mc, &SM_MainController::Debug_GiveMoney);
  look::Button(tools, "lab/items", look::Violet, look::Icon("skip")).OnClick(mc, &SM_MainController::Debug_GoTo3);
}

}  // namespace SlimeMaker_Zr
