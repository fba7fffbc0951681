/*
 * Plays motions along a time line that all copies of a Sequence share. The constructor registers
 * the time line with SequencePlayer, whose Animate advances those still playing and then erases
 * the rest. The building calls insert steps sorted by start, and Advance shows the due ones until
 * the pass ends. Killing only sets isOver, so it can be done from inside a step while the player
 * iterates.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>

#include "engine/core/event.hpp"
#include "engine/scene/system.hpp"
#include "engine/tween/animation_step.hpp"

namespace engine {

struct Sequence::Timeline {
  struct Step {
    float start;
    Motion motion;
    Motion::Apply apply = {};  // made when it first begins, so that every pass leaves from the same value
    bool isDone = false;       // in this pass
  };

  uintptr_t id = 0;
  Handle<Object> owner;
  std::vector<std::shared_ptr<Step>> steps;  // by start
  float length = 0;
  // Where With puts its motion. Then, Wait and Call move it; At does not.
  float latestStart = 0;
  int passesLeft = 1;
  bool isPingPong = false;
  bool isRealTime = false;
  Event<> onFinished;

  float time = 0;
  bool isBackwards = false;
  bool isOver = false;

  bool IsPlaying() const { return !isOver && owner; }

  void Insert(float start, Motion motion) {
    motion.duration = std::max(motion.duration, 0.f);
    length = std::max(length, start + motion.duration);
    // upper_bound puts a step after those with the same start, so on a forward pass equal starts
    // run in the order they were added.
    const auto place = std::ranges::upper_bound(steps, start, {}, [](const auto& step) { return step->start; });
    steps.insert(place, std::make_shared<Step>(Step{start, std::move(motion)}));
  }

  // Copies the motions and ends the other sequence; its loops and ping-pong are not taken along.
  // The call added last raises its onFinished, and also keeps the length of a trailing Wait.
  void TakeOver(float start, Timeline& other) {
    if (&other == this || !other.IsPlaying()) return;
    other.isOver = true;
    for (const auto& step : other.steps) Insert(start + step->start, step->motion);
    Insert(start + other.length, Calling(other.owner, [finished = other.onFinished] { finished.Raise(); }));
  }

  static Motion Calling(Handle<Object> target, Callback<> call) {
    const Motion::Apply apply = [call](float) { call(); };
    return {target, 0, Ease::Linear, [apply] { return apply; }};
  }

  void Show(Step& step) {
    const Motion& motion = step.motion;
    // Mirrored on a backwards pass: in a length of 1, a step at 0.2 that lasts 0.3 runs from 0.5
    // to 0.8.
    const float start = isBackwards ? length - step.start - motion.duration : step.start;
    if (step.isDone || !motion.target || (time < start && time < length)) return;
    // The end of the pass finishes every step, even if rounding puts its start past the length. A
    // done step takes progress 1, so a duration of 0 is never a divisor.
    step.isDone = time >= length || time >= start + motion.duration;
    const float progress = step.isDone ? 1 : (time - start) / motion.duration;
    if (!step.apply) step.apply = motion.begin();
    step.apply(Eased(motion.ease, isBackwards ? 1 - progress : progress));
  }

  // A step may kill the sequence or add to it.
  void Advance() {
    time += AnimationStep(isRealTime);
    for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) Show(*steps[isBackwards ? steps.size() - 1 - i : i]);
    if (time < length || !IsPlaying()) return;

    // Counted down at the end of a pass, so Loop(0) still plays one.
    if (passesLeft != kForever && --passesLeft <= 0) {
      isOver = true;
      onFinished.Raise();
      return;
    }
    // Time left over counts towards the next pass, up to one whole length: 1.05 in a length of 1
    // leaves 0.05.
    time = std::min(time - length, length);
    isBackwards = isPingPong && !isBackwards;
    for (const auto& step : steps) step->isDone = false;
  }
};

namespace {

using Timeline = Sequence::Timeline;

class SequencePlayer : public System {
 public:
  std::vector<std::shared_ptr<Timeline>> timelines;
  uintptr_t lastId = 0;

  // Those that are made meanwhile begin in the next frame.
  void Animate() override {
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
      Timeline& timeline = *timelines[i];
      if (timeline.IsPlaying() && !Guarded([&] { timeline.Advance(); })) timeline.isOver = true;
    }
    std::erase_if(timelines, [](const auto& timeline) { return !timeline->IsPlaying(); });
  }

  bool IsPlaying(uintptr_t id) const {
    return std::ranges::any_of(timelines, [id](const auto& each) { return each->id == id && each->IsPlaying(); });
  }
};

}  // namespace

// A time line that is still empty at the next Animate ends there, so its steps belong in the same
// frame.
Sequence::Sequence(Handle<Object> owner) : timeline_(std::make_shared<Timeline>()) {
  auto& player = System::Use<SequencePlayer>();
  timeline_->id = ++player.lastId;
  timeline_->owner = owner;
  player.timelines.push_back(timeline_);
}

Sequence::Timeline& Sequence::Edit() const {
  if (!timeline_) throw std::logic_error("A sequence needs an owner before it is given steps");
  return *timeline_;
}

float Sequence::Append() const { return Edit().latestStart = Duration(); }

Sequence Sequence::Then(Motion motion) const { return At(Append(), std::move(motion)); }

Sequence Sequence::With(Motion motion) const { return At(Edit().latestStart, std::move(motion)); }

Sequence Sequence::At(float seconds, Motion motion) const {
  Edit().Insert(seconds, std::move(motion));
  return *this;
}

// The start of the pause becomes the latest start, so a With after a Wait begins together with the
// pause, not after it.
Sequence Sequence::Wait(float seconds) const {
  Edit().length = Append() + std::max(seconds, 0.f);
  return *this;
}

Sequence Sequence::Call(Callback<> call) const { return Then(Timeline::Calling(Edit().owner, std::move(call))); }

Sequence Sequence::Then(const Sequence& other) const {
  Append();
  return With(other);
}

Sequence Sequence::With(const Sequence& other) const {
  if (other.timeline_) Edit().TakeOver(Edit().latestStart, *other.timeline_);
  return *this;
}

Sequence Sequence::Loop(int passes) const {
  Edit().passesLeft = passes;
  return *this;
}

Sequence Sequence::PingPong(int passes) const {
  Edit().isPingPong = true;
  return Loop(passes);
}

Sequence Sequence::RealTime() const {
  Edit().isRealTime = true;
  return *this;
}

Sequence Sequence::OnFinished(Callback<> call) const {
  Edit().onFinished.Add(std::move(call));
  return *this;
}

bool Sequence::IsPlaying() const { return timeline_ && timeline_->IsPlaying(); }

float Sequence::Duration() const { return timeline_ ? timeline_->length : 0; }

void Sequence::Kill() const {
  if (timeline_) timeline_->isOver = true;
}

void Sequence::KillAll(Handle<Object> target) {
  const auto* player = System::Existing<SequencePlayer>();
  if (!player || !target) return;
  for (const auto& timeline : player->timelines) {
    if (timeline->owner == target) timeline->isOver = true;
    for (const auto& step : timeline->steps) {
      // The step keeps its place in time; Show passes over it for want of a target.
      if (step->motion.target == target) step->motion.target = nullptr;
    }
  }
}

void Sequence::await_suspend(Routine::Frame routine) {
  // The id is the context, since this object may be gone or reassigned before the wait is over.
  const auto isOver = [](void* id) {
    return !System::Use<SequencePlayer>().IsPlaying(reinterpret_cast<uintptr_t>(id));
  };
  // await_ready has ruled out a null timeline_. Ids count up and are not handed out again, so one
  // whose time line was erased reads as over.
  routine.promise().wait = {detail::Wait::Condition, 0, isOver, reinterpret_cast<void*>(timeline_->id)};
}

Sequence Animate(Motion motion) {
  const Sequence sequence(motion.target);
  return sequence.Then(std::move(motion));
}

}  // namespace engine
