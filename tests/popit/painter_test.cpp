#include <gtest/gtest.h>

#include <fstream>

#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/popit/pop_painter.hpp"

namespace PopIt {
namespace {

class PopItPainterTest : public EngineTest {
 protected:
  Handle<TexturePainter> painter = Node::Create("painter")->Add<TexturePainter>();
};

TEST_F(PopItPainterTest, APictureThatIsNotThereOrDoesNotDecodeGivesNone) {
  EXPECT_FALSE(TexturePainter::LoadTexFromFileByName("PopToy_Missing"));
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

}  // namespace
}  // namespace PopIt
