/*
 * Puts the null test for nodes and labels in one place, so callers can pass a handle that was
 * never set.
 */
#include "economy/optional_parts.hpp"

#include "engine/ui/label.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace economy {

void Show(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

void Write(Handle<Label> label, const Text& text) {
  if (label) label->SetText(text);
}

void Write(Handle<Label> label, int number) { Write(label, std::to_string(number)); }

// The choice is made at the time of the call, not when the text is drawn.
Text Localized(Phrase phrase, std::string english) {
  if (LocalizationAssistant::main) return phrase;
  return english;
}

void ShowBadge(Handle<Label> label, bool isShown) {
  if (label) Show(label->node->Parent(), isShown);
}

}  // namespace economy
