#pragma once

#include "platform/camera.hpp"

namespace platform {

// A camera's name is its device file.
std::vector<CameraDevice> ListV4l2Cameras();
std::unique_ptr<CameraFeed> OpenV4l2Camera(const std::string& device, Vec2i size, int framesPerSecond);

}  // namespace platform
