#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "platform/service.hpp"

namespace platform {

// The player's own pictures. The desktop's picker lists the pictures folder, and also takes a file that is dropped
// on the window while it is open. (A screen that wants drops without the picker listens to Device::OnFileDropped.)
class Gallery : public Service<Gallery> {
 public:
  static std::unique_ptr<Gallery> MakeLocal();

  // Answers with the file, or with nothing when the player cancels.
  virtual void PickImage(Callback<std::optional<std::filesystem::path>> picked) = 0;
};

// A picture file, shrunk if its longer side is above `longestSide`. Nothing, and a warning, if it is no picture.
std::optional<Image> LoadPicture(const std::filesystem::path& file, int longestSide);

// A file or a folder as a player knows it, by its folder's name and its own ("Pictures/SlimeToy"), rather than by
// its whole path.
std::string FamiliarName(const std::filesystem::path& path);

// The picture files in a folder and in those directly inside it, newest first.
std::vector<std::filesystem::path> ListPictures(const std::filesystem::path& folder, size_t most);

}  // namespace platform
