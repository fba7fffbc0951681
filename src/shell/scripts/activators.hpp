#pragma once

#include "engine/scene/node.hpp"

// Components that show and hide nodes.

namespace shell {

using namespace engine;

// Gives another node the same active flag as its own node's.
class CopyActive : public Component {
 public:
  Handle<Node> copyObject;

  void SetActiveObject() { Give(true); }
  void SetInactiveObject() { Give(false); }

  void Start() override { Give(node->IsActiveSelf()); }
  void OnEnable() override { Start(); }
  void OnDisable() override { Start(); }

 private:
  void Give(bool isActive) {
    if (copyObject) copyObject->SetActive(isActive);
  }
};

}  // namespace shell

namespace Zib {

using namespace shell;

class ObjectActivator : public Component {
 public:
  Handle<Node> target;
  float delay = 0;

  void Start() override {
    After(delay, {target, [](Node& self) { self.SetActive(true); }});
  }
};

// A window that starts hidden.
class PupupWindow : public Component {
 public:
  Handle<Node> windowContainer;  // its own node when absent

  void OpenWindow() { Show(true); }
  void CloseWindow() { Show(false); }

  void OnCreate() override {
    if (!windowContainer) windowContainer = node;
  }
  void Start() override { CloseWindow(); }

 private:
  void Show(bool isShown) {
    if (windowContainer) windowContainer->SetActive(isShown);
  }
};

}  // namespace Zib

namespace shell {
using Zib::ObjectActivator;
using Zib::PupupWindow;
}  // namespace shell
