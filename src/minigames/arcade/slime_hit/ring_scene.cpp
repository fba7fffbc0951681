/*
 * Assembles the ring, the slime in its middle and the controllers that run them. The colours come
 * first, because the slime is dressed with their gradient texture, and the level table is read
 * before the part template, whose width depends on the number of parts. Parts are placed under a
 * wheel that turns, while the slime and the shadow hang on the ring itself; the start and lose
 * tweens scale the ring, and so all of these together. The nodes that the caller needs are handed
 * back in a RingView.
 */
#include "minigames/arcade/slime_hit/ring_scene.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"
#include "minigames/arcade/slime_hit/colors_controller.hpp"
#include "minigames/arcade/slime_hit/level_generator.hpp"
#include "minigames/arcade/slime_hit/part.hpp"
#include "minigames/arcade/slime_hit/rotate_controller.hpp"
#include "minigames/common/slime_face.hpp"

namespace slime_hit {
namespace {

constexpr float kPartDepth = 0.6f;  // along the radius
// The middle of a part, which puts its outer face exactly at kRingRadius.
constexpr float kPartDistance = kRingRadius - kPartDepth / 2;
constexpr float kSlimeWidth = 3.7f;
constexpr int kGradientRows = 128;
constexpr Vec3 kVanished{0.02f};  // colliders need some size

class TurnsWith : public Component {
 public:
  Handle<Node> leader;

  // Only the rotation is copied, so the body turns with the wheel and still takes any squash from
  // the slime node above it.
  void LateUpdate() override { node->SetLocalRotation(leader->LocalRotation()); }
};

Handle<SlimeHit_ColorsController> AddColors(Handle<Node> root, Handle<Camera> camera, int mostAttempts) {
  const Data table = Data::Load("slime_hit/colors");
  table["presets"].Require(table["presets"].Size() > 0, "empty");
  // On a boss level the markers look up a colour by attempt, so a shorter list would fail there.
  table["boss"].Require(table["boss"].Size() >= mostAttempts, "expected a colour for every ball");
  return root->AddChild("colors")->Add<SlimeHit_ColorsController>([&](SlimeHit_ColorsController& colors) {
    colors.gradTex = Texture::From(Image(1, kGradientRows));
    colors.backgroundGradientUI = camera;
    colors.colorsForBoss = table["boss"].Colors();
    colors.presets = table["presets"].Map([](const Data& row) {
      return SlimeHit_ColorsController_ColorSettings{row["slime"].AsColor(), row["ball"].AsColor(),
                                                     row["sky"][0].AsColor(), row["sky"][1].AsColor()};
    });
  });
}

// A cushion with soft lobes at its rim.
MeshPtr SlimeMesh() {
  constexpr int kRows = 10;
  std::vector<Vec2> profile;
  // A quarter of an ellipse, from the rim at (0.5, 0) to the top of the axis at (0, 0.3).
  for (int row = 0; row <= kRows; ++row) profile.push_back(Rotated({1, 0}, 90.f * row / kRows) * Vec2(0.5f, 0.3f));
  const MeshPtr mesh = Shapes::Lathe(profile, 88);
  for (Vec3& position : mesh->EditPositions()) {
    // 0 on the axis and 1 at the rim.
    const float outwards = 2 * Length(Vec2(position.x, position.z));
    const float heading = std::atan2(position.x, position.z);
    // The bracket stays between 0 and 1, so the rim is drawn in by 6 percent at most, from 0.5 to
    // 0.47. The fourth power keeps the middle smooth: half way out only a sixteenth of the dent is
    // left. The slower wave makes the 11 lobes uneven, and whole multiples of the heading let the
    // outline close without a step.
    const float dent =
        (0.5f + 0.4f * std::sin(11 * heading) + 0.1f * std::sin(4 * heading + 1)) * std::pow(outwards, 4.f);
    position *= Vec3(1 - 0.06f * dent, 1, 1 - 0.06f * dent);
  }
  // The normals of the lathe no longer fit once the points have moved.
  mesh->RecalculateNormals(true);
  return mesh;
}

// Needs slimeMeshFilter to be in place already. The basic mesh must be set before
// GenerateMeshForSlime, which clones it.
void DressSlime(SlimeHit_LevelGenerator& level, const TexturePtr& fill) {
  hub::ProvideSlimeMaterials();
  const Data reliefs = Data::Load("slime_hit/colors")["reliefs"];
  level.normalMaps =
      reliefs.Map([](const Data& path) { return LoadMaterial(path.String())->GetTexture("_NormalMap"); });
  // A clone, because the fill is set here and a new relief on each Init, and the loaded material
  // should not change with them.
  level.slimeMaterial = LoadMaterial(reliefs[0].String())->Clone();
  level.slimeMaterial->EnableKeyword("PLANAR_PATTERN");
  level.slimeMaterial->SetColor(kWhite);
  level.slimeMaterial->SetTexture(fill);
  level.slimeMeshFilter->SetMaterial(level.slimeMaterial);
  level.basicMesh = SlimeMesh();
  level.GenerateMeshForSlime();
}

// A part's z points at the ring's centre, and its y away from the camera.
Handle<SlimeHit_Part> PartTemplate(Handle<Node> root, int countParts, const MaterialPtr& hitted) {
  const float half = 180.f / countParts;
  // The side of a regular polygon drawn around the ring's circle. With 12 parts half is 15
  // degrees, and the width is about 0.54 of the radius.
  const float width = 2 * kRingRadius * std::tan(half * kDegToRad);
  const MeshPtr brick = Shapes::RoundedBox({width, 0.6f, kPartDepth}, 0.17f, 2);
  // Tapers the brick into a wedge. As z points inwards, kPartDistance - z is the distance from the
  // centre: the outer face has the factor 0.98, and the inner one is narrower. The missing 2
  // percent leaves a gap between neighbours.
  for (Vec3& corner : brick->EditPositions()) corner.x *= 0.98f * (kPartDistance - corner.z) / kRingRadius;
  const MeshPtr drop = Shapes::Sphere(1, 12);
  const float face = -kPartDepth / 2;

  const Handle<Node> node = Templates::Create(root, "part");
  return node->Add<SlimeHit_Part>([&](SlimeHit_Part& part) {
    part.mesh_basic = brick;
    // The brick stays in the mesh, with a large drop and two small ones on its outer face. Their y
    // is negative, which is towards the camera.
    part.mesh_hited = Shapes::Combine({{brick},
                                       {drop, {0, -0.1f, face}, kWhite, {}, Vec3(0.24f, 0.24f, 0.27f)},
                                       {drop, {0.17f, -0.2f, face + 0.07f}, kWhite, {}, Vec3(0.12f)},
                                       {drop, {-0.16f, -0.22f, face + 0.1f}, kWhite, {}, Vec3(0.13f)}});
    part.material_basic = look::Toy(look::kPaper);
    // This is the level's materialHitted itself, so the colour that UpdateOther gives it is meant
    // for the parts that are hit from the start.
    part.material_hited = hitted;
    part.mr = AddMesh(node, "look", part.mesh_basic, part.material_basic);
    // The tween scales the child with the mesh, not the node that carries the collider, so a
    // wobbling part keeps its size for the balls.
    part.tweenHit = AddTween<TweenScale>(part.mr->node, {1.5f, 1.5f, 0.6f}, Vec3(1), 0.6f, Ease::OutElastic);
    part.rb = node->Add<Rigidbody>();
    // Held by the wheel until DestroyPart hands it over to physics.
    part.rb->isKinematic = true;
    part.coll = node->Add<BoxCollider>([&](BoxCollider& box) { box.size = {width, 0.6f, kPartDepth}; });
  });
}

// Only the band that shows beside the slime, fading outwards: blending is dear on a software driver.
MeshPtr ShadowMesh() {
  const MeshPtr mesh = Shapes::Lathe({{kRingRadius + 0.22f, 0}, {kRingRadius - 0.1f, 0}, {kSlimeWidth * 0.43f, 0}}, 40);
  // The lathe turns around y; this lays the band flat in the plane of the ring.
  mesh->Transform(Compose({}, Euler(-90, 0, 0), Vec3(1)));
  std::vector<Color>& colors = mesh->EditColors();
  colors.clear();
  // The comparison gives an alpha of 1 or 0. Only the outermost circle lies beyond the radius, so
  // the shade fades out between the last two circles.
  for (const Vec3& position : mesh->Positions()) colors.push_back(kWhite.WithAlpha(Length(position) < kRingRadius));
  return mesh;
}

Handle<TweenScale> AddRingTween(Handle<Node> ring, Vec3 from, Vec3 to, Ease ease, Callback<> onFinished) {
  const Handle<TweenScale> tween = AddTween<TweenScale>(ring, from, to, 0.5f, ease);
  // The tween keeps to game time, so it slows or stops along with it.
  tween->ignoreTimeScale = false;
  tween->onFinished.Add(std::move(onFinished));
  return tween;
}

}  // namespace

RingView AddRing(Handle<Node> root, Handle<Camera> camera, int mostAttempts) {
  const auto colors = AddColors(root, camera, mostAttempts);
  const Handle<Node> ring = root->AddChild("ring", kRingCenter);

  const auto turning = ring->Add<SlimeHit_RotateController>();
  turning->presets = minigames::ReadRotationPresets(Data::Load("slime_hit/rotations"));
  turning->rotateObject = ring->AddChild("wheel");
  turning->rotateAxis = kForward;

  const auto level = ring->Add<SlimeHit_LevelGenerator>();
  level->table = LevelTable::Read(Data::Load("slime_hit/levels"), mostAttempts);
  // The generator puts the parts under the wheel, which is how the rotation reaches them.
  level->center = turning->rotateObject;
  level->distance = kPartDistance;
  level->materialHitted = look::Toy(kWhite);
  level->protoformParts = PartTemplate(root, level->table.countParts, level->materialHitted);
  level->startTweenScale =
      AddRingTween(ring, kVanished, Vec3(1), Ease::OutBack, {level, &SlimeHit_LevelGenerator::EndStartTween});
  level->loseTweenScale =
      AddRingTween(ring, Vec3(1), kVanished, Ease::InBack, {level, &SlimeHit_LevelGenerator::EndLoseTween});
  level->loseTweenScale->delay = 0.45f;  // the ball is seen to bounce first

  // A positive z is farther from the camera, so the shadow lies behind the ring.
  const auto shadow =
      AddMesh(ring, "shadow", ShadowMesh(), Material::Unlit(look::kInk.WithAlpha(0.45f)), {0, -0.1f, 1});

  // The body turns with the ring inside a slime that stays upright, so that a squash is always from below.
  const Handle<Node> slime = ring->AddChild("slime");
  const Handle<Node> body = slime->AddChild("turning");
  body->Add<TurnsWith>()->leader = turning->rotateObject;
  level->slimeMeshFilter = AddMesh(body, "body", {});
  // The mesh stands along y, so it is tipped to show its domed side to the camera.
  level->slimeMeshFilter->node->SetLocalEulerAngles({-90, 0, 0});
  // The mesh is one unit across, so the scale is the slime's width.
  level->slimeMeshFilter->node->SetLocalScale(kSlimeWidth);
  DressSlime(*level, colors->gradTex);

  const auto crown = AddSprite(slime, "crown", LoadSprite("slime_hit/crown"), 0, {0.1f, 1.15f, -2});
  crown->node->SetLocalEulerAngles({0, 0, -7});
  return {slime, minigames::AddSlimeFace(slime, {0, -0.12f, -2}, 2.2f), crown->node, shadow->node};
}

}  // namespace slime_hit
