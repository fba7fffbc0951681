#pragma once

#include <filesystem>

// Where the player's files live. The defaults follow the XDG conventions; none is created by asking for it.
namespace engine::Folders {

std::filesystem::path Data();
std::filesystem::path Config();
std::filesystem::path Pictures();
// The folder of the running program.
std::filesystem::path Program();

// Lets one folder stand in for the data, config and pictures folders. An empty path restores the defaults.
void UseSandbox(const std::filesystem::path& folder);
bool IsSandboxed();

}  // namespace engine::Folders
