/*
 * Passes links from one process to another through a folder, with one file for each link. Post
 * writes a draft without the extension and then renames it, while IsEmpty and TakeAll look only at
 * names that end in kExtension. TakeAll reads the first line of each file and deletes the file.
 */
#include "platform/link_inbox.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".link";

std::set<fs::path> LinksIn(const fs::path& folder) {
  std::error_code ignored;
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.path().extension() == kExtension) files.insert(entry.path());
  }
  return files;
}

}  // namespace

LinkInbox::LinkInbox(const fs::path& dataFolder) : folder(dataFolder / "links") {}

bool LinkInbox::Post(std::string_view link) const {
  std::error_code error;
  fs::create_directories(folder, error);

  // Written under another name first, so that the game never reads half a link.
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  // Padding the stamp to 20 digits makes the order of names the order of times, which the sorted
  // set in LinksIn relies on to give older links first. The process number keeps two senders with
  // the same stamp apart.
  const fs::path draft = folder / fmt::format("{:020}-{}", stamp, getpid());
  if (!(std::ofstream(draft) << link << std::flush)) return false;
  fs::rename(draft, draft.string() + kExtension, error);
  return !error;
}

bool LinkInbox::IsEmpty() const { return LinksIn(folder).empty(); }

std::vector<std::string> LinkInbox::TakeAll() const {
  std::error_code error;
  std::vector<std::string> links;
  for (const fs::path& file : LinksIn(folder)) {
    std::string link;
    std::getline(std::ifstream(file), link);
    // A link counts only once its file is gone; otherwise the same one would be delivered again at
    // the next look.
    if (fs::remove(file, error)) links.push_back(link);
  }
  return links;
}

}  // namespace platform
