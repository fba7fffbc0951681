// Sprites, pictures, shaders and masks as they are drawn, and what is wrong with them refused or logged.
#include "engine/render_fixture.hpp"

#include "engine/assets/assets.hpp"
#include "engine/assets/data.hpp"
#include "engine/assets/files.hpp"
#include "engine/render/blob_batch.hpp"
#include "engine/render/hard_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_batch.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

// Overlay coordinates are screen pixels from the centre, 100 to a world unit, so the clip spans x
// -1 to 1 and y 0 to 3. The turned square's corners reach 212 pixels along each axis: (0.9, 1.6)
// lies inside the clip but outside the square, as 90 + 160 is more than 212.
TEST_F(RenderTest, ClippingCutsTurnedSpritesAndMeshes) {
  Overlay([](Batcher& batcher) {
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
  // The 12-pixel picture stands for 60 units, so a border of 20 is its outer four pixels, and the
  // red third is exactly the bottom border.
  const SpritePtr framed = Sprite::Lazy({60, 60}, [&] {
    ++made;
    return Image::Painted(12, 12, [](Vec2 uv) { return uv.y < 1 / 3.f ? kRed : kGreen; });
  });
  framed->border = {20, 20, 20, 20};
  const auto panel = AddSprite(root, "panel", framed, 0, {50, 0, 0});
  panel->size = Vec2(4);
  panel->sliced = true;
  At({0, 0});
  EXPECT_EQ(made, 0);
  panel->node->SetPosition({});
  EXPECT_EQ(At({0, -1.92f}), Color32(kRed));
  // Plain stretching would carry the red up to about -0.67; sliced, it ends 0.2 above the lower
  // edge at -2.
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
    material = Material::ForSprites();
    const Image slow = Graphics::Capture(360, 640);
    int worst = 0;
    for (size_t i = 0; i < slow.Pixels().size(); ++i) {
      worst = std::max(worst, std::abs(quick.Pixels()[i].r - slow.Pixels()[i].r));
    }
    EXPECT_LE(worst, 3) << path;
    // The painter refers to this round's variables and would be drawn again in the next round, so
    // it has to go at once.
    painter->node->DestroyImmediate();
  }
}

TEST_F(RenderTest, EditsAfterTheFirstDrawShow) {
  const TexturePtr canvas = Texture::From(Image(4, 4, kRed));
  // Without blending between texels, (0.4, -0.4) shows texel (3, 0) alone: 0.9 across the plate
  // and 0.1 up, times 4.
  canvas->filter = TextureFilter::Point;
  const auto plate = Plate(Material::Unlit(kWhite, canvas));
  EXPECT_EQ(At({0.4f, -0.4f}), Color32(kRed));
  canvas->SetPixel(3, 0, kGreen);
  // This lies outside the picture and is dropped. Wrapped round by 4 it would be texel (3, 3),
  // which the check at (0.4, 0.4) looks at.
  canvas->SetPixel(99, -1, kGreen);
  EXPECT_EQ(At({0.4f, -0.4f}), Color32(kGreen));
  EXPECT_EQ(At({0.4f, 0.4f}), Color32(kRed));
  canvas->SetPixels(Image(7, 3, kBlue));
  for (Vec3& position : plate->mesh->EditPositions()) position.x += 2;
  EXPECT_EQ(At({2, 0}), Color32(kBlue));

  plate->mesh->blendShapes = {{"up", std::vector<Vec3>(4, {0, 4, 0}), {}}};
  // Half of the shape's 4 units moves the plate up to y = 2.
  plate->SetBlendShapeWeight(0, 50);
  EXPECT_EQ(At({2, 2}), Color32(kBlue));

  plate->mesh->EditTriangles()[0] = 1000;
  At({0, 0});
  EXPECT_EQ(At({2, 2}), Color32(kBlack));
  EXPECT_EQ(TakeLogged("vertices but uses"), 1);
}

TEST_F(RenderTest, SolidMeshesHaveSmoothedEdges) {
  Plate(Material::Unlit(kWhite))->node->SetLocalEulerAngles({0, 0, 20});
  const auto greyPixels = [] {
    const Image frame = Graphics::Capture(144, 256);
    // Turned by 20 degrees, the edges cut through pixels, and the partly covered ones come out
    // between black and white.
    return std::ranges::count_if(frame.Pixels(), [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; });
  };
  EXPECT_GT(greyPixels(), 30);
  camera->smoothEdges = false;
  EXPECT_EQ(greyPixels(), 0);
}

TEST_F(RenderTest, AStencilMaskLimitsWhatIsDrawn) {
  const MaterialPtr mask = Square(kRed)->OwnMaterial();
  mask->stencil = {Stencil::Mode::Write, 5};
  // The mask marks the stencil with 5 but shows no colour. Green covers x = 0 to 1 and passes only
  // where the mask, -0.5 to 0.5, left that 5.
  mask->colorWrite = false;
  Square(kGreen, {0.5f, 0, 0})->OwnMaterial()->stencil = {Stencil::Mode::Inside, 5};
  EXPECT_EQ(At({-0.25f, 0}), Color32(kBlack));
  EXPECT_EQ(At({0.25f, 0}), Color32(kGreen));
  EXPECT_EQ(At({0.75f, 0}), Color32(kBlack));
}

TEST_F(RenderTest, ABrokenShaderNamesItselfAndTheLineOnce) {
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
  // All four calls run, since || goes on for as long as the results are null, and each logs its
  // path once.
  EXPECT_FALSE(LoadSprite("no/such") || LoadTexture("no/such") || LoadMaterial("no/such") || LoadShader("no/such"));
  EXPECT_EQ(TakeLogged("no/such"), 4);

  RegisterMaterialProvider("served/",
                           [](std::string_view path) { return path == "served/red" ? Material::Lit(kRed) : nullptr; });
  const MaterialPtr served = LoadMaterial("served/red");
  EXPECT_EQ(served->GetColor(), kRed);
  // The provider makes a new material at each call, so the same pointer shows that the first one
  // was kept.
  EXPECT_EQ(LoadMaterial("served/red"), served);
  EXPECT_FALSE(FindMaterial("served/blue"));
}

TEST_F(RenderTest, PackagedPicturesAndMaterialsAreCheckedWhenLoaded) {
  // Loaded while the packaged root is in force, as the folder used next has no shaders; the
  // materials below then find it by name.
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
  EXPECT_THROW(LoadMaterial("misspelt"), DataError);
  Plate(LoadMaterial("tiled"));
  Assets::SetRoot(packaged);
  EXPECT_EQ(At({0, 0}), Color32(kGreen));
}

TEST_F(RenderTest, ALazySpriteMayDrawItselfInTheMiddleOfAFrame) {
  Square(kRed, {2, 0, 0});
  // Making this picture draws into a target of its own while the screen's frame is under way. The
  // red square shows that the frame still reaches the screen.
  AddSprite(root, "thumbnail", Sprite::Lazy({100, 100}, [] {
              RenderTexture target(32, 32);
              Graphics::Draw(target, View::Flat({1, 1}), kBlue, [](Batcher& batcher) {
                batcher.DrawMesh(Shapes::Quad({2, 1}), 0, Compose({0, 0.5f, 0}, {}, Vec3(1)), Material::Unlit(kGreen));
              });
              return target.Read();
            }));
  EXPECT_EQ(At({2, 0}), Color32(kRed));
  EXPECT_EQ(At({0, 0.3f}), Color32(kGreen));
  EXPECT_EQ(At({0, -0.3f}), Color32(kBlue));
}

TEST_F(RenderTest, PicturesSurviveEncodingAndBadOnesAreRefused) {
  const Image picture = Image::Painted(16, 32, [](Vec2 uv) { return uv.y < 0.5f ? kRed : kBlue.WithAlpha(0.5f); });
  const std::string png = picture.EncodePng();
  EXPECT_TRUE(std::ranges::equal(Image::Decode(png).value().Pixels(), picture.Pixels()));
  EXPECT_GT(Image::Decode(picture.EncodeJpeg()).value().Get(0, 0).r, 240);

  for (const std::string& bad : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)}) {
    EXPECT_FALSE(Image::Decode(bad));
    EXPECT_EQ(TakeLogged("not a readable"), 1);
  }
  std::string huge = png;
  // In a PNG these are the third bytes of two big-endian numbers: 0x30 times 256 is 12,288, plus
  // the old 16 and 32.
  huge[18] = huge[22] = 0x30;  // the header's width and height: over 12,000 each
  EXPECT_FALSE(Image::Decode(huge));
  EXPECT_EQ(TakeLogged("too large"), 1);
}

}  // namespace
}  // namespace engine
