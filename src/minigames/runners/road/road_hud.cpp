#include "minigames/runners/road/road_hud.hpp"

#include <fmt/format.h>

#include <functional>

#include "economy/show_while.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/road/road_game.hpp"
#include "minigames/runners/road/runner_templates.hpp"

namespace runners {
namespace {

constexpr float kThumbSize = 40, kThumbCore = 26;
constexpr const char* kThumbCoreName = "core";

// Three of the four blots stand ready; a loss shows them, each in a blot drawn at random.
void AddLossSplash(Handle<Node> screen, RoadGame& game, float alpha) {
  for (int i = 0; i < 4; ++i) game.loseSprites.push_back(LoadSprite(fmt::format("minigames/blot_{}", i)));
  const Vec2 places[] = {{-150, 220}, {170, 60}, {-90, -160}};
  const float sizes[] = {260, 200, 160};
  for (int i = 0; i < 3; ++i) {
    const auto splash =
        look::Picture(screen, look::Icon(game.loseSprites[static_cast<size_t>(i)]), sizes[i]).At(places[i]).Hidden();
    splash.sprite->color = kWhite.WithAlpha(alpha);
    AddTween<TweenScale>(splash, Vec3(0.2f), Vec3(1), 0.35f, Ease::OutBack)->SetEnabled(false);
    game.loseSpr.push_back(splash.sprite);
  }
}

// A thumb that rides the level track's bar where its fill ends; it takes no finger.
Handle<Slider> AddProgressSlider(const minigames::LevelTrack& track) {
  const Handle<Node> bar = track.progressBar->node->Parent();
  const Handle<Node> node = bar->Parent()->AddChild("progress slider", bar->LocalPosition());
  node->Add<Widget>([&](Widget& area) {
    area.size = bar->Get<Widget>()->size;
    area.takesPointer = false;
  });
  return node->Add<Slider>([&](Slider& slider) {
    slider.interactable = false;
    slider.thumbInset = bar->Get<Widget>()->size.y / 2;
    slider.thumb = look::Group(node, "thumb");
    look::Picture(slider.thumb, look::RoundSprite(look::White), kThumbSize);
    look::Picture(slider.thumb, look::RoundSprite(look::White), kThumbCore).Named(kThumbCoreName);
  });
}

// "restart", beside the track: it gives up the run for a fresh one. It shows only while `isRunning` holds.
Handle<Button> AddRestartButton(Handle<Node> screen, std::function<bool()> isRunning) {
  const look::ButtonView button = look::Button(screen, "restart", look::Violet, look::Icon("retry"))
                                      .Size(84)
                                      .At(look::kRightX, look::kContentTop - 48);
  economy::ShowWhile(button, std::move(isRunning));
  return button.button;
}

}  // namespace

void MirrorProgress(const minigames::LevelTrack* track, Slider* slider) {
  if (track && slider && track->progressBar) slider->SetValueQuietly(track->progressBar->fillAmount);
}

void SetThumbColor(const Slider& slider, Color color) {
  if (!slider.thumb) return;
  if (const auto core = slider.thumb->Find(kThumbCoreName)) core->Get<UISprite>()->color = color;
}

void AddRoadControls(const minigames::LevelHud& hud, Handle<RoadGame> game, const RoadControlsLook& options) {
  // The run starts as the finger comes down, so that the swipe which the hint shows steers it at once.
  minigames::AddPlayArea(hud.screen, "play")->onPress.Add(game, [](RoadGame& self, bool isDown) {
    if (isDown) self.GameTap();
  });
  game->progressSlider = AddProgressSlider(*game->levelTrack);
  AddRestartButton(hud.screen, [game] {
    return game && game->IsRunning();
  })->onClick.Add(game, &RoadGame::FastGameOver);
  AddLossSplash(hud.screen, *game, options.splashAlpha);
  game->rewardsParent = look::Group(hud.screen, "rewards").At(0, 180);
  game->rewardProtoform = RewardTemplate(hud.screen, "reward", 56, false);
  game->rewardAfterTargetProtoform = RewardTemplate(hud.screen, "target reward", 84, true);
  game->tapToGoWindow = look::Group(hud.screen, "before the run");
  const auto hint = look::TapToPlay(game->tapToGoWindow, options.hint, {300, 0});
  if (options.hintAt) hint.At(*options.hintAt);
  game->buttonsContainer = look::Group(game->tapToGoWindow, "buttons");
}

}  // namespace runners
