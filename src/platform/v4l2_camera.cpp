/*
 * Lists the cameras under /dev and turns their pictures into textures. Play opens the device and
 * settles the format, Update fetches a frame if one is ready, and Stop closes the device. An error
 * in setting the format or in reading closes it too, after which Play may be called again.
 */
#include "platform/v4l2_camera.hpp"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"

namespace platform {

namespace {

// Numbers 0 to 15 are tried.
constexpr int kMostDevices = 16;

// libv4l2 turns whatever the camera sends into RGB, and lets `read` stand in for streaming.
class DeviceFile {
 public:
  // Without O_NONBLOCK a read would hold up the game until the next frame came. A failed open
  // leaves a negative descriptor, for which Control returns false.
  explicit DeviceFile(const std::string& path) : descriptor(v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
  // A copy would close the same descriptor a second time.
  DeviceFile(const DeviceFile&) = delete;
  ~DeviceFile() {
    if (descriptor >= 0) v4l2_close(descriptor);
  }

  bool Control(unsigned long request, void* argument) const {
    return descriptor >= 0 && v4l2_ioctl(descriptor, request, argument) == 0;
  }
  ssize_t Read(std::vector<uint8_t>& bytes) const { return v4l2_read(descriptor, bytes.data(), bytes.size()); }

 private:
  int descriptor;
};

class V4l2Feed : public CameraFeed {
 public:
  V4l2Feed(std::string path, Vec2i size, int rate) : path(std::move(path)), size(size), rate(rate) {}

  void Play() override {
    if (IsPlaying()) return;
    file.emplace(path);
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    format.fmt.pix = {.width = uint32_t(size.x), .height = uint32_t(size.y), .pixelformat = V4L2_PIX_FMT_RGB24};
    // The driver may change the request and writes back what it chose. Another size is accepted,
    // another pixel format is not, so from here on `layout` describes the frames, not `size`.
    if (!file->Control(VIDIOC_S_FMT, &format) || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) return Fail();
    layout = format.fmt.pix;
    // A line takes at least three bytes a pixel, whatever was reported. 640 by 480 without padding
    // gives 1920 bytes a line and 921600 a frame.
    layout.bytesperline = std::max(layout.bytesperline, layout.width * 3);
    frame.resize(size_t{layout.bytesperline} * layout.height);

    v4l2_streamparm timing{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    // Seconds per frame as a fraction: a rate of 30 is asked for as 1/30.
    timing.parm.capture.timeperframe = {1, uint32_t(rate)};
    file->Control(VIDIOC_S_PARM, &timing);  // only a wish: many cameras have one rate
  }

  void Stop() override { file.reset(); }
  bool IsPlaying() const override { return file.has_value(); }

  bool Update(Texture& texture) override {
    if (!IsPlaying()) return false;
    const ssize_t length = file->Read(frame);
    // EAGAIN means that no frame is ready and EINTR that a signal came between; the feed stays
    // open after both. The next line then leaves for these, for an error and for a partial frame.
    if (length < 0 && errno != EAGAIN && errno != EINTR) Fail();
    if (length != std::ssize(frame)) return false;

    Image image(layout.width, layout.height);
    for (int y = 0; y < image.Height(); ++y) {
      const uint8_t* rgb = &frame[size_t{layout.bytesperline} * (image.Height() - 1 - y)];
      for (int x = 0; x < image.Width(); ++x, rgb += 3) image.Set(x, y, {rgb[0], rgb[1], rgb[2], 255});
    }
    texture.SetPixels(std::move(image));
    return true;
  }

 private:
  void Fail() {
    Log::Error("The camera {} failed: {}", path, std::strerror(errno));
    Stop();
  }

  std::string path;
  Vec2i size;
  int rate;
  std::optional<DeviceFile> file;
  v4l2_pix_format layout{};
  std::vector<uint8_t> frame;
};

std::vector<Vec2i> ResolutionsOf(const DeviceFile& file) {
  std::vector<Vec2i> sizes;
  // The loop ends when the driver refuses an index past its last size. Ranges of sizes are
  // skipped, so a camera that names nothing else gets an empty list.
  for (v4l2_frmsizeenum entry{.pixel_format = V4L2_PIX_FMT_RGB24}; file.Control(VIDIOC_ENUM_FRAMESIZES, &entry);
       ++entry.index) {
    if (entry.type == V4L2_FRMSIZE_TYPE_DISCRETE) sizes.emplace_back(entry.discrete.width, entry.discrete.height);
  }
  // Largest area first: 1280 by 720 comes before 640 by 480.
  std::ranges::sort(sizes, std::greater(), [](Vec2i size) { return size.x * size.y; });
  return sizes;
}

}  // namespace

std::vector<CameraDevice> ListV4l2Cameras() {
  std::vector<CameraDevice> devices;
  for (int number = 0; number < kMostDevices; ++number) {
    const std::string path = "/dev/video" + std::to_string(number);
    const DeviceFile file(path);
    v4l2_capability abilities{};
    // A number with no device fails here and is passed over, so gaps do not end the search.
    // device_caps speaks for this one device file, and a camera may have others that deliver no
    // pictures.
    if (file.Control(VIDIOC_QUERYCAP, &abilities) && (abilities.device_caps & V4L2_CAP_VIDEO_CAPTURE)) {
      devices.push_back({path, ResolutionsOf(file)});
    }
  }
  return devices;
}

std::unique_ptr<CameraFeed> OpenV4l2Camera(const std::string& device, Vec2i size, int framesPerSecond) {
  return std::make_unique<V4l2Feed>(device, size, framesPerSecond);
}

}  // namespace platform
