#pragma once

#include "engine/ui/label.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace shell {

// Shows one phrase, in the language of the moment at which it is created.
class LanguageLabelGlim : public Component {
 public:
  std::string key;
  Handle<Label> label;  // the node's own when absent

  void OnCreate() override {
    if (!label) label = node->Get<Label>();
    label->SetText(LocalizationAssistant::main[key]);
  }
};

}  // namespace shell
