#pragma once

#include "engine/render/image.hpp"

namespace engine {

// A picture among the assets, measured but not yet decoded.
struct PackagedPicture {
  std::filesystem::path file;
  Vec2i size;

  // Nothing if there is no such file, or if it is no picture; only the latter is logged.
  static std::optional<PackagedPicture> Find(std::string_view path);

  // Decodes it, ready to be filtered. A damaged file is logged and gives an empty image.
  Image operator()() const;
};

}  // namespace engine
