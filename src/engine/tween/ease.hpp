#pragma once

namespace engine {

// The usual easing curves. Each family comes as in, out and in-out, in that order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Eases `t`, clamped to 0..1. The ends are exactly 0 and 1; back and elastic overshoot between.
float Eased(Ease ease, float t);

}  // namespace engine
