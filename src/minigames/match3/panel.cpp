#include "minigames/match3/panel.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/panel.hpp"
#include "look/dialogs.hpp"

namespace match3 {

using namespace engine;

// On its way out it answers no finger, nor the back key.
void CPanel::Answer(bool answers) {
  if (const auto group = node->Get<Panel>()) group->interactable = answers;
}

void CPanel::OnCreate() {
  if (!anim) anim = node->Get<Animator>();
  if (anim) anim->speed = 0;  // it holds the poses that the panel's own clock gives it
}

void CPanel::OnEnable() {
  freez = false;
  Follow();
}

void CPanel::OnDisable() {
  if (std::exchange(isClipRunning_, false) && anim) anim->Stop();
  Answer(true);
  SetPlaying(false);
}

void CPanel::SetVisible(bool visible, bool immediate) {
  // A panel on its way out counts as hidden: shown again, it stays.
  const bool isHiding = IsHiding();
  const bool isShown = node->IsActiveSelf() && !isHiding;
  if (isShown == visible) {
    if (isHiding && immediate) Finish();  // at once, though on its way out already
    return;
  }
  if (isHiding) {
    isClipRunning_ = false;
    Pose(hide, 0);
    Answer(true);
  }
  currentClip.clear();
  if (visible) {
    node->SetActive(true);
    if (show.empty()) return Follow();
    currentClip = show;
  } else {
    if (hide.empty()) return node->SetActive(false);
    currentClip = hide;
  }
  const auto clip = anim ? anim->Clip(currentClip) : nullptr;
  if (!clip) {
    node->SetActive(visible);
    return Follow();
  }
  if (immediate) {
    isClipRunning_ = false;
    Pose(currentClip, clip->length);
    node->SetActive(visible);
    if (!visible) Pose(currentClip, 0);  // at rest for its next showing
    return Follow();
  }
  Play(currentClip);
}

void CPanel::Play(const std::string& clip) {
  if (!anim || !anim->Clip(clip)) return;
  currentClip = clip;
  clipTime_ = 0;
  isClipRunning_ = true;
  anim->Play(clip);
  Answer(hide.empty() || clip != hide);
  Follow();
}

void CPanel::PlayClip(const std::string& clip) {
  if (!isClipRunning_) Play(clip);
}

void CPanel::Update() {
  // Real time, a step at most as long as the engine's longest, so that a panel moves while the game stands still.
  if (isClipRunning_) Step(std::min(Time::UnscaledDelta(), Time::MaxStep()));
  Follow();
}

void CPanel::Step(float seconds) {
  const auto clip = anim ? anim->Clip(currentClip) : nullptr;
  if (!clip) return Finish();
  clipTime_ += seconds;
  if (!anim->IsPlaying(currentClip)) anim->Play(currentClip);
  anim->SetClipTime(clipTime_);
  if (clipTime_ >= clip->length) Finish();
}

void CPanel::Finish() {
  isClipRunning_ = false;
  if (anim) anim->Stop();
  Answer(true);
  if (!hide.empty() && currentClip == hide) {
    Pose(hide, 0);
    node->SetActive(false);
  }
  Follow();
}

void CPanel::Pose(const std::string& clip, float time) {
  if (!anim || !anim->Clip(clip)) return;
  anim->Play(clip);
  anim->SetClipTime(time);
  anim->Stop();
}

void CPanel::Follow() {
  const auto popIn = node->Get<look::PopIn>();
  SetPlaying(IsActiveAndEnabled() && (isClipRunning_ || (popIn && popIn->IsPopping())));
}

void CPanel::SetPlaying(bool isPlaying) {
  if (isPlaying_ == isPlaying) return;
  isPlaying_ = isPlaying;
  uiAnimation += isPlaying ? 1 : -1;
}

}  // namespace match3
