/*
 * Each frame thins the limbs and fits their colliders to how far they are pulled, then moves the
 * hips, eyes and mouth with breath, blinks and a surprise set by the most stretched limb.
 */
#include "toys/ice_stretch_fluid/stretch/characters/rubber_life.hpp"

#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"

namespace stretch {
namespace {

constexpr float kGrabRadius = 3.4f;  // wider than the limb: fingers are not exact
constexpr float kBlinkPeriod = 3.4f;
constexpr float kBlinkSeconds = 0.18f;

}  // namespace

float RubberLife::Fit(const Limb& limb) {
  const float length = Distance(limb.mid->Position(), limb.tip->Position());
  const float stretch = std::max(1.f, length / limb.restLength);
  // Keeps the volume about the same: at 2.25 times its length a limb is 0.67 as thick. The floor
  // is reached at about 4.9 times.
  const float girth = std::max(0.45f, 1 / std::sqrt(stretch));
  limb.mid->SetLocalScale({girth, 1, girth});

  // From part of the way up the limb to beyond the paw.
  const float behind = length * 0.45f, ahead = length + kGrabRadius;
  // Divided by the girth to cancel the bone's scale, so a thin limb is as easy to grab.
  limb.collider->radius = kGrabRadius / girth;
  limb.collider->height = behind + ahead;
  limb.collider->center = {0, (ahead - behind) / 2, 0};
  return stretch;
}

void RubberLife::Update() {
  float stretch = 1;
  for (const Limb& limb : limbs) stretch = std::max(stretch, Fit(limb));
  surprise_ = Lerp(surprise_, InverseLerp(1, 2.6f, stretch), Time::Delta() * 12);

  const float breath = 0.018f * std::sin(Time::Now() * 2.2f);
  // Dips from 1 to 0 and back in the first 0.18 seconds of each period, lowest at 0.09, and is
  // held at 1 for the rest.
  const float blink = std::min(1.f, std::abs(2 * Repeat(Time::Now() + 1, kBlinkPeriod) / kBlinkSeconds - 1));
  hips->SetLocalScale({1 + breath, 1 - breath / 2, 1 + breath});
  eyes->SetLocalScale({1, Lerp(0.1f, 1 + 0.2f * surprise_, blink), 1});
  mouth->SetLocalScale({1 + 0.25f * surprise_, 1 + 0.7f * surprise_, 1});
}

}  // namespace stretch
