#include "minigames/match3/content_animator.hpp"

#include <algorithm>
#include <cmath>

namespace match3 {

namespace {
constexpr float kCycleStartWindow = 0.1f;  // seconds into a cycle that count as its start
}  // namespace

const ContentAnimator::Clip* ContentAnimator::Find(std::string_view name) const {
  const auto it = std::ranges::find(clips_, name, &Clip::name);
  return it == clips_.end() ? nullptr : &*it;
}

std::vector<std::string> ContentAnimator::GetClipNames() const {
  std::vector<std::string> names;
  for (const Clip& clip : clips_) names.push_back(clip.name);
  return names;
}

void ContentAnimator::Play(std::string_view name) {
  const Clip* clip = Find(name);
  if (!clip) return;
  std::erase_if(running_, [&](const Running& r) { return r.clip->layer == clip->layer; });
  running_.push_back({clip});
  current_clip = clip->name;
}

ContentAnimator::ClipWait ContentAnimator::PlayAndWait(std::string_view name) {
  Play(name);
  ClipWait wait;
  wait.animator = this;
  wait.name = std::string(name);
  return wait;
}

bool ContentAnimator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(running_, [&](const Running& r) { return r.clip->name == name; });
}

void ContentAnimator::Stop(std::string_view name) {
  std::erase_if(running_, [&](const Running& r) { return r.clip->name == name; });
  current_clip.clear();
}

void ContentAnimator::SettleIfNearStart(Running& r) {
  if (r.state != Running::Completing) return;
  const float intoCycle = r.clip->length > 0 ? std::fmod(r.time, r.clip->length) : 0;
  if (intoCycle > kCycleStartWindow) return;
  r.time = 0;
  r.state = Running::AtStart;
}

void ContentAnimator::Complete(std::string_view name) {
  for (Running& r : running_) {
    if (r.clip->name != name || r.state != Running::Playing) continue;
    r.state = Running::Completing;
    SettleIfNearStart(r);
  }
}

void ContentAnimator::CompleteAndPlay(std::string_view name) {
  const Clip* clip = Find(name);
  if (!clip) return;
  queued_ = clip;
  if (running_.empty()) Step(0);
}

std::optional<float> ContentAnimator::Progress(std::string_view name) const {
  const auto it = std::ranges::find_if(running_, [&](const Running& r) { return r.clip->name == name; });
  if (it == running_.end()) return std::nullopt;
  if (it->clip->length <= 0) return 1.f;
  const float t = it->time / it->clip->length;
  return it->clip->loop ? t - std::floor(t) : std::min(t, 1.f);
}

void ContentAnimator::Step(float dt, float unscaledDt) {
  if (dt == 0 && ignoreTimeScale) dt = unscaledDt;
  // A completed clip has shown its first pose for a frame: it ends, and so does the name last played.
  if (std::erase_if(running_, [](const Running& r) { return r.state == Running::AtStart; }) > 0) current_clip.clear();
  for (Running& r : running_) {
    if (r.state == Running::AtStart) continue;
    r.time += dt;
    SettleIfNearStart(r);
  }
  std::erase_if(running_, [](const Running& r) { return !r.clip->loop && r.time >= r.clip->length; });
  if (queued_ && running_.empty()) Play(std::exchange(queued_, nullptr)->name);
}

}  // namespace match3
