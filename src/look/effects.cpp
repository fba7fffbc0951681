/*
 * Makes particle effects out of one common setup. NewEffect creates the node and a system that
 * waits and runs on real time, then lets each builder's lambda set what differs. The view that
 * comes back can recolour the effect, have it play when shown, or play it once and let it go.
 */
#include "look/effects.hpp"

#include "engine/render/sprite.hpp"

namespace look {
namespace {

// `tune` sees a system that waits to be played, and runs on real time.
template <class Tune>
EffectView NewEffect(Handle<Node> parent, std::string name, std::string_view sprite, Tune tune) {
  const Handle<Node> node = Node::Create(std::move(name), parent);
  // `tune` runs after these defaults, so an effect may overrule them: Twinkles plays by itself,
  // and Splash picks another shape and clock.
  return {{node}, node->Add<ParticleSystem>([&](ParticleSystem& particles) {
            particles.playOnEnable = false;
            particles.unscaledTime = true;
            particles.shape = ParticleSystem::Shape::Circle;
            particles.sprites = {LoadSprite(sprite)};
            tune(particles);
          })};
}

}  // namespace

EffectView EffectView::Tint(Color color) const {
  // Replaces the whole palette, with the colour and one 35% of the way to white: a channel of 0.2
  // becomes 0.48 in the second.
  particles->palette = {color, Lerp(color, kWhite, 0.35f)};
  return *this;
}

EffectView EffectView::Automatic() const {
  particles->playOnEnable = true;
  // The flag alone would do nothing until the next enabling, so an effect already on show is
  // started here.
  if (particles->IsActiveAndEnabled()) particles->Play();
  return *this;
}

void EffectView::PlayOnceAt(Vec3 worldPosition) const {
  // Moved before Play, so that the burst starts from the new place. The effect is destroyed when
  // done, so the view should not be kept after this call.
  node->SetPosition(worldPosition);
  particles->destroyWhenDone = true;
  particles->Play();
}

EffectView Confetti(Handle<Node> parent) {
  return NewEffect(parent, "confetti", "look/confetti", [](ParticleSystem& particles) {
    particles.shape = ParticleSystem::Shape::Fan;
    particles.spread = 55;
    particles.burst = 130;
    particles.startLifetime = {1.8f, 3};
    particles.startSpeed = {700, 3000};
    particles.startSize = {20, 34};
    particles.startRotation = {0, 360};
    particles.spin = {-300, 300};
    particles.gravity = {0, -950, 0};
    particles.drag = 2.6f;
    particles.flutter = true;
    particles.colorOverLifetime = Gradient::FadeOut(0.8f);
    // Adds to the palette rather than assigning it; Grey and White are left out.
    for (const Hue hue : {Pink, Violet, Green, Blue, Amber}) particles.palette.push_back(kSwatches[hue].top);
  });
}

EffectView Sparkles(Handle<Node> parent) {
  return NewEffect(parent, "sparkles", "look/sparkle", [](ParticleSystem& particles) {
    particles.burst = 16;
    particles.duration = 0.1f;
    particles.startLifetime = {0.45f, 0.8f};
    particles.startSpeed = {350, 800};
    particles.startSize = {30, 62};
    particles.spin = {-180, 180};
    particles.drag = 5;
    // Ends at 0, so that the stars shrink away instead of vanishing at full size.
    particles.sizeOverLifetime = {0.5f, 1, 0.8f, 0};
    particles.palette = {kWhite, kSunlight, kSwatches[Amber].top};
  });
}

EffectView Twinkles(Handle<Node> parent, float radius) {
  return NewEffect(parent, "twinkles", "look/sparkle", [&](ParticleSystem& particles) {
    particles.playOnEnable = true;
    particles.loop = true;
    // Lets the stars move along with the node, which suits an effect that never ends.
    particles.worldSpace = false;
    // At 6 a second, each living 0.7 to 1.2 seconds, some four to seven stars are alive at a time.
    particles.rate = 6;
    particles.radius = radius;
    particles.startLifetime = {0.7f, 1.2f};
    particles.startSpeed = 12;
    particles.startSize = {22, 46};
    particles.sizeOverLifetime = {0, 1, 0};
    particles.palette = {kWhite, kSunlight};
  });
}

// Pink unless the caller tints it again, which replaces both colours.
EffectView Splash(Handle<Node> parent) {
  return NewEffect(parent, "splash", "look/circle",
                   [](ParticleSystem& particles) {
                     // Back on scaled time, so that the drops slow down and stop with the game.
                     particles.unscaledTime = false;
                     particles.shape = ParticleSystem::Shape::Cone;
                     particles.spread = 75;
                     particles.burst = 18;
                     particles.duration = 0.1f;
                     particles.startLifetime = {0.35f, 0.7f};
                     particles.startSpeed = {250, 650};
                     particles.startSize = {12, 30};
                     particles.gravity = {0, -1500, 0};
                     particles.sizeOverLifetime = {1, 0.9f, 0.2f};
                   })
      .Tint(kPink);
}

}  // namespace look
