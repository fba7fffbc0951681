#pragma once

#include <string>
#include <vector>

#include "shell/bases/debug_lines.hpp"
#include "shell/bases/persistent.hpp"

namespace platform {
struct DynamicLinkComponents;
struct ShortLinkOptions;
struct ShortLinkResult;
}  // namespace platform

namespace shell {

// Carries a short list of texts, none with a '_' in it, from one player's game to another's.
class DynamicLinkGenerator : public Persistent<DynamicLinkGenerator>, public DebugLines {
 public:
  using Parameters = std::vector<std::string>;
  using GetParametersEvent = Event<Parameters>;

  static constexpr const char* kInvalidDomain = "THIS_IS_AN_INVALID_DOMAIN";
  static constexpr const char* kDefaultIcon = "https://slimetoy.example/icon.png";

  static inline Event<> OnShortUrlGenerated;  // the link is in `currentUrl`
  static inline Event<> OnShortUrlFailed;
  // The parameters come from outside: their number and form are for the listener to check.
  static inline GetParametersEvent OnGetParameters;
  static inline std::string lastRecievedUrl;

  std::string kDomainUriPrefix = kInvalidDomain, kDomainUriPrefixIOS = kInvalidDomain;
  std::string iconUrl = kDefaultIcon;
  std::string ruDescription, engDescription;
  std::string androidBundle, iosBundle, iosStoreID;
  std::string currentUrl;
  Parameters paramList;
  Parameters inputParameters;  // of the last received link, until whoever takes them clears the list

  // Raises OnShortUrlGenerated later, or else OnShortUrlFailed.
  void GenerateShortLink(Parameters parameters);
  void CreateAndDisplayShortLinkAsync();
  void CreateAndDisplayShortLinkAsync(const platform::ShortLinkOptions& options);
  platform::DynamicLinkComponents CreateDynamicLinkComponents(const Parameters& param) const;
  std::string CreateLongLink() const;
  std::string GetLocalizedDescription() const;

  void Share() { Share(currentUrl); }
  void Share(const std::string& newUrl) { StartRoutine(ShareURL(newUrl)); }
  Routine ShareURL(std::string url);

  void OnDynamicLink(const std::string& target);
  void ParseParameters(const std::string& recievedString);

  void GenShortUrlTest() { GenerateShortLink({"10", "20", "30", "40"}); }
  void GenerateLongLinkTest();
  void OpenUrlTest() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void OnShortLink(const platform::ShortLinkResult& result);
};

}  // namespace shell
