#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Label;
class TweenPosition;
}  // namespace engine

namespace helix {

using namespace engine;

// The coins for a ring, as a label that drifts off.
class HelixReward : public Component {
 public:
  Handle<Label> rewardLabel;
  Handle<TweenPosition> tweenPos;
  Vec2 minEndPosition, maxEndPosition;

  void ChangeText(const std::string& text);
  void ChangeColor(Color color);
  void EndTween();

  void OnCreate() override;
};

}  // namespace helix
