#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Mesh;

// Flat convex faces of any number of corners. It is cheap to copy and to merge, and is drawn by writing it to a Mesh.
class PolygonMesh {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
  };

  uint32_t AddVertex(Vec3 position, Vec2 uv);
  // Throws for fewer than three corners, or one that is not a vertex.
  void AddFace(std::span<const uint32_t> corners);
  void Merge(const PolygonMesh& other);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  int FaceCount() const { return static_cast<int>(faceEnds_.size()); }
  std::span<const uint32_t> Face(int index) const;

  // Replaces what the mesh holds. Each face becomes a fan of triangles, wound as it is, with its own normal.
  void WriteTo(Mesh& mesh) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> corners_;   // of all faces, one after another
  std::vector<uint32_t> faceEnds_;  // in corners_
};

}  // namespace engine
