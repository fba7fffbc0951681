#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/curve.hpp"

namespace engine {
class UISprite;
}

namespace PopIt {

using namespace engine;

// Glides the menu between its pages, which stand side by side a screen apart, and lights the page's tab.
class PinCamFollowScroll : public Component {
 public:
  static constexpr float kPageWidth = 720;
  static constexpr int kSteps = 20;

  std::vector<Handle<Node>> grids;  // one page each
  std::vector<Handle<UISprite>> tabs;
  Handle<Node> pages;  // what moves
  int oldGridIndex = 0;
  bool isBusy = false;
  float delay = 0.025f;
  Curve animationCurve{{0, 0, 0}, {1, 1, 0}};  // sets off and settles gently

  void Start() override;
  void StartTransformTo(int index);

 private:
  Routine Glide_Cor(int index);
  void LightTab(int index);
};

}  // namespace PopIt
