/*
 * Collects polygon faces in flat arrays and turns them into triangles for drawing. Faces share one
 * list of corners, and a second list says where each face ends, so a face starts where the one
 * before it ended. Vertices go in before the faces that use them.
 */
#include "engine/mesh/polygon_mesh.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh.hpp"

namespace engine {

uint32_t PolygonMesh::AddVertex(Vec3 position, Vec2 uv) {
  vertices_.push_back({position, uv});
  return vertices_.size() - 1;
}

void PolygonMesh::AddFace(std::span<const uint32_t> corners) {
  if (corners.size() < 3 || std::ranges::max(corners) >= vertices_.size()) {
    throw std::invalid_argument("A face needs three or more vertices of its mesh");
  }
  corners_.insert(corners_.end(), corners.begin(), corners.end());
  faceEnds_.push_back(corners_.size());
}

void PolygonMesh::Merge(const PolygonMesh& other) {
  // Both are taken before anything is appended: after 8 vertices, the other mesh's corner 2
  // becomes 10.
  const uint32_t firstVertex = vertices_.size(), firstCorner = corners_.size();
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (const uint32_t corner : other.corners_) corners_.push_back(firstVertex + corner);
  for (const uint32_t end : other.faceEnds_) faceEnds_.push_back(firstCorner + end);
}

std::span<const uint32_t> PolygonMesh::Face(int index) const {
  // With ends {4, 7}, face 1 is corners 4 to 6. An index out of range throws.
  const uint32_t end = faceEnds_.at(index), begin = index == 0 ? 0 : faceEnds_[index - 1];
  return {corners_.data() + begin, end - begin};
}

void PolygonMesh::WriteTo(Mesh& mesh) const {
  mesh.Clear();
  auto& positions = mesh.EditPositions();
  auto& normals = mesh.EditNormals();
  auto& uvs = mesh.EditUvs();
  auto& triangles = mesh.EditTriangles();
  for (int i = 0; i < FaceCount(); ++i) {
    // Corners are copied for each face, as neighbours need different normals.
    const uint32_t first = positions.size();
    for (const uint32_t corner : Face(i)) {
      positions.push_back(vertices_[corner].position);
      uvs.push_back(vertices_[corner].uv);
    }
    Vec3 normal;
    // A square gives 0, 1, 2 and 0, 2, 3. The larger triangles weigh more in the normal.
    for (uint32_t last = first + 2; last < positions.size(); ++last) {
      triangles.insert(triangles.end(), {first, last - 1, last});
      normal += glm::cross(positions[last - 1] - positions[first], positions[last] - positions[first]);
    }
    normals.resize(positions.size(), Normalized(normal));
  }
}

}  // namespace engine
