#include "look/refusal.hpp"

#include "engine/tween/tweens.hpp"
#include "look/sounds.hpp"

namespace look {

void ShakeOnRefusal(Event<>& refused, Handle<Node> widget, float reach) {
  const Vec3 rest = widget->LocalPosition();
  const auto shake = AddTween<TweenPosition>(widget, rest, rest + Vec3(reach, 0, 0), 0.35f);
  // Out, back past the middle, and a smaller swing: a "no", not a jolt.
  shake->curve = Curve{{0, 0}, {0.15f, 1}, {0.4f, -0.8f}, {0.7f, 0.4f}, {1, 0}};
  refused.Add(shake, [](Tween& self) {
    self.Restart();
    PlaySound("deny");
  });
}

}  // namespace look
