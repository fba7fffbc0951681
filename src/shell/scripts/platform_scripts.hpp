#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "platform/device.hpp"

// Components that suit a scene to the store that the game is sold in. The desktop takes the Android side.

namespace shell {

using namespace engine;

class ChangeMarketSprite : public Component {
 public:
  std::vector<SpritePtr> sprites;  // by store
  Handle<SpriteRenderer> spriteRend;

  void OnCreate() override { spriteRend->sprite = sprites.at(1); }
};

// Opens an address when its node is clicked.
class OpenUrl : public Component, public PointerHandler {
 public:
  std::string andoidURL;
  bool disableParent = false;
  bool android = true;  // off: it hides its node, or the parent

  void OnClick() override { platform::OpenUrl(andoidURL); }

  void Start() override {
    if (!android) (disableParent ? node->Parent() : node)->SetActive(false);
  }
};

class PlatformObjectsActiavtor : public Component {
 public:
  std::vector<Handle<Node>> onlyAndroid, onlyIOS;

  void OnCreate() override {
    for (const auto& object : onlyAndroid) object->SetActive(true);
    for (const auto& object : onlyIOS) object->SetActive(false);
  }
};

class DisableOnAndroid : public Component {
 public:
  void OnCreate() override { node->Destroy(); }
};

// Only marks, here.
class DisableOnIOS : public Component {};
class IOS_Disable : public Component {};

}  // namespace shell
