/*
 * Builds a scene with one cloth body, a button for each preset, and two tools. The shapes are made
 * in code with limits for each vertex, while the presets come from a data table. Applying a preset
 * takes two steps, at the start as on a click: SlimeSettings rebuilds the body, then the grid's
 * routine sets it going.
 */
#include "hub/slime/cloth/cloth_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/scenes.hpp"
#include "hub/slime/cloth/grid.hpp"
#include "hub/slime/cloth/mesh_deformer.hpp"
#include "hub/slime/cloth/mesh_deformer_input.hpp"
#include "hub/slime/cloth/mesh_tools.hpp"
#include "look/look.hpp"

namespace Zib {
namespace {

// Vertices along one side, so there are 40 cells of 0.4 units each. The neighbour lists count on
// this number too.
constexpr int kSide = 41;
constexpr float kSize = 16;
constexpr Vec3 kFacingUp{90, 0, 0};

// A pinned square sheet that bulges towards the viewer by `dome`.
MeshSettings Sheet(std::string name, float dome) {
  MeshSettings shape{.name = std::move(name),
                     .mesh = Shapes::Grid(Vec2(kSize), kSide - 1, kSide - 1),
                     .tr_rotation = Euler(kFacingUp),
                     .boxColliderSize = {kSize, kSize, 0.1f}};
  for (Vec3& vertex : shape.mesh->EditPositions()) {
    // Runs from 0 in the middle to 1 at the edge, 8 units out.
    const Vec2 fromCentre = glm::abs(Vec2(vertex)) / (kSize / 2);
    // Negative z is towards the viewer. With a dome of 2 the middle lies at -2, a point halfway to
    // one side at about -1.41, and the edge at 0.
    vertex.z = -dome * std::cos(fromCentre.x * kPi / 2) * std::cos(fromCentre.y * kPi / 2);
    // The next row inwards is at 0.95, so the margin only absorbs rounding.
    const bool isBorder = std::max(fromCentre.x, fromCentre.y) > 0.999f;
    shape.isVertexBorder.push_back(isBorder);
    // SetSettings puts the preset's cloth_Distance in place of the 1, and keeps the 0 as a pin.
    shape.cloth_maxDistance.push_back(isBorder ? 0 : 1);
    shape.cloth_collisionSphereDistance.push_back(1);
  }
  return shape;
}

// Lists for each vertex the ones exactly `radius` steps away, diagonals included: 8 for radius 1
// and 16 for radius 2, fewer near the edge. The indices hold only for a mesh laid out row by row
// with kSide vertices a row, as index 42 is then column 1 of row 1.
std::vector<VertexNeighbors> Rings(int radius) {
  std::vector<VertexNeighbors> rings(kSide * kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const Vec2i at{i % kSide + dx, i / kSide + dy};
        const bool isOnRing = std::max(std::abs(dx), std::abs(dy)) == radius;
        // Clamping changes a place outside the sheet, so the comparison drops it and no index
        // wraps into the next row.
        if (isOnRing && at == glm::clamp(at, 0, kSide - 1)) rings[i].neighborsIndexes.push_back(at.x + at.y * kSide);
      }
    }
  }
  return rings;
}

// An effect is on when its key is in the row, even with a value of 0. The node doubles as the
// wave's centre, which the deformer moves to where a finger let go.
Handle<AdditionalSettings> AddEffects(Handle<Node> node, const Data& row) {
  const Handle<AdditionalSettings> adds = node->Add<AdditionalSettings>();
  adds->wavePoint = node;
  adds->waveAmplitude = row["clickWave"].Float(0);
  adds->isClickWave = adds->isInverse = row.Has("clickWave");
  adds->sinParameter_Time = -3;
  adds->sinParameter_Dist = -0.8f;
  adds->isFingerUpForce = row.Has("fingerUpForce");
  adds->fingerUpForce = row["fingerUpForce"].Float(0);
  adds->isWorms = row.Has("wormsForce");
  adds->wormsForce = row["wormsForce"].Float(0);
  adds->isBubbles = row.Has("bubblesForce");
  adds->bubblesForce = row["bubblesForce"].Float(0);
  return adds;
}

// Adds a child node to the root for each row, so presets read from different rows don't share the
// state of their effects. What isn't read here, such as forceOffset, keeps its default.
SlimeSetting ReadPreset(Handle<Node> root, const Data& row) {
  return {.name = row["name"].String(),
          .springForce = row["springForce"].Float(),
          .followFinger = row["followFinger"].Float(9),
          .cloth_Distance = row["cloth_Distance"].Float(1),
          .damping = row["damping"].Float(5),
          .isWater = row.Has("waterFactor"),
          .waterFactor = row["waterFactor"].Float(0),
          .isWater2 = row.Has("waterFactor2"),
          .waterFactor2 = row["waterFactor2"].Float(0),
          .is3d = row["is3d"].Bool(false),
          .meshNumber = row["meshNumber"].Int(0),
          .additionalSettings = AddEffects(root->AddChild("wave point"), row)};
}

void Apply(SlimeSettings& settings, int preset) {
  settings.SetSettings(preset);
  Grid::Instance->StartRoutine(Grid::Instance->ClothActivate_Cor());
}

// The order matters: the deformer's OnCreate reads the renderer's mesh, and the grid's OnCreate
// looks up the three other components, so the grid comes last.
Handle<Node> AddBody(Handle<Node> root, const MeshSettings& shape) {
  const Handle<Node> body = root->AddChild("cloth slime");
  const Handle<ClothRenderer> renderer = body->Add<ClothRenderer>();
  renderer->mesh = shape.mesh->Clone();
  renderer->SetMaterial(Material::Lit(look::kPink, 1));
  const Handle<MeshDeformer> deformer = body->Add<MeshDeformer>();
  deformer->vertexNeighbors = Rings(1);
  deformer->vertexNeighbors_2 = Rings(2);
  deformer->repulsionSqrDist = 0.4f;
  deformer->repulsionFactor = 0.002f;
  deformer->isSmoothnessFix = true;
  // Set after the deformer's first Init, which therefore skips the rest positions in this space;
  // the Init in Grid::Generate fills them in.
  deformer->tr = root->AddChild("finger space");
  deformer->tr->SetLocalEulerAngles(kFacingUp);
  body->Add<Cloth>();
  body->Add<Grid>();
  return body;
}

}  // namespace

void BuildClothScene(Handle<Node> root) {
  const Handle<Camera> camera = look::Stage(root, {0, 14, -0.01f}, {}, look::kCandySky, 55).camera;
  camera->node->tag = Camera::kMainTag;
  root->Add<MeshDeformerDebug>();
  root->Add<MeshDeformerInput>();
  const Handle<SlimeSettings> settings = root->Add<SlimeSettings>();
  settings->meshSettings = {Sheet("sheet", 0.3f), Sheet("cushion", 2)};
  const Data table = Data::Load("slime/cloth");
  settings->slimeSettings = table["presets"].Map([&](const Data& row) { return ReadPreset(root, row); });
  // The numbers between the last preset and the ball's repeat the first.
  settings->slimeSettings.resize(SlimeSettings::kHelixBallPreset, SlimeSetting(settings->slimeSettings.at(0)));
  // The resize leaves exactly kHelixBallPreset entries, so this one lands on that index.
  settings->slimeSettings.push_back(ReadPreset(root, table["helixBall"]));
  settings->isSceneMenu = true;
  const Handle<Node> body = AddBody(root, settings->meshSettings[0]);
  settings->cloth = body->Get<Cloth>();
  // SlimeSettings::Start applies the first preset but leaves the cloth and the deformer disabled;
  // this enables them.
  Scenes::OnLoaded.Add(body->Get<Grid>(), [](Grid& grid) { grid.StartRoutine(grid.ClothActivate_Cor()); });
  const Handle<TestMeshCutoff> cutter = body->Add<TestMeshCutoff>();
  // Keeps the middle 6 by 6 units of the 16 unit sheet.
  cutter->minX = cutter->minY = cutter->minZ = -3;
  cutter->maxX = cutter->maxY = cutter->maxZ = 3;

  const Handle<Node> screen = look::Screen(root, "ui", look::Layer::Game);
  const Handle<Node> presets = look::Strip(screen, "presets", {720, 190}, {176, 90}, 2).At(0, -530);
  // The table's presets come first in slimeSettings, so a button's number is also the preset's
  // index.
  for (int i = 0; i < table["presets"].Size(); ++i) {
    look::Button(presets, fmt::format("preset/{}", i), look::Violet, settings->slimeSettings[i].name)
        .Size(168, 80)
        .OnClick(settings, [i](SlimeSettings& self) { Apply(self, i); });
  }
  const Handle<Node> tools = look::Row(screen).At(0, look::kTopBarY);
  look::Button(tools, "save", look::Green, "Save").Size(168, 80).OnClick(settings, &SlimeSettings::SaveClothSettings);
  look::Button(tools, "cut", look::Pink, "Cut").Size(168, 80).OnClick(cutter, [](TestMeshCutoff& self) {
    self.CutMeshTest();
    // The draped copy still has the old triangles; without it the next late update clones the cut
    // mesh.
    self.node->Get<Cloth>()->draped = nullptr;
  });
}

}  // namespace Zib
