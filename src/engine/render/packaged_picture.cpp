/*
 * Splits loading in two: Find settles the path and size up front, and the call operator decodes
 * the pixels anew at each call, keeping none.
 */
#include "engine/render/packaged_picture.hpp"

#include "engine/assets/assets.hpp"

namespace engine {

std::optional<PackagedPicture> PackagedPicture::Find(std::string_view path) {
  const auto found = Assets::Find(path, {".png", ".jpg"});
  const auto measured = found ? Image::Measure(*found) : std::nullopt;
  if (!measured) return std::nullopt;
  return PackagedPicture{*found, *measured};
}

Image PackagedPicture::operator()() const {
  Image image = Image::Load(file).value_or(Image());
  image.BleedEdges();
  return image;
}

}  // namespace engine
