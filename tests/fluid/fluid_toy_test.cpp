/*
 * Drives the fluid toy through stored presets and simulated fingers, then checks the controller's
 * settings, the sound source and captured frames. Input is only queued by the feed calls, so each
 * gesture is followed by RunFrames or RunSeconds before anything is read. The comparison of the
 * card with its picture needs no scene, and the test of the sliding tweens builds a small one of
 * its own.
 */
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "support/engine_test.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid_scene.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_fluid_sound.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_main_controller.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_presets.hpp"
#include "toys/ice_stretch_fluid/fluid/show_hide_ui.hpp"

namespace Fluid_Zarn {
namespace {

class FluidToy : public EngineTest {
 protected:
  void Open(int preset) {
    // The index has to be stored before the scene is loaded, so that it is there for whatever
    // reads it during the build.
    Store::SetInt(FZR_Presets::kIndexKey, preset);
    LoadScene(kSceneName, BuildFluidScene);
  }
};

TEST_F(FluidToy, TheStoredPresetIsUsedAndAStrayIndexGivesTheFirst) {
  const std::vector<FZR_Preset> presets = LoadPresets();
  // Index 3 is used as it stands, while -1 and presets.size(), the first index past the end, both
  // fall back to 0.
  for (const auto& [stored, used] : {std::pair(3, 3), {-1, 0}, {static_cast<int>(presets.size()), 0}}) {
    Open(stored);
    EXPECT_EQ(FZR_MainController::Instance->fluid->force, presets[used].force);
    EXPECT_EQ(FZR_MainController::Instance->fluid->exponent, presets[used].exponent);
    // The count of messages is compared with a bool: a stray index must log exactly once and a
    // good one not at all.
    EXPECT_EQ(TakeLogged("WrongIndex"), stored != used);
  }
}

TEST_F(FluidToy, TheSoundRunsOnlyWhileTheFingerMoves) {
  Open(0);
  const Handle<AudioSource> sound = Scenes::Find<FZR_FluidSound>()->slimeSoundSource;
  const auto stir = [&] {
    for (int frame = 1; frame <= 8; ++frame) {
      Input::Feed::FingerMove(0, {300.f + frame * 5, 600});
      RunFrames();
    }
  };
  Input::Feed::FingerDown(0, {300, 600});
  stir();
  EXPECT_TRUE(sound->IsPlaying());
  // The finger stays down here without moving, so it is the lack of movement and not a lift that
  // must silence the sound.
  RunSeconds(0.15);
  EXPECT_FALSE(sound->IsPlaying());
  stir();
  EXPECT_TRUE(sound->IsPlaying());
  Input::Feed::CancelAll();
  RunFrames();
  EXPECT_FALSE(sound->IsPlaying());
}

// The rainbow card shows the rings as the toy opens on them, unstirred: the picture's part from (83, 781) to
// (636, 1224), at 450 x 360.
TEST(FluidCards, TheRainbowCardShowsWhatTheToyOpensOn) {
  const std::optional<Image> picture = Image::Load(Assets::Root() / "fluid/rainbow.png");
  const std::optional<Image> card = Image::Load(Assets::Root() / "fluid/rainbow_card.png");
  ASSERT_TRUE(picture && card);
  const Vec2 from{83, 781}, to{636, 1224};
  int alike = 0, samples = 0;
  // Both measured from the top, as the picture is drawn.
  const auto at = [](const Image& image, Vec2 place) {
    return image.Get(FloorToInt(place.x), image.Height() - 1 - FloorToInt(place.y)).ToColor();
  };
  // Nine values from 0.1 to 0.9 on each axis give 81 samples. The bound lies half a step past the
  // last one, so rounding in the sums cannot change the count.
  for (float u = 0.1f; u < 0.95f; u += 0.1f) {
    for (float v = 0.1f; v < 0.95f; v += 0.1f, ++samples) {
      const Color a = at(*card, Vec2(u * card->Width(), v * card->Height()));
      const Color b = at(*picture, from + (to - from) * Vec2(u, v));
      alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }
  }
  // With 81 samples the integer division gives 72, so up to nine places may differ.
  EXPECT_GE(alike, samples * 9 / 10) << alike << " of " << samples;
}

// A finger held still stirs on, but stops laying dye, or one flat blob of whatever colour is current would grow
// under it. Once it moves again it lays dye again.
TEST_F(FluidToy, AFingerHeldStillStopsPaintingUntilItMoves) {
  Open(0);
  const Handle<Fluid> fluid = FZR_MainController::Instance->fluid;
  fluid->initial = Texture::From(Image(4, 4, Color32(kWhite)));
  // How blue the bluest place is, away from the buttons, on white paint that is stirred with red.
  const auto bluest = [] {
    const Image shot = Graphics::Capture(90, 160);
    float most = -1;
    for (int y = 30; y < 130; ++y) {
      for (int x = 10; x < 80; ++x) {
        const Color color = shot.Get(x, y).ToColor();
        // White gives 0 here, pure red -1 and pure blue 1, so neither the paper nor the red dye
        // can pass for blue.
        most = std::max(most, color.b - color.r);
      }
    }
    return most;
  };
  const Vec2 middle = kScreenSize / 2.f;
  fluid->dyes = {Color::Hex(0xff0000)};
  Input::Feed::FingerDown(0, middle);
  RunSeconds(1);
  // The dye changes after a second of rest, so any blue in the capture must have been laid by the
  // resting finger.
  fluid->dyes = {Color::Hex(0x0000ff)};
  RunSeconds(1);
  EXPECT_LT(bluest(), 0.3f) << "no blue was laid while the finger rested";

  for (int frame = 1; frame <= 20; ++frame) {
    Input::Feed::FingerMove(0, middle + Vec2(0, 10.f * frame));
    RunFrames();
  }
  EXPECT_GT(bluest(), 0.6f);
}

TEST_F(FluidToy, TweensThatAreGoneOrGoNowhereDoNotStopTheOthersSliding) {
  std::vector<Handle<TweenPosition>> tweens;
  LoadScene("sliding", [&](Handle<Node> root) {
    for (const float to : {50.f, 50.f, 0.f, 100.f}) {
      tweens.push_back(AddTween<TweenPosition>(root->AddChild("widget"), {}, {to, 0, 0}, 1));
    }
    root->Add<ShowHideUI>()->tweenPositions = tweens;
    // One node goes while the scene is being built and another after it has loaded, so the list
    // holds dead handles of both kinds ahead of the live ones.
    tweens[0]->node->DestroyImmediate();
  });
  tweens[1]->node->DestroyImmediate();
  Input::Feed::FingerDown(0, {300, 600});
  RunSeconds(1.1);
  EXPECT_EQ(tweens[2]->node->LocalPosition(), Vec3(0));
  EXPECT_FALSE(tweens[2]->IsEnabled());
  EXPECT_EQ(tweens[3]->node->LocalPosition().x, 100);
  Input::Feed::CancelAll();
  RunSeconds(1.1);
  EXPECT_EQ(tweens[3]->node->LocalPosition().x, 0);
}

}  // namespace
}  // namespace Fluid_Zarn
