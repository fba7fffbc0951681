/*
 * Tests the painter that draws strokes and stickers on a toy's picture: loading pictures, brush
 * settings, taking marks back and saving numbered pictures. Marks lie over a base picture, and
 * flattening merges them into it, so most checks compare canvas pixels before and after a mark is
 * laid, removed or flattened. Paint has to be given a toy before there is a canvas to read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_painter.hpp"

namespace PopIt {
namespace {

class PopItPainterTest : public EngineTest {
 protected:
  Handle<TexturePainter> painter = Node::Create("painter")->Add<TexturePainter>();
};

TEST_F(PopItPainterTest, APictureThatIsNotThereOrDoesNotDecodeGivesNone) {
  EXPECT_FALSE(TexturePainter::LoadTexFromFileByName("PopToy_Missing"));
  // An output stream does not create missing folders, so the folder is made before the broken
  // picture is written.
  std::filesystem::create_directories(TexturePainter::PicturePath("x").parent_path());
  std::ofstream(TexturePainter::PicturePath("PopToy_Broken")) << "not a picture";
  EXPECT_FALSE(TexturePainter::LoadTexFromFileByName("PopToy_Broken"));
  TakeLogged("PopToy_Broken");
  ASSERT_TRUE(Image(4, 2, Color32{10, 200, 30}).Save(TexturePainter::PicturePath("PopToy_Fine")));
  const auto fine = TexturePainter::LoadTexFromFileByName("PopToy_Fine");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->Get(3, 1), (Color32{10, 200, 30}));
  EXPECT_TRUE(TexturePainter::LoadAsTexture2D(TexturePainter::PicturePath("PopToy_Fine")));
  EXPECT_FALSE(TexturePainter::LoadAsTexture2D(TexturePainter::PicturePath("PopToy_Broken")));
  TakeLogged("PopToy_Broken");
}

TEST_F(PopItPainterTest, TheBrushHasAFloorAndTheEraserPaintsWhiteAfterFlattening) {
  painter->SetBrushSize(0.05f);
  EXPECT_FLOAT_EQ(painter->brushSize, 0.1f);
  painter->SetBrushMode(1);
  painter->brushCounter = 7;
  painter->SetEraser();
  EXPECT_EQ(painter->GetBrushMode(), Painter_BrushMode::PAINT);
  EXPECT_EQ(painter->brushColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(painter->brushCounter, 0);
}

// Strokes and stickers stay marks over the base picture until it is flattened: the last ones can be taken back.
TEST_F(PopItPainterTest, MarksCanBeTakenBackUntilTheyAreFlattened) {
  const auto toy = Node::Create("toy")->Add<PopToy>();
  painter->Paint(toy);
  hub::Canvas* canvas = painter->CurrentCanvas();
  ASSERT_TRUE(canvas);
  // This one sample also serves for the checks at (46, 40) and (140, 100), which relies on the
  // unpainted picture having one colour at all three points.
  const Color32 base = canvas->At({40, 40});
  const auto red = [&](Vec2 at) { return canvas->At(at).r > 200 && canvas->At(at).g < 120; };

  painter->SetBrushColor({1, 0, 0, 1});
  for (const float x : {40.f, 44.f, 48.f, 52.f}) painter->LayAt({x, 40});
  ASSERT_EQ(painter->marks.size(), 4u);
  // No mark was laid at 46; red there shows that the marks at 44 and 48 are wide enough to join
  // into a line.
  EXPECT_TRUE(red({46, 40}));
  // The strokes were laid by calling LayAt directly, so the test sets the counter to match them.
  // EraseSome then takes back all four and returns the counter to zero.
  painter->brushCounter = 4;
  painter->EraseSome();
  EXPECT_TRUE(painter->marks.empty());
  EXPECT_EQ(painter->brushCounter, 0);
  EXPECT_EQ(canvas->At({46, 40}), base) << "the base shows again";

  // Three stickers, a stroke between them; taking two stickers back leaves the first and the stroke.
  Image patch(6, 6, Color32{0, 0, 255, 255});
  painter->sticker = Sprite::From(Texture::From(patch));
  painter->SetBrushMode(1);
  painter->LayAt({100, 100});
  painter->SetBrushMode(0);
  painter->LayAt({150, 40});
  painter->SetBrushMode(1);
  painter->LayAt({120, 100});
  painter->LayAt({140, 100});
  // The two calls remove the stickers at 140 and 120. The stroke is now the newest mark, yet
  // CurrentDecal has to look past it to the sticker at (100, 100).
  painter->DeleteCurrentDecal();
  painter->DeleteCurrentDecal();
  ASSERT_TRUE(painter->CurrentDecal());
  EXPECT_EQ(painter->CurrentDecal()->to, Vec2(100, 100));
  EXPECT_EQ(canvas->At({100, 100}), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(canvas->At({140, 100}), base);
  EXPECT_TRUE(red({150, 40}));

  // Flattening keeps the picture, and then nothing more can be taken back.
  painter->SaveTexture();
  EXPECT_TRUE(painter->marks.empty());
  painter->EraseSome();
  painter->DeleteCurrentDecal();
  EXPECT_EQ(canvas->At({100, 100}), (Color32{0, 0, 255, 255}));
  EXPECT_TRUE(red({150, 40}));
}

// A numbered picture is flattened before it is kept, with a square shot of the screen's middle two frames later; read
// back, it is the base again, and a missing one leaves an empty base.
TEST_F(PopItPainterTest, ANumberedPictureIsFlattenedKeptAndReadBack) {
  const auto toy = Node::Create("toy")->Add<PopToy>();
  painter->Paint(toy);
  hub::Canvas* canvas = painter->CurrentCanvas();
  ASSERT_TRUE(canvas);
  painter->SetBrushColor({1, 0, 0, 1});
  painter->LayAt({60, 60});
  const Color32 painted = canvas->At({60, 60});
  // The marks are merged during the call, but the shot is not on disk yet when it returns. Three
  // frames cover the two that the shot needs.
  ASSERT_TRUE(painter->SaveMyTex(2));
  EXPECT_TRUE(painter->marks.empty()) << "flattened";
  EXPECT_FALSE(std::filesystem::exists(TexturePainter::PicturePath("Shot2")));
  RunFrames(3);
  const auto shot = Image::Load(TexturePainter::PicturePath("Shot2"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 540);
  EXPECT_EQ(shot->Height(), 540);

  // The canvas is brought back to white first, so the painted colour that returns with picture 2
  // can only have come from the file.
  painter->ClearAll();
  painter->LoadTexture();
  EXPECT_EQ(canvas->At({60, 60}), (Color32{255, 255, 255, 255}));
  painter->LoadTexFromFile(2);
  EXPECT_EQ(canvas->At({60, 60}), painted);
  // Picture 7 was not saved. Loading it must turn the canvas white instead of leaving picture 2 on
  // show.
  painter->LoadTexFromFile(7);
  EXPECT_EQ(canvas->At({60, 60}), (Color32{255, 255, 255, 255}));
  EXPECT_FALSE(painter->LoadAsTexture2Dopt(TexturePainter::PicturePath("Tex7")));
  EXPECT_TRUE(painter->LoadAsTexture2Dopt(TexturePainter::PicturePath("Tex2")));
  EXPECT_EQ(painter->anyT->Pixels().Get(60, 60), painted);
}

}  // namespace
}  // namespace PopIt
