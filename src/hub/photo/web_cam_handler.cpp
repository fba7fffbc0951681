/*
 * Opens a device camera and copies its frames into a UITexture. Start asks for permission, lists
 * the devices and calls Open, which plays the feed; Update then takes in new frames. Enabling and
 * disabling the node resumes and stops the feed, unless disableOnStart is set. Whether an attempt
 * to open gave a live picture is told through onStarted.
 */
#include "hub/photo/web_cam_handler.hpp"

#include "engine/render/texture.hpp"
#include "engine/ui/ui_texture.hpp"
#include "hub/paint/screen_picture.hpp"
#include "platform/device.hpp"

namespace hub {
namespace {

constexpr int kFramesPerSecond = 24;

}  // namespace

void WebCamHandler::OnCreate() { texture = node->Get<UITexture>(); }

void WebCamHandler::OnEnable() {
  // Before Start has called Open there is no feed, and StartWebCam returns without raising
  // onStarted.
  if (!disableOnStart) StartWebCam();
}

void WebCamHandler::OnDisable() {
  if (!disableOnStart) StopWebCam();
}

void WebCamHandler::Start() {
  texture->size = kScreenSize;
  requestWidth = GetWidthByAspect(kScreenWidth, kScreenHeight);
  platform::RequestPermission(platform::kCameraPermission);
  if (!platform::HasPermission(platform::kCameraPermission)) {
    resultString = "no permission!";
    return onStarted(false);
  }
  if (disableOnStart) return;
  devices = platform::Cameras::Get().List();
  resultString = "no problems";
  Open();
}

void WebCamHandler::Open() {
  *wct = platform::Cameras::Get().Open(deviceName, {requestWidth, requestHeight}, kFramesPerSecond);
  // A fresh black pixel replaces the last camera's frame, and gives Update a texture to write
  // into.
  texture->texture = Texture::From(Image(1, 1, kBlack));
  *wct ? StartWebCam() : onStarted(false);
}

void WebCamHandler::Update() {
  if (!IsPlaying() || !(*wct)->Update(*texture->texture)) return;
  const Vec2 size = texture->texture->Size();
  // The part of the frame with the screen's shape, as a fraction: for a screen half as wide as
  // high, a 960 by 540 frame shows 270 by 540, so x is 0.28. A negative width mirrors the front
  // camera.
  const Vec2 shown = FitInside(Rect::FromCorners({}, size), texture->size).Size() / size;
  texture->uvRect = Rect::Around(Vec2(0.5f), {frontCamera ? -shown.x : shown.x, shown.y});
}

void WebCamHandler::StartWebCam() {
  if (!*wct || IsPlaying()) return;
  (*wct)->Play();
  onStarted(IsPlaying());
}

void WebCamHandler::StopWebCam() {
  if (IsPlaying()) (*wct)->Stop();
}

void WebCamHandler::SwitchModeCamera() {
  if (devices.size() < 2) return;
  StopWebCam();
  frontCamera = !frontCamera;
  // The second device in the list is taken as the front camera.
  deviceName = devices[frontCamera ? 1 : 0].name;
  Open();
}

void WebCamHandler::DisableObjects() { SetAllActive(disableObjects, false); }

int WebCamHandler::GetWidthByAspect(int width, int height) {
  const float aspect = static_cast<float>(height) / width;
  // 1280 over 720 is 1.78 and gives 720; a squarer 4:3 gives 960, and 2 or more gives 640.
  return aspect < 1.4f ? 960 : aspect < 2 ? 720 : 640;
}

Vec2i WebCamHandler::GetNearestResolution(const platform::CameraDevice& device, int width, int height) {
  Log::Info("Available resolutions:");
  for (const Vec2i& size : device.resolutions) Log::Info("{}|{}", size.x, size.y);
  const auto found =
      std::ranges::find_if(device.resolutions, [&](Vec2i size) { return size.x <= width && size.y <= height; });
  return found == device.resolutions.end() ? Vec2i(0) : *found;
}

}  // namespace hub
