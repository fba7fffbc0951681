/*
 * Lays the fields of a JSON file over the defaults built into Settings. The first call of Get
 * reads the file, and later calls return the same object.
 */
#include "platform/settings.hpp"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/system.hpp"

namespace platform {

using namespace engine;

namespace {

struct SettingsOfThisRun : System {
  SettingsOfThisRun() {
    try {
      // Read either returns or throws, so one bad field leaves all the settings at their defaults,
      // the good fields of that file included.
      settings = Settings::Read(Folders::Config() / "settings.json");
    } catch (const std::runtime_error& error) {
      Log::Error("{}", error.what());
    }
  }
  Settings settings;
};

}  // namespace

const Settings& Settings::Get() { return System::Use<SettingsOfThisRun>().settings; }

Settings Settings::Read(const std::filesystem::path& file) {
  Settings settings;
  std::ifstream stream(file);
  if (!stream) return settings;

  // The arguments mean no callback, no exceptions and comments allowed. A damaged file gives a
  // discarded value, which is no object, so the next line reports it.
  const auto json = nlohmann::json::parse(stream, nullptr, false, true);
  if (!json.is_object()) throw std::runtime_error(fmt::format("{}: not a JSON object", file.string()));

  const auto read = [&](const char* name, auto& field) {
    try {
      // The field's present value is the fallback for a missing name. A value that cannot be
      // converted, such as "networkTimeout": "4", throws.
      field = json.value(name, field);
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error(fmt::format("{}: \"{}\" has the wrong type", file.string(), name));
    }
  };
  read("timeHost", settings.timeHost);
  read("networkTimeout", settings.networkTimeout);
  read("packageId", settings.packageId);
  read("storePagePrefix", settings.storePagePrefix);
  read("linkDomain", settings.linkDomain);
  read("adsSdkKey", settings.adsSdkKey);
  read("bannerId", settings.bannerId);
  read("interstitialId", settings.interstitialId);
  read("rewardedId", settings.rewardedId);
  read("adsEnabled", settings.adsEnabled);
  read("analyticsEnabled", settings.analyticsEnabled);
  read("testCrashReports", settings.testCrashReports);
  read("language", settings.language);
  read("picturesFolder", settings.picturesFolder);
  read("cameraPicture", settings.cameraPicture);
  return settings;
}

}  // namespace platform
