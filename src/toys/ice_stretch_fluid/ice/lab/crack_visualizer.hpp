#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace engine {
class UITexture;
class Widget;
}  // namespace engine

namespace RuzEroded::CracksGeneration::Generation {

// Draws cracks into the picture of a widget. Its points are pixels from the top left corner.
class CrackVisualizer : public Component {
 public:
  Handle<UITexture> rawImage;
  Color color;
  TexturePtr texture2D;  // if one is set, the drawing starts from a copy of it

  void Initialize();
  // A blank picture, and an end to the lines still being drawn.
  void Restart();
  Vec2i GetTextureSize() const;

  // Outwards from `center`, three segments a frame.
  Routine DrawCracks(std::vector<Segment> lines, Vec2i center);
  // One segment a frame.
  Routine RawDraw(std::vector<Segment> lines);
  void DebugDrawPoint(Vec2i position);

 private:
  Vec2i Flipped(Vec2i point) const;

  Handle<Widget> rectTransform;
  bool _isInited = false;
};

}  // namespace RuzEroded::CracksGeneration::Generation
