#include "hub/slime/slime_materials.hpp"

#include "hub/maker/slime_colors.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "support/engine_test.hpp"

namespace hub {
namespace {
using namespace engine;

class SlimeMaterials : public EngineTest {
 protected:
  SlimeMaterials() { ProvideSlimeMaterials(); }

  // The strongest channel in the middle of a ball of that material.
  static char HueOfBall(const MaterialPtr& material) {
    RenderTexture target(300, 300);
    Graphics::Draw(target, View::Perspective({1, 2, -3}, {}, 18), kBlack,
                   [&](Batcher& batcher) { batcher.DrawMesh(Shapes::Sphere(), 0, Mat4(1), material); });
    const Color32 seen = target.Read().Get(150, 150);
    return seen.r > std::max(seen.g, seen.b) ? 'r' : seen.g > seen.b ? 'g' : 'b';
  }
};

TEST_F(SlimeMaterials, ABallTakesATintAPictureAndTheMakersDissolve) {
  const auto plain = [](Color color) { return Texture::From(Image(2, 2, color)); };
  for (const char* path : {"Slimes/maker/1", "Slimes/maker/6", "Slimes/canvas/0"}) {
    SCOPED_TRACE(path);
    const MaterialPtr material = LoadMaterial(path)->Clone();
    material->SetColor(Color::Hex(0xff4b7b));
    EXPECT_EQ(HueOfBall(material), 'r');
    material->SetColor(kWhite);
    material->SetTexture(plain(Color::Hex(0x35c463)));
    EXPECT_EQ(HueOfBall(material), 'g');
    material->SetTexture("_DissolveMap", plain(kBlack));
    material->SetColor("_DissolveColor", Color::Hex(0x2f66f0, 0));
    EXPECT_EQ(HueOfBall(material), 'b');
  }
}

// A ball dressed as a slime splashes in that slime's colour: a plain one's own, and a gradient's from its picture.
TEST_F(SlimeMaterials, ASlimeSplashesInItsOwnColour) {
  const SlimeColors colors = SlimeColors::Load();
  EXPECT_EQ(colors.Splash(2), colors.Tint(2));
  const int rainbow = static_cast<int>(colors.S2_colors.size()) + 4;  // red to violet, green in the middle
  ASSERT_EQ(colors.Tint(rainbow), kWhite);
  const Color splash = colors.Splash(rainbow);
  EXPECT_GT(splash.g, std::max(splash.r, splash.b));
  EXPECT_EQ(splash.a, 1);
}

}  // namespace
}  // namespace hub
