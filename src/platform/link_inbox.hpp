#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a link gets from `slime-toy LINK` to the process that owns the data folder, be that the
// same process or one already running: a folder with a file for each link that waits.
class LinkInbox {
 public:
  static constexpr double kPeriod = 0.25;  // seconds between two looks of the game's

  explicit LinkInbox(const std::filesystem::path& dataFolder);

  // False when the link could not be written.
  bool Post(std::string_view link) const;

  bool IsEmpty() const;

  // The waiting links, oldest first. They leave the inbox.
  std::vector<std::string> TakeAll() const;

 private:
  std::filesystem::path folder;
};

}  // namespace platform
