#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system_language.hpp"

// What a phone would say of itself. A desktop is a recent one that grants everything.
namespace platform {

inline constexpr const char* kPlatformName = "Linux";
inline constexpr int kApiLevel = 34;

inline constexpr const char* kCameraPermission = "android.permission.CAMERA";
inline bool HasPermission(std::string_view /*name*/) { return true; }
inline void RequestPermission(std::string_view /*name*/) {}

SystemLanguage DeviceLanguage();

// Where the player's pictures are kept. It may not exist yet.
std::filesystem::path PicturesFolder();

// This device's own identifier for this game, the same on every start.
std::string DeviceUniqueIdentifier();

// Opens an http(s) address in the system's browser; any other is logged and refused. In a sandbox nothing opens.
bool OpenUrl(const std::string& address);

}  // namespace platform
