/*
 * Offers a still picture as if it were a camera, listed ahead of the V4L2 devices. Open searches
 * what List returns at that moment and makes either a PictureFeed or a V4L2 feed. A PictureFeed
 * loads its file on Play and hands the image over in a single Update.
 */
#include "platform/camera.hpp"

#include <algorithm>

#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"
#include "platform/gallery.hpp"
#include "platform/settings.hpp"
#include "platform/v4l2_camera.hpp"

namespace platform {

namespace {

class PictureFeed : public CameraFeed {
 public:
  PictureFeed(std::string file, int longestSide) : file(std::move(file)), longestSide(longestSide) {}

  void Play() override {
    unshown = LoadPicture(file, longestSide);
    isPlaying = unshown.has_value();
  }
  void Stop() override { isPlaying = false; }
  bool IsPlaying() const override { return isPlaying; }

  // Answers true at most once for each Play: the exchange empties `unshown`, so later frames
  // change nothing while the feed still counts as playing.
  bool Update(Texture& texture) override {
    if (!isPlaying || !unshown) return false;
    texture.SetPixels(*std::exchange(unshown, std::nullopt));
    return true;
  }

 private:
  std::string file;
  int longestSide;
  std::optional<Image> unshown;
  bool isPlaying = false;
};

class DesktopCameras : public Cameras {
 public:
  std::vector<CameraDevice> List() override {
    // A scripted run must neither depend on the machine's camera nor switch it on.
    std::vector<CameraDevice> devices = Folders::IsSandboxed() ? std::vector<CameraDevice>() : ListV4l2Cameras();
    std::error_code ignored;
    // Being first, the picture is also what Open picks for an empty name. With the error code, a
    // path that cannot be examined counts as no file and does not throw.
    if (std::filesystem::is_regular_file(picture, ignored)) devices.insert(devices.begin(), {picture});
    return devices;
  }

  std::unique_ptr<CameraFeed> Open(const std::string& name, Vec2i size, int framesPerSecond) override {
    for (const CameraDevice& device : List()) {
      if (!name.empty() && device.name != name) continue;
      // Just the longer side of the requested size matters here: 640 by 480 limits the picture's
      // longer side to 640.
      if (device.name == picture) return std::make_unique<PictureFeed>(picture, std::max(size.x, size.y));
      return OpenV4l2Camera(device.name, size, framesPerSecond);
    }
    return nullptr;
  }

 private:
  // A relative name is counted from the settings file's folder.
  const std::string picture = Folders::Config() / Settings::Get().cameraPicture;
};

}  // namespace

std::unique_ptr<Cameras> Cameras::MakeLocal() { return std::make_unique<DesktopCameras>(); }

}  // namespace platform
