#pragma once

#include <string>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace hub {

using namespace engine;

// A mode tab of the select screen. It may look new until it is first opened.
class TabMode : public Component {
 public:
  bool oldLogicDeprecated = false;  // on: it swaps the sprite of its node
  bool useNewSprite = false;
  SpritePtr spriteOn;
  SpritePtr spriteOff;
  SpritePtr newSpriteOn;  // these two serve a new tab that has no `newIcon`
  SpritePtr newSpriteOff;
  std::string prefKeyPrefix = "TabButton_";  // followed by the node's name
  Handle<Node> newIcon;

  void TabSetActive(bool isOn);
  void PickSprite(bool isOn);
  void OnClick() { TabSetActive(true); }

 private:
  std::string SeenKey() const;
};

}  // namespace hub
