/*
 * Draws small scenes and checks the pixels, the draw calls and the log messages that come of them.
 * A test hangs nodes under the fixture's root; At captures a whole frame and reads one pixel of
 * it, and Graphics::DrawCalls is asked afterwards, about that capture. Where the outcome depends
 * on updates, as with mesh batches, particles and scene loads, frames are run before the capture.
 * The asset root, the caches and the providers are not part of the fixture, so a test that changes
 * the root puts it back at its end.
 */
#include <set>

#include "engine/assets/assets.hpp"
#include "engine/assets/data.hpp"
#include "engine/assets/files.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/blob_batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/hard_shadow.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_batch.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "support/engine_test.hpp"

namespace engine {

// GoogleTest finds this through the namespace of its argument, so it stands in engine and not in
// the anonymous namespace below. Each channel takes two hex digits, red first: 255, 0, 0, 255
// prints as #ff0000ff.
void PrintTo(const Color32& c, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Runs a test's own drawing code as an overlay, in pixels from the middle of the screen. The
// function is called anew for each frame, so a variable it holds by reference may change between
// captures. It must be set before the first draw, since calling an empty std::function throws.
struct Painter : Drawable {
  std::function<void(Batcher&)> paint;
  void Draw(Batcher& batcher) override { paint(batcher); }
  bool IsOverlay() const override { return true; }
};

void Fill(Batcher& batcher, Rect rect, Color color, const MaterialPtr& material = {}) {
  batcher.DrawSprite(*Sprite::White(), Mat4(1), rect, color, 0, material);
}

// A flat camera over black, in which a unit is 100 pixels of the screen.
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    camera->orthographic = true;
    // Half the height in view: 12.8 units, or 1280 pixels at 100 a unit, which is five times the
    // 256 rows that At captures.
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = kBlack;
  }

  // Draws a frame and gives its colour at a point of the world.
  Color32 At(Vec2 point) {
    // World units become screen pixels counted from the corner, then shrink by five to fit the
    // small capture: x = 1 lands 20 pixels right of the middle. This holds for the flat camera at
    // its usual size; when a test looks down from above, the y given here stands for the world's
    // z.
    const Vec2 pixel = (point * 100.f + kScreenSize / 2.f) / 5.f;
    return Graphics::Capture(144, 256).Get(pixel.x, pixel.y);
  }
  Handle<SpriteRenderer> Square(Color color, Vec3 position = {}) {
    const auto square = AddSprite(root, "square", Sprite::White(), 0, position);
    square->color = color;
    return square;
  }
  Handle<MeshRenderer> Plate(const MaterialPtr& material, Vec3 position = {}) {
    return AddMesh(root, "plate", Shapes::Quad(), material, position);
  }
  // The painter gets its function inside Add's callback, so it is never drawn without one. What
  // the function captures by reference must live for as long as the node is drawn.
  Handle<Painter> Overlay(std::function<void(Batcher&)> paint) {
    return root->AddChild("overlay")->Add<Painter>([&](Painter& painter) { painter.paint = paint; });
  }

  // Declared before the camera, which hangs under it: members are made in this order, and both
  // before the constructor's body sets the camera up.
  Handle<Node> root = Node::Create("root");
  Handle<Camera> camera = root->AddChild("camera", {0, 0, -10})->Add<Camera>();
};

TEST_F(RenderTest, OneSortingOrderCoversEveryKind) {
  const auto line = root->AddChild("line")->Add<LineRenderer>();
  line->points = {{-1, 0, 0}, {1, 0, 0}};
  line->SetWidth(1);
  line->SetColor(kBlue);
  const auto particles = root->AddChild("particles")->Add<ParticleSystem>();
  particles->startSize = 1;
  particles->Emit(1);
  const std::pair<Handle<Drawable>, Color> kinds[] = {
      {Square(kRed), kRed}, {Plate(Material::Unlit(kGreen)), kGreen}, {line, kBlue}, {particles, kWhite}};

  int order = 0;
  // All four cover the origin. Each in turn gets an order one above the last, while those not
  // reached yet are still at 0, so it must come out on top whatever its kind.
  for (const auto& [drawable, color] : kinds) {
    drawable->sortingOrder = ++order;
    EXPECT_EQ(At({0, 0}), Color32(color)) << drawable->node->name;
  }
  line->sortingLayer = 1;
  EXPECT_EQ(At({0, 0}), Color32(kBlue)) << "a layer outranks any order";
}

TEST_F(RenderTest, SortingGroupDrawsAsOneAndKeepsItsInnerOrder) {
  // At x = 0.3 the front (-0.5 to 0.5), the back (0.1 to 1.1) and the green square (-0.2 to 0.8)
  // overlap; at 0.7 only the back and the green one do. Against the green square's 7 only the
  // outer group's order counts, first 5 and then 8, while the orders inside rank its members among
  // themselves.
  const auto group = root->AddChild("group")->Add<SortingGroup>();
  group->sortingOrder = 5;
  AddSprite(group->node, "front", Sprite::White(), 10)->color = kRed;
  const auto inner = group->node->AddChild("inner")->Add<SortingGroup>();
  inner->sortingOrder = -10;
  AddSprite(inner->node, "back", Sprite::White(), 30, {0.6f, 0, 0})->color = kBlue;
  Square(kGreen, {0.3f, 0, 0})->sortingOrder = 7;

  EXPECT_EQ(At({0.3f, 0}), Color32(kGreen)) << "the group lies below, though its front's own order is higher";
  group->sortingOrder = 8;
  EXPECT_EQ(At({0.3f, 0}), Color32(kRed)) << "inside, the front stays over the back";
  EXPECT_EQ(At({0.7f, 0}), Color32(kBlue)) << "the back rises with its group";
  inner->sortingOrder = 20;
  EXPECT_EQ(At({0.3f, 0}), Color32(kBlue)) << "an inner group sorts as one among its neighbours";
  group->SetEnabled(false);
  // With the outer group off, 6 is compared with the green square's 7; the back's own 30 still
  // counts only within the inner group.
  inner->sortingOrder = 6;
  EXPECT_EQ(At({0.7f, 0}), Color32(kGreen)) << "without the outer group the inner one is ranked among all";
}

// A cube over white ground, seen from above, in a light that slants down to the left at 45 degrees.
TEST_F(RenderTest, HardShadowFallsAlongTheLightAndDarkensEachSpotOnce) {
  camera->node->SetPosition({0, 10, 0});
  camera->node->SetLocalEulerAngles({90, 0, 0});
  AddMesh(root, "ground", Shapes::Ground({12, 12}), Material::Unlit(kWhite));
  // The light moves one unit left for each unit down, so a point at height h throws its shadow to
  // x - h. The cube spans heights 1 to 2 and x -0.5 to 0.5, which gives a shadow from -2.5 to
  // -0.5. Raised by one further down, it gives -3.5 to -1.5, which takes in -2.7.
  const auto cube = AddMesh(root, "cube", Shapes::Box(), Material::Unlit(kRed), {0, 1.5f, 0});
  const auto shadow = cube->node->Add<HardShadow>();
  const auto light = root->AddChild("sun")->Add<Light>();
  light->node->SetRotation(FromToRotation(kForward, {-1, -1, 0}));

  EXPECT_EQ(At({-1.5f, 0}), Color32(kWhite)) << "the light casts no shadows yet";
  light->shadows = Light::Shadows::Hard;
  // What a single blend over white gives: white moved towards the shadow's colour by its alpha.
  // Blending again for another face would darken it further.
  const Color once = Lerp(kWhite, shadow->color.WithAlpha(1), shadow->color.a);
  const Color32 under = At({-1.5f, 0});
  for (const auto& [seen, blended] :
       {std::pair(under.r, Color32(once).r), {under.g, Color32(once).g}, {under.b, Color32(once).b}})
    EXPECT_NEAR(seen, blended, 2) << "a single blend, though six faces cover the spot";
  EXPECT_EQ(At({-2.7f, 0}), Color32(kWhite)) << "the top's corner falls at -2.5";
  EXPECT_EQ(At({1, 0}), Color32(kWhite)) << "nothing on the lit side";
  EXPECT_EQ(At({0, 0}), Color32(kRed)) << "the cube hides its own shadow's end";
  cube->node->SetPosition({0, 2.5f, 0});
  EXPECT_EQ(At({-2.7f, 0}), under) << "from higher up it reaches further";
}

// A skinned caster casts the shadow of its pose, not of its rest.
TEST_F(RenderTest, AHardShadowFollowsTheCastersPose) {
  camera->node->SetPosition({0, 10, 0});
  camera->node->SetLocalEulerAngles({90, 0, 0});
  AddMesh(root, "ground", Shapes::Ground({12, 12}), Material::Unlit(kWhite));
  const auto body = root->AddChild("body", {0, 1.5f, 0});
  const auto bone = body->AddChild("bone");
  const auto skin = body->Add<SkinnedMeshRenderer>();
  skin->mesh = Shapes::Box();
  skin->SetMaterial(Material::Unlit(kRed));
  // Each vertex follows bone 0 alone, so moving the bone carries the whole box while the body's
  // own node stays put.
  skin->Bind({bone}, std::vector(skin->mesh->VertexCount(), BoneWeights::One(0)));
  body->Add<HardShadow>();
  const auto light = root->AddChild("sun")->Add<Light>();
  light->node->SetRotation(FromToRotation(kForward, {-1, -1, 0}));
  light->shadows = Light::Shadows::Hard;
  const Color32 under = At({-1.5f, 0});
  EXPECT_NE(under, Color32(kWhite));

  // The box now stands at x = 3 and, being 1.5 up, throws the middle of its shadow to 3 - 1.5 =
  // 1.5. A shadow taken from the mesh at rest would still lie at -1.5.
  bone->SetLocalPosition({3, 0, 0});
  EXPECT_EQ(At({-1.5f, 0}), Color32(kWhite)) << "no shadow where it stood";
  EXPECT_EQ(At({1.5f, 0}), under) << "the shadow went with it";
  EXPECT_EQ(At({3, 0}), Color32(kRed));
}

TEST_F(RenderTest, AmongEqualsTheNearerShows) {
  // The camera looks along +z from -10, so a smaller z is nearer. Red is added first and still
  // shows over green, which rules out the order of adding as the reason.
  Square(kRed, {0, 0, -1});
  Square(kGreen);
  EXPECT_EQ(At({0, 0}), Color32(kRed));
  const auto plate = Plate(Material::Unlit(kBlue), {0, 0, -2});
  EXPECT_EQ(At({0, 0}), Color32(kBlue));
  // A negative scale reverses the winding of the triangles, so the side that is culled must change
  // with it, or the plate would vanish.
  plate->node->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(At({0, 0}), Color32(kBlue)) << "a mirrored mesh still faces us";
  plate->node->SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(At({0, 0}), Color32(kRed)) << "its back is not drawn";
}

TEST_F(RenderTest, ChangingAMaterialThroughOneRendererSparesItsSharersAndCopies) {
  const MaterialPtr shared = Material::Unlit(kRed);
  const auto left = Plate(shared, {-2, 0, 0});
  Plate(shared);
  // OwnMaterial parts a renderer from the material it shared. The copy made below must get one of
  // its own as well: if it went on using left's, blue would show at x = -2 too. Only the middle
  // plate still follows shared when that turns white.
  left->OwnMaterial()->SetColor(kGreen);
  Instantiate(left, Vec3(2, 0, 0), Quat())->OwnMaterial()->SetColor(kBlue);
  EXPECT_EQ(At({0, 0}), Color32(kRed));
  shared->SetColor(kWhite);
  EXPECT_EQ(At({-2, 0}), Color32(kGreen));
  EXPECT_EQ(At({0, 0}), Color32(kWhite));
  EXPECT_EQ(At({2, 0}), Color32(kBlue));
}

TEST_F(RenderTest, CellsBatchTogetherWithoutChangingWhatIsOnTop) {
  const MaterialPtr other = Material::ForSprites();
  // Cells are 140 pixels apart and 120 wide, so none overlap, and the 75 rectangles can be
  // gathered into one call for each colour. Within a cell they do overlap, so the blue ones may
  // not join the red ones' call, though both go without a material of their own: they would end up
  // under the green.
  Overlay([&](Batcher& batcher) {
    for (int cell = 0; cell < 25; ++cell) {
      const Vec2 center = Vec2(cell % 5 - 2, cell / 5 - 2) * 140.f;
      Fill(batcher, Rect::Around(center, Vec2(120)), kRed);
      Fill(batcher, Rect::Around(center, Vec2(80)), kGreen, other);
      Fill(batcher, Rect::Around(center, Vec2(40)), kBlue);
    }
  });
  // The cell's centre is at 140 pixels. 1.7 is 30 pixels out, past blue's 20 but within green's
  // 40; 1.9 is 50 out, within red's 60.
  EXPECT_EQ(At({1.4f, 1.4f}), Color32(kBlue));
  EXPECT_EQ(At({1.7f, 1.4f}), Color32(kGreen));
  EXPECT_EQ(At({1.9f, 1.4f}), Color32(kRed));
  EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(RenderTest, StillMeshesBelowABatchDrawInOneCallAMaterialAndAMovingOneByItself) {
  const auto batch = root->AddChild("road")->Add<MeshBatch>([](MeshBatch& made) { made.runLength = 32; });
  const MaterialPtr red = Material::Unlit(kRed), green = Material::Unlit(kGreen);
  std::vector<Handle<MeshRenderer>> plates;
  // Five columns from x = -2 and four rows from y = -2, in alternating colours. Plates 0 to 3 are
  // the red, green, red and green ones at the left of the lowest row; the steps below move, hide,
  // take out and destroy them in turn.
  for (int i = 0; i < 20; ++i) {
    plates.push_back(AddMesh(batch->node, "plate", Shapes::Quad(), i % 2 ? green : red,
                             {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2, 0}));
  }
  // Being blended, it is not merged: it stays enabled, draws itself and is left out of the batch's
  // counts.
  const auto glass = AddMesh(batch->node, "glass", Shapes::Quad(), Material::Lit(kWhite.WithAlpha(0.5f)), {3, 3, 0});
  RunFrames();
  EXPECT_EQ(At({-2, -2}), Color32(kRed));
  EXPECT_EQ(At({-1, -2}), Color32(kGreen));
  EXPECT_EQ(Graphics::DrawCalls(), 3) << "one a material, and the blended glass by itself";
  EXPECT_EQ(batch->MergedCount(), 20);
  EXPECT_TRUE(glass->IsEnabled());

  // A merged plate that moves drops out and is drawn by itself, which makes the fourth call, until
  // it has stood still for settleFrames frames.
  plates[0]->node->SetPosition({-2, 3, 0});
  RunFrames();
  EXPECT_EQ(At({-2, 3}), Color32(kRed)) << "it is drawn where it has gone";
  EXPECT_EQ(At({-2, -2}), Color32(kBlack)) << "and not where it was";
  EXPECT_EQ(Graphics::DrawCalls(), 4);
  RunFrames(batch->settleFrames);
  At({0, 0});
  EXPECT_EQ(Graphics::DrawCalls(), 3) << "still again, it is merged again";

  plates[1]->node->SetActive(false);
  RunFrames();
  EXPECT_EQ(At({-1, -2}), Color32(kBlack));
  plates[1]->node->SetActive(true);
  RunFrames();
  EXPECT_EQ(At({-1, -2}), Color32(kGreen)) << "shown again";
  plates[2]->node->SetParent(root);
  RunFrames();
  EXPECT_EQ(At({0, -2}), Color32(kRed)) << "out from under the batch, it draws itself";
  EXPECT_TRUE(plates[2]->IsEnabled());
  plates[3]->node->Destroy();  // at the frame's end
  RunFrames(2);
  EXPECT_EQ(At({1, -2}), Color32(kBlack));
  // Twenty plates less the one that left and the one destroyed. The hidden one that came back
  // still counts.
  EXPECT_EQ(batch->MemberCount(), 18);

  // Each sub-mesh goes with its own material.
  const MeshPtr halves = std::make_shared<Mesh>();
  // The last argument is the sub-mesh: 0 takes red from the list given below and 1 takes green,
  // and each joins the call of its material.
  halves->Append(*Shapes::Quad(), Compose({1, 3, 0}, {}, Vec3(1)), kWhite, 0);
  halves->Append(*Shapes::Quad(), Compose({2, 3, 0}, {}, Vec3(1)), kWhite, 1);
  AddMesh(batch->node, "halves", halves)->SetMaterials({red, green});
  RunFrames();
  EXPECT_EQ(At({1, 3}), Color32(kRed));
  EXPECT_EQ(At({2, 3}), Color32(kGreen));
  EXPECT_EQ(Graphics::DrawCalls(), 4) << "the two merged, the glass and the plate that left";
}

TEST_F(RenderTest, WhatLiesWhollyBeforeTheNearPlaneOrBeyondTheFarOneCostsNoDrawCall) {
  // From z = -10 the camera now sees z = -8 to 10, so red at 15 is beyond and green at -9 before.
  // Blue has its middle at 9.5; tilted by 80 degrees, its 3 units each way reach about 2.95 in
  // depth, from 6.5 to 12.5, so it crosses the far plane and must not be dropped.
  camera->nearClip = 2;
  camera->farClip = 20;
  for (const bool isFlat : {true, false}) {
    camera->orthographic = isFlat;
    Square(kRed, {0, 0, 15})->node->SetLocalScale(Vec3(3));                    // beyond
    Plate(Material::Unlit(kGreen), {0, 0, -9})->node->SetLocalScale(Vec3(3));  // before
    const auto across = Plate(Material::Unlit(kBlue), {0, 0, 9.5f});           // across the far plane, and drawn
    across->node->SetLocalEulerAngles({80, 0, 0});
    across->node->SetLocalScale(Vec3(6));
    EXPECT_GT(At({0, 0}).b, 250) << isFlat;
    EXPECT_EQ(Graphics::DrawCalls(), 1) << isFlat;
    // The camera is kept for the perspective round. Destroy waits for the frame's end, so the list
    // does not change while it is walked, and a frame has to run before the next shapes are added.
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
  // Both plates have to be merged before the movers are added, or the checks would only show how
  // unmerged meshes are drawn.
  RunFrames(batch->settleFrames + 1);
  ASSERT_EQ(batch->MergedCount(), 2);

  plate->node->Add<LateMover>()->to = {-2, 2, 0};
  other->node->Add<LateMover>([](LateMover& mover) {
    mover.to = {2, 0, 0};
    mover.isToHide = true;
  });
  RunFrames();
  EXPECT_EQ(At({-2, 2}), Color32(kRed)) << "drawn where it has gone in this very frame";
  EXPECT_EQ(At({-2, 0}), Color32(kBlack));
  EXPECT_EQ(At({2, 0}), Color32(kBlack)) << "hidden in this very frame";
}

TEST_F(RenderTest, FiveHundredBlobsDrawInOneCallEachInItsOwnColour) {
  const auto batch = root->AddChild("blobs")->Add<BlobBatch>();
  const Color colors[] = {kRed, kGreen, kBlue};
  // Blobs stand 0.25 apart in rows of 25, with 0.5 between rows: the first four are red at x = -3,
  // green at -2.75, blue at -2.5 and red at -2.25, all at y = -5. Being 0.2 wide, they leave gaps
  // of 0.05, and -2.875 is in the middle of one.
  for (int i = 0; i < 500; ++i) {
    batch->blobs.push_back({{(i % 25 - 12) * 0.25f, (i / 25 - 10) * 0.5f, 0}, 0.2f, colors[i % 3]});
  }
  batch->blobs[1].size = 0;
  // Without a mesh the blobs are flat discs, otherwise each is drawn as the mesh. The spheres come
  // last and stay set for the checks after the loop.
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
  // As many blobs are drawn as before, so an unchanged count must not be taken for unchanged
  // contents.
  batch->blobs[0].color = kGreen;
  EXPECT_EQ(At({-3, -5}), Color32(kBlack)) << "gone from where it was";
  EXPECT_EQ(At({-3, -4.75f}), Color32(kGreen)) << "where it went, in its new colour";
  batch->blobs[2].size = 0;
  EXPECT_EQ(At({-2.5f, -5}), Color32(kBlack));
  EXPECT_EQ(At({-3, -4.75f}), Color32(kGreen));
  EXPECT_EQ(At({-2.25f, -5}), Color32(kRed)) << "the fourth";
}

TEST_F(RenderTest, ClippingCutsTurnedSpritesAndMeshes) {
  Overlay([](Batcher& batcher) {
    // The clip cuts both shapes short: the turned square's corner would reach x = 2.12 but ends at
    // 1, and the mesh spans y = 2 to 4 but ends at 3.
    batcher.clip = Rect{-100, 0, 200, 300};
    batcher.DrawSprite(*Sprite::White(), Compose({}, Euler(0, 0, 45), Vec3(1)), Rect::Around({}, Vec2(300)), kRed);
    batcher.DrawMesh(Shapes::Quad({400, 200}), 0, Compose({0, 300, 0}, {}, Vec3(1)), Material::Unlit(kGreen));
  });
  const std::pair<Vec2, Color> expected[] = {{{0.9f, 0.1f}, kRed},   {{1.1f, 0.1f}, kBlack}, {{0, -0.1f}, kBlack},
                                             {{0.9f, 1.6f}, kBlack}, {{0, 2.9f}, kGreen},    {{0, 3.1f}, kBlack},
                                             {{-1.1f, 2.9f}, kBlack}};
  for (const auto& [point, color] : expected) EXPECT_EQ(At(point), Color32(color)) << point.x << ", " << point.y;
}

TEST_F(RenderTest, ASlicedSpriteKeepsItsBorderAndIsMadeOnlyWhenSeen) {
  int made = 0;
  // The maker runs at the first draw that has the sprite in view; at x = 50 the panel is far off
  // the screen. It counts in a local variable by reference, so it must not run after the test.
  const SpritePtr framed = Sprite::Lazy({60, 60}, [&] {
    ++made;
    return Image::Painted(12, 12, [](Vec2 uv) { return uv.y < 1 / 3.f ? kRed : kGreen; });
  });
  // Twenty of 60 units is a third, just the red part. The border keeps its 20 pixels on the
  // 400-pixel panel, so red fills y = -2 to -1.8 and the rest of the height is green.
  framed->border = {20, 20, 20, 20};
  const auto panel = AddSprite(root, "panel", framed, 0, {50, 0, 0});
  panel->size = Vec2(4);
  panel->sliced = true;
  At({0, 0});
  EXPECT_EQ(made, 0);
  panel->node->SetPosition({});
  EXPECT_EQ(At({0, -1.92f}), Color32(kRed));
  EXPECT_EQ(At({0, -1.2f}), Color32(kGreen));
  panel->flipY = true;
  EXPECT_EQ(At({0, 1.92f}), Color32(kRed));
  EXPECT_EQ(made, 1);
}

TEST_F(RenderTest, SkippingTheTextureInASlicedSpritesPlainCoreChangesNoPixel) {
  for (const char* path : {"look/card", "look/frame", "look/solid", "look/button_pink"}) {
    MaterialPtr material;  // with one of its own, a sprite is textured all over
    const auto painter = Overlay([&](Batcher& batcher) {
      batcher.DrawSprite(*LoadSprite(path), Mat4(1), {-301, -203, 590, 417}, Color{1, 0.5f, 0.8f, 0.7f}, 1.3f,
                         material);
    });
    const Image quick = Graphics::Capture(360, 640);
    // The painter reads this by reference, so the next capture draws the same sprite textured all
    // over, to be compared with the quick way within 3 levels of red.
    material = Material::ForSprites();
    const Image slow = Graphics::Capture(360, 640);
    int worst = 0;
    for (size_t i = 0; i < slow.Pixels().size(); ++i) {
      worst = std::max(worst, std::abs(quick.Pixels()[i].r - slow.Pixels()[i].r));
    }
    EXPECT_LE(worst, 3) << path;
    painter->node->DestroyImmediate();
  }
}

// Each edit follows a draw, so what was already sent to the driver has to be replaced: a texel, a
// picture of another size, positions, a blend shape and triangles. A change that stayed in main
// memory would leave the old picture on the screen.
TEST_F(RenderTest, EditsAfterTheFirstDrawShow) {
  const TexturePtr canvas = Texture::From(Image(4, 4, kRed));
  canvas->filter = TextureFilter::Point;
  const auto plate = Plate(Material::Unlit(kWhite, canvas));
  EXPECT_EQ(At({0.4f, -0.4f}), Color32(kRed));
  canvas->SetPixel(3, 0, kGreen);
  canvas->SetPixel(99, -1, kGreen);
  EXPECT_EQ(At({0.4f, -0.4f}), Color32(kGreen));
  EXPECT_EQ(At({0.4f, 0.4f}), Color32(kRed));
  canvas->SetPixels(Image(7, 3, kBlue));
  for (Vec3& position : plate->mesh->EditPositions()) position.x += 2;
  EXPECT_EQ(At({2, 0}), Color32(kBlue));

  // One offset for each of the quad's four vertices. A weight of 50 counts for half of the 4
  // units, so the plate's middle goes from (2, 0) to (2, 2).
  plate->mesh->blendShapes = {{"up", std::vector<Vec3>(4, {0, 4, 0}), {}}};
  plate->SetBlendShapeWeight(0, 50);
  EXPECT_EQ(At({2, 2}), Color32(kBlue));

  // An index past the four vertices keeps the mesh from being drawn. Two frames are captured with
  // it, yet the message comes once.
  plate->mesh->EditTriangles()[0] = 1000;
  At({0, 0});
  EXPECT_EQ(At({2, 2}), Color32(kBlack));
  EXPECT_EQ(TakeLogged("vertices but uses"), 1);
}

TEST_F(RenderTest, CamerasStackByOrderAndSeeOnlyTheirLayers) {
  Square(kRed);
  Square(kGreen, {2, 0, 0})->node->layer = 3;
  // A mask has one bit for each layer: 1 is layer 0 alone, which leaves the green square out, and
  // 1 << 3 is layer 3 alone.
  camera->cullingMask = 1;
  EXPECT_EQ(At({2, 0}), Color32(kBlack));

  const auto upper = Instantiate(camera);
  upper->cullingMask = 1 << 3;
  // Clearing only depth keeps the colours of the camera below, so red still shows beside green.
  // The sky set afterwards fills the whole picture and hides them.
  upper->clear = Camera::Clear::Depth;
  EXPECT_EQ(At({0, 0}), Color32(kRed));
  EXPECT_EQ(At({2, 0}), Color32(kGreen));
  upper->SetSky(kBlue, kBlue);
  EXPECT_EQ(At({0, 0}), Color32(kBlue));
  EXPECT_EQ(Graphics::DrawCalls(), 2) << "the covered camera draws nothing";

  // The target also shows 12.8 units in height, so its 64 pixels give 5 a unit, and x = 2 falls at
  // 32 + 10 = 42. With a target the camera leaves the screen, where the lower one's red shows
  // again.
  upper->targetTexture = RenderTexture::Create(64, 64);
  upper->Render();
  EXPECT_EQ(upper->targetTexture->Read().Get(42, 32), Color32(kGreen));
  EXPECT_EQ(At({0, 0}), Color32(kRed));
}

TEST_F(RenderTest, ThePointerAndThePictureAgreeInPerspective) {
  camera->orthographic = false;
  camera->node->SetPosition({3, 4, -9});
  camera->node->LookAt({});
  const Vec3 spot(1, -2, 0);
  AddMesh(root, "ball", Shapes::Sphere(0.2f), Material::Unlit(kRed), spot);
  const Vec3 onScreen = camera->WorldToScreenPoint(spot);
  // This undoes At's own step from units to pixels, so that it reads the very pixel onScreen
  // names, though a unit is no longer 100 pixels in perspective.
  EXPECT_EQ(At((Vec2(onScreen) - kScreenSize / 2.f) / 100.f), Color32(kRed));
  EXPECT_LT(Distance(camera->ScreenToPlane(onScreen), spot), 1e-3f);
  EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), spot), 1e-3f);
}

TEST_F(RenderTest, SolidMeshesHaveSmoothedEdges) {
  Plate(Material::Unlit(kWhite))->node->SetLocalEulerAngles({0, 0, 20});
  // The plate is about 20 pixels wide in this capture and so has some 80 pixels of edge, enough
  // for more than 30 grey ones when smoothed.
  const auto greyPixels = [] {
    const Image frame = Graphics::Capture(144, 256);
    return std::ranges::count_if(frame.Pixels(), [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; });
  };
  EXPECT_GT(greyPixels(), 30);
  camera->smoothEdges = false;
  EXPECT_EQ(greyPixels(), 0);
}

TEST_F(RenderTest, AStencilMaskLimitsWhatIsDrawn) {
  const MaterialPtr mask = Square(kRed)->OwnMaterial();
  // The mask's 5 must be in the stencil before green is tested against it. Green then shows only
  // where the two squares overlap, from x = 0 to 0.5.
  mask->stencil = {Stencil::Mode::Write, 5};
  mask->colorWrite = false;
  Square(kGreen, {0.5f, 0, 0})->OwnMaterial()->stencil = {Stencil::Mode::Inside, 5};
  EXPECT_EQ(At({-0.25f, 0}), Color32(kBlack));
  EXPECT_EQ(At({0.25f, 0}), Color32(kGreen));
  EXPECT_EQ(At({0.75f, 0}), Color32(kBlack));
}

TEST_F(RenderTest, ABrokenShaderNamesItselfAndTheLineOnce) {
  // The material reads _Tint's default out of this text before anything is drawn. The include on
  // the first line must not shift the line number that is logged: oops stands on the third.
  const auto shader = std::make_shared<Shader>(
      "broken", "#include \"common.glsl\"\nuniform vec3 _Tint = vec3(1, 0.5, -2);\nvoid main() { oops; }");
  const auto material = std::make_shared<Material>(shader);
  EXPECT_EQ(material->GetVector("_Tint"), Vec4(1, 0.5f, -2, 0));
  Plate(material);
  At({0, 0});
  EXPECT_EQ(At({0, 0}), Color32(kBlack));
  EXPECT_EQ(TakeLogged("shaders/broken.glsl:3"), 1);
}

TEST_F(RenderTest, MissingAssetsGiveNothingAndAreLogged) {
  EXPECT_FALSE(LoadSprite("no/such") || LoadTexture("no/such") || LoadMaterial("no/such") || LoadShader("no/such"));
  EXPECT_EQ(TakeLogged("no/such"), 4);

  RegisterMaterialProvider("served/",
                           [](std::string_view path) { return path == "served/red" ? Material::Lit(kRed) : nullptr; });
  // Loading the path again has to give this same object, although the provider would make a new
  // one if asked.
  const MaterialPtr served = LoadMaterial("served/red");
  EXPECT_EQ(served->GetColor(), kRed);
  EXPECT_EQ(LoadMaterial("served/red"), served);
  EXPECT_FALSE(FindMaterial("served/blue"));
}

// Keeps what a test scene loaded for as long as the scene's nodes live, so that the scene holds
// the assets and the test does not.
struct Holder : Component {
  std::vector<SpritePtr> sprites;
  TexturePtr texture;
  ShaderPtr shader;
};

// What only the scenes before it used goes once a scene that loads alone is built; what it holds too stays as it was.
TEST_F(RenderTest, WhatOnlyAGoneSceneUsedIsReleasedWhenTheNextLoadsAlone) {
  const auto packaged = Assets::Root();
  // Read before the root moves. The text is written to the test's folder under a second name,
  // which gives a shader that only the game scene asks for.
  const std::string unlit = Assets::Read("shaders/unlit", ".glsl").value_or("");
  Assets::SetRoot(folder.Path());
  // Too large for an atlas page, whose pictures go with it (see below): each has a texture of its own.
  for (const auto& [name, color] : {std::pair("kept", kGreen), {"gone", kRed}, {"backdrop", kBlue}})
    EXPECT_TRUE(Image(700, 700, color).Save(folder.Path() / (std::string(name) + ".png")));
  std::filesystem::copy(packaged / "shaders", folder.Path() / "shaders");
  ASSERT_TRUE(WriteFile(folder.Path() / "shaders/tinted.glsl", unlit));
  const auto holding = [](std::vector<const char*> sprites, bool holdsTheRest) {
    // The arguments are captured by copy, because the scene is built after holding has returned,
    // and anew at each load.
    return [=](Handle<Node> root) {
      const auto holder = root->AddChild("holder")->Add<Holder>();
      for (const char* path : sprites) holder->sprites.push_back(LoadSprite(path));
      for (const SpritePtr& sprite : holder->sprites) sprite->GetRegion();  // on an atlas page
      if (!holdsTheRest) return;
      holder->texture = LoadTexture("backdrop");
      holder->shader = LoadShader("tinted");
    };
  };
  Scenes::Register("release/hub", holding({"kept"}, false));
  Scenes::Register("release/game", holding({"kept", "gone"}, true));
  Scenes::Register("release/empty", holding({}, false));
  const auto load = [&](const char* name, LoadMode mode) {
    Scenes::Load(name, mode);
    RunFrames(3);
    ASSERT_TRUE(Scenes::IsLoaded(name));
  };
  load("release/hub", LoadMode::Single);
  load("release/game", LoadMode::Additive);
  // Weak pointers, as a strong one here would itself keep the asset alive and spoil the checks.
  const std::weak_ptr<Sprite> kept = FindSprite("kept"), gone = FindSprite("gone");
  const std::weak_ptr<Texture> backdrop = LoadTexture("backdrop");
  const std::weak_ptr<Shader> tinted = LoadShader("tinted");
  ASSERT_FALSE(gone.expired() || backdrop.expired() || tinted.expired());

  // The new hub takes hold of kept before the release, so kept lives on although the old hub and
  // the game are gone.
  load("release/hub", LoadMode::Single);
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(backdrop.expired());
  EXPECT_TRUE(tinted.expired());
  ASSERT_FALSE(kept.expired()) << "the hub holds it";
  EXPECT_EQ(FindSprite("kept"), kept.lock()) << "the very same, still packed";
  load("release/empty", LoadMode::Single);
  EXPECT_TRUE(kept.expired());
  EXPECT_NE(FindSprite("gone"), nullptr) << "loaded again on asking";
  Assets::SetRoot(packaged);
}

// A scene that loads alone gives back the room of the atlas and whatever can be made again that was not drawn since the
// last such load, even while something holds it: the next draw makes it again, as it was.
TEST_F(RenderTest, ALoneLoadGivesBackAtlasRoomAndWhatWasNotDrawnSinceTheLast) {
  // Static, so that the lambdas, which copy what they capture, count in one place. It is set to 0
  // because it keeps its value if the test runs again in the same process.
  static int made;
  made = 0;
  const auto lazy = [](Vec2i side, Color color, bool sharesAtlas) {
    SpritePtr sprite = Sprite::Lazy(Vec2(side), [=] { return ++made, Image(side.x, side.y, color); });
    sprite->sharesAtlas = sharesAtlas;
    return sprite;
  };
  // A small picture that stays, among large ones that go and take most of two pages.
  const SpritePtr stays = lazy({40, 40}, kGreen, true), own = lazy({16, 16}, kBlue, false);
  std::vector<SpritePtr> gone;
  std::vector<std::weak_ptr<Texture>> pages;
  for (int count = 0; count < 16; ++count) {
    // Packed third, among large pictures, so it would keep their page alive if it held on to its
    // place there.
    if (count == 2) pages.push_back(stays->GetRegion().texture);
    pages.push_back(gone.emplace_back(lazy({590, 590}, kRed, true))->GetRegion().texture);
  }
  ASSERT_NE(pages.front().lock(), pages.back().lock());
  own->GetRegion();
  const ShaderPtr shader = LoadShader("unlit");
  Plate(Material::Unlit(kGreen));
  EXPECT_EQ(At({0, 0}), Color32(kGreen));
  const size_t programs = shader->ProgramCount();
  ASSERT_GT(programs, 0u);

  gone.clear();
  // This spares own and the shader's programs, used just above. The small picture loses its place
  // on the atlas even so, as it would pin a page, and can be made again.
  Assets::ReleaseUnused();
  std::set<TexturePtr> left;
  for (const auto& page : pages)
    if (const TexturePtr held = page.lock()) left.insert(held);
  EXPECT_LE(left.size(), 1u) << "no page is pinned by what stays, and one stays empty for the next";
  EXPECT_FALSE(stays->PackedTexture());
  EXPECT_TRUE(own->PackedTexture()) << "drawn since the last release";
  EXPECT_EQ(shader->ProgramCount(), programs) << "drawn with since the last release";

  // Nothing was drawn in between, so now own's texture and the programs go too, though the test
  // still holds the sprite and the shader.
  Assets::ReleaseUnused();
  EXPECT_FALSE(own->PackedTexture());
  EXPECT_EQ(shader->ProgramCount(), 0u);
  made = 0;
  AddSprite(root, "stays", stays, 0, {2, 0, 0});
  AddSprite(root, "own", own, 0, {-2, 0, 0});
  EXPECT_EQ(At({2, 0}), Color32(kGreen));
  EXPECT_EQ(At({-2, 0}), Color32(kBlue));
  // The plate needs a program that was given up, so this shows that the shader is built again as
  // well.
  EXPECT_EQ(At({0, 0}), Color32(kGreen));
  EXPECT_EQ(made, 2) << "each made again once";
  EXPECT_LT(std::max(stays->GetRegion().uvMin.x, stays->GetRegion().uvMin.y), 0.01f) << "packed tightly again";
}

// A loaded texture that nothing drew since the last release is read again when next needed, unless it was changed.
TEST_F(RenderTest, AnIdleLoadedTextureIsReadAgainButAChangedOneKeepsItsChanges) {
  const auto packaged = Assets::Root();
  Assets::SetRoot(folder.Path());
  for (const char* name : {"plain", "changed"})
    EXPECT_TRUE(Image(4, 4, kRed).Save(folder.Path() / (std::string(name) + ".png")));
  At({0, 0});  // with the driver ready
  const TexturePtr plain = LoadTexture("plain"), changed = LoadTexture("changed");
  // Reading the file again could not bring this pixel back, so the whole texture has to be kept.
  changed->SetPixel(0, 0, Color32(kBlue));
  // Uploading counts as a use, so the first release spares both and only the second finds them
  // idle.
  for (const TexturePtr& texture : {plain, changed}) texture->Upload();
  // The files turn green while the loaded textures are red, so a pixel's colour tells whether it
  // was read again.
  for (const char* name : {"plain", "changed"})
    EXPECT_TRUE(Image(4, 4, kGreen).Save(folder.Path() / (std::string(name) + ".png")));
  Assets::ReleaseUnused();
  EXPECT_EQ(plain->GetPixel(1, 1), kRed) << "drawn since the last release";
  Assets::ReleaseUnused();
  EXPECT_EQ(plain->GetPixel(1, 1), kGreen);
  EXPECT_EQ(changed->GetPixel(1, 1), kRed);
  EXPECT_EQ(changed->GetPixel(0, 0), kBlue);
  Assets::SetRoot(packaged);
}

// A page goes once no region on it is held; its room is not handed out again before. One such page stays, emptied, for
// what is packed next.
TEST_F(RenderTest, AnAtlasPageGoesWithItsLastRegionButOneStaysEmptyForTheNext) {
  // Filled up by the loop below until a picture lands on a second page: at its end the regions
  // hold the first page and one place on the next.
  std::vector<Sprite::Region> regions = {PackIntoAtlas(Image(590, 590, kRed))};
  const std::weak_ptr<Texture> first = regions.front().texture;
  while (regions.back().texture == first.lock()) regions.push_back(PackIntoAtlas(Image(590, 590, kRed)));
  const std::weak_ptr<Texture> fresh = regions.back().texture;
  ReleaseUnusedAtlasPages();
  EXPECT_FALSE(fresh.expired());
  EXPECT_NE(PackIntoAtlas(Image(590, 590, kRed)).texture, first.lock())
      << "the first page's room is not handed out again";

  // Now both pages are unused, and one of them goes. Which one is left open, so the spare is
  // looked up below.
  regions.clear();
  ReleaseUnusedAtlasPages();
  ASSERT_NE(first.expired(), fresh.expired()) << "one of the two stays";
  const TexturePtr spare = first.expired() ? fresh.lock() : first.lock();
  const Sprite::Region next = PackIntoAtlas(Image(590, 590, kRed));
  EXPECT_EQ(next.texture, spare);
  EXPECT_LT(std::max(next.uvMin.x, next.uvMin.y), 0.01f) << "from its first corner";
}

TEST_F(RenderTest, PackagedPicturesAndMaterialsAreCheckedWhenLoaded) {
  ASSERT_TRUE(LoadShader("unlit"));
  const auto packaged = Assets::Root();
  Assets::SetRoot(folder.Path());
  EXPECT_TRUE(Image(30, 60, kGreen).Save(folder.Path() / "tile.png"));
  const std::pair<const char*, const char*> files[] = {
      {"tile.meta", R"({"scale": 1.5, "border": [1, 2, 3, 4]})"},
      {"torn.png", "scraps"},
      {"tiled.json", R"({"shader": "unlit", "textures": {"_MainTex": "tile"}, "properties": {"_Color": "00ffff"}})"},
      {"misspelt.json", R"({"shader": "unlit", "properties": {"_Colour": "00ffff"}})"}};
  for (const auto& [name, text] : files) EXPECT_TRUE(WriteFile(folder.Path() / name, text));

  EXPECT_EQ(LoadSprite("tile")->size, Vec2(20, 40));
  EXPECT_EQ(LoadSprite("tile")->border.top, 4);
  EXPECT_FALSE(LoadTexture("torn"));
  EXPECT_EQ(TakeLogged("torn"), 2);
  // A property that the shader does not have is thrown as an error, while the torn picture above
  // only gives null and logs.
  EXPECT_THROW(LoadMaterial("misspelt"), DataError);
  // The tile's green times the colour 00ffff stays green; without the texture the plate would be
  // cyan.
  Plate(LoadMaterial("tiled"));
  Assets::SetRoot(packaged);
  EXPECT_EQ(At({0, 0}), Color32(kGreen));
}

TEST_F(RenderTest, ALazySpriteMayDrawItselfInTheMiddleOfAFrame) {
  Square(kRed, {2, 0, 0});
  AddSprite(root, "thumbnail", Sprite::Lazy({100, 100}, [] {
              RenderTexture target(32, 32);
              // The view is one unit high and the quad covers y = 0 to 1, so the upper half turns
              // green and the lower keeps the blue it was cleared to. The nested draw has its own
              // target, and the outer frame must go on to the screen afterwards.
              Graphics::Draw(target, View::Flat({1, 1}), kBlue, [](Batcher& batcher) {
                batcher.DrawMesh(Shapes::Quad({2, 1}), 0, Compose({0, 0.5f, 0}, {}, Vec3(1)), Material::Unlit(kGreen));
              });
              return target.Read();
            }));
  EXPECT_EQ(At({2, 0}), Color32(kRed));
  EXPECT_EQ(At({0, 0.3f}), Color32(kGreen));
  EXPECT_EQ(At({0, -0.3f}), Color32(kBlue));
}

TEST_F(RenderTest, AnUnusedSpriteGivesItsOwnTextureBackAndIsMadeAgain) {
  static int made;
  made = 0;
  RegisterSpriteProvider("counted/", [](std::string_view path) {
    const SpritePtr sprite = Sprite::Lazy({100, 100}, [] { return ++made, Image(8, 8, kGreen); });
    sprite->sharesAtlas = path.ends_with("packed");
    return sprite;
  });
  const auto shown = AddSprite(root, "picture", nullptr);
  // Shows the sprite twice, unloading what is unused after each draw, and gives how often its
  // picture was made. Dropped, it goes and is made again: 2. Held by the renderer, it stays: 1. On
  // the shared atlas it stays too, though the renderer let it go: 1.
  const auto timesMade = [&](const char* path, bool isHeld) {
    const int before = made;
    for (int round = 0; round < 2; ++round) {
      shown->sprite = LoadSprite(path);
      EXPECT_EQ(At({0, 0}), Color32(kGreen));
      if (!isHeld) shown->sprite = nullptr;
      UnloadUnusedSprites();
    }
    return made - before;
  };
  EXPECT_EQ(timesMade("counted/dropped", false), 2);
  EXPECT_EQ(timesMade("counted/held", true), 1);
  EXPECT_EQ(timesMade("counted/packed", false), 1);
}

TEST_F(RenderTest, PicturesSurviveEncodingAndBadOnesAreRefused) {
  // The upper half is half transparent, so the exact comparison covers alpha too. JPEG is lossy,
  // so there only a nearly full red is asked for.
  const Image picture = Image::Painted(16, 32, [](Vec2 uv) { return uv.y < 0.5f ? kRed : kBlue.WithAlpha(0.5f); });
  const std::string png = picture.EncodePng();
  EXPECT_TRUE(std::ranges::equal(Image::Decode(png).value().Pixels(), picture.Pixels()));
  EXPECT_GT(Image::Decode(picture.EncodeJpeg()).value().Get(0, 0).r, 240);

  for (const std::string& bad : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)}) {
    EXPECT_FALSE(Image::Decode(bad));
    EXPECT_EQ(TakeLogged("not a readable"), 1);
  }
  std::string huge = png;
  // Width and height take bytes 16 to 19 and 20 to 23, highest first, so this makes 12,304 by
  // 12,320. The size is what gets reported, although the header's checksum no longer matches
  // either.
  huge[18] = huge[22] = 0x30;  // the header's width and height: over 12,000 each
  EXPECT_FALSE(Image::Decode(huge));
  EXPECT_EQ(TakeLogged("too large"), 1);
}

TEST_F(RenderTest, AnEffectRunsItsCourseWithItsChildrenAndThenGoes) {
  const auto parent = root->AddChild("effect")->Add<ParticleSystem>([](ParticleSystem& system) {
    system.playOnEnable = false;
    system.destroyWhenDone = true;
    system.burst = 10;
    system.duration = 0.1f;
  });
  const auto child = parent->node->AddChild("late")->Add<ParticleSystem>([](ParticleSystem& system) {
    system.playOnEnable = false;
    system.startDelay = 1;
    system.rate = 20;
  });
  RunSeconds(0.5);
  // Playing the parent starts the child as well. Half a second later the burst of 10 is out and
  // the child still waits; at 1.5 seconds the burst has died and the child, 0.5 past its delay at
  // 20 a second, has about 10. The parent, though empty, is destroyed only once the child is done
  // too.
  parent->Play();
  RunSeconds(0.5);
  EXPECT_EQ(parent->ParticleCount(), 10);
  EXPECT_EQ(child->ParticleCount(), 0);
  RunSeconds(1);
  EXPECT_EQ(parent->ParticleCount(), 0);
  EXPECT_NEAR(child->ParticleCount(), 10, 1);
  RunSeconds(1.7);
  EXPECT_FALSE(parent);
}

// A box four times as long as it is wide, at half size: its two ends hold 2 / 18 of its surface.
TEST_F(RenderTest, ParticlesFromAMeshStartOnItsSurfaceSpreadByAreaAndHeadOut) {
  const Vec3 center{1, 2, 0}, half{2, 0.5f, 0.5f};
  const auto system = root->AddChild("jelly", center)->Add<ParticleSystem>([](ParticleSystem& added) {
    added.playOnEnable = false;
    added.shape = ParticleSystem::Shape::Mesh;
    added.shapeMesh = Shapes::Box({4, 1, 1});
    added.startLifetime = 10;
    added.maxParticles = 5000;
  });
  system->node->SetLocalScale(Vec3(0.5f));
  system->node->SetLocalEulerAngles({0, 0, 90});
  // How far each lies outside the box, in the box's own units.
  const auto beyond = [&] {
    std::vector<float> distances;
    for (const Vec3& position : system->ParticlePositions()) {
      // The largest of the three is 0 on the surface, negative inside and, beyond a face, the
      // distance from it: (2.4, 0.1, 0) gives 0.4, -0.4 and -0.5, so 0.4.
      const Vec3 inBox = glm::abs(system->node->InverseTransformPoint(position)) - half;
      distances.push_back(std::max({inBox.x, inBox.y, inBox.z}));
    }
    return distances;
  };

  system->startSpeed = 0;
  system->Emit(3000);
  for (const float distance : beyond()) ASSERT_NEAR(distance, 0, 1e-4);
  int onEnds = 0;
  for (const Vec3& position : system->ParticlePositions())
    onEnds += std::abs(system->node->InverseTransformPoint(position).x) > half.x - 1e-4f;
  // About 333 of the 3000. Choosing evenly among the six faces, without regard to area, would put
  // a third of them on the two ends.
  EXPECT_NEAR(onEnds / 3000.f, 2 / 18.f, 0.02);

  system->Clear();
  system->startSpeed = 1;
  system->Emit(300);
  // Speed 1 for 0.4 seconds gives 0.4 in the box's own units, so the node's scale of 0.5 applies
  // to the speed too.
  system->Simulate(0.4f);
  for (const float distance : beyond()) ASSERT_NEAR(distance, 0.4f, 1e-3) << "each left along its face's normal";

  // Flattened to a plate or a stick, or mirrored: they still leave its faces, outwards.
  for (const Vec3& scale : {Vec3(2, 0, 1), Vec3(0, 0, 1), Vec3(-1, 1, 1), Vec3(-1, 0, 1)}) {
    system->Clear();
    // A zero scale has no inverse and a negative one turns faces inside out, so normals carried
    // through the scale carelessly would be undefined or point inwards. (2, 0, 1) makes a flat
    // plate of 8 by 1, (0, 0, 1) a stick.
    system->shapeScale = scale;
    system->Emit(300);
    system->Simulate(0.1f);
    for (const Vec3& position : system->ParticlePositions()) {
      const Vec3 inBox = glm::abs(system->node->InverseTransformPoint(position)) - half * glm::abs(scale);
      ASSERT_NEAR(std::max({inBox.x, inBox.y, inBox.z}), 0.1f, 1e-3) << scale.x << " " << scale.y << " " << scale.z;
    }
  }
}

TEST_F(RenderTest, ParticlesDrawTrailsBehindThemInOneCall) {
  const auto system = root->AddChild("sparks", {-2, 0, 0})->Add<ParticleSystem>([](ParticleSystem& added) {
    added.playOnEnable = false;
    added.shape = ParticleSystem::Shape::Fan;
    added.direction = {1, 0, 0};
    added.spread = 0;
    added.startSpeed = 4;
    added.startSize = 0.3f;
    added.startLifetime = 1;
    added.colorOverLifetime = {};
    added.trails.enabled = true;
    added.trails.lifetime = 0.5f;
    added.trails.widthRatio = 3;  // wide enough to be seen near its tail
  });
  system->Emit(1);
  // From x = -2 at 4 a second: at x = 1 now, and it passed x = -1 half a second ago.
  RunSeconds(0.75);
  const Color32 behind = At({0, 0});
  EXPECT_GT(behind.r, 40) << "half way along the trail";
  EXPECT_LT(behind.r, 215) << "fading towards its tail";
  EXPECT_EQ(At({-1.2f, 0}), Color32(kBlack)) << "it is no older than its lifetime";
  EXPECT_EQ(At({1.4f, 0}), Color32(kBlack)) << "nothing ahead of the particle";
  system->trails.enabled = false;
  EXPECT_EQ(At({0, 0}), Color32(kBlack));
  system->trails.enabled = true;
  // It died at x = 2 a third of a second ago, having passed x = 1.6 less than its trail's lifetime ago.
  RunSeconds(0.6);
  EXPECT_EQ(At({1.6f, 0}), Color32(kBlack)) << "the trail goes with its particle";

  system->shape = ParticleSystem::Shape::Box;
  // Spread over 8 units in height, so that the single call is not owed to trails lying on one
  // another.
  system->shapeScale = {0, 8, 0};
  system->Emit(20);
  RunSeconds(0.3);
  At({0, 0});
  EXPECT_EQ(Graphics::DrawCalls(), 2) << "all the trails, then all the particles";
}

TEST_F(RenderTest, ATrailFollowsItsNodeAndDiesAway) {
  const auto trail = root->AddChild("ball", {-2, 0, 0})->Add<TrailRenderer>();
  trail->SetWidth(0.5f);
  // Lets the trail take in its starting point, so that the jump of 4 units leaves a stretch across
  // the origin.
  RunFrames(2);
  trail->node->SetPosition({2, 0, 0});
  RunFrames(2);
  EXPECT_EQ(At({0, 0}), Color32(kWhite));
  RunSeconds(1);
  EXPECT_EQ(At({0, 0}), Color32(kBlack));
}

}  // namespace
}  // namespace engine
