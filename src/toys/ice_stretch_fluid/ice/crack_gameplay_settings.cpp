/*
 * Reads the looks of the ice from data rows and keeps the chosen one as an index in the store.
 * Sector counts, sizes and sound folders are checked as the rows are read, so a bad one is refused
 * at loading. A reader gets the look through TryGetCurrentSettings, or has the crack model shaped
 * by ApplyCurrentSettings.
 */
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"

#include "engine/assets/data.hpp"
#include "engine/store/store.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"

namespace RuzEroded::Settings {
namespace {

constexpr std::string_view kLookKey = "currentSelectedCrackId";

std::vector<AudioClipPtr> ReadClips(const Data& folder) {
  const std::vector<AudioClipPtr> clips = LoadAudioClips(folder.String());
  folder.Require(!clips.empty(), "expected a folder of sounds");
  return clips;
}

CommonSettings ReadShape(const Data& row) {
  CommonSettings shape;
  shape.minSectorsCount = row["minSectorsCount"].IntIn(3, 30);
  // The lower bound depends on the minimum just read, so the maximum is always the larger: a
  // minimum of 30 leaves only 31.
  shape.maxSectorsCount = row["maxSectorsCount"].IntIn(shape.minSectorsCount + 1, 31);
  shape.defaultCircleSize = row["defaultCircleSize"].FloatIn(10, 400);
  shape.crackRadiusExtendedRange = row["crackRadiusExtendedRange"].FloatIn(0, 0.9f);
  return shape;
}

}  // namespace

IceSettings IceSettings::Read(const Data& row) {
  IceSettings look;
  look.material = ReadIceMaterial(row["material"]);
  look.disallowDissolve = row["disallowDissolve"].Bool(false);
  look.minTimeDissolve = row["minTimeDissolve"].Float(look.minTimeDissolve);
  look.maxTimeDissolve = row["maxTimeDissolve"].Float(look.maxTimeDissolve);
  look.commonSettings = ReadShape(row["settings"]);
  look.audioSetCracks = ReadClips(row["audioSetCracks"]);
  look.audioSetFreeze = ReadClips(row["audioSetFreeze"]);
  return look;
}

void CrackGameplaySettings::SetCurrentSettings(int id) {
  Store::SetInt(kLookKey, id);
  Store::Flush();
}

const IceSettings* CrackGameplaySettings::TryGetCurrentSettings() const {
  const int id = Store::GetInt(kLookKey);
  return id >= 0 && id < std::ssize(settings) ? &settings[id] : nullptr;
}

void CrackGameplaySettings::ApplyCurrentSettings() const {
  // Without looks the core constants stay as they were; with some, an index out of range means the
  // first.
  if (settings.empty()) return;
  const IceSettings* chosen = TryGetCurrentSettings();
  CrackExtensions::UpdateCoreConstants((chosen ? *chosen : settings.front()).commonSettings);
}

}  // namespace RuzEroded::Settings
