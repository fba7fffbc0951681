// The drawings that the player traces, from their text to their dots and pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.hpp"

namespace hub {

using namespace engine;

// Lines through points, in pixels of the shape texture from the shape's centre, y up.
struct ShapePath {
  // Well under twice the reach of a finger, so that one which stays on the line always touches a dot.
  static constexpr float kDotSpacing = 15;

  std::vector<std::vector<Vec2>> lines;

  // Commands and numbers between blanks: "M x y" starts a line, "L x y" goes straight on, "C x1 y1 x2 y2 x y" and
  // "Q x1 y1 x y" curve, "A x y radius from to" follows a circle between two angles, "Z" returns to the line's start.
  // An arc starts the first line by itself. Throws std::invalid_argument.
  static ShapePath Parse(const std::string& text);

  // Evenly along each line, its ends included.
  std::vector<Vec2> Dots() const;
  // Even, with room for the line's width.
  Vec2i PictureSize() const;
  // Alpha is the nearness of a line and red that of a dot; shaders/tracing.glsl turns them into sharp edges.
  Image Picture() const;
};

}  // namespace hub
