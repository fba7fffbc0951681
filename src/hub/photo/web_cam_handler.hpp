#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/transient.hpp"
#include "engine/scene/component.hpp"
#include "platform/camera.hpp"

namespace engine {
class UITexture;
}

namespace hub {

using namespace engine;

// Shows a camera's live picture on the UITexture of its node, cropped to fill the screen.
class WebCamHandler : public Single<WebCamHandler> {
 public:
  bool disableOnStart = false;  // it opens no camera of itself
  std::vector<Handle<Node>> disableObjects;
  int requestWidth = 320;  // replaced at the start
  int requestHeight = 240;
  Handle<UITexture> texture;
  std::vector<platform::CameraDevice> devices;
  std::string deviceName;  // empty: the first camera
  std::string resultString;
  bool frontCamera = false;
  // Whenever it has tried to show a camera: whether there is a live picture now.
  Event<bool> onStarted;

  bool IsPlaying() const { return *wct && (*wct)->IsPlaying(); }
  void StartWebCam();
  void StopWebCam();
  // Changes between the first two cameras, if there are two.
  void SwitchModeCamera();
  void DisableObjects();

  static int GetWidthByAspect(int width, int height);
  // The first of the device's that fits; zero if none does.
  static Vec2i GetNearestResolution(const platform::CameraDevice& device, int width, int height);

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Open();

  Transient<std::shared_ptr<platform::CameraFeed>> wct;
};

}  // namespace hub
