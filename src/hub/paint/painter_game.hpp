#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/phrase.hpp"

namespace hub {

using namespace engine;

class Mode3_SelectColor;
class Optim_Mode3;
class Painter;
class Toast;

// The paint screen: its panels, the mixing game, and saving what the screen shows among the player's pictures.
class PainterGame : public Single<PainterGame> {
 public:
  Handle<Painter> painter;

  std::string productName;  // names the pictures' folder, and begins their file names
  Handle<Toast> toastProtoform;
  Handle<Node> toastContainer;
  std::vector<Handle<Node>> switchoffObjects;  // what must not be in a picture
  Handle<Node> btnCapture;                     // shown once there is something to paint
  Event<> onScreenRead;
  bool isProcessing = false;
  std::filesystem::path pathStart;
  bool canSaveFile = true;

  std::vector<Handle<Node>> webcamControls, paintControls;
  bool webCamActive = false;

  Handle<Node> btnBack;  // optional; the mixing game has none
  std::vector<Handle<Mode3_SelectColor>> colorsUP, colorsDown;
  std::vector<Handle<Optim_Mode3>> selectColors;
  Color colorUp, colorDown;
  Handle<Node> thirdColorSelect;
  Handle<Optim_Mode3> selectMode3;
  Handle<Node> btnOpenThirdColorSelect;

  void CapturePicture();
  void MakeToast(const Text& message, TexturePtr shown = {});
  void SwitchOffObjects(bool active);
  void ToggleWebcam();

  // While a panel is open the brush rests.
  void ShowColorCircle() { RestBrush(true); }
  void CloseColorCircle() { RestBrush(false); }
  void ShowWidthSlider() { RestBrush(true); }
  void CloseWidthSlider() { RestBrush(false); }
  void SliderChange() {}

  void OpenMixingGame();
  void MixingGame_SetColor(Color color, bool isUp);
  void DeselectAllColors_Up();
  void DeselectAllColors_Down();
  void UpdateColors();
  // The colours are chosen, and the smearing begins.
  void BtnStart();
  void OpenThirdColorSelect();
  void CloseThirdColorSelect();
  void AddThirdColor(Color color);

  void OnCreate() override;

 private:
  Routine CapturePicture_Cor();
  void RestBrush(bool isResting);
  void OnRowBuilt();
};

}  // namespace hub
