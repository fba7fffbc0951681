#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace hub {

using namespace engine;

class Painter;

// Lays the mixing game's blobs of colour on the canvas.
class PictureManager : public Single<PictureManager> {
 public:
  Handle<Painter> painter;
  Vec2 point1, point2, point3;  // the blobs' centres, in the canvas's pixels
  Color thirdColor;
  int pointBrushSize = 16;
  int paintBrushSize = 8;  // what the brush is left at after a blob

  // Starts over with two blobs, and makes the brush smear.
  void StartGradient(Color c1, Color c2);
  void InitEraseColors(Color c1, Color c2);
  void DrawBigCircle(int x, int y, Color color);
  void AddThirdColor(Color color);
  void ClearMainTexture();
  void ClearMainTexture_White() { ClearMainTexture(); }

 private:
  void DrawBlob(Vec2 point, Color color) { DrawBigCircle(TruncateToInt(point.x), TruncateToInt(point.y), color); }
};

}  // namespace hub
