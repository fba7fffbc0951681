#pragma once

#include <string>

#include "engine/render/resources.hpp"
#include "shell/bases/persistent.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace shell {

// The overlay that covers a load. Once shown, it hides itself on the first frame in which no scene is loading.
class LoadingScreen : public KeepFirst<LoadingScreen> {
 public:
  static inline bool isShown = false;

  bool dontDestroy = false;
  Handle<Node> loadingScreen;  // its sprite is the background
  Handle<Label> loadingLabel;
  std::string labelPerfix = "Loading";
  float labelUpdateTime = 1;  // real seconds a dot
  int maxPoints = 3;
  Handle<UISprite> progressBarUI;
  bool isDisableHide = false;
  Handle<UISprite> bgHelperTop, bgHelperBottom;
  SpritePtr defaultTexture;

  void Show();
  void Hide();
  // The bar never moves back, in the whole run.
  void UpdateProgress(float value);
  void SetBgSprite(const SpritePtr& texture);
  void SetDefaultBgSprite() { SetBgSprite(defaultTexture); }
  void UpdateLabel();
  // Adds a dot after a while, and from then on goes on by itself until Hide.
  Routine LabelUpdate();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override { StartRoutine(Start_Cor()); }
  void Update() override;
  void OnDisable() override;

 protected:
  bool IsKept() const override { return dontDestroy; }

 private:
  Routine Start_Cor();
  void RestartDots();
  void ShowDots(int count);

  Handle<UISprite> bgTexture;
  int currentPoints = 0;
  float oldValue = 0;
};

}  // namespace shell
