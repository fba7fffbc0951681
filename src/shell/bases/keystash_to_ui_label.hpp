#pragma once

#include <string>

#include "engine/ui/label.hpp"

namespace shell {

using namespace engine;

enum class KeystashToUILabel_Type { Int, Float, String };

// Shows a stored value between a phrase and a plain text.
class KeystashToUILabel : public Component {
 public:
  Handle<Label> labelUI;  // the node's own when absent
  KeystashToUILabel_Type type = KeystashToUILabel_Type::Int;
  std::string keystashKey;
  std::string defaultValue;
  std::string prefix;  // a phrase key
  std::string postfix;

  void UpdateLocalization();
  std::string GetKeystashValue() const;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace shell
