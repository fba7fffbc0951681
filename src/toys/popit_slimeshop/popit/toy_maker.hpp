// The silicone boards, made from numbers: an outline, a grid of bubbles inside it, and the meshes and picture of both.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/resources.hpp"

namespace PopIt {

using namespace engine;

enum class BoardShape { Square, Round, Heart, Hexagon, Flower, Star, Octagon, Egg, Cloud, Diamond };

struct ToyDesign {
  std::string name;
  BoardShape shape = BoardShape::Square;
  int columns = 6, rows = 6;  // of the grid that the bubbles are taken from
  std::vector<Color> colors;  // one: a single colour; more: rainbow bands from the bottom row up
};

struct ToyGeometry {
  static constexpr float kPitch = 1.0f;  // between bubble centres
  static constexpr float kBubbleRadius = 0.4f;
  static constexpr float kDomeHeight = 0.26f;
  static constexpr float kThickness = 0.3f;  // of the board
  static constexpr float kRim = 0.45f;       // board beyond the outermost bubbles

  std::vector<Vec2> outline;  // anticlockwise
  std::vector<Vec2> bubbles;  // centres, in row order: bottom row first, each row left to right
  Vec2 low, high;             // the outline's box, which the picture covers
};

// The bubbles that fit the shape, and the outline round them.
ToyGeometry LayOut(const ToyDesign& design);

// Where a point of the board shows on its picture. The front takes the left half of the picture, the back the right,
// mirrored so that it reads the right way round from behind.
Vec2 FrontTextureCoord(const ToyGeometry& toy, Vec2 point);
Vec2 BackTextureCoord(const ToyGeometry& toy, Vec2 point);

// The board with a hole for each bubble, both faces, the edge and the walls of the holes. Front faces -z.
MeshPtr BoardMesh(const ToyGeometry& toy);
// Both faces without holes, for the painting ray.
MeshPtr PaintSurface(const ToyGeometry& toy);
// One bubble around its own centre: a dome standing out of the front, and a blend shape that carries it through the
// board to stand out of the back at weight 100.
MeshPtr BubbleMesh(const ToyGeometry& toy, Vec2 centre);

// The toy's own picture: both halves of the atlas, side by side.
Image ToyPicture(const ToyGeometry& toy, const ToyDesign& design, int width = 512);

// Polygon clipping against a box, for the board's face. Returns the part of `polygon` inside [low, high].
std::vector<Vec2> ClipToBox(const std::vector<Vec2>& polygon, Vec2 low, Vec2 high);
bool Contains(const std::vector<Vec2>& polygon, Vec2 point);

}  // namespace PopIt
