#include "engine/render/image.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

// Half red on the left, half blue on the right.
Image Halves(int width, int height) {
  return Image::Painted(width, height, [](Vec2 uv) { return uv.x < 0.5f ? Color32{255, 0, 0} : Color32{0, 0, 255}; });
}

TEST(ImageTest, ResizingByAnyRatioKeepsThePicture) {
  // Sizes at which the library's triangle filter gave up, among others that it managed.
  const std::pair<int, int> table[] = {{72, 47}, {72, 56}, {128, 94}, {7, 5}, {13, 9}, {256, 47}, {40, 40}, {47, 128}};
  for (const auto& [from, to] : table) {
    const Image resized = Halves(from, from).Resized(to, to / 2 + 1);
    ASSERT_EQ(resized.Width(), to);
    ASSERT_EQ(resized.Height(), to / 2 + 1);
    const int y = resized.Height() / 2;
    EXPECT_EQ(resized.Get(0, y), (Color32{255, 0, 0})) << from << " to " << to;
    EXPECT_EQ(resized.Get(to - 1, y), (Color32{0, 0, 255})) << from << " to " << to;
  }
}

}  // namespace
}  // namespace engine
