#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"
#include "platform/service.hpp"

namespace platform {

struct CameraDevice {
  std::string name;
  std::vector<Vec2i> resolutions;  // largest first
};

// A camera's live picture. The device is held only while the feed plays.
class CameraFeed {
 public:
  virtual ~CameraFeed() = default;

  // A camera that cannot be opened is logged, and the feed stays stopped.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Call it in every frame: puts a new picture, if one has come, into the texture, and answers whether it did.
  // The picture's size is the camera's nearest to the one asked for.
  virtual bool Update(Texture& texture) = 0;
};

// The desktop's cameras are its V4L2 devices, after the settings' `cameraPicture` if one is named. There may be none.
class Cameras : public Service<Cameras> {
 public:
  static std::unique_ptr<Cameras> MakeLocal();

  virtual std::vector<CameraDevice> List() = 0;
  // An empty name means the first camera. Null if there is no such camera.
  virtual std::unique_ptr<CameraFeed> Open(const std::string& name, Vec2i size, int framesPerSecond) = 0;
};

}  // namespace platform
