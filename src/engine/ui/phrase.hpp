#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Words in the player's language, named by key. Arguments fill "{0}", "{1}" and so on.
//
//     label->SetText(Phrase("common/level_passed", level));
class Phrase {
 public:
  using Source = std::function<std::string(const std::string& key)>;

  template <class... Args>
  explicit Phrase(std::string key, const Args&... args) : key_(std::move(key)), arguments_{fmt::to_string(args)...} {}

  const std::string& Key() const { return key_; }
  // The words as they are now. With no source installed, the key stands in for them.
  std::string Resolve() const;

  static void SetSource(Source source);
  // Makes every label that shows a phrase look it up again.
  static void LanguageChanged();
  // Changes whenever a phrase may resolve differently than before.
  static int Revision();

  bool operator==(const Phrase&) const = default;

 private:
  friend class Text;

  std::string key_;
  std::vector<std::string> arguments_;
};

// What a label shows: a phrase, or a literal such as a number.
class Text {
 public:
  Text() = default;
  Text(const char* literal) : words_(literal) {}
  Text(std::string literal) : words_(std::move(literal)) {}
  Text(std::string_view literal) : words_(std::string(literal)) {}
  Text(Phrase phrase) : words_(std::move(phrase)), isPhrase_(true) {}

  std::string Resolve() const { return isPhrase_ ? words_.Resolve() : words_.key_; }
  bool Empty() const { return words_.key_.empty(); }

  bool operator==(const Text&) const = default;

 private:
  Phrase words_{""};
  bool isPhrase_ = false;
};

}  // namespace engine
