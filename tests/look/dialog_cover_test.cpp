#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "support/engine_test.hpp"

namespace look {
namespace {

class DialogCoverTest : public EngineTest {
 protected:
  static constexpr Vec2 kCorner{40, 40};  // of the screen, where only the dims lie

  static Color AtCorner() { return Graphics::Capture(720, 1280).Get(kCorner.x, kCorner.y).ToColor(); }
  static bool IsDrawn(Handle<Node> dialog) { return dialog->Get<Panel>()->isDrawn; }

  Handle<Node> screen = Screen({}, "ui", Layer::Game);
};

// A lost level offers a second chance over its result: the result window is not drawn, and the screen is as dark as
// under both dims. Once the offer is declined, the result is drawn again under its own dim.
TEST_F(DialogCoverTest, AWindowWhollyUnderAnotherIsNotDrawnAndTheScreenDarkensAsUnderBoth) {
  const Color backdrop = AtCorner();
  const ResultView lose = LoseWindow(screen);
  const SecondChanceView offer = SecondChanceWindow(screen);
  lose.dialog.Shown();
  offer.Shown();
  RunSeconds(1);
  EXPECT_FALSE(IsDrawn(lose.node));
  EXPECT_TRUE(IsDrawn(offer.node));
  const Color dim = lose.dialog->GetInChildren<UISprite>()->color;
  const Color once = Lerp(backdrop, dim.WithAlpha(1), dim.a), twice = Lerp(once, dim.WithAlpha(1), dim.a);
  const Color seen = AtCorner();
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(seen.Rgba()[channel], twice.Rgba()[channel], 2.5f / 255);

  offer.Hidden();
  RunFrames();
  EXPECT_TRUE(IsDrawn(lose.node));
  const Color alone = AtCorner();
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(alone.Rgba()[channel], once.Rgba()[channel], 2.5f / 255);
}

// Where anything of the window behind would show, it is drawn, and the dims are each as they were.
TEST_F(DialogCoverTest, AWindowIsDrawnWhereAnyOfItWouldShowBesideTheOneInFront) {
  struct Case {
    const char* name;
    std::function<std::pair<DialogView, DialogView>(Handle<Node>)> make;  // behind, in front
  };
  const Case cases[] = {
      {"a smaller card in front",
       [](Handle<Node> screen) { return std::pair(Dialog(screen, "back"), Dialog(screen, "front").Size(400, 400)); }},
      {"a close button on the corner behind",
       [](Handle<Node> screen) { return std::pair(Dialog(screen, "back").Closable(), Dialog(screen, "front")); }},
      {"a title behind and none in front",
       [](Handle<Node> screen) { return std::pair(Dialog(screen, "back", "Oops"), Dialog(screen, "front")); }},
  };
  for (const Case& each : cases) {
    const auto [back, front] = each.make(screen);
    back.Shown();
    front.Shown();
    RunSeconds(1);
    EXPECT_TRUE(IsDrawn(back.node)) << each.name;
    EXPECT_EQ(front->GetInChildren<UISprite>()->color, back->GetInChildren<UISprite>()->color) << each.name;
    back->Destroy();
    front->Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace look
