// The game's own text tables, English and Russian, and the label that shows one of their texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/bases/singleton.hpp"

namespace engine {
class Label;
}

namespace flipper {

using namespace engine;

enum class Language { NONE = 0, RU = 1, EN = 2 };

// One table at a time, chosen from the device's language. A table is lines of a key, a backslash and the text.
class TLabelLocalize : public shell::Singleton<TLabelLocalize> {
 public:
  static constexpr const char* kRU = "flipper/Language/RU";
  static constexpr const char* kEN = "flipper/Language/EN";

  std::string RU_TextAsset, EN_TextAsset;
  std::map<std::string, std::string> dictionary_L;
  std::vector<Handle<Node>> _labels;
  std::string dataTextAsset;

  static Handle<TLabelLocalize> Instance() { return Q(); }
  static bool isActive() { return static_cast<bool>(instance); }

  void OnCreate() override;
  void Init();
  Language GetLanguage() const { return typeLocalize_; }
  void SetLanguage(Language language);
  // "---" for a key the table lacks.
  std::string GetTextByKey(const std::string& key) const;
  void Add(Handle<Node> label);
  void Remove(Handle<Node> label);

  // The table of a text: every line with a backslash, split at each one; the first piece is the key, the second the
  // text, and the others are dropped.
  static std::map<std::string, std::string> Parse(const std::string& text);

 private:
  Language typeLocalize_ = Language::NONE;
};

// Shows the text of `keyLocalization` on the label of its node, in the table's language.
class TLabel : public Component {
 public:
  std::string keyLocalization;

  void Start() override;
  void OnDestroy() override;
  void Set();
  void Set(const std::string& key);

 private:
  std::string _keyLocalization;
};

}  // namespace flipper
