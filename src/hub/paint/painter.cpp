#include "hub/paint/painter.hpp"

#include "engine/render/texture.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"

namespace hub {
namespace {

constexpr float kSmearAlpha = 0.5f;
// Of the radius. Shorter steps would each lay less than a pixel's byte can hold.
constexpr float kShortestStep = 0.15f;

}  // namespace

void Painter::Initialize() {
  EndStrokes();
  canvas.Reset(startingPicture ? startingPicture->Pixels() : Image(kBlankSide, kBlankSide, clearColor));
}

void Painter::UseBlankCanvas(Color32 color) {
  startingPicture = nullptr;
  clearColor = color;
  Initialize();
}

void Painter::ClearImage() {
  EndStrokes();
  canvas.Clear();
  canvas.EndStep();
}

void Painter::DrawCircle(int x, int y) {
  canvas.FillCircle(Vec2(x, y), CurrentBrush());
  canvas.EndStep();
}

void Painter::DoUndo() {
  EndStrokes();
  canvas.Undo();
}

void Painter::SetPaintColor(Color color, float alpha) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
  paintColor = {byte(color.r), byte(color.g), byte(color.b), byte(alpha)};
}

Brush Painter::CurrentBrush() const {
  return {paintColor, static_cast<float>(std::max(brushSize, 1)), brushAlphaStrength, useAdditiveColors};
}

// After the slime has moved, so that the paint lands on what this frame shows under the finger.
void Painter::LateUpdate() {
  const auto slime = SlimeMeshDeformer::Instance;
  if (!slime || !slime->IsActiveAndEnabled() || !slime->IsMeshTouched()) return EndStrokes();
  for (const Finger& finger : Input::Fingers()) {
    if (!slime->Feels(finger)) continue;
    Follow(finger.id, slime->UvAtScreenPoint(finger.position) * canvas.Size());
    if (!finger.IsDown()) strokes.at(finger.id).reset();
  }
  if (std::ranges::none_of(strokes, &std::optional<Stroke>::has_value)) canvas.EndStep();
}

void Painter::Follow(int finger, Vec2 point) {
  std::optional<Stroke>& stroke = strokes.at(finger);
  const bool isNew = !stroke;
  if (isNew) stroke = Stroke{.tip = point};
  if (drawMode == DrawMode::CustomBrush && customBrush && isNew) canvas.Stamp(point, customBrush->Pixels());
  if (drawMode != DrawMode::Brush) return;

  if (isGradient) {
    if (stroke->carried.empty()) SetPaintColor(canvas.At(stroke->tip).ToColor(), kSmearAlpha);
    return canvas.Smear(*stroke, point, CurrentBrush());
  }
  const Brush brush = CurrentBrush();
  // A tap leaves a dot: the stroke is run in from a little way off.
  if (isNew) stroke->tip.x -= brush.radius / 2;
  if (Distance(stroke->tip, point) >= kShortestStep * brush.radius) canvas.Paint(*stroke, point, brush);
}

void Painter::EndStrokes() {
  strokes.fill(std::nullopt);
  canvas.EndStep();
}

}  // namespace hub
