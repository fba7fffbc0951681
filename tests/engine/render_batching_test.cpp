// How few draw calls a frame takes: shared materials, batches, merged meshes, blobs and culling.
#include "engine/render_fixture.hpp"

#include "engine/render/blob_batch.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_batch.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

TEST_F(RenderTest, ChangingAMaterialThroughOneRendererSparesItsSharersAndCopies) {
  const MaterialPtr shared = Material::Unlit(kRed);
  const auto left = Plate(shared, {-2, 0, 0});
  Plate(shared);
  left->OwnMaterial()->SetColor(kGreen);
  // The copy is made from a plate that already has its own material. Were that one shared with the
  // copy, turning the copy blue would turn the left plate blue as well.
  Instantiate(left, Vec3(2, 0, 0), Quat())->OwnMaterial()->SetColor(kBlue);
  EXPECT_EQ(At({0, 0}), Color32(kRed));
  // Only the middle plate still uses the shared material, so it alone follows this change.
  shared->SetColor(kWhite);
  EXPECT_EQ(At({-2, 0}), Color32(kGreen));
  EXPECT_EQ(At({0, 0}), Color32(kWhite));
  EXPECT_EQ(At({2, 0}), Color32(kBlue));
}

TEST_F(RenderTest, CellsBatchTogetherWithoutChangingWhatIsOnTop) {
  const MaterialPtr other = Material::ForSprites();
  Overlay([&](Batcher& batcher) {
    for (int cell = 0; cell < 25; ++cell) {
      // Cells stand 140 pixels apart and are at most 120 wide, so they never overlap. That is what
      // lets fills of different cells be reordered into one call, while the three fills inside a
      // cell must keep their order.
      const Vec2 center = Vec2(cell % 5 - 2, cell / 5 - 2) * 140.f;
      Fill(batcher, Rect::Around(center, Vec2(120)), kRed);
      Fill(batcher, Rect::Around(center, Vec2(80)), kGreen, other);
      Fill(batcher, Rect::Around(center, Vec2(40)), kBlue);
    }
  });
  // The cell's centre is at 1.4, or 140 pixels, and its fills reach 20, 40 and 60 pixels from
  // there. The samples at 0, 30 and 50 pixels each hit a different one.
  EXPECT_EQ(At({1.4f, 1.4f}), Color32(kBlue));
  EXPECT_EQ(At({1.7f, 1.4f}), Color32(kGreen));
  EXPECT_EQ(At({1.9f, 1.4f}), Color32(kRed));
  // 75 fills in three calls: all the red, all the green in the other material, then all the blue.
  EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(RenderTest, StillMeshesBelowABatchDrawInOneCallAMaterialAndAMovingOneByItself) {
  const auto batch = root->AddChild("road")->Add<MeshBatch>([](MeshBatch& made) { made.runLength = 32; });
  const MaterialPtr red = Material::Unlit(kRed), green = Material::Unlit(kGreen);
  std::vector<Handle<MeshRenderer>> plates;
  // Five columns by four rows, red and green in turn: plates 0 to 3 are the bottom row, from x =
  // -2 to 1.
  for (int i = 0; i < 20; ++i) {
    plates.push_back(AddMesh(batch->node, "plate", Shapes::Quad(), i % 2 ? green : red,
                             {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2, 0}));
  }
  const auto glass = AddMesh(batch->node, "glass", Shapes::Quad(), Material::Lit(kWhite.WithAlpha(0.5f)), {3, 3, 0});
  RunFrames();
  EXPECT_EQ(At({-2, -2}), Color32(kRed));
  EXPECT_EQ(At({-1, -2}), Color32(kGreen));
  EXPECT_EQ(Graphics::DrawCalls(), 3) << "one a material, and the blended glass by itself";
  EXPECT_EQ(batch->MergedCount(), 20);
  EXPECT_TRUE(glass->IsEnabled());

  plates[0]->node->SetPosition({-2, 3, 0});
  RunFrames();
  EXPECT_EQ(At({-2, 3}), Color32(kRed)) << "it is drawn where it has gone";
  EXPECT_EQ(At({-2, -2}), Color32(kBlack)) << "and not where it was";
  // The red and the green merged meshes, the glass, and the plate that has just moved.
  EXPECT_EQ(Graphics::DrawCalls(), 4);
  RunFrames(batch->settleFrames);
  // Called only to draw a frame, so that the count below belongs to the settled state.
  At({0, 0});
  EXPECT_EQ(Graphics::DrawCalls(), 3) << "still again, it is merged again";

  plates[1]->node->SetActive(false);
  RunFrames();
  EXPECT_EQ(At({-1, -2}), Color32(kBlack));
  plates[1]->node->SetActive(true);
  RunFrames();
  EXPECT_EQ(At({-1, -2}), Color32(kGreen)) << "shown again";
  // The batch's node stands at the origin, so the plate keeps its place and only its owner
  // changes.
  plates[2]->node->SetParent(root);
  RunFrames();
  EXPECT_EQ(At({0, -2}), Color32(kRed)) << "out from under the batch, it draws itself";
  EXPECT_TRUE(plates[2]->IsEnabled());
  plates[3]->node->Destroy();  // at the frame's end
  // The node goes at the end of the first frame, so the second is the first that the batch runs
  // without it.
  RunFrames(2);
  EXPECT_EQ(At({1, -2}), Color32(kBlack));
  // Twenty plates less the one moved out and the one destroyed; the glass is not counted.
  EXPECT_EQ(batch->MemberCount(), 18);

  // Each sub-mesh goes with its own material.
  const MeshPtr halves = std::make_shared<Mesh>();
  // The last argument is the sub-mesh, which picks the entry of the same index in SetMaterials().
  halves->Append(*Shapes::Quad(), Compose({1, 3, 0}, {}, Vec3(1)), kWhite, 0);
  halves->Append(*Shapes::Quad(), Compose({2, 3, 0}, {}, Vec3(1)), kWhite, 1);
  AddMesh(batch->node, "halves", halves)->SetMaterials({red, green});
  RunFrames();
  EXPECT_EQ(At({1, 3}), Color32(kRed));
  EXPECT_EQ(At({2, 3}), Color32(kGreen));
  EXPECT_EQ(Graphics::DrawCalls(), 4) << "the two merged, the glass and the plate that left";
}

TEST_F(RenderTest, WhatLiesWhollyBeforeTheNearPlaneOrBeyondTheFarOneCostsNoDrawCall) {
  // With the camera at z = -10, the visible depth runs from z = -8 to z = 10.
  camera->nearClip = 2;
  camera->farClip = 20;
  for (const bool isFlat : {true, false}) {
    camera->orthographic = isFlat;
    Square(kRed, {0, 0, 15})->node->SetLocalScale(Vec3(3));                    // beyond
    Plate(Material::Unlit(kGreen), {0, 0, -9})->node->SetLocalScale(Vec3(3));  // before
    const auto across = Plate(Material::Unlit(kBlue), {0, 0, 9.5f});           // across the far plane, and drawn
    // Tilted by 80 degrees at six times its size, the plate reaches about 2.95 to each side in
    // depth, from z = 6.55 to 12.45. It crosses the far plane at 10, yet its middle can be seen.
    across->node->SetLocalEulerAngles({80, 0, 0});
    across->node->SetLocalScale(Vec3(6));
    EXPECT_GT(At({0, 0}).b, 250) << isFlat;
    EXPECT_EQ(Graphics::DrawCalls(), 1) << isFlat;
    // Destroy() waits for the frame's end, so the list stays whole during the loop. The frame run
    // afterwards clears the leftovers, which would otherwise add to the next pass's draw calls.
    for (const auto& child : root->Children()) {
      if (child != camera->node) child->Destroy();
    }
    RunFrames();
  }
}

// Moves its node in the late update, after the batch that it lies under has gathered its meshes.
class LateMover : public Component {
 public:
  Vec3 to{0};
  bool isToHide = false;
  void LateUpdate() override {
    node->SetPosition(to);
    if (isToHide) node->SetActive(false);
  }
};

TEST_F(RenderTest, AMergedMeshThatMovesOrHidesInALaterLateUpdateIsDrawnSoAtOnce) {
  const auto batch = root->AddChild("road")->Add<MeshBatch>();
  const MaterialPtr red = Material::Unlit(kRed);
  const auto plate = AddMesh(batch->node, "plate", Shapes::Quad(), red, {-2, 0, 0});
  const auto other = AddMesh(batch->node, "other", Shapes::Quad(), red, {2, 0, 0});
  // Both plates must have been still long enough to be merged, or the test would only watch
  // renderers that draw themselves.
  RunFrames(batch->settleFrames + 1);
  ASSERT_EQ(batch->MergedCount(), 2);

  plate->node->Add<LateMover>()->to = {-2, 2, 0};
  other->node->Add<LateMover>([](LateMover& mover) {
    // This is where it already stands; the default would move it to the origin before hiding it.
    mover.to = {2, 0, 0};
    mover.isToHide = true;
  });
  // Just one frame, so the batch gets no later update in which to catch up.
  RunFrames();
  EXPECT_EQ(At({-2, 2}), Color32(kRed)) << "drawn where it has gone in this very frame";
  EXPECT_EQ(At({-2, 0}), Color32(kBlack));
  EXPECT_EQ(At({2, 0}), Color32(kBlack)) << "hidden in this very frame";
}

TEST_F(RenderTest, FiveHundredBlobsDrawInOneCallEachInItsOwnColour) {
  const auto batch = root->AddChild("blobs")->Add<BlobBatch>();
  const Color colors[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 500; ++i) {
    // Blobs are 0.2 wide and 0.25 apart, in rows 0.5 apart. The first is at (-3, -5), and the
    // colour repeats every three.
    batch->blobs.push_back({{(i % 25 - 12) * 0.25f, (i / 25 - 10) * 0.5f, 0}, 0.2f, colors[i % 3]});
  }
  batch->blobs[1].size = 0;
  // Without a mesh or material the batch draws discs; the second pass gives it spheres and a
  // material, and the same samples must hold.
  for (const MeshPtr& mesh : {MeshPtr{}, Shapes::Sphere(0.5f, 8)}) {
    batch->mesh = mesh;
    batch->SetMaterial(mesh ? Material::Unlit(kWhite) : nullptr);
    EXPECT_EQ(At({-3, -5}), Color32(kRed)) << "the first blob";
    EXPECT_EQ(Graphics::DrawCalls(), 1) << (mesh ? "meshes" : "discs");
    EXPECT_EQ(At({-2.5f, -5}), Color32(kBlue)) << "the third";
    EXPECT_EQ(At({-2.75f, -5}), Color32(kBlack)) << "the second has no size";
    EXPECT_EQ(At({-2.875f, -5}), Color32(kBlack)) << "between blobs";
  }
  // Moved and coloured again, as many as before, then one fewer.
  batch->blobs[0].position.y += 0.25f;
  batch->blobs[0].color = kGreen;
  EXPECT_EQ(At({-3, -5}), Color32(kBlack)) << "gone from where it was";
  EXPECT_EQ(At({-3, -4.75f}), Color32(kGreen)) << "where it went, in its new colour";
  // One blob fewer is visible now, so nothing of the longer list may linger, and those after the
  // gap must keep their own place and colour.
  batch->blobs[2].size = 0;
  EXPECT_EQ(At({-2.5f, -5}), Color32(kBlack));
  EXPECT_EQ(At({-3, -4.75f}), Color32(kGreen));
  EXPECT_EQ(At({-2.25f, -5}), Color32(kRed)) << "the fourth";
}

}  // namespace
}  // namespace engine
