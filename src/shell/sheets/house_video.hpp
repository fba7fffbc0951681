#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace shell {

using namespace engine;

// The rewarded video: a cartoon of a slime that hops for sweets. The game stands still behind it.
class HouseVideo : public Component {
 public:
  static constexpr float kLength = 5;

  // A hidden one.
  static Handle<HouseVideo> Build(Handle<Node> parent);

  // `closed` is told whether it was watched to its end.
  void Play(Callback<bool> closed);
  bool IsPlaying() const { return node->IsActiveSelf(); }

  void Update() override;

 private:
  void Pose();
  void Close(bool wasWatched);

  Handle<UISprite> slime, shadow, sweet, ring;
  Handle<Label> caption, countdown;
  Handle<Node> sparkles;
  Callback<bool> onClosed;
  float time = 0;
};

}  // namespace shell
