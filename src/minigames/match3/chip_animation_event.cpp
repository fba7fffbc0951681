/*
 * Turns the events that a chip's clips pass into actions on the chip. Listen hooks the animator's
 * single event callback, Receive matches the event's function name to a method, and that method
 * fades to another clip, plays a sound or destroys the node.
 */
#include "minigames/match3/chip_animation_event.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "minigames/match3/content_sound.hpp"

namespace match3 {

void ChipAnimationEvent::Listen(ContentAnimator& animator) {
  animator_ = &animator;
  // The callback holds a handle and tests it at each event, so one that comes after the receiver
  // is gone is dropped.
  animator.onEvent = [self = engine::Handle<ChipAnimationEvent>(this)](const ContentAnimator::Event& event) {
    if (self) self->Receive(event);
  };
}

void ChipAnimationEvent::PlayAnimation(const std::string& name) {
  if (animator_) animator_->CrossFade(name, kCrossFadeSeconds);
}

void ChipAnimationEvent::SoundShot(const std::string& sound_name) { AudioAssistant::Shot(sound_name); }

void ChipAnimationEvent::DestroyIt() { node->Destroy(); }

void ChipAnimationEvent::DestroySelf() { engine::Log::Error("Don't use it!!!!"); }

void ChipAnimationEvent::Receive(const ContentAnimator::Event& event) {
  if (event.function == "PlayAnimation") return PlayAnimation(event.argument);
  if (event.function == "SoundShot") return SoundShot(event.argument);
  if (event.function == "DestroyIt") return DestroyIt();
  if (event.function == "DestroySelf") return DestroySelf();
  engine::Log::Error("A clip calls \"{}\", which a chip does not have", event.function);
}

}  // namespace match3
