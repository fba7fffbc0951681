#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace hub {
using namespace engine;

// Chooses one squish sound. Its node holds a Tab.
class BtnSlimeSound : public Component, public PointerHandler {
 public:
  int NUM = 0;

  void OnClick() override;
  void SetActiveSoundIcon(bool isActive);
};

// Squishes for as long as its node is pressed.
class Menu_SlimeSound : public Component, public PointerHandler {
 public:
  AudioClipPtr slimeSound;

  void Touch();
  void DontTuch();

  void OnPress(const PointerEvent&) override { Touch(); }
  void OnRelease(const PointerEvent&) override { DontTuch(); }
};

}  // namespace hub
