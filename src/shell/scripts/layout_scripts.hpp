#pragma once

#include "engine/ui/anchor.hpp"
#include "engine/ui/scroll_view.hpp"

// Components that put widgets in their place.

namespace shell {

using namespace engine;

// Scrolls a list back to its start when it is shown.
class ResetOnEnable : public Component {
 public:
  Handle<ScrollView> scroll;
  bool isDelay = false;  // and once more two frames later, when the list has been filled
  bool resetOnce = false;

  void OnEnable() override;

 private:
  Routine Reset_Cor();

  bool wasReset = false;
};

// A drawer at the left edge. The key P opens it too.
class UIControl : public Component {
 public:
  Handle<Node> panel, buttonOpen, buttonClose;

  void OpenPanel() { Slide(true); }
  void ClosePanel() { Slide(false); }

  void Start() override { ClosePanel(); }
  void Update() override;

 private:
  void Slide(bool isOpen);
};

// Keeps an anchored widget clear of the screen's bottom edge.
class IOS_UIFix : public Component {
 public:
  float bottomOffset = 200;
  Handle<Widget> widget;  // the node's own when absent

  void Start() override;
};

}  // namespace shell
