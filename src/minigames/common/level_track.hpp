#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace minigames {

using namespace engine;

// A progress bar that runs from this level's number to the next one's.
class LevelTrack : public Component {
 public:
  Handle<UISprite> progressBar;
  Handle<Label> labelCurLevel;
  Handle<Label> labelNextLevel;
  Handle<UISprite> spriteCurLevel;
  Handle<UISprite> spriteNextLevel;

  // Empty, with the next level unlit.
  void Begin(int level);
  // 0..1. The bar glides to it; Value answers it at once.
  void SetValue(float value);
  float Value() const { return value_; }
  // Full, with the next level lit.
  void Finish();

  void Update() override;

 private:
  float value_ = 0;
};

}  // namespace minigames
