/*
 * Turns changes in the win counter into motion and sound, and shows the retry sign after a loss.
 * PercentCue compares the counts with those it saw last, so it needs no events, but a game
 * controller and a win counter must exist. RetryPrompt works through events alone.
 */
#include "minigames/arcade/pull_pin/progress_cues.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drop.hpp"
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"

namespace Zib {

void PercentCue::LateUpdate() {
  const Vec2 onScreen = PP_Controller::Instance->camerasForResize.at(0)->WorldToScreenPoint(anchor->Position());
  node->SetLocalPosition(Vec3(onScreen - kScreenSize / 2.f, 0));

  const PP_WinController& counter = *PP_WinController::Instance;
  // The stored value also follows a reset back down, without a sound.
  if (std::exchange(shownPercent_, counter.currentPercent) < counter.currentPercent) {
    if (!hop->IsEnabled()) hop->Restart();
    Ring(*soundFill, static_cast<float>(shownPercent_) / 100);
  }
  // A drop that enters the glass moves from one term to the other, so the sum stays the same and
  // does not chime.
  const int coloured = counter.activatedDrops + counter.currentDrops;
  if (const int before = std::exchange(colouredDrops_, coloured); before > 0 && before < coloured) {
    Ring(*soundTint, static_cast<float>(coloured) / static_cast<float>(counter.totalDrops));
  }
}

// An octave from none to all.
void PercentCue::Ring(AudioSource& sound, float progress) {
  constexpr float kPause = 0.08f;
  if (Time::Now() < quietUntil_) return;
  quietUntil_ = Time::Now() + kPause;
  // Half full gives 2^0.5, about 1.41 times the normal pitch.
  sound.pitch = std::exp2(progress);
  sound.Play();
}

void RetryPrompt::OnEnable() {
  PP_Drop::OnLost.Add(this, &RetryPrompt::Show);
  PP_Controller::OnLevelReset.Add(this, &RetryPrompt::Hide);
  PP_Controller::OnLevelUnload.Add(this, &RetryPrompt::Hide);
}

void RetryPrompt::OnDisable() {
  PP_Drop::OnLost.RemoveAll(this);
  PP_Controller::OnLevelReset.RemoveAll(this);
  PP_Controller::OnLevelUnload.RemoveAll(this);
}

}  // namespace Zib
