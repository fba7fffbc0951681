/*
 * Builds the whole course in code: colours, causeway, towers, a station template and the disk.
 * AddCourse makes the colours first, because the causeway and the towers wear the environment
 * materials that the colours controller tints later. The station is made once as a template and
 * handed to the level controller, together with the wall table. The disk comes last and is
 * returned to the caller. Measures such as the wall radii and the disk's size are shared between
 * the meshes, the floor's grooves and the colliders, so change them in one place.
 */
#include "minigames/arcade/paint_pop/course_scene.hpp"

#include "engine/mesh/outline.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "look/look.hpp"
#include "minigames/arcade/paint_pop/colors_controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/level_controller.hpp"
#include "minigames/arcade/paint_pop/measures.hpp"
#include "minigames/arcade/paint_pop/pools.hpp"
#include "minigames/arcade/paint_pop/slime_scene.hpp"

namespace paint_pop {
namespace {

// Sets both the number of basic materials and the number of colours a skin must list; the colours
// controller pairs them by index.
constexpr int kPaintColors = 4;
// Hit sounds are loaded by number, 0 to 11, so raising the count needs further clips under the
// same naming.
constexpr int kSplashes = 6, kHitSounds = 12;
constexpr float kRoadWidth = 1.9f, kRoadStart = -7, kRoadEnd = 44, kRoadTile = 0.95f;
// Walls are what a shot must miss, so they stand out: hot pink with white bands, a dark spike and a dark footprint.
constexpr Color kWallColor = Color::Hex(0xff3d6e), kWallTrim = Color::Hex(0xffffff), kWallDark = Color::Hex(0x32225e);
constexpr Color kGroove = Color::Hex(0xe4dbf7), kBed = Color::Hex(0x7a66c8);

// ---- Colours

MaterialPtr RainbowMaterial(const Data& row) {
  const float saturation = row["saturation"].FloatIn(0, 1);
  // The hue makes a full circle over the height, so the top meets the bottom without a seam when
  // the texture repeats. The row's bands value says how often it does.
  const TexturePtr bands =
      Texture::From(Image::Painted(1, 64, [&](Vec2 uv) { return Color::FromHsv(uv.y, saturation, 1); }));
  bands->wrap = TextureWrap::Repeat;
  const MaterialPtr material = look::Toy(kWhite);
  material->SetTexture(bands);
  material->SetTextureScale({1, row["bands"].Float()});
  return material;
}

Handle<PaintPop_ColorsController> AddColors(Handle<Node> root, Handle<Camera> camera, const economy::ShopTab& skins) {
  const Data table = Data::Load("paint_pop/colors");
  // The colours controller takes the level modulo the first two sizes and picks at random from the
  // third, so an empty list must stop here rather than fail during play.
  for (const char* list : {"environment", "textures", "rainbows"}) table[list].Require(table[list].Size() > 0, "empty");
  return root->AddChild("colors")->Add<PaintPop_ColorsController>([&](PaintPop_ColorsController& colors) {
    colors.basic_BlackWhite = {look::Toy(kWhite), look::Toy(Color::Hex(0xcbc0f0))};
    for (int i = 0; i < kPaintColors; ++i) colors.basic_Colored.push_back(look::Toy(kWhite));
    // Presets keep the order of the shop's items, since they are looked up by the index of the
    // slime's skin.
    for (const economy::ShopItem& skin : skins.items) {
      skin.row["paint"].Require(skin.row["paint"].Size() == kPaintColors, "expected four colours");
      colors.colorPresets.push_back({skin.row["paint"].Colors()});
    }
    colors.rainbowMaterials = table["rainbows"].Map(RainbowMaterial);
    colors.colorsEnvironment = table["environment"].Colors();
    colors.environmentTextures = table["textures"].Map([](const Data& path) { return LoadTexture(path.String()); });
    // The order matters: the first goes on the paving and receives the level's texture, the second
    // goes on the towers. Both take the level's colour.
    colors.environmentMaterials = {Material::Unlit(kWhite), Material::Create("paint_pop_tower")};
    colors.environmentMaterials[1]->queue += 1;  // the towers are mostly hidden, so they are cheapest drawn last
    colors.backgroundGradient = camera;
  });
}

// ---- The causeway

void AddCauseway(Handle<Node> root, const MaterialPtr& paving) {
  constexpr float kLength = kRoadEnd - kRoadStart;
  // The kerb's centre lies at (1.9 + 0.14) / 2 = 1.02, so its inner edge, at 0.95, meets the edge
  // of the paving.
  constexpr float kKerbWidth = 0.14f, kKerbX = (kRoadWidth + kKerbWidth) / 2;
  const Handle<Node> road = root->AddChild("causeway", {0, -0.03f, (kRoadStart + kRoadEnd) / 2});
  AddMesh(road, "paving", Shapes::Ground({kRoadWidth, kLength}, 1, 12), paving);
  // Gives two tiles across, 1.9 / 0.95, and about 53.7 along the 51 units of road, so the tiles
  // stay square.
  paving->SetTextureScale(Vec2(kRoadWidth, kLength) / kRoadTile);
  const MeshPtr kerb = Shapes::Ground({kKerbWidth, kLength}, 1, 12);
  AddMesh(road, "kerbs", Shapes::Combine({{kerb, kRight * kKerbX}, {kerb, -kRight * kKerbX}}),
          Material::Unlit(look::kPaper));
}

// Towers of blocks rise from the deep on both sides. They have their own numbers, so they stand alike in every run.
MeshPtr TowersMesh() {
  constexpr float kHeight = 9;
  const MeshPtr tower = Shapes::Box({1, kHeight, 1});
  RandomSource random(7);
  std::vector<Shapes::Piece> towers;
  for (float z = kRoadStart + 4; z < kRoadEnd; z += 2.8f) {
    for (const float side : {-1.f, 1.f}) {
      // Tops lie between 1 and 2.6 below the road's level. Turned by 45 degrees, the widest tower
      // reaches 1.3 * 0.71, about 0.92, towards the road; from 2.3 that leaves 1.38, clear of the
      // kerb's outer edge at 1.09. The braces also fix the order of the draws, on which the layout
      // depends.
      const Vec3 top{side * random.Range(2.3f, 4.4f), random.Range(-2.6f, -1.f), z + random.Range(-0.5f, 0.5f)};
      const float width = random.Range(0.8f, 1.3f);
      // The box is centred on its own middle, so it is set half its height below the wanted top.
      // Width scales x and z but leaves the height as it is.
      towers.push_back({tower, top - kUp * kHeight / 2.f, kWhite, {0, 45, 0}, {width, 1, width}});
    }
  }
  const MeshPtr mesh = Shapes::Combine(towers);
  // The shader wants each corner's place on its tower.
  std::vector<Vec3>& places = mesh->EditNormals();
  // The combined mesh holds the towers one after another with the same number of vertices, so the
  // remainder finds the corner in the single box. The shift puts the top at 0 and the foot at -9.
  // These places overwrite the normals, so the mesh can't be lit by them.
  for (size_t i = 0; i < places.size(); ++i)
    places[i] = tower->Positions()[i % tower->VertexCount()] - kUp * kHeight / 2.f;
  return mesh;
}

// ---- A station

// Flat, since the slime slides over it. Grooves show where the walls run.
void AddPlatform(Handle<Node> station) {
  constexpr float r = kPlatformRadius;
  const MaterialPtr floor = Material::Create("paint_pop_floor");
  floor->SetColor(look::kPaper);
  floor->SetColor("_Bed", kBed);
  floor->SetColor("_Groove", kGroove);
  // The grooves take the same radii and thickness as the walls built in AddWall, which keeps them
  // under the walls when those measures change.
  floor->SetVector("_Radii", {kDiskRadius + 0.1f, kWallRadii[0], kWallRadii[1], kWallThickness / 2});
  AddMesh(station, "floor", Shapes::Lathe({{r, 0}, {0, 0}}, 12), floor, -kUp * 0.005f);  // the rim hides its corners

  const MeshPtr star = Shapes::Polygon(Outline::Rounded(Outline::Star(5, 0.4f, 0.21f), 0.07f));
  // The pieces carry their own colours, so one white unlit material serves the rim, its skirt and
  // the star. The star is turned by 90 degrees to lie flat, and is raised a little so that it
  // doesn't flicker against the floor.
  const MeshPtr trim =
      Shapes::Combine({{Shapes::Lathe({{r, 0}, {r - 0.08f, 0}}, 48), {}, look::kPaper},
                       {Shapes::Lathe({{r + 0.06f, -0.4f}, {r + 0.08f, -0.08f}, {r, 0}}, 48), {}, kGroove},
                       {star, {0, 0.01f, 0.2f}, look::kSunlight, {90, 0, 0}}});
  AddMesh(station, "rim and star", trim, Material::Unlit(kWhite));
}

PaintPop_LevelController_WallSettings AddWall(Handle<Node> station, float radius, int partCount) {
  // Half the angle of a part: 12 parts give 15 degrees, so a part spans 30 and the full set closes
  // the ring. The collider's width below needs at least three parts, because the tangent has no
  // finite value at 90 degrees.
  const float half = 180.f / partCount;
  const auto sector = [&](float margin, float height) {
    // The margin is a length, so along the arc it is turned into an angle: 0.08 at a radius of 2
    // is 0.04 radians, about 2.3 degrees. That way bands and footprint stick out by the same
    // amount on all sides.
    const float reach = kWallThickness / 2 + margin, angle = half + margin / radius * kRadToDeg;
    return Shapes::RingSector(radius - reach, radius + reach, height, -angle, angle, 0.05f);
  };
  const MeshPtr mesh = Shapes::Combine({{sector(0, kWallHeight), kUp * kWallHeight / 2.f, kWallColor},
                                        {sector(0.02f, 0.08f), kUp * (kWallHeight - 0.05f), kWallTrim},
                                        {sector(0.02f, 0.06f), kUp * (kWallHeight * 0.45f), kWallTrim},
                                        {sector(0.08f, 0.02f), kUp * 0.01f, kWallDark},
                                        {Shapes::Cone(0.11f, 0.24f, 10), {0, kWallHeight + 0.14f, radius}, kWallDark}});
  const MaterialPtr material = look::Toy(kWhite);

  PaintPop_LevelController_WallSettings wall;
  wall.wallParent = station->AddChild("wall");
  wall.wallRotation = wall.wallParent->Add<PaintPop_WallRotation>();
  wall.wallRotation->rotateObject = wall.wallParent;
  wall.justMesh = wall.wallParent->AddChild("body");
  wall.rb = wall.justMesh->Add<Rigidbody>();
  // Kinematic, so that forces don't push the wall while wallRotation turns its parent.
  wall.rb->isKinematic = true;
  wall.rb->mass = 0.3f;
  for (int i = 0; i < partCount; ++i) {
    const Handle<Node> part = AddMesh(wall.justMesh, "part", mesh, material)->node;
    part->SetLocalEulerAngles({0, 2 * half * i, 0});
    // Parts start switched off, so a fresh station has an open ring until some of them are
    // activated. IsWallComing skips the inactive ones.
    part->SetActive(false);
    part->layer = kWallLayer;
    part->Add<BoxCollider>([&](BoxCollider& box) {
      box.center = {0, kWallHeight / 2, radius};
      // The box is flat where the part is curved. Its width is that of a tangent at the middle
      // radius, so neighbouring boxes meet there without a gap: at a radius of 2 with 12 parts it
      // is 4 * tan(15), about 1.07.
      box.size = {2 * radius * std::tan(half * kDegToRad), kWallHeight, kWallThickness};
    });
    wall.wallParts.push_back(part);
  }
  return wall;
}

void AddStations(Handle<Node> root) {
  root->AddChild("stations")->Add<PaintPop_LevelController>([&](PaintPop_LevelController& level) {
    // Read before the walls are built, because the number of parts in a wall comes from this
    // table.
    level.table = WallTable::Read(Data::Load("paint_pop/walls"));
    level.DISTANCE_BETWEEN_DISKS = kStationSpacing;
    level.TIME_MOVE_TO_DISK = 1.55f;  // the slime arrives as the next disk is complete
    const Handle<Node> station = Templates::Create(root, "station");
    AddPlatform(station);
    level.emptyDiskProtoform = station->Add<PaintPop_EmptyDisk>();
    for (const float radius : kWallRadii) {
      level.emptyDiskProtoform->walls.push_back(AddWall(station, radius, level.table.wallParts));
    }
  });
}

// ---- The disk

Handle<PaintPop_Part> AddPart(Handle<Node> parent, const MeshPtr& mesh, float heading) {
  const Handle<Node> node = AddMesh(parent, "part", mesh)->node;
  node->SetEulerAngles({0, heading, 0});
  // The tweens are created empty here. EditorSet fills in the two hops, telling them apart by
  // their group, and the disk sets the scale tween before playing it.
  AddTween<TweenScale>(node, {}, {}, 0, Ease::OutBack)->group = PaintPop_Part::kAppear;
  AddTween<TweenPosition>(node, {}, {}, 0, Ease::OutQuart)->group = PaintPop_Part::kHitOut;
  AddTween<TweenPosition>(node, {}, {}, 0, Ease::InOutSine)->group = PaintPop_Part::kHitBack;
  // Has to follow the rotation and the tweens, since EditorSet works out the hop from the node's
  // pose and collects the tweens it finds there.
  return node->Add<PaintPop_Part>([](PaintPop_Part& part) { part.EditorSet(); });
}

Handle<PaintPop_Disk> AddDisk(Handle<Node> root) {
  constexpr float kPitch = 360.f / kDiskParts;
  return root->AddChild("disk")->Add<PaintPop_Disk>([&](PaintPop_Disk& disk) {
    const Handle<Node> wheel = disk.node->AddChild("wheel", kUp * kDiskHeight / 2.f);
    disk.tweenRot = AddTween<TweenRotation>(wheel, {}, {}, 0, Ease::OutCubic);
    const Handle<Node> parts = wheel->AddChild("parts");
    parts->SetLocalEulerAngles({-90, 0, 0});  // its forward is up, which is where a part that is hit hops
    const MeshPtr mesh = Shapes::RingSector(kDiskHole, kDiskRadius, kDiskHeight, -kPitch / 2, kPitch / 2, 0.13f);
    // Headings run backwards because the disk turns forwards. With 20 parts they are 180, 162, 144
    // and so on, and a turn of 18 degrees brings the next part to 180, the front.
    for (int i = 0; i < kDiskParts; ++i) disk.parts.push_back(AddPart(parts, mesh, 180 - kPitch * i));
    // The last part has the longest delay, so the end of its tween means that the disk is complete
    // and play may begin.
    disk.parts.back()->tweenScaleStart->onFinished.Add(&disk, &PaintPop_Disk::EndLastTweenScaleStart);
    for (int i = 0; i < kHitSounds; ++i)
      disk.soundsHit.push_back(LoadAudioClip(fmt::format("Sounds/paint_pop_hit_{}", i)));

    const auto splashes = disk.node->Add<PaintPop_ParticleList>();
    for (int i = 0; i < kSplashes; ++i) splashes->particles.push_back(AddDrops(disk.node, kAim + Vec3(0, 0.1f, -0.1f)));
    // The plain size and speed are kept from one emitter as the base for scaling, so growth is
    // always worked out from them and doesn't build up from hit to hit.
    const ParticleSystem& drops = *splashes->particles[0];
    disk.dropSize = {drops.startSize.min, drops.startSize.max};
    disk.dropSpeed = {drops.startSpeed.min, drops.startSpeed.max};
    disk.splashGrowth = 0.8f;
  });
}

}  // namespace

Handle<PaintPop_Disk> AddCourse(Handle<Node> root, Handle<Camera> camera, const economy::ShopTab& skins) {
  const auto colors = AddColors(root, camera, skins);
  AddCauseway(root, colors->environmentMaterials[0]);
  AddMesh(root, "towers", TowersMesh(), colors->environmentMaterials[1]);
  AddStations(root);
  return AddDisk(root);
}

}  // namespace paint_pop
