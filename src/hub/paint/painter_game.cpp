/*
 * Runs the paint screen around the Painter: it swaps sets of controls, saves captures of the
 * screen and leads the mixing game. There OpenMixingGame loads the colour rows, whose callback
 * OnRowBuilt picks the first colours, and a colour given to MixingGame_SetColor goes on to the
 * PictureManager, which lays the blobs afresh. BtnStart then frees the brush to smear them. Panels
 * rest the brush through the painter's draw mode, and isProcessing keeps captures from
 * overlapping.
 */
#include "hub/paint/painter_game.hpp"

#include "engine/render/texture.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/window/device.hpp"
#include "hub/lists/optim_mode3.hpp"
#include "hub/paint/color_buttons.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/picture_manager.hpp"
#include "hub/paint/screen_picture.hpp"
#include "hub/paint/toast.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/yox_select.hpp"
#include "platform/device.hpp"
#include "platform/gallery.hpp"
#include "shell/sound/audio_player.hpp"

namespace hub {
namespace {

constexpr float kSmearStrength = 0.22f;

void ShowPlayButtons(bool areShown) {
  SetAllActive({YoxGame::Instance->btnSettingsUI, YoxSelect::Instance->btnSlimeSound}, areShown);
}

}  // namespace

void PainterGame::OnCreate() {
  Device::KeepScreenAwake(true);
  pathStart = platform::PicturesFolder();
  std::error_code error;
  std::filesystem::create_directories(pathStart, error);
  // A folder that cannot be made turns off saving, not capturing: the routine still runs and ends
  // in the "not saved" toast.
  canSaveFile = !error;
  if (error) Log::Error("{}: {}", pathStart.string(), error.message());
  SetAllActive(webcamControls, false);
}

void PainterGame::CapturePicture() {
  if (!isProcessing) StartRoutine(CapturePicture_Cor());
}

Routine PainterGame::CapturePicture_Cor() {
  SwitchOffObjects(false);
  if (const auto player = shell::AudioPlayer::Instance) player->PlaySound("capture");
  isProcessing = true;
  // The objects switched off above must be gone from the drawn frame before ReadScreen takes it.
  co_await EndOfFrame();

  const std::filesystem::path folder = pathStart / productName;
  const Image picture = ReadScreen();
  const bool isSaved = canSaveFile && picture.Save(folder / PictureFileName(productName));
  onScreenRead();
  if (!isSaved) Log::Error("The picture could not be written to {}", folder.string());
  // A third of each side is a ninth of the pixels, enough for a toast. After a failed save the
  // null picture makes the toast hide its frame.
  MakeToast(Phrase(isSaved ? "paint/saved" : "paint/not_saved", platform::FamiliarName(folder)),
            isSaved ? Texture::From(picture.Resized(picture.Width() / 3, picture.Height() / 3)) : nullptr);

  co_await RealSeconds(1);
  isProcessing = false;
  SwitchOffObjects(true);
}

void PainterGame::MakeToast(const Text& message, TexturePtr shown) {
  toastContainer->DestroyChildren();  // they would lie on top of each other
  Toast::Make(toastProtoform, message, toastContainer, std::move(shown));
}

void PainterGame::SwitchOffObjects(bool active) { SetAllActive(switchoffObjects, active); }

void PainterGame::ToggleWebcam() {
  webCamActive = !webCamActive;
  RestBrush(webCamActive);
  SetAllActive(webcamControls, webCamActive);
  SetAllActive(paintControls, !webCamActive);
}

// In CustomBrush mode Painter::Follow returns before it paints or smears, and a new touch stamps
// only if customBrush is set.
void PainterGame::RestBrush(bool isResting) {
  painter->drawMode = isResting ? Painter::DrawMode::CustomBrush : Painter::DrawMode::Brush;
}

void PainterGame::OpenMixingGame() {
  for (const Handle<Optim_Mode3>& row : selectColors) row->Load({this, &PainterGame::OnRowBuilt});
}

// Given to each row as its callback, so it has to bear running more than once and finding a list
// without cells.
void PainterGame::OnRowBuilt() {
  DeselectAllColors_Up();
  DeselectAllColors_Down();
  if (!colorsUP.empty()) colorsUP.front()->SetThisColor();
  if (!colorsDown.empty()) colorsDown.front()->SetThisColor();
  UpdateColors();
  painter->brushAlphaStrength = kSmearStrength;
  ShowPlayButtons(false);
  SetAllActive({btnBack}, false);
}

// Only the changed side loses its selection, but both blobs are drawn again, because StartGradient
// clears the canvas first.
void PainterGame::MixingGame_SetColor(Color color, bool isUp) {
  isUp ? DeselectAllColors_Up() : DeselectAllColors_Down();
  (isUp ? colorUp : colorDown) = color;
  UpdateColors();
}

void PainterGame::DeselectAllColors_Up() {
  for (const Handle<Mode3_SelectColor>& cell : colorsUP) cell->Deselect();
}

void PainterGame::DeselectAllColors_Down() {
  for (const Handle<Mode3_SelectColor>& cell : colorsDown) cell->Deselect();
}

void PainterGame::UpdateColors() { PictureManager::Instance->StartGradient(colorUp, colorDown); }

void PainterGame::BtnStart() {
  YoxSelect& select = *YoxSelect::Instance;
  RestBrush(false);
  ShowPlayButtons(true);
  SetAllActive({select.mode3_mixingGame, select.btnUndo, select.btnDrawUI->node}, false);
  SetAllActive({btnOpenThirdColorSelect, btnCapture}, true);
  select.EnableGrids();
}

void PainterGame::OpenThirdColorSelect() {
  thirdColorSelect->SetActive(true);
  // The empty callback keeps OnRowBuilt out of it, which would clear the canvas and start the
  // mixing over.
  selectMode3->Load({});
}

void PainterGame::CloseThirdColorSelect() { thirdColorSelect->SetActive(false); }

void PainterGame::AddThirdColor(Color color) {
  CloseThirdColorSelect();
  PictureManager::Instance->AddThirdColor(color);
}

}  // namespace hub
