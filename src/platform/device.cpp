#include "platform/device.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/application.hpp"
#include "platform/settings.hpp"

namespace platform {

using namespace engine;

namespace {

bool StartBrowser(std::string address) {
  char program[] = "xdg-open";
  char* arguments[] = {program, address.data(), nullptr};
  // The browser may outlive the game, and must not keep its lock on the data folder.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program, &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) return false;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

SystemLanguage DeviceLanguage() {
  return LanguageNamed(Settings::Get().language).value_or(LanguageOfLocale(Application::SystemLanguage()));
}

std::string DeviceUniqueIdentifier() {
  const std::filesystem::path file = Folders::Data() / "device_id";
  const auto isIdentifier = [](const std::string& text) {
    return text.size() == 32 && std::ranges::all_of(text, [](char c) { return std::isxdigit(c) && !std::isupper(c); });
  };
  std::string identifier;
  std::ifstream kept(file);
  if (kept >> identifier && isIdentifier(identifier)) return identifier;
  std::random_device source;
  identifier.clear();
  for (int i = 0; i < 4; ++i) identifier += fmt::format("{:08x}", source());
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!(std::ofstream(file) << identifier)) Log::Error("Cannot keep the device's identifier in {}", file.string());
  return identifier;
}

std::filesystem::path PicturesFolder() {
  const std::string& named = Settings::Get().picturesFolder;
  return named.empty() ? Folders::Pictures() : std::filesystem::path(named);
}

bool OpenUrl(const std::string& address) {
  const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
  if (!isWebAddress || !(Folders::IsSandboxed() || StartBrowser(address))) {
    Log::Error("Cannot open {}", address);
    return false;
  }
  return true;
}

}  // namespace platform
