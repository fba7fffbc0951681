/*
 * Paints crack segments into a texture that a UI image shows, a few in each frame. Initialize must
 * run before the drawing, since it finds the widget whose size a blank picture takes and gives the
 * image a texture of its own. DrawCracks then deals its segments out to three RawDraw routines,
 * which all write to that one shared texture.
 */
#include "toys/ice_stretch_fluid/ice/lab/crack_visualizer.hpp"

#include <algorithm>
#include <array>

#include "engine/render/bitmap_drawing.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_texture.hpp"

namespace RuzEroded::CracksGeneration::Generation {

void CrackVisualizer::Initialize() {
  if (std::exchange(_isInited, true)) return;
  rectTransform = node->Get<Widget>();
  if (!texture2D) return Restart();
  rawImage->texture = texture2D = Texture::From(texture2D->Pixels());
}

void CrackVisualizer::Restart() {
  // The routines go first, or lines of the old drawing would go on appearing in the new picture.
  StopAllRoutines();
  rawImage->texture = texture2D = Texture::From(Image(GetTextureSize().x, GetTextureSize().y));
}

Vec2i CrackVisualizer::GetTextureSize() const { return rectTransform ? Vec2i(rectTransform->size) : Vec2i(0); }

Routine CrackVisualizer::DrawCracks(std::vector<Segment> lines, Vec2i center) {
  constexpr size_t kStreams = 3;
  std::ranges::stable_sort(lines, {}, [&](const Segment& line) { return Length(Vec2(line.start - center)); });
  std::array<RunningRoutine, kStreams> streams;
  for (size_t stream = 0; stream < kStreams; ++stream) {
    std::vector<Segment> share;
    // Dealt out like cards: of seven sorted segments the streams get 0 3 6, 1 4 and 2 5, so the
    // nearest ones are drawn first.
    for (size_t i = stream; i < lines.size(); i += kStreams) share.push_back(lines[i]);
    streams[stream] = StartRoutine(RawDraw(std::move(share)));
  }
  for (RunningRoutine& stream : streams) co_await stream;
}

Routine CrackVisualizer::RawDraw(std::vector<Segment> lines) {
  for (const Segment& line : lines) {
    BitmapDrawing::DrawLine(*texture2D, Flipped(line.start), Flipped(line.end), color);
    co_await NextFrame();
  }
}

void CrackVisualizer::DebugDrawPoint(Vec2i position) {
  constexpr int kRadius = 5;
  BitmapDrawing::DrawFilledCircle(*texture2D, Flipped(position), kRadius, color);
}

Vec2i CrackVisualizer::Flipped(Vec2i point) const { return {point.x, texture2D->Height() - point.y}; }

}  // namespace RuzEroded::CracksGeneration::Generation
