#include "minigames/match3/content_animator.hpp"

#include <algorithm>
#include <cmath>

namespace match3 {

const ContentAnimator::Clip* ContentAnimator::Find(std::string_view name) const {
  const auto it = std::ranges::find(clips_, name, &Clip::name);
  return it == clips_.end() ? nullptr : &*it;
}

void ContentAnimator::Play(std::string_view name) {
  const Clip* clip = Find(name);
  if (!clip) return;
  std::erase_if(running_, [&](const Running& r) { return r.clip->layer == clip->layer; });
  running_.push_back({clip});
  current_clip = clip->name;
}

bool ContentAnimator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(running_, [&](const Running& r) { return r.clip->name == name; });
}

void ContentAnimator::Stop(std::string_view name) {
  std::erase_if(running_, [&](const Running& r) { return r.clip->name == name; });
  current_clip.clear();
}

void ContentAnimator::Complete(std::string_view name) {
  for (Running& r : running_) {
    if (r.clip->name == name && r.clip->loop && !r.until) {
      r.until = r.clip->length > 0 ? r.clip->length * std::ceil(r.time / r.clip->length) : r.time;
    }
  }
}

std::optional<float> ContentAnimator::Progress(std::string_view name) const {
  const auto it = std::ranges::find_if(running_, [&](const Running& r) { return r.clip->name == name; });
  if (it == running_.end()) return std::nullopt;
  if (it->clip->length <= 0) return 1.f;
  const float t = it->time / it->clip->length;
  return it->clip->loop ? t - std::floor(t) : std::min(t, 1.f);
}

void ContentAnimator::Step(float dt) {
  for (Running& r : running_) r.time += dt;
  std::erase_if(running_, [](const Running& r) {
    if (r.until) return r.time >= *r.until;
    return !r.clip->loop && r.time >= r.clip->length;
  });
}

}  // namespace match3
