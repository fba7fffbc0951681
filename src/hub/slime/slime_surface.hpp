#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/render/resources.hpp"

namespace hub {

class SoftBody;

// The dimple of a fingertip. The body's own dent needs some frames to form, and trails a quick finger; this is there
// at once, and only for the eye.
struct Fingerprint {
  glm::vec2 at{};
  float strength = 0;  // 0..1
};

// The skin that is drawn over the soft body. The body crumples and folds over itself under a
// finger, which drawn directly shows as shards. So it is flattened, as the eye sees it, onto a
// regular grid and smoothed there: the skin's vertices never move, and only the way they face,
// the piece of texture they show and their shade change.
class SlimeSurface {
 public:
  static constexpr int kSide = 65;  // Vertices along an edge.

  // `eyeDistance` is how far in front of the body's centre the viewer is.
  SlimeSurface(const SoftBody& body, float eyeDistance);
  // Its colours are shades. Red: open, not in a hollow. Green: lit. Blue: thick, not stretched thin.
  const engine::MeshPtr& GetMesh() const { return mesh; }
  void Update(const SoftBody& body, std::span<const Fingerprint> prints = {});
  // Keeps only the triangles within `halfView` of the centre, in the body's x-y plane.
  void Crop(glm::vec2 halfView);
  // The texture coordinate that shows at a point of the body's x-y plane.
  glm::vec2 UvAt(glm::vec2 point) const;

 private:
  // What is carried from the body's vertices to the grid.
  struct Sample {
    glm::vec4 skin{};    // Texture coordinate, height, thinness.
    glm::vec4 crease{};  // The body's own normal in x and y; unused; weight.
  };
  struct Corner {
    glm::vec2 at{};  // In grid cells.
    Sample sample;
  };

  void Project(const SoftBody& body);
  void Rasterise(const Corner& a, const Corner& b, const Corner& c);
  void Resolve();
  void Press(const Fingerprint& print, float radius);
  void Blur();
  void Shade();

  engine::MeshPtr mesh;
  glm::ivec2 cropped{-1};  // Cells left out on each side.
  glm::vec2 size;
  float eyeDistance;
  std::vector<glm::vec2> lumps;  // For each vertex of the body: its swell, and its wrinkle.
  std::vector<Corner> corners;
  std::vector<Sample> grid;
  std::vector<Sample> halfBlurred;
};

}  // namespace hub
