// The receiver of a chip's clip events: what a clip calls as its time passes, by the method's name.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "minigames/match3/content_animator.hpp"

namespace match3 {

class ChipAnimationEvent : public engine::Component {
 public:
  // The animator whose clips call this one; it must outlive the receiver's use of it.
  void Listen(ContentAnimator& animator);

  // Cross-fades the chip's animation to that clip over 0.2 s.
  void PlayAnimation(const std::string& name);
  void SoundShot(const std::string& sound_name);
  // The chip's object goes.
  void DestroyIt();
  // Not to be called: it only says so.
  void DestroySelf();

  // An event by its method's name; an unknown one is written to the log.
  void Receive(const ContentAnimator::Event& event);

  static constexpr float kCrossFadeSeconds = 0.2f;

 private:
  ContentAnimator* animator_ = nullptr;
};

}  // namespace match3
