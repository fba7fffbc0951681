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
  if (const Clip* clip = Find(name)) Start(*clip, 0);
}

void ContentAnimator::CrossFade(std::string_view name, float seconds) {
  if (const Clip* clip = Find(name)) Start(*clip, std::max(0.f, seconds));
}

void ContentAnimator::Start(const Clip& clip, float fade) {
  // What played on its layer goes at once, or fades out as the new one fades in.
  std::erase_if(running_, [&](Running& r) {
    if (r.clip->layer != clip.layer) return false;
    if (fade <= 0 || r.clip == &clip || r.fadeOut > 0) return true;
    r.fadeOut = fade;
    r.fadeIn = 0;
    r.faded = 0;
    return false;
  });
  running_.push_back({.clip = &clip, .fadeIn = fade});
  current_clip = clip.name;
}

float ContentAnimator::Weight(std::string_view name) const {
  float weight = 0;
  for (const Running& r : running_) {
    if (r.clip->name != name) continue;
    if (r.fadeOut > 0)
      weight = std::max(weight, 1 - std::min(1.f, r.faded / r.fadeOut));
    else if (r.fadeIn > 0)
      weight = std::max(weight, std::min(1.f, r.faded / r.fadeIn));
    else
      weight = 1;
  }
  return weight;
}

ContentAnimator::ClipWait ContentAnimator::PlayAndWait(std::string_view name) {
  Play(name);
  ClipWait wait;
  wait.animator = this;
  wait.name = std::string(name);
  return wait;
}

bool ContentAnimator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(running_, [&](const Running& r) { return r.clip->name == name && r.fadeOut <= 0; });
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
  // The one coming in, before the one going out.
  auto it = std::ranges::find_if(running_, [&](const Running& r) { return r.clip->name == name && r.fadeOut <= 0; });
  if (it == running_.end()) it = std::ranges::find_if(running_, [&](const Running& r) { return r.clip->name == name; });
  if (it == running_.end()) return std::nullopt;
  if (it->clip->length <= 0) return 1.f;
  const float t = it->time / it->clip->length;
  return it->clip->loop ? t - std::floor(t) : std::min(t, 1.f);
}

void ContentAnimator::PassEvents(const Running& r, float from, float to, std::vector<Event>& passed) {
  const float length = r.clip->length;
  for (const Event& event : r.clip->events) {
    if (!r.clip->loop || length <= 0) {
      // An event at the very start goes off with the first step; one at the end, with the step that ends the clip.
      if (event.time >= from && (event.time < to || (to >= length && event.time <= length))) passed.push_back(event);
      continue;
    }
    // Each cycle that the step runs through.
    const float first = std::ceil((from - event.time) / length);
    for (float k = std::max(0.f, first); event.time + k * length < to; ++k) passed.push_back(event);
  }
}

void ContentAnimator::Step(float dt, float unscaledDt) {
  if (dt == 0 && ignoreTimeScale) dt = unscaledDt;
  // A completed clip has shown its first pose for a frame: it ends, and so does the name last played.
  if (std::erase_if(running_, [](const Running& r) { return r.state == Running::AtStart; }) > 0) current_clip.clear();
  std::vector<Event> passed;
  for (Running& r : running_) {
    if (r.state == Running::AtStart) continue;
    const float from = r.time;
    r.time += dt;
    r.faded += dt;
    if (r.fadeOut <= 0 && (dt > 0 || from == 0)) PassEvents(r, from, r.time, passed);
    SettleIfNearStart(r);
  }
  std::erase_if(running_, [](const Running& r) {
    return (!r.clip->loop && r.time >= r.clip->length) || (r.fadeOut > 0 && r.faded >= r.fadeOut);
  });
  for (Running& r : running_) {
    if (r.fadeIn > 0 && r.faded >= r.fadeIn) r.fadeIn = 0;
  }
  if (queued_ && running_.empty()) Play(std::exchange(queued_, nullptr)->name);
  // The calls go last: one may play another clip, or end the animator's owner.
  if (onEvent) {
    const auto receiver = onEvent;
    for (const Event& event : passed) receiver(event);
  }
}

}  // namespace match3
