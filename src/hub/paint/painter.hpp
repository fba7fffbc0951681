#pragma once

#include <array>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "hub/paint/canvas.hpp"

namespace hub {

// Paints a texture with the fingers that are on the slime, at whatever part of it lies under them at the moment.
// It sits under the select screen's `select_3`, and paints only while that shows.
class Painter : public Single<Painter> {
 public:
  static constexpr int kBlankSide = 1024;  // pixels across the slime, and so up the screen

  enum class DrawMode {
    Brush,
    CustomBrush,  // a finger stamps `customBrush` where it comes down, if there is one
    Shapes,       // only code draws
  };

  DrawMode drawMode = DrawMode::Brush;
  int brushSize = 16;                // a radius, in the canvas's pixels
  float brushAlphaStrength = 0.01f;  // see Brush::strength
  Color32 paintColor{255, 255, 255};
  bool useAdditiveColors = true;  // off: paint replaces what it meets
  // A stroke takes the colour under the finger as it begins, and smears it into those that it crosses.
  bool isGradient = false;
  TexturePtr customBrush;

  Color32 clearColor{255, 255, 255};
  TexturePtr startingPicture;  // optional: what Initialize starts from, and what clearing then restores

  // The same texture for the component's whole life, whatever its size and content.
  const TexturePtr& DrawingTexture() const { return canvas.GetTexture(); }
  // Runs when the component is created. Like the next one, it forgets what could be undone.
  void Initialize();
  // Drops the starting picture, for a canvas that clears to `color`.
  void UseBlankCanvas(Color32 color);

  void ClearImage();
  // Filled, in the brush's size and colour.
  void DrawCircle(int x, int y);
  // Takes back the last stroke, circle or clearing.
  void DoUndo();
  void SetPaintColor(Color color, float alpha);

  void OnCreate() override { Initialize(); }
  void LateUpdate() override;
  void OnDisable() override { EndStrokes(); }

 private:
  Brush CurrentBrush() const;
  void Follow(int finger, Vec2 point);
  void EndStrokes();

  Canvas canvas;
  std::array<std::optional<Stroke>, Input::kMaxFingers> strokes;  // by finger
};

}  // namespace hub
