/*
 * Builds the fixed scene of the shop and wires it into the controllers: camera, room, queue, and
 * the tools for the glue, paint and items stages. AddWorld runs the steps in order, and each
 * helper adds nodes under world.root and stores handles or settings in the controller it serves.
 * The stage camera and the splash template come first, because later steps use them. Many lists
 * filled here are matched by index, so their order is part of the wiring.
 */
#include "toys/popit_slimeshop/slime_shop/slime_shop_parts.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/animator.hpp"
#include "look/look.hpp"
#include "toys/popit_slimeshop/slime_shop/customer_look.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_forms.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"

namespace SlimeMaker_Zr::shop_scene {
namespace {

// The view direction is target minus eye, so the two points must differ.
Handle<Node> Pose(Handle<Node> parent, std::string name, Vec3 eye, Vec3 target) {
  const Handle<Node> pose = parent->AddChild(std::move(name), eye);
  pose->SetRotation(LookRotation(target - eye));
  return pose;
}

void AddRoom(World& world) {
  // The floor box is 1 high with its centre 0.5 below kFloorY, so its top lies at kFloorY, the
  // height at which the queue's places stand.
  const Handle<Node> room = world.root->AddChild("room");
  // Flat and matte, they show one colour each under the sun: drawn in it, they spare the software driver the
  // lighting over most of the screen.
  AddMesh(room, "floor", Shapes::Box({90, 1, 70}), Material::Unlit(Color::Hex(0xffe8ef)), {0, kFloorY - 0.5f, 9});
  AddMesh(room, "wall", Shapes::Box({90, 50, 1}), Material::Unlit(Color::Hex(0xcac1eb)), {0, 15, 42});
  // The front of the wall is at z 41.5 and the front of this stripe at 41.2, so the stripe stands
  // out by 0.3 and does not share a plane with the wall.
  AddMesh(room, "stripe", Shapes::Box({90, 3, 1.2f}), Material::Unlit(Color::Hex(0xb4a6eb)), {0, kFloorY + 2, 41.8f});
  // The counter, with the workbench on it.
  const Handle<Node> counter = room->AddChild("counter");
  // Its top stays just under the bench's, which would otherwise fight it for the same pixels.
  AddMesh(counter, "front", Shapes::RoundedBox({40, 9.8f, 4}, 0.8f), look::Toy(Color::Hex(0xff9ac8)),
          {0, -5.05f, 7.5f});
  // Centred at -0.6 with a height of 1.2, the bench has its top at y 0. The slime parent at 0.02
  // and the outline at 0.03 rely on that.
  const auto bench = AddMesh(counter, "bench", Shapes::RoundedBox({34, 1.2f, 19}, 0.5f),
                             look::Toy(Color::Hex(0xffc9e0)), {0, -0.6f, 0});
  bench->node->layer = kBenchLayer;
  // The collider repeats the size of the mesh by hand; change both together.
  bench->node->Add<BoxCollider>()->size = {34, 1.2f, 19};
  AddMesh(counter, "legs", Shapes::RoundedBox({32, 9, 15}, 0.6f), look::Toy(Color::Hex(0xffb8d9)), {0, -5.7f, -1});
}

Handle<Node> AddSplashTemplate(World& world) {
  const Handle<Node> splash = Templates::Create(world.root, "splash");
  const auto effect = look::Splash(splash).Scale(look::kWorldScale * 0.6f);
  // Set on the template, so that a copy plays its splash when it is enabled.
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
  // The profile is drawn upwards and turned over, which brings its tip from 2.05 to -2.05, just
  // above the nozzle node that AddTube places at -2.1.
  AddMesh(bottle, "cap", Shapes::Lathe({{0, 0}, {0.9f, 0.4f}, {0.5f, 1.6f}, {0.25f, 2.0f}, {0, 2.05f}}, 18), tint)
      ->node->SetLocalEulerAngles({180, 0, 0});
  return bottle;
}

// The handles a stage needs from its tube: root to switch the whole tube, moveObj to carry it
// about, slope to tilt it, and nozzle as the point and direction the liquid leaves from.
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
  // This quarter turn about z brings the tilt node's y axis onto the x axis, so turning slope
  // about y tips the bottle. The opposite turn on "upright" cancels it for the bottle itself;
  // change one and the other must follow.
  hinge->SetLocalEulerAngles({0, 0, 90});
  tube.slope = hinge->AddChild("tilt");
  const Handle<Node> upright = tube.slope->AddChild("upright");
  upright->SetLocalEulerAngles({0, 0, -90});
  AddBottle(upright, body, tint);
  // The parent "follow" is scaled by 0.5, so the nozzle really sits 1.05 below it while the bottle
  // is upright.
  tube.nozzle = upright->AddChild("nozzle", {0, -2.1f, 0});
  // Forward points down here, so kUp cannot serve as the up hint: it would be parallel to the view
  // direction. kForward settles the roll instead.
  tube.nozzle->SetLocalRotation(LookRotation(-kUp, kForward));
  tube.root->SetActive(false);
  return tube;
}

// An open tube of radius 1 and height 1 around the y axis, without end caps. Vertices 0 to 9 form
// the lower ring and 10 to 19 the upper one, with normals pointing straight outwards.
MeshPtr StreamPiece() {
  const auto mesh = std::make_shared<Mesh>();
  constexpr int kSides = 10;
  for (int ring = 0; ring < 2; ++ring)
    for (int side = 0; side < kSides; ++side) {
      const Vec2 around = Rotated({1, 0}, 360.f * side / kSides);
      mesh->AddVertex({around.x, ring ? 0.5f : -0.5f, around.y}, {around.x, 0, around.y});
    }
  for (int side = 0; side < kSides; ++side) {
    // The remainder closes the ring: side 9 joins side 0, giving the quad 9, 0, 10, 19.
    const int next = (side + 1) % kSides;
    mesh->AddQuad(side, next, next + kSides, side + kSides);
  }
  return mesh;
}

// Places are listed from the counter backwards, since SM_CustomersController::PreInit links each
// place to the one before it and treats index 0 as the counter. It also puts the first customer at
// index 2, so at least three places are needed.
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
  // The names come from the same CustomerLooks list that the template provider searches, so path
  // plus name leads to a customer that can be built.
  for (const SM_CustomerLook& look : CustomerLooks()) customers->customerProtoformsNames.push_back(look.name);
}

void AddGlueStage(World& world, Controllers& c) {
  const MaterialPtr glueStream = look::Toy(Color::Hex(0xf4f9ff));
  const Tube tube = AddTube(world, "glue tube", Color::Hex(0xe9f6ff), look::Toy(Color::Hex(0x7fd0ff)));
  const auto filling = c.filling;
  filling->tube = tube.root;
  filling->slopeRotationPoint = tube.slope;
  // The dotted outline of the paint stage uses the same x and z; move one without the other and
  // they no longer line up.
  filling->slimeParent = c.mc->node->AddChild("slime parent", {0, 0.02f, 0.5f});
  filling->slimeProtoformsPath = kSlimesPath;
  // Names follow the order of Forms(), as do the outlines in AddPaintStage, so one slime index
  // stands for the same form in both.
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
  // The cap mesh and tubeMaterial share this one material, so recolouring it through the
  // controller shows on the tube. The palette must hold at least one colour, for this line and for
  // materials[0] below.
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
    // One material for each palette colour, in the same order as allColors, so a colour index also
    // finds its stream material.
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
    // The index is captured by value because the drawing function is kept past the end of this
    // loop.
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
  // Both lists gain one entry for each name, in the order of data.items, so a single index picks
  // an item and its picture.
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
    // Matches the starting height of the "follow" node above.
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
      // Speed 0 holds the clip at its start, where both scales are 1, until something else
      // advances it. Further along, height and width change in opposite directions: 0.94 against
      // 1.05 at 0.7, then 1.04 against 0.98 at the end.
      tilt.speed = 0;
    });
    jar.jarMaterial = look::Toy(data.jar[0].WithAlpha(0.55f));
    jar.jarMaterial->SetBlend(Blend::Alpha);
    jar.jarMaterial->queue = Material::kTransparentQueue;
    jar.jarColors = data.jar;
    // The colours carry the same alpha as the glass, so applying one of them to jarMaterial keeps
    // the jar see-through.
    for (Color& color : jar.jarColors) color = color.WithAlpha(0.55f);
    AddMesh(upright, "glass", Shapes::Lathe({{0, -2.2f}, {1.8f, -2.0f}, {2.0f, 0.8f}, {1.6f, 1.6f}, {1.6f, 2.1f}}, 24),
            jar.jarMaterial);
    AddMesh(upright, "rim", Shapes::Torus(1.6f, 0.25f), look::Toy(Color::Hex(0xffd24d)), {0, 2.1f, 0});
    for (const Vec3& at :
         {Vec3(-0.7f, -1.1f, 0.3f), Vec3(0.7f, -1.2f, -0.2f), Vec3(0, -0.3f, 0.6f), Vec3(0.2f, 0.5f, -0.5f)})
      jar.itemPoints.push_back(upright->AddChild("sample", at));
    jar.itemScale = 0.8f;
    // The mouth sits at 2.2, just above the glass rim at 2.1, and looks out along the jar's own up
    // axis. Rays and spawned items share this node, so both start from the same spot and turn with
    // the jar.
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
  // Index i ties things together: the sprite lands at position i of upgradeObjects, and the anims
  // entry carries i with its three effect points. Reordering kRoomObjects changes which object an
  // index stands for.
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

}  // namespace

Handle<AudioSource> AddSource(Handle<Node> parent, std::string_view clip, bool loop, float volume) {
  return parent->Add<AudioSource>([&](AudioSource& source) {
    source.clip = LoadAudioClip(clip);
    source.loop = loop;
    source.volume = volume;
  });
}

// The handles in c that the helpers use, such as mc, customers, filling, paint, items and room,
// must be set before this call. The splash template has to exist before the glue and paint stages,
// which store its handle.
void AddWorld(World& world, Controllers& c, const ShopData& data) {
  world.stage = look::Stage(world.root, {0, 11, -21}, {0, 4, 13}, look::kCandySky, 46);
  // The room's wall fills the view from every pose: a sky behind it would be drawn for nothing.
  world.stage.camera->clear = Camera::Clear::Color;
  // The same colour as the wall, so a pixel the wall leaves open does not stand out.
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
  // Same eye and target as the stage set up above, so the camera already stands at the order pose
  // when the shop opens.
  mover->pos_getOrder = Pose(world.root, "pose/order", {0, 11, -21}, {0, 4, 13});
  mover->pos_stage1 = Pose(world.root, "pose/glue", {0, 21, -10.5f}, {0, 0, 1.8f});
  mover->pos_stage3 = Pose(world.root, "pose/items", {0, 22, -12.5f}, {0, 0, 2});
  mover->pos_giveOrder = Pose(world.root, "pose/give", {0, 7, -20}, {0, 3.5f, 12});

  const Handle<Node> stream = world.root->AddChild("stream");
  c.mc->meshFlow = stream->Add<SM_MeshFlow>([&](SM_MeshFlow& flow) {
    flow.cylinderMesh = StreamPiece();
    flow.protoformsParent = stream;
    flow.size = 0.32f;
    // Called last, once the mesh, parent and size have been set.
    flow.Editor_SetVertices();
  });
}

}  // namespace SlimeMaker_Zr::shop_scene
