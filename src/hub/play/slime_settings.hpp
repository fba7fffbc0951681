#pragma once

#include "engine/scene/component.hpp"
#include "hub/slime/slime_presets.hpp"

namespace hub {
using namespace engine;

class YoxGame;

// Gives the hub's slime the feel of a numbered preset: `SlimeSettings::Instance()->SetSettings(13)`.
class SlimeSettings : public Component, public SlimePresets {
 public:
  static constexpr const char* kTemplatePath = "SlimeSettings";

  SlimeSetting currentSettings;  // a working copy, which the play screen's sliders change
  bool isSceneMenu = false;      // applies `startSettingsIndex` when it starts
  int startSettingsIndex = 0;
  Handle<YoxGame> yoxGame;

  // Made from its template when there is none.
  static Handle<SlimeSettings> Instance();

  // Saved slimes and gifts bring their own numbers: one outside the list is logged, and counts as 0.
  void SetSettings(int num);

  void OnCreate() override { instance = this; }
  void Start() override;

 private:
  static inline Handle<SlimeSettings> instance;
};

}  // namespace hub
