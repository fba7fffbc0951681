/*
 * Splits an easing curve into a family and a form, so that each family needs only its ease-in
 * formula; Eased derives the other two forms by mirroring it.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {
namespace {

// The order must follow Ease, whose values Eased divides into family and form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int kForms = 3;

// A ball let go at 0 that comes to rest at 1, in four shrinking parabolas.
float Drop(float t) {
  constexpr float kSpan = 2.75f;
  // An arc is at 1 where x lies `rise` away from `middle`, which is where it meets the next: the
  // second runs from x = 1 to 2 and dips to 0.75.
  const auto arc = [x = t * kSpan](float middle, float rise) { return 1 - rise * rise + (x - middle) * (x - middle); };
  if (t < 1 / kSpan) return arc(0, 1);
  if (t < 2 / kSpan) return arc(1.5f, 0.5f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

float In(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    // About 0.001 at 0, which is why Eased answers the ends itself.
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Bounce: return 1 - Drop(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutCubic is 8 and InSine 1, so the index is 7: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / kForms);
  switch (static_cast<Form>(index % kForms)) {
    case Form::In: return In(family, t);
    case Form::Out: return 1 - In(family, 1 - t);
    case Form::InOut: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
  return t;
}

}  // namespace engine
