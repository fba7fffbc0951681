// The arithmetic of painting. Points are in the canvas's pixels, origin bottom left.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/resources.hpp"

namespace hub {

using namespace engine;

struct Brush {
  Color32 color;
  float radius = 16;
  // The share of the colour, times its alpha, that one dab lays. One pass of a finger is some hundreds of soft dabs.
  float strength = 0.01f;
  bool isAdditive = true;
};

// One finger's way so far.
struct Stroke {
  Vec2 tip;
  std::vector<Vec3> carried;  // while it smears: the pigment on each pixel of the brush
};

// A picture to paint on, which remembers how to take its last changes back.
class Canvas {
 public:
  static constexpr size_t kUndoSteps = 12;

  Canvas();
  Canvas(const Canvas& original);

  const TexturePtr& GetTexture() const { return texture; }
  Color32 At(Vec2 point) const;
  Vec2 Size() const;
  // Starts over from this picture, to which Clear then returns.
  void Reset(Image picture);

  void Clear();
  void FillCircle(Vec2 centre, const Brush& brush);
  void Stamp(Vec2 centre, const Image& picture);
  // Paint builds up with the way covered, not with the number of calls.
  void Paint(Stroke& stroke, Vec2 to, const Brush& brush);
  // Drags the brush's colour along, mixing it as pigments mix with those that it picks up.
  void Smear(Stroke& stroke, Vec2 to, const Brush& brush);

  // Everything since the last call becomes one step for Undo.
  void EndStep();
  void Undo();

 private:
  struct Patch {
    Vec2i corner;
    Image pixels;
  };

  // Calls `change(pixel, its position)` for the part of the box that lies on the canvas.
  template <class Change>
  void Edit(Vec2 low, Vec2 high, Change change);
  void SmearDab(Stroke& stroke, const Brush& brush);

  TexturePtr texture;
  Image blank;
  Image settled;  // as of the last EndStep
  Rect changed;   // since then
  std::deque<Patch> history;
};

}  // namespace hub
