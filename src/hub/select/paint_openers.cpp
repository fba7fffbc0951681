// The select screen's ways into painting and photos.

#include "economy/achievements/achieve_manager.hpp"
#include "economy/locks/lock_item.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/maker/mode4_button.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/painter_game.hpp"
#include "hub/paint/picture_manager.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/tab.hpp"
#include "hub/select/yox_select.hpp"
#include "shell/review/gpp_review.hpp"

namespace hub {
namespace {

// The play screen closes every list as it opens, the paint tools among them, so they come back a little later.
constexpr int kFramesBeforeTools = 3;

// Sets up the painter for plain drawing. ShowSelect_03 calls it only without the mixing game, and
// LoadGame_Mode5 calls it for photos.
void TakePlainBrush(int size) {
  Painter& painter = *Painter::Instance;
  painter.isGradient = false;
  painter.drawMode = Painter::DrawMode::Brush;
  painter.brushAlphaStrength = 0.01f;
  painter.brushSize = size;
  painter.useAdditiveColors = true;
}

}  // namespace

// Opens painting on a white canvas. The mixing game takes over with an early return, so it gets
// neither the plain brush nor the capture button from here.
void YoxSelect::ShowSelect_03(bool isMixingGame) {
  LoadGame_Mode3(isMixingGame);
  ShowPaintTools();
  Painter::Instance->UseBlankCanvas(kWhite);  // a photo may have been on it
  if (isMixingGame) return PainterGame::Instance->OpenMixingGame();
  TakePlainBrush(paintBrushSize);
  SetShown({PainterGame::Instance->btnCapture}, true);
}

void YoxSelect::ShowSelect_03_JustDraw() {
  ShowSelect_03(false);
  IncreasePaintMode1Count();
}

void YoxSelect::ShowSelect_03_MixingColors() {
  ShowSelect_03(true);
  IncreasePaintMode2Count();
}

// Makes the painter's drawing texture the one that the paint mode's material shows, so strokes
// appear on the slime.
void YoxSelect::ShowPaintTools() {
  SetShown({select_3}, true);
  SwitchTabOn(kPaintTab);
  material_Lizun_mode_3->SetTexture(Painter::Instance->DrawingTexture());
}

// CountPainting stores the count it is handed plus one, so a count that was not loaded first would
// replace the stored total.
void YoxSelect::LoadPaintCounts() {
  currentMode1Count = Store::GetInt(paintMode1PrefKey);
  currentMode2Count = Store::GetInt(paintMode2PrefKey);
}

// Asks for a review only when the count equals the threshold: with a threshold of 3, the third
// painting asks and the fourth does not. The sum saturates, so a huge count stays at its limit and
// does not wrap to a negative one.
void YoxSelect::CountPainting(int& count, const std::string& key) const {
  count = SaturatingAdd(count, 1);
  if (count == paintsToShowDelayedReview) shell::AskForReview(useDelayedReview);
  Store::SetInt(key, count);
}

// Draws into the _DissolveMap of the slime on the play screen. The canvas is black and the paint
// white, the other way round from the white canvas of ShowSelect_03. Brush size and strength stay
// as they were.
void YoxSelect::TestEnableDrawing() {
  SetShown({select_3}, true);
  SetShown({mode3_simpleColors, mode3_mixingGame, btnDrawUI->node}, false);
  Painter& painter = *Painter::Instance;
  yoxGame->slimeRenderer->OwnMaterial()->SetTexture("_DissolveMap", painter.DrawingTexture());
  painter.paintColor = kWhite;
  painter.isGradient = false;
  painter.UseBlankCanvas(kBlack);
  painter.drawMode = Painter::DrawMode::Brush;
}

// Turns drawing on the slime on and off, going by whether select_3 itself is active. The tools,
// the undo button, the tab and the painter's mode change together.
void YoxSelect::BtnDrawing() {
  const bool isDrawing = !select_3->IsActiveSelf();
  SetShown({select_3, btnUndo}, isDrawing);
  btnDrawUI->node->Get<Tab>()->TabSetActive(isDrawing);
  Painter::Instance->drawMode = isDrawing ? Painter::DrawMode::Brush : Painter::DrawMode::Shapes;
  // Progress is counted when drawing is switched off, so one round of on and off counts once.
  if (isDrawing) return;
  economy::AddProgress(economy::TypeAchive::DrawOnSlime);
  economy::AddProgress(economy::TypeAchive::Daily_DrawOnSlime);
}

// Starts the play screen, then a routine that brings the tools back once the lists have been
// closed.
void YoxSelect::LoadGame_Mode3(bool isMixingGame) {
  LoadGame(Mode::kPaint, -1, 0, false, kNoItems);
  StartRoutine(LoadGame_Mode3_SetActiveWindows_Cor(isMixingGame));
}

// Opens the play screen for a photo with the same tools as plain painting. The canvas is not
// blanked here, unlike in ShowSelect_03.
void YoxSelect::LoadGame_Mode5(const TexturePtr&, bool _isCanChangeTextureInSettings) {
  Mode4_Button::useActiveObject = true;
  isCanChangeTextureInSettings = _isCanChangeTextureInSettings;
  maker->ChangeTab_Textures(SlimeMaker::kReliefTab);
  if (isCanChangeTextureInSettings && useChangeTexture && windowChangeTextureInSettings) {
    windowChangeTextureInSettings->SetActive(true);
    // Inactive locks are included, so that those in hidden parts of the window are set up as well.
    for (const auto& lock : windowChangeTextureInSettings->GetAllInChildren<economy::LockItem>(Inactive::Include)) {
      lock->InitLockItem();
    }
  }
  LoadGame(Mode::kPhoto, -1, 0, false, kNoItems);
  // Passing false brings the drawing tools and leaves the mixing ones hidden.
  StartRoutine(LoadGame_Mode3_SetActiveWindows_Cor(false));
  ShowPaintTools();
  TakePlainBrush(paintBrushSize);
}

Routine YoxSelect::LoadGame_Mode3_SetActiveWindows_Cor(bool isMixingGame) {
  for (int frame = 0; frame < kFramesBeforeTools; ++frame) co_await EndOfFrame();
  // Without this check the tools would come up over the select screen.
  if (selectContainer->IsActiveSelf()) co_return;  // gone back for another photo already
  SetShown({select_3}, true);
  // Plain drawing and mixing have separate tools, and exactly one of the two sets is shown.
  SetShown({mode3_simpleColors, btnDrawUI->node, btnUndo}, !isMixingGame);
  SetShown({mode3_mixingGame}, isMixingGame);
  btnDrawUI->node->Get<Tab>()->TabSetActive(true);
  EnableGrids();
}

}  // namespace hub
