/*
 * Plays one keyframed clip at a time over a node and those below it. CrossFade binds each track to
 * a node and records the value found there, Update moves the clock, and Show writes curve values
 * blended with those records. Bindings and tracks are matched by index, so both must change
 * together. Listeners may play, stop or seek from inside a callback; playCount_ then differs,
 * which tells RaiseCues to give up.
 */
#include "engine/tween/animator.hpp"

#include <algorithm>

#include "engine/tween/animation_step.hpp"
#include "engine/tween/tint.hpp"

namespace engine {
namespace {

using Property = AnimationClip::Property;

bool IsRotation(Property property) { return property >= Property::RotationX && property <= Property::RotationZ; }

// Position, rotation and scale each list their x, y and z; the even scale that follows reads as x.
int AxisOf(Property property) { return static_cast<int>(property) % 3; }

float Read(Handle<Node> node, Property property) {
  if (property == Property::Alpha) return AlphaOf(node);
  if (property <= Property::Z) return node->LocalPosition()[AxisOf(property)];
  return (IsRotation(property) ? node->LocalEulerAngles() : node->LocalScale())[AxisOf(property)];
}

Vec3 WithAxis(Vec3 vector, Property property, float value) {
  vector[AxisOf(property)] = value;
  return vector;
}

// Gathers a node's rotation tracks, since angles that are read back need not be those that were set.
class PoseWriter {
 public:
  void Write(Handle<Node> node, Property property, float value) {
    if (property == Property::Alpha) {
      SetAlpha(node, Clamp01(value));
    } else if (property == Property::Scale) {
      node->SetLocalScale(value);
    } else if (property <= Property::Z) {
      node->SetLocalPosition(WithAxis(node->LocalPosition(), property, value));
    } else if (IsRotation(property)) {
      // A node not seen before starts at zero angles. Each further rotation track adds its axis,
      // so the last write holds them all.
      Vec3& angles = angles_[node.Peek()];
      angles = WithAxis(angles, property, value);
      node->SetLocalEulerAngles(angles);
    } else {
      node->SetLocalScale(WithAxis(node->LocalScale(), property, value));
    }
  }

 private:
  std::map<const Node*, Vec3> angles_;
};

}  // namespace

void Animator::Add(AnimationClip clip) {
  std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
  // Clip answers null for a new name, which erases nothing. A replaced clip that is still playing
  // lives on through playing_.
  std::erase(clips_, Clip(clip.name));
  clips_.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
}

std::shared_ptr<const AnimationClip> Animator::Clip(std::string_view name) const {
  const auto found = std::ranges::find_if(clips_, [name](const auto& clip) { return clip->name == name; });
  return found == clips_.end() ? nullptr : *found;
}

bool Animator::CrossFade(std::string_view name, float seconds) {
  const auto clip = Clip(name);
  if (!clip) return false;
  playing_ = clip;
  bindings_.clear();
  for (const AnimationClip::Track& track : clip->tracks) {
    const Handle<Node> target = track.target.empty() ? node : node->Find(track.target);
    // A target that is not found still gets a binding, which Show skips, to keep the indices in
    // step with the tracks.
    bindings_.push_back({target, target ? Read(target, track.property) : 0});
  }
  // Set before SetClipTime, whose Show reads them: a fade of 0 shows the clip's first pose at
  // once, a longer one starts from the old pose.
  fadeLength_ = seconds;
  faded_ = 0;
  SetClipTime(0);
  return true;
}

void Animator::Stop() {
  playing_ = nullptr;
  ++playCount_;
}

void Animator::SetClipTime(float seconds) {
  if (!playing_) return;
  ++playCount_;
  time_ = Clamp(seconds, 0, playing_->length);
  // Cues earlier than the new time are passed over, but one exactly at it is still due in the next
  // Update.
  nextCue_ = std::ranges::count_if(playing_->events, [this](const auto& cue) { return cue.time < time_; });
  Show();
}

void Animator::OnEnable() {
  if (!playing_) Play(playOnEnable);
}

void Animator::Update() {
  const auto clip = playing_;
  if (!clip) return;
  const float seconds = AnimationStep(ignoreTimeScale) * std::max(speed, 0.f);
  faded_ += seconds;
  time_ += seconds;
  if (clip->loop && clip->length > 0 && time_ >= clip->length) {
    // With a length of 1, a step from 0.9 to 1.1 raises the cues up to 1, wraps to 0.1, then
    // raises those up to 0.1.
    if (!RaiseCues(clip->length)) return;
    time_ = Repeat(time_, clip->length);
    nextCue_ = 0;
  }
  time_ = std::min(time_, clip->length);
  Show();
  if (playing_ != clip || !RaiseCues(time_) || clip->loop || time_ < clip->length) return;

  // The next clip starts before onFinished is raised, so a clip that a listener plays replaces it.
  Stop();
  Play(clip->next);
  onFinished.Raise(clip->name);
}

// Answers false when a listener has taken the animator elsewhere.
bool Animator::RaiseCues(float until) {
  const auto clip = playing_;
  const int playCount = playCount_;
  while (playCount == playCount_ && nextCue_ < clip->events.size() && clip->events[nextCue_].time <= until) {
    onEvent.Raise(clip->events[nextCue_++].name);
  }
  return playCount == playCount_;
}

void Animator::Show() {
  const auto clip = playing_;
  const float weight = faded_ < fadeLength_ ? faded_ / fadeLength_ : 1;
  PoseWriter pose;
  for (size_t i = 0; i < bindings_.size(); ++i) {
    const auto& [target, fadeFrom] = bindings_[i];
    if (!target) continue;
    const AnimationClip::Track& track = clip->tracks[i];
    float value = track.curve.Evaluate(time_);
    if (weight < 1) {
      value = IsRotation(track.property) ? LerpAngle(fadeFrom, value, weight) : Lerp(fadeFrom, value, weight);
    }
    pose.Write(target, track.property, value);
  }
  if (clip->sample) clip->sample(*node, time_);
}

}  // namespace engine
