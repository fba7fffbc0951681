/*
 * Finds, sorts and loads the player's picture files. PickImage gives the newest ones, together
 * with the callback, to the picker of the current Sheets; if there is none, it answers with
 * nothing through Later.
 */
#include "platform/gallery.hpp"

#include <algorithm>

#include "platform/device.hpp"
#include "platform/sheets.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMostListed = 120;

bool IsPicture(const fs::path& file) {
  std::string extension = file.extension();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

class FolderGallery : public Gallery {
 public:
  void PickImage(Callback<std::optional<fs::path>> picked) override {
    if (Sheets::current) {
      Sheets::current->ShowPicker(ListPictures(PicturesFolder(), kMostListed), picked);
    } else {
      Later([picked] { picked(std::nullopt); });
    }
  }
};

}  // namespace

std::optional<Image> LoadPicture(const fs::path& file, int longestSide) {
  std::optional<Image> image = Image::Load(file);
  if (!image) return std::nullopt;
  const double scale = static_cast<double>(longestSide) / std::max(image->Width(), image->Height());
  // At least 1, so that a thin picture keeps both sides: with a `longestSide` of 100, one of 1000
  // by 3 has a scale of 0.1 and becomes 100 by 1.
  const auto scaled = [&](int side) { return std::max(1, RoundToInt(side * scale)); };
  return scale < 1 ? image->Resized(scaled(image->Width()), scaled(image->Height())) : std::move(*image);
}

std::vector<fs::path> ListPictures(const fs::path& folder, size_t most) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code walkError, ignored;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, walkError);
  // A missing folder or a failed step ends the walk without an exception, and what was found so
  // far is kept.
  for (; !walkError && entry != end(entry); entry.increment(walkError)) {
    const fs::path& file = entry->path();
    const bool isHidden = file.filename().string().starts_with('.');
    // Depth 0 means the folder's own entries: its subfolders are entered, but not the folders
    // inside those, and hidden ones are skipped whole.
    if (isHidden || entry.depth() >= 1) entry.disable_recursion_pending();
    if (!isHidden && IsPicture(file) && entry->is_regular_file(ignored)) {
      found.emplace_back(entry->last_write_time(ignored), file);
    }
  }
  // Pairs compare by time first, then by path, so files of the same time still have a fixed order.
  std::ranges::sort(found, std::greater());

  std::vector<fs::path> files;
  for (size_t i = 0; i < std::min(most, found.size()); ++i) files.push_back(found[i].second);
  return files;
}

std::unique_ptr<Gallery> Gallery::MakeLocal() { return std::make_unique<FolderGallery>(); }

std::string FamiliarName(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  // "/a/Pictures/x.png" gives "Pictures/x.png". The parent of "/x.png" has no name, so that path
  // is returned whole.
  return parent.has_filename() ? (parent.filename() / path.filename()).string() : path.string();
}

}  // namespace platform
