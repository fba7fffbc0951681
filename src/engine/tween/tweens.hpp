#pragma once

#include "engine/core/color.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class TweenPosition : public TweenOf<Vec3> {
 public:
  bool worldSpace = false;

 protected:
  void Apply(float blend) override;
};

// Local angles, blended as numbers: 0 to 720 is two turns.
class TweenRotation : public TweenOf<Vec3> {
 protected:
  void Apply(float blend) override;
};

class TweenScale : public TweenOf<Vec3> {
 public:
  TweenScale() { from = to = Vec3(1); }

 protected:
  void Apply(float blend) override;
};

// See tint.hpp for what a node's alpha and colour are.
class TweenAlpha : public TweenOf<float> {
 public:
  TweenAlpha() { from = to = 1; }

 protected:
  void Apply(float blend) override;
};

class TweenColor : public TweenOf<Color> {
 protected:
  void Apply(float blend) override;
};

// The fill amount of the node's UISprite.
class TweenFill : public TweenOf<float> {
 public:
  TweenFill() { from = to = 1; }

 protected:
  void Apply(float blend) override;
};

// From the world pose of one node to that of another, following them as they move.
class TweenTransform : public Tween {
 public:
  Handle<Node> from;  // when absent: wherever this node is as the tween leaves its beginning
  Handle<Node> to;

 protected:
  void Apply(float blend) override;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  static Pose PoseOf(const Node& node);

  std::optional<Pose> departure_;
};

}  // namespace engine
