#pragma once

#include "engine/render/particle_system.hpp"
#include "look/element.hpp"

namespace look {

// Effects are measured in pixels. Outside a screen, Scale(kWorldScale) suits a view some ten units high.
inline constexpr float kWorldScale = 0.01f;

struct EffectView : Element<EffectView> {
  Handle<ParticleSystem> particles;  // waits for Play

  EffectView Tint(Color color) const;
  // Plays each time it is shown.
  EffectView Automatic() const;
  // Plays now, and is then destroyed: `Splash(root).Scale(kWorldScale).Tint(paint).PlayOnceAt(contact.point)`.
  void PlayOnceAt(Vec3 worldPosition) const;
};

// A fountain that fills the screen; on real time, as are the next two.
EffectView Confetti(Handle<Node> parent);
// A ring of stars for a pickup or an unlock.
EffectView Sparkles(Handle<Node> parent);
// Stars that come and go for ever within `radius`. It plays by itself.
EffectView Twinkles(Handle<Node> parent, float radius);
// Drops that fly out and fall, for a hit; on scaled time.
EffectView Splash(Handle<Node> parent);

}  // namespace look
