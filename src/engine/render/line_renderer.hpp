#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// A band along points, turned to the camera. Without a material it is a plain stroke with smooth edges; a material's
// texture runs along it in u.
class Ribbon : public Renderer {
 public:
  float startWidth = 0.1f,
        endWidth = 0.1f;  // in world units, whatever the node's scale
  float widthMultiplier = 1;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  Gradient gradient;  // along the band, multiplied with the two colours
  bool roundCaps = true;
  float textureLength = 0;  // above 0, the texture repeats after so many units

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

 protected:
  const MaterialPtr& DefaultMaterial() const override;
  void DrawThrough(Batcher& batcher, std::span<const Vec3> worldPoints, bool loop) const;
};

// How a band looks from end to end. Widths are in world units.
struct RibbonLook {
  float startWidth, endWidth;
  Color startColor, endColor;
  const Gradient& gradient;
  bool roundCaps;
  float textureLength;
};

// Adds the triangles of a band along `worldPoints`, turned to the view, for a material like a ribbon's.
void AddRibbon(const View& view, std::span<const Vec3> worldPoints, bool loop, const RibbonLook& look,
               std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;
  bool loop = false;

  void Draw(Batcher& batcher) override;
};

}  // namespace engine
