/*
 * Translates between languages, their names and locale strings by searching one table, in which
 * each enumerator has a row. The three lookups differ in the column they compare and in what a
 * failed search means.
 */
#include "platform/system_language.hpp"

#include <algorithm>

namespace platform {
namespace {

using enum SystemLanguage;

struct Entry {
  SystemLanguage language;
  std::string_view name, locale;
};

// The first entry whose locale fits wins; the last fits them all.
constexpr Entry kLanguages[] = {
    {Arabic, "Arabic", "ar"},
    {ChineseTraditional, "ChineseTraditional", "zh_TW"},
    {ChineseSimplified, "ChineseSimplified", "zh"},
    {Czech, "Czech", "cs"},
    {Danish, "Danish", "da"},
    {Dutch, "Dutch", "nl"},
    {English, "English", "en"},
    {Finnish, "Finnish", "fi"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Greek, "Greek", "el"},
    {Hebrew, "Hebrew", "he"},
    {Hungarian, "Hungarian", "hu"},
    {Indonesian, "Indonesian", "id"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Norwegian, "Norwegian", "nb"},
    {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"},
    {Romanian, "Romanian", "ro"},
    {Russian, "Russian", "ru"},
    {Spanish, "Spanish", "es"},
    {Swedish, "Swedish", "sv"},
    {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},
    {Ukrainian, "Ukrainian", "uk"},
    {Vietnamese, "Vietnamese", "vi"},
    {Unknown, "Unknown", ""},
};

}  // namespace

// The result of the search is used unchecked, so a new enumerator needs its row in the table.
std::string_view NameOf(SystemLanguage language) {
  return std::ranges::find(kLanguages, language, &Entry::language)->name;
}

// The whole name must match, capitals included. "Unknown" is a name like the others and gives
// Unknown, not an empty result.
std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
  const auto* entry = std::ranges::find(kLanguages, name, &Entry::name);
  if (entry == std::end(kLanguages)) return std::nullopt;
  return entry->language;
}

// Compares beginnings, so the encoding after the locale does not matter. "zh_TW.UTF-8" fits both
// Chinese rows and gets the Traditional one because it stands first; "zh_CN.UTF-8" fits the second
// alone.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  return std::ranges::find_if(kLanguages, [&](const Entry& entry) { return locale.starts_with(entry.locale); })
      ->language;
}

}  // namespace platform
