// Painting on a mesh through its texture coordinates: a ray's hit on the mesh, or a point near it, becomes a point on
// a Canvas that the mesh wears, and the brush or a picture lands there.
#pragma once

#include <optional>

#include "hub/paint/canvas.hpp"

namespace engine {
struct RaycastHit;
class Mesh;
}  // namespace engine

namespace hub {

// Texture coordinates repeat: the canvas covers [0, 1) once, origin bottom left like the canvas's pixels.
Vec2 CanvasPointOfTextureCoord(Vec2 textureCoord, Vec2 canvasSize);
// None unless the ray hit a mesh collider, the only kind that knows its texture coordinate.
std::optional<Vec2> CanvasPointOfHit(const RaycastHit& hit, Vec2 canvasSize);
// The texture coordinate of the mesh's surface nearest a point in the mesh's own space. None for a mesh without
// triangles or texture coordinates.
std::optional<Vec2> TextureCoordNearest(const Mesh& mesh, Vec3 point);

// Paints one canvas through the meshes that wear it. Each call says whether it laid anything.
class MeshPainter {
 public:
  // A stroke that would jump further than this share of the canvas in one step has left one part of the atlas for
  // another: it starts afresh where it arrived rather than painting a line across the picture.
  static constexpr float kLongestStep = 0.2f;

  explicit MeshPainter(Canvas& canvas) : canvas(&canvas) {}

  Canvas& GetCanvas() const { return *canvas; }

  // A filled circle of the brush's size and colour.
  bool Dab(const RaycastHit& hit, const Brush& brush) const;
  // The picture, centred on the hit.
  bool Stamp(const RaycastHit& hit, const Image& picture) const;
  bool StampNear(const Mesh& mesh, Vec3 point, const Image& picture) const;
  // Carries a finger's stroke on to the hit, beginning it there if there is none yet. A miss leaves it as it was.
  bool StrokeTo(std::optional<Stroke>& stroke, const RaycastHit& hit, const Brush& brush) const;

 private:
  Canvas* canvas;
};

}  // namespace hub
