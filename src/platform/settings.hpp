#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Hosts, keys, ids and folders. Every one has a value that works with no account and no network;
// "settings.json" in the user's config folder may replace any of them, under the field's name.
struct Settings {
  std::string timeHost;         // an http(s) address; empty: the device clock answers
  float networkTimeout = 4.0f;  // seconds

  std::string packageId = "org.slimetoy.SlimeToy";
  std::string storePagePrefix = "https://store.slimetoy.example/details?id=";
  std::string linkDomain = "slimetoy://gift";

  std::string adsSdkKey, bannerId, interstitialId, rewardedId;
  bool adsEnabled = true;        // off: the advertising service never starts
  bool analyticsEnabled = true;  // off: the analytics service never starts
  bool testCrashReports = false;

  std::string language;        // the device language by name ("Russian"); empty: the locale's
  std::string picturesFolder;  // empty: the desktop's own
  std::string cameraPicture;   // a picture file that stands in for a camera

  std::string StorePage() const { return storePagePrefix + packageId; }

  // A missing file gives the defaults. A damaged file, or a field of the wrong type, throws
  // std::runtime_error naming both.
  static Settings Read(const std::filesystem::path& file);
  // Read once in a run. A file that cannot be used is logged, and gives the defaults.
  static const Settings& Get();
};

}  // namespace platform
