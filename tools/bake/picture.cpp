/*
 * Plans a picture as a PNG with a small JSON file beside it, and encodes bitmaps as PNG.
 */
#include "picture.hpp"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

namespace bake {

void AddPicture(Jobs& jobs, Job png, const PictureMeta& meta) {
  // Pushed first, because `png` is moved from below. Without a `make`, this text is the file.
  jobs.push_back({fs::path(png.output).replace_extension(".meta"), png.origin,
                  fmt::format("{{\"scale\": {}, \"border\": [{}]}}\n", meta.scale, fmt::join(meta.border, ", "))});
  jobs.push_back(std::move(png));
}

std::string Bitmap::EncodePng() const {
  std::string png;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(count));
  };
  // The final 0 means rows without padding.
  if (!stbi_write_png_to_func(append, &png, size, size, 4, pixels.data(), 0)) throw std::bad_alloc();
  return png;
}

}  // namespace bake
