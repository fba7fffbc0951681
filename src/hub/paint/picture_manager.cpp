/*
 * Sets up the mixing game's canvas by borrowing the painter's brush for each blob, then switches
 * the painter to smearing.
 */
#include "hub/paint/picture_manager.hpp"

#include "hub/paint/painter.hpp"

namespace hub {

void PictureManager::StartGradient(Color c1, Color c2) {
  ClearMainTexture();
  InitEraseColors(c1, c2);
  painter->isGradient = true;
}

void PictureManager::InitEraseColors(Color c1, Color c2) {
  DrawBlob(point1, c1);
  DrawBlob(point2, c2);
}

// Non-additive paint lets the blob replace what lies there. The brush is left at paintBrushSize,
// not at its earlier size.
void PictureManager::DrawBigCircle(int x, int y, Color color) {
  painter->brushSize = pointBrushSize;
  painter->useAdditiveColors = false;
  painter->SetPaintColor(color, color.a);
  painter->DrawCircle(x, y);
  painter->brushSize = paintBrushSize;
  painter->useAdditiveColors = true;
}

void PictureManager::AddThirdColor(Color color) {
  thirdColor = color;
  DrawBlob(point3, color);
}

void PictureManager::ClearMainTexture() { painter->ClearImage(); }

}  // namespace hub
