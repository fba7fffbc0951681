#include "platform/device.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/assets/files.hpp"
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

std::filesystem::path PicturesFolder() {
  const std::string& named = Settings::Get().picturesFolder;
  return named.empty() ? Folders::Pictures() : std::filesystem::path(named);
}

std::string DeviceUniqueIdentifier() {
  static std::string identifier;
  if (!identifier.empty()) return identifier;
  // The machine's own identifier, hashed with the game's name as a phone gives each app its own: the same on every
  // start and every run, and telling nothing of the machine to another app.
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    const std::optional<std::string> machine = ReadFile(file, 256);
    if (!machine || machine->size() < 16) continue;
    for (const std::string_view salt : {"slime-toy:device:", "slime-toy:device2:"}) {
      uint64_t hash = 1469598103934665603u;  // FNV-1a
      for (const char c : std::string(salt) + *machine) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
      identifier += fmt::format("{:016x}", hash);
    }
    return identifier;
  }
  // A machine that has none: one made at random, outside the game's stream of chance, and kept.
  const std::filesystem::path kept = Folders::Config() / "device_id";
  constexpr size_t kLength = 32;
  if (std::optional<std::string> read = ReadFile(kept, kLength); read && read->size() == kLength) {
    return identifier = *read;
  }
  std::random_device device;
  constexpr std::string_view kDigits = "0123456789abcdef";
  for (size_t i = 0; i < kLength; ++i) identifier += kDigits[device() % kDigits.size()];
  if (!WriteFile(kept, identifier)) Log::Error("Cannot keep the device's identifier in {}", kept.string());
  return identifier;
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
