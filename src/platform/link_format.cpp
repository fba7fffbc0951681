/*
 * Builds links in a long and a short form and reads the target back from either. LongLink escapes
 * the target, so an "&" inside it does not end it early when TargetOfLink cuts at the first "&".
 */
#include "platform/link_format.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

constexpr std::string_view kScheme = "slimetoy://";
constexpr std::string_view kTargetScheme = "https://";
constexpr std::string_view kLongForm = "/?link=";
constexpr size_t kLongestLink = 4096;

// Takes over a string that curl allocated and frees it after copying. Null, curl's answer to a
// failure, becomes an empty text.
std::string Take(char* text) {
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return owned ? owned.get() : "";
}

std::string Escape(const std::string& text) { return Take(curl_easy_escape(nullptr, text.c_str(), 0)); }

std::string Unescape(const std::string& text) { return Take(curl_easy_unescape(nullptr, text.c_str(), 0, nullptr)); }

}  // namespace

std::string LongLink(const DynamicLinkComponents& link) {
  return fmt::format("{}{}{}&apn={}&ibi={}&isi={}&st={}&sd={}&si={}", link.domainUriPrefix, kLongForm,
                     Escape(link.target), Escape(link.androidPackage), Escape(link.iosBundle), Escape(link.iosStoreId),
                     Escape(link.title), Escape(link.description), Escape(link.imageUrl));
}

std::string ShortLink(const DynamicLinkComponents& link) {
  std::string_view target = link.target;
  if (target.starts_with(kTargetScheme)) target.remove_prefix(kTargetScheme.size());
  return fmt::format("{}/{}", link.domainUriPrefix, target);
}

std::optional<std::string> TargetOfLink(std::string_view link) {
  if (!link.starts_with(kScheme) || link.size() > kLongestLink) return std::nullopt;
  // Drops the scheme and the name after it. When neither "/" nor "?" follows, the search gives
  // npos, and the min keeps remove_prefix within the text.
  link.remove_prefix(std::min(link.find_first_of("/?", kScheme.size()), link.size()));

  if (link.starts_with(kLongForm)) {
    link.remove_prefix(kLongForm.size());
    return Unescape(std::string(link.substr(0, link.find('&'))));
  }
  if (link.starts_with('/')) link.remove_prefix(1);
  return fmt::format("{}{}", kTargetScheme, link);
}

}  // namespace platform
