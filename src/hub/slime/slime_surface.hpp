#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/render/resources.hpp"

namespace engine {
struct View;
}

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
// regular grid and smoothed there: the skin's points never move, and only the way they face,
// the piece of texture they show and their shade change.
class SlimeSurface {
 public:
  static constexpr int kSide = 65;  // Points along an edge.

  // `eyeDistance` is how far in front of the body's centre the viewer is.
  SlimeSurface(const SoftBody& body, float eyeDistance);
  void Update(const SoftBody& body, std::span<const Fingerprint> prints = {});
  // As much of the skin as a viewer sees who faces it from `eye`, in the body's space. The mesh is reused by the next
  // call. Its colours are shades. Red: open, not in a hollow. Green: lit. Blue: thick, not stretched thin.
  const engine::MeshPtr& MeshFor(const engine::View& view, glm::vec3 eye);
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
  // How a point of the grid is drawn.
  struct Look {
    glm::vec2 uv{};
    glm::vec3 normal{};
    glm::vec3 shades{};
  };

  void Project(const SoftBody& body);
  void Rasterise(const Corner& a, const Corner& b, const Corner& c);
  void Resolve();
  void Press(const Fingerprint& print, float radius);
  void Blur();
  void Shade();
  Look LookAt(glm::vec2 point) const;
  void Triangulate(glm::ivec2 cells);

  engine::MeshPtr mesh;
  glm::ivec2 meshCells{0};
  glm::vec2 size;
  float eyeDistance;
  std::vector<glm::vec2> lumps;  // For each vertex of the body: its swell, and its wrinkle.
  std::vector<Corner> corners;
  std::vector<Sample> grid;
  std::vector<Sample> halfBlurred;
  std::vector<Look> looks;
};

}  // namespace hub
