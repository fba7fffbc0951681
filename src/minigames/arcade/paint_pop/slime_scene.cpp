/*
 * Builds the player's slime: a sphere bent into a gumdrop with blend shapes, a face, a shadow, a
 * material and a hat for each skin, and the muzzle, rays and splash that it shoots with. AddPlayer
 * sets up the bullets' template and pool, then the player, whose parts are filled in inside the
 * Add callback. The bullets' flight and the rays are both laid along kAim - kMuzzle, so what is
 * seen follows what is tested. AddDrops gives a waiting splash whose numbers its caller may
 * change, as AddPlayer does.
 */
#include "minigames/arcade/paint_pop/slime_scene.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"
#include "minigames/arcade/paint_pop/measures.hpp"
#include "minigames/arcade/paint_pop/player.hpp"
#include "minigames/arcade/paint_pop/pools.hpp"
#include "minigames/common/slime_face.hpp"

namespace paint_pop {
namespace {

constexpr Vec3 kLean{0, 1, 0.28f};  // away from the camera, which then sees more of its face than of its crown
constexpr float kBulletRadius = 0.13f;
constexpr float kFlightSeconds = 0.1f;
// Less than the time between shots, so that a bullet has the colour of the part that it will paint.
constexpr float kHitTestDelay = 0.075f;
// How far the rays pass from the aim, sideways.
constexpr float kLoseSpread = 0.09f, kNearSpread = 0.42f;

// A ball settled into a gumdrop, with a skirt that ripples in two ways, and a squash.
MeshPtr SlimeMesh() {
  const MeshPtr mesh = Shapes::Sphere(1, 36);
  // The loop pushes one offset per vertex into each of the three shapes, so an offset has the
  // index of its vertex.
  mesh->blendShapes.resize(PaintPop_Player::kBlendShapeCount);
  std::vector<Vec2>& uvs = mesh->EditUvs();
  for (size_t i = 0; i < uvs.size(); ++i) {
    Vec3& position = mesh->EditPositions()[i];
    const Vec3 out{position.x, 0, position.z};
    const float heading = std::atan2(position.x, position.z);
    // 0 from y = 0.25 upwards and 1 from y = -0.7 downwards, so the ripples and the flare fade out
    // before the crown.
    const float skirt = SmoothStep(0, 1, InverseLerp(0.25f, -0.7f, position.y));
    // The two halves meet at 0.2 where y is -0.4. Below that, 0.6 of the ball is pressed into 0.2,
    // which makes the flat foot; the crown gets 1.6, or 0.8 once halved below.
    const float height = position.y > -0.4f ? position.y + 0.6f : 0.2f * InverseLerp(-1, -0.4f, position.y);
    // This overwrites the vertex, so the lines below read the new position, while "out" still
    // holds the ball's. Headings are multiplied by whole numbers, 9, 3 and 2, so that the ripples
    // join up where the angle wraps round.
    position = out * 0.56f * (1 + skirt * (0.3f + 0.04f * std::cos(9 * heading))) + kLean * height * 0.5f;
    uvs[i] =
        Vec2(position.x, 0.7f * (position.y + position.z)) * 0.3f + 0.4f;  // as the camera sees it: no seam, no pole
    mesh->blendShapes[PaintPop_Player::kWobbleA].positions.push_back(out * (0.035f * skirt * std::sin(3 * heading)));
    mesh->blendShapes[PaintPop_Player::kWobbleB].positions.push_back(out * (0.05f * std::cos(2 * heading + height)));
    mesh->blendShapes[PaintPop_Player::kSquash].positions.push_back(out * 0.24f - kUp * position.y * 0.42f);
  }
  mesh->RecalculateNormals(true);
  return mesh;
}

// A piece with "pair" is worn on both sides.
MeshPtr HatMesh(const Data& pieces) {
  // In the order of the names given to OneOf, whose result is the index into this array.
  const MeshPtr shapes[] = {Shapes::Sphere(0.5f, 14), Shapes::Cone(0.5f, 1, 16), Shapes::Cylinder(0.5f, 1, 0.08f, 20),
                            Shapes::Torus(0.5f, 0.08f, 24, 8)};
  std::vector<Shapes::Piece> all;
  for (const Data& row : pieces.Items()) {
    Shapes::Piece piece{shapes[row["shape"].OneOf({"ball", "cone", "drum", "ring"})], row["at"].AsVec3(),
                        row["color"].AsColor(), row["turn"].AsVec3({}), row["size"].AsVec3()};
    all.push_back(piece);
    // Mirrors the piece left to right after the first copy is stored: x = 0.3 with a turn of (10,
    // 20, 30) becomes x = -0.3 with (10, -20, -30).
    piece.position.x *= -1;
    piece.eulerAngles *= Vec3(1, -1, -1);
    if (row["pair"].Bool(false)) all.push_back(piece);
  }
  return Shapes::Combine(all);
}

void AddBody(PaintPop_Player& player, const economy::ShopTab& skins) {
  player.slime = player.node->AddChild("slime");
  player.slime->Add<PP_Slime>();
  player.tweenScaleSlime = AddTween<TweenScale>(player.slime, Vec3(1), Vec3(1), 0.7f, Ease::OutElastic);
  player.slimeSMR = AddMesh(player.slime, "body", SlimeMesh());
  player.face = minigames::AddSlimeFace(player.slime, {0, 0.76f, -0.58f}, 0.76f);
  const auto shadow = AddSprite(player.slime, "shadow", Sprite::Builtin(Sprite::Shape::Glow), 0, {0, 0.02f, -0.08f});
  shadow->node->SetLocalEulerAngles({90, 0, 0});
  shadow->size = Vec2(2.1f);
  shadow->color = look::kInk.WithAlpha(0.85f);

  // Comes before the loop, which loads the skins' materials by name.
  hub::ProvideSlimeMaterials();
  const MaterialPtr plastic = look::Toy(kWhite);
  // Materials and hats are added in the order of the tab, so the index of a shop item picks both.
  // The hats share one white plastic and take their colours from their pieces.
  for (const economy::ShopItem& skin : skins.items) {
    player.slimeMaterials.push_back(LoadMaterial(skin.row["material"].String()));
    player.models.push_back(AddMesh(player.slime, "hat", HatMesh(skin.row["hat"]), plastic, kLean * 0.69f)->node);
  }
}

void AddBulletPool(Handle<Node> root) {
  const Handle<Node> protoform = Templates::Create(root, "bullet");
  const auto pool = root->AddChild("bullets")->Add<PaintPop_BulletsController>();
  // At ten shots a second, six bullets in turn give each 0.6 s before it is needed again, against
  // a flight of 0.1 s.
  pool->maxBullet = 6;
  pool->bulletProtoform = protoform->Add<PaintPop_Bullet>([&](PaintPop_Bullet& bullet) {
    bullet.mr = AddMesh(protoform, "paint", Shapes::Sphere(kBulletRadius, 14));
    bullet.mr->node->SetLocalScale({1, 1, 1.5f});
    bullet.trail = protoform->Add<TrailRenderer>();
    // As long as the flight, so the tail still reaches back to the muzzle when the bullet arrives.
    bullet.trail->time = kFlightSeconds;
    bullet.trail->startWidth = 1.7f * kBulletRadius;
    bullet.trail->endWidth = 0.4f * kBulletRadius;
    bullet.tweenPos = AddTween<TweenPosition>(protoform, {}, kAim - kMuzzle, kFlightSeconds);
    bullet.tweenPos->ignoreTimeScale = false;
    bullet.tweenPos->onFinished.Add(&bullet, &PaintPop_Bullet::EndTween);
  });
}

}  // namespace

Handle<ParticleSystem> AddDrops(Handle<Node> parent, Vec3 localPosition) {
  const Handle<ParticleSystem> drops = look::Splash(parent).Scale(look::kWorldScale).particles;
  drops->node->SetLocalPosition(localPosition);
  drops->direction = {0, 1, -0.6f};
  // In the splash's own units, before kWorldScale. With a gravity of 1100, even a drop thrown at
  // 380 is falling after 0.35 s, inside the longest life of 0.5 s.
  drops->startSpeed = {90, 380};
  drops->startSize = {4, 12};
  drops->startLifetime = {0.25f, 0.5f};
  drops->gravity = {0, -1100, 0};
  return drops;
}

Handle<PaintPop_Player> AddPlayer(Handle<Node> root, const economy::ShopTab& skins) {
  AddBulletPool(root);
  const Vec3 place = -kForward * kSlimeDistance;
  return root->AddChild("player", place)->Add<PaintPop_Player>([&](PaintPop_Player& player) {
    AddBody(player, skins);
    player.tweenPos = AddTween<TweenPosition>(player.node, place, place, 1, Ease::InOutSine);
    player.tweenPos->ignoreTimeScale = false;
    // A child's place is relative to the player, so the player's own is taken off to put the
    // muzzle at kMuzzle.
    player.bulletPoint = player.node->AddChild("muzzle", kMuzzle - place);
    player.raycastLayerMask = 1u << kWallLayer;
    player.raycastDelay = kHitTestDelay;
    const Vec3 ahead = kAim - kMuzzle;
    // The outer rays pass 0.09 from the aim, inside the bullet's radius of 0.13. The near ones
    // pass 0.42 from it, well outside, and have no middle ray.
    player.raycastVectorsLose = {ahead, ahead - kRight * kLoseSpread, ahead + kRight * kLoseSpread};
    player.raycastVectorsNear = {ahead - kRight * kNearSpread, ahead + kRight * kNearSpread};
    // Hung on the root and not on the player, so that it does not move along with the slime.
    player.wallSplash = AddDrops(root, {});
    player.wallSplash->burst = 60;
    player.wallSplash->startSize = {8, 22};
    player.wallSplash->startLifetime = {0.4f, 0.8f};
  });
}

}  // namespace paint_pop
