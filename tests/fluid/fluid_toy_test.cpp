#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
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
    Store::SetInt(FZR_Presets::kIndexKey, preset);
    LoadScene(kSceneName, BuildFluidScene);
  }
};

TEST_F(FluidToy, TheStoredPresetIsUsedAndAStrayIndexGivesTheFirst) {
  const std::vector<FZR_Preset> presets = LoadPresets();
  for (const auto& [stored, used] : {std::pair(3, 3), {-1, 0}, {static_cast<int>(presets.size()), 0}}) {
    Open(stored);
    EXPECT_EQ(FZR_MainController::Instance->fluid->force, presets[used].force);
    EXPECT_EQ(FZR_MainController::Instance->fluid->exponent, presets[used].exponent);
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
  RunSeconds(0.15);
  EXPECT_FALSE(sound->IsPlaying());
  stir();
  EXPECT_TRUE(sound->IsPlaying());
  Input::Feed::CancelAll();
  RunFrames();
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(FluidToy, TweensThatAreGoneOrGoNowhereDoNotStopTheOthersSliding) {
  std::vector<Handle<TweenPosition>> tweens;
  LoadScene("sliding", [&](Handle<Node> root) {
    for (const float to : {50.f, 50.f, 0.f, 100.f}) {
      tweens.push_back(AddTween<TweenPosition>(root->AddChild("widget"), {}, {to, 0, 0}, 1));
    }
    root->Add<ShowHideUI>()->tweenPositions = tweens;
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
