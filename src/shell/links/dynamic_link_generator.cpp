/*
 * Packs a list of texts into the query of a link, asks the platform for a short form of it, and
 * unpacks the same kind of query when a link arrives. On the way out, GenerateShortLink stores the
 * list, the request is built from it, and OnShortLink puts the answer in `currentUrl` before it
 * raises an event. On the way in, OnDynamicLink drops a repeat of the last address and
 * ParseParameters hands the pieces to OnGetParameters. The subscription to received links is made
 * in Listen, when analytics reports its start.
 */
#include "shell/links/dynamic_link_generator.hpp"

#include <fmt/format.h>

#include "engine/core/folders.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "platform/device.hpp"
#include "platform/dynamic_links.hpp"
#include "platform/link_inbox.hpp"
#include "platform/share_sheet.hpp"
#include "shell/analytics/analytics.hpp"

namespace shell {

using platform::DynamicLinks;

namespace {

constexpr const char* kTargetAddress = "https://slimetoy.example/";
constexpr size_t kCountWithoutId = 8;
constexpr int kIdLimit = 100'000'000;

}  // namespace

void DynamicLinkGenerator::OnEnable() { Analytics::OnAnalyticsInit.Add(this, &DynamicLinkGenerator::Listen); }

void DynamicLinkGenerator::OnDisable() { Analytics::OnAnalyticsInit.RemoveAll(this); }

void DynamicLinkGenerator::Listen() { DynamicLinks::Get().onReceived.Add(this, &DynamicLinkGenerator::OnDynamicLink); }

void DynamicLinkGenerator::GenerateShortLink(Parameters parameters) {
  paramList = std::move(parameters);
  CreateAndDisplayShortLinkAsync();
}

void DynamicLinkGenerator::CreateAndDisplayShortLinkAsync() { CreateAndDisplayShortLinkAsync({}); }

void DynamicLinkGenerator::CreateAndDisplayShortLinkAsync(const platform::ShortLinkOptions& options) {
  // While the prefix is still the placeholder no request is made, and listeners hear of the
  // failure within this very call, not later.
  if (kDomainUriPrefix == kInvalidDomain) {
    OnShortUrlFailed();
    return DebugLog("kDomainUriPrefix is not valid, link shortening will fail. It is \"linkDomain\" in settings.json.");
  }
  DebugLog("Generated long link {}", CreateLongLink());
  DynamicLinks::Get().RequestShortLink(CreateDynamicLinkComponents(paramList), options,
                                       {this, &DynamicLinkGenerator::OnShortLink});
}

void DynamicLinkGenerator::OnShortLink(const platform::ShortLinkResult& result) {
  using enum platform::ShortLinkResult::Outcome;
  // Both outcomes raise the same event and return before `currentUrl` is touched, so the previous
  // link stays there.
  if (result.outcome == Cancelled || result.outcome == Failed) OnShortUrlFailed();
  if (result.outcome == Cancelled) return DebugLog("Short link creation canceled");
  if (result.outcome == Failed) return DebugLog("Short link creation failed {}", result.error);

  DebugLog("Generated short link {}", result.link);
  // Set before the event, because its listeners read the link from here.
  currentUrl = result.link;
  OnShortUrlGenerated();
  if (!result.warnings.empty()) DebugLog("Warnings:");
  for (const std::string& warning : result.warnings) DebugLog("  {}", warning);
}

platform::DynamicLinkComponents DynamicLinkGenerator::CreateDynamicLinkComponents(const Parameters& param) const {
  // The list 10, 20, 30, 40 gives the query 10_20_30_40. An empty list gives _null, which
  // ParseParameters cuts down to the lone piece null and takes for no parameters.
  const std::string query = param.empty() ? "_null" : fmt::to_string(fmt::join(param, "_"));
  return {.target = fmt::format("{}?{}", kTargetAddress, query),
          .domainUriPrefix = kDomainUriPrefix,
          .androidPackage = androidBundle,
          .iosBundle = iosBundle,
          .iosStoreId = iosStoreID,
          .title = std::string(Application::kProductName),
          .description = GetLocalizedDescription(),
          .imageUrl = iconUrl.empty() ? kDefaultIcon : iconUrl};
}

std::string DynamicLinkGenerator::CreateLongLink() const {
  return DynamicLinks::Get().BuildLongLink(CreateDynamicLinkComponents(paramList));
}

std::string DynamicLinkGenerator::GetLocalizedDescription() const {
  const bool isRussian = platform::DeviceLanguage() == platform::SystemLanguage::Russian;
  return isRussian && !ruDescription.empty() ? ruDescription : engDescription;
}

// The text is taken by value so that the routine owns it; a reference could dangle once the caller
// has returned.
Routine DynamicLinkGenerator::ShareURL(std::string url) {
  platform::ShareSheet::Get().Share({.subject = std::string(Application::kProductName), .text = url});
  co_await NextFrame();
}

void DynamicLinkGenerator::OnDynamicLink(const std::string& target) {
  // Links A, A, B, A are handled as A, B, A. The remembered address is static, so it outlives the
  // component.
  if (target == lastRecievedUrl) return;
  lastRecievedUrl = target;
  ParseParameters(target);
}

void DynamicLinkGenerator::ParseParameters(const std::string& recievedString) {
  const size_t mark = recievedString.find('?');
  // Without a question mark the whole string counts as the query, so a bare 10_20 is read like an
  // address that ends in ?10_20.
  const std::string query = mark == std::string::npos ? recievedString : recievedString.substr(mark + 1);
  if (query.empty()) return DebugLog("Recieved string is empty!");

  inputParameters = Split(query, '_');
  // Empty pieces go and later ones move up: 10__30 gives two parameters, 10 and 30.
  std::erase(inputParameters, "");
  for (const std::string& piece : inputParameters) DebugLog("{}", piece);
  // Only the first piece is tested, so null_5 counts as no parameters too.
  if (inputParameters.empty() || inputParameters.front() == "null") {
    inputParameters.clear();
    return DebugLog("Recieved string with no params!");
  }
  // The count is taken after the empty pieces are gone. Eight pieces gain a random number as the
  // ninth; seven or nine pass as they are.
  if (inputParameters.size() == kCountWithoutId) inputParameters.push_back(std::to_string(Random::Range(0, kIdLimit)));
  OnGetParameters(inputParameters);
}

// Leaves the long link where the short one would go, so Share and OpenUrlTest can use it without a
// request.
void DynamicLinkGenerator::GenerateLongLinkTest() {
  currentUrl = CreateLongLink();
  DebugLog("Long dynamic link {}", currentUrl);
}

void DynamicLinkGenerator::OpenUrlTest() const {
  // This is all that the system would do with one of our links.
  if (!currentUrl.empty()) platform::LinkInbox(Folders::Data()).Post(currentUrl);
}

}  // namespace shell
