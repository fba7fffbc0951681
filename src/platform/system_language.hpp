#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Stored and looked up by name, so the order is free but the spelling is not.
enum class SystemLanguage {
  Arabic,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

std::string_view NameOf(SystemLanguage language);
std::optional<SystemLanguage> LanguageNamed(std::string_view name);

// "ru_RU.UTF-8" is Russian.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace platform
