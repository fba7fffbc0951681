// What is drawn over what: sorting orders and groups, depth, cameras stacked, and hard shadows.
#include "engine/render_fixture.hpp"

#include "engine/assets/assets.hpp"
#include "engine/render/hard_shadow.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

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
  for (const auto& [drawable, color] : kinds) {
    // Each kind gets a higher number than the one before, so it must cover all the earlier ones
    // whatever draws it. The plate at 2, for example, covers the square at 1.
    drawable->sortingOrder = ++order;
    EXPECT_EQ(At({0, 0}), Color32(color)) << drawable->node->name;
  }
  // The line has order 3 and the particles 4, so only the layer can bring it to the top.
  line->sortingLayer = 1;
  EXPECT_EQ(At({0, 0}), Color32(kBlue)) << "a layer outranks any order";
}

TEST_F(RenderTest, SortingGroupDrawsAsOneAndKeepsItsInnerOrder) {
  const auto group = root->AddChild("group")->Add<SortingGroup>();
  group->sortingOrder = 5;
  AddSprite(group->node, "front", Sprite::White(), 10)->color = kRed;
  const auto inner = group->node->AddChild("inner")->Add<SortingGroup>();
  // This ranks the inner group below the front's 10 inside the outer group. The 30 of its own
  // sprite counts only within the inner group.
  inner->sortingOrder = -10;
  AddSprite(inner->node, "back", Sprite::White(), 30, {0.6f, 0, 0})->color = kBlue;
  // The sample at x = 0.3 lies on all three squares, the one at 0.7 on the blue and the green
  // only.
  Square(kGreen, {0.3f, 0, 0})->sortingOrder = 7;

  EXPECT_EQ(At({0.3f, 0}), Color32(kGreen)) << "the group lies below, though its front's own order is higher";
  group->sortingOrder = 8;
  EXPECT_EQ(At({0.3f, 0}), Color32(kRed)) << "inside, the front stays over the back";
  EXPECT_EQ(At({0.7f, 0}), Color32(kBlue)) << "the back rises with its group";
  // 20 now beats the front's 10, and the whole outer group at 8 still beats the green at 7.
  inner->sortingOrder = 20;
  EXPECT_EQ(At({0.3f, 0}), Color32(kBlue)) << "an inner group sorts as one among its neighbours";
  group->SetEnabled(false);
  // Ranked directly against the green square, 6 loses to 7; the blue sprite's own 30 still does
  // not count outside its group.
  inner->sortingOrder = 6;
  EXPECT_EQ(At({0.7f, 0}), Color32(kGreen)) << "without the outer group the inner one is ranked among all";
}

// A cube over white ground, seen from above, in a light that slants down to the left at 45 degrees.
TEST_F(RenderTest, HardShadowFallsAlongTheLightAndDarkensEachSpotOnce) {
  camera->node->SetPosition({0, 10, 0});
  camera->node->SetLocalEulerAngles({90, 0, 0});
  AddMesh(root, "ground", Shapes::Ground({12, 12}), Material::Unlit(kWhite));
  const auto cube = AddMesh(root, "cube", Shapes::Box(), Material::Unlit(kRed), {0, 1.5f, 0});
  const auto shadow = cube->node->Add<HardShadow>();
  const auto light = root->AddChild("sun")->Add<Light>();
  // At this slant each unit of height shifts the shadow one unit to the left. The cube spans
  // heights 1 to 2 and x from -0.5 to 0.5, so its shadow runs from -0.5 - 2 = -2.5 to 0.5 - 1 =
  // -0.5.
  light->node->SetRotation(FromToRotation(kForward, {-1, -1, 0}));

  EXPECT_EQ(At({-1.5f, 0}), Color32(kWhite)) << "the light casts no shadows yet";
  light->shadows = Light::Shadows::Hard;
  // White blended once towards the shadow's colour by its alpha; a second blend over the same spot
  // would come out darker.
  const Color once = Lerp(kWhite, shadow->color.WithAlpha(1), shadow->color.a);
  const Color32 under = At({-1.5f, 0});
  for (const auto& [seen, blended] :
       {std::pair(under.r, Color32(once).r), {under.g, Color32(once).g}, {under.b, Color32(once).b}})
    EXPECT_NEAR(seen, blended, 2) << "a single blend, though six faces cover the spot";
  EXPECT_EQ(At({-2.7f, 0}), Color32(kWhite)) << "the top's corner falls at -2.5";
  EXPECT_EQ(At({1, 0}), Color32(kWhite)) << "nothing on the lit side";
  EXPECT_EQ(At({0, 0}), Color32(kRed)) << "the cube hides its own shadow's end";
  // At heights 2 to 3 the shadow runs from -3.5 to -1.5, so x = -2.7, bare before, is now inside.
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
  // Every vertex hangs wholly on the one bone, so moving the bone carries the entire box along.
  skin->Bind({bone}, std::vector(skin->mesh->VertexCount(), BoneWeights::One(0)));
  body->Add<HardShadow>();
  const auto light = root->AddChild("sun")->Add<Light>();
  light->node->SetRotation(FromToRotation(kForward, {-1, -1, 0}));
  light->shadows = Light::Shadows::Hard;
  const Color32 under = At({-1.5f, 0});
  EXPECT_NE(under, Color32(kWhite));

  // Only the bone moves, the body's node stays. The shadow goes from -2.5 to -0.5 over to 0.5 to
  // 2.5, so x = 1.5 is the same spot of it as -1.5 was.
  bone->SetLocalPosition({3, 0, 0});
  EXPECT_EQ(At({-1.5f, 0}), Color32(kWhite)) << "no shadow where it stood";
  EXPECT_EQ(At({1.5f, 0}), under) << "the shadow went with it";
  EXPECT_EQ(At({3, 0}), Color32(kRed));
}

TEST_F(RenderTest, AmongEqualsTheNearerShows) {
  // The camera looks along +z from -10, so a smaller z is nearer. The nearer square is added
  // first, so drawing in order of creation would wrongly leave the green on top.
  Square(kRed, {0, 0, -1});
  Square(kGreen);
  EXPECT_EQ(At({0, 0}), Color32(kRed));
  const auto plate = Plate(Material::Unlit(kBlue), {0, 0, -2});
  EXPECT_EQ(At({0, 0}), Color32(kBlue));
  // Mirroring one axis reverses the winding of the triangles, so the choice of the front side has
  // to follow the sign of the scale.
  plate->node->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(At({0, 0}), Color32(kBlue)) << "a mirrored mesh still faces us";
  plate->node->SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(At({0, 0}), Color32(kRed)) << "its back is not drawn";
}

TEST_F(RenderTest, CamerasStackByOrderAndSeeOnlyTheirLayers) {
  Square(kRed);
  Square(kGreen, {2, 0, 0})->node->layer = 3;
  // The mask has one bit a layer: 1 shows layer 0 only, and the green square is on layer 3.
  camera->cullingMask = 1;
  EXPECT_EQ(At({2, 0}), Color32(kBlack));

  const auto upper = Instantiate(camera);
  upper->cullingMask = 1 << 3;
  // Clearing only the depth keeps the lower camera's picture, so red and green show together.
  upper->clear = Camera::Clear::Depth;
  EXPECT_EQ(At({0, 0}), Color32(kRed));
  EXPECT_EQ(At({2, 0}), Color32(kGreen));
  upper->SetSky(kBlue, kBlue);
  EXPECT_EQ(At({0, 0}), Color32(kBlue));
  // The upper camera's sky and its green square; the red one below would have made a third.
  EXPECT_EQ(Graphics::DrawCalls(), 2) << "the covered camera draws nothing";

  // With a texture as its target the upper camera leaves the screen, and the lower one's red shows
  // again.
  upper->targetTexture = RenderTexture::Create(64, 64);
  upper->Render();
  // The view is 12.8 units high on 64 pixels, which makes 5 pixels a unit: x = 2 lands at 32 + 10
  // = 42.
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
  // Undoes the flat mapping inside At(), so that the pixel sampled is the very one the spot was
  // projected to, whatever the camera's projection.
  EXPECT_EQ(At((Vec2(onScreen) - kScreenSize / 2.f) / 100.f), Color32(kRed));
  EXPECT_LT(Distance(camera->ScreenToPlane(onScreen), spot), 1e-3f);
  // This way back needs the depth that WorldToScreenPoint() left in z.
  EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), spot), 1e-3f);
}

}  // namespace
}  // namespace engine
