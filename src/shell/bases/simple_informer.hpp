#pragma once

#include <string>

#include "engine/scene/node.hpp"

namespace engine {
class Label;
}

namespace shell {

using namespace engine;

// A notice with one button.
class SimpleInformer : public Single<SimpleInformer> {
 public:
  Handle<Node> informerWindow;
  std::string currentText;

  // The text is shown as it is, so it must be in the player's language already.
  void ShowInfo(const std::string& text);
  void BtnOk() { informerWindow->SetActive(false); }

  void Start() override { BtnOk(); }
};

class SimpleInformerWindow : public Component {
 public:
  Handle<Label> textLabel;

  void BtnOk();

  void OnEnable() override;
};

}  // namespace shell
