#pragma once

#include <vector>

#include "engine/tween/tween.hpp"

namespace Zib {

using namespace engine;

// Runs one lesson's looping animation while it is shown.
class StretchTutorialItem : public Component {
 public:
  std::vector<Handle<Tween>> videoPlayer;

  void OnEnable() override { SetPlaying(true); }
  void OnDisable() override { SetPlaying(false); }

 private:
  void SetPlaying(bool isPlaying) {
    for (const auto& tween : videoPlayer) tween->SetEnabled(isPlaying);
  }
};

}  // namespace Zib
