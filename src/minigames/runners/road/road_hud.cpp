#include "minigames/runners/road/road_hud.hpp"

#include "economy/show_while.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/common/level_track.hpp"

namespace runners {
namespace {

constexpr float kThumbSize = 40, kThumbCore = 26;
constexpr const char* kThumbCoreName = "core";

}  // namespace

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

void MirrorProgress(const minigames::LevelTrack* track, Slider* slider) {
  if (track && slider && track->progressBar) slider->SetValueQuietly(track->progressBar->fillAmount);
}

void SetThumbColor(const Slider& slider, Color color) {
  if (!slider.thumb) return;
  if (const auto core = slider.thumb->Find(kThumbCoreName)) core->Get<UISprite>()->color = color;
}

Handle<Button> AddRestartButton(Handle<Node> screen, std::function<bool()> isRunning) {
  const look::ButtonView button = look::Button(screen, "restart", look::Violet, look::Icon("retry"))
                                      .Size(84)
                                      .At(look::kRightX, look::kContentTop - 48);
  economy::ShowWhile(button, std::move(isRunning));
  return button.button;
}

}  // namespace runners
