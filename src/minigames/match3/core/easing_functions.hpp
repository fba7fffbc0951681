// The board's easing curves by the names its rules use, over the engine's curves: t in 0..1, exactly 0 and 1 at the
// ends; the elastic ones overshoot between.
#pragma once

#include "engine/tween/ease.hpp"

namespace match3::EasingFunctions {

// clang-format off
inline float linear(float t) { return engine::Eased(engine::Ease::Linear, t); }
inline float easeInQuad(float t) { return engine::Eased(engine::Ease::InQuad, t); }
inline float easeOutQuad(float t) { return engine::Eased(engine::Ease::OutQuad, t); }
inline float easeInOutQuad(float t) { return engine::Eased(engine::Ease::InOutQuad, t); }
inline float easeInCubic(float t) { return engine::Eased(engine::Ease::InCubic, t); }
inline float easeOutCubic(float t) { return engine::Eased(engine::Ease::OutCubic, t); }
inline float easeInOutCubic(float t) { return engine::Eased(engine::Ease::InOutCubic, t); }
inline float easeInQuart(float t) { return engine::Eased(engine::Ease::InQuart, t); }
inline float easeOutQuart(float t) { return engine::Eased(engine::Ease::OutQuart, t); }
inline float easeInOutQuart(float t) { return engine::Eased(engine::Ease::InOutQuart, t); }
inline float easeInQuint(float t) { return engine::Eased(engine::Ease::InQuint, t); }
inline float easeOutQuint(float t) { return engine::Eased(engine::Ease::OutQuint, t); }
inline float easeInOutQuint(float t) { return engine::Eased(engine::Ease::InOutQuint, t); }
inline float easeInElastic(float t) { return engine::Eased(engine::Ease::InElastic, t); }
inline float easeOutElastic(float t) { return engine::Eased(engine::Ease::OutElastic, t); }
inline float easeInOutElastic(float t) { return engine::Eased(engine::Ease::InOutElastic, t); }
// clang-format on

}  // namespace match3::EasingFunctions
