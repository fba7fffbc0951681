// The questions before the slime in hand leaves the collection. Both show its jar.
#pragma once

#include "engine/scene/component.hpp"
#include "hub/maker/slime_picture.hpp"

namespace engine {
class Label;
}

namespace hub {

class SlimeWindowSell : public Component, public SlimePicture {
 public:
  Handle<Label> costLabel;

  void BtnYes();
  void BtnNo();

  void OnEnable() override;
};

class SlimeWindowRemove : public Component, public SlimePicture {
 public:
  void BtnYes();
  void BtnNo();

  void OnEnable() override;
};

}  // namespace hub
