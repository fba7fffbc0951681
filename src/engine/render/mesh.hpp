#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/gpu_object.hpp"
#include "engine/render/resources.hpp"

namespace engine {

// Triangles, clockwise when seen from the front, in one or more sub-meshes over shared vertices. Each list beside the
// positions is empty or has an entry a vertex. Edit...() gives a list to change at once, and only that list is uploaded
// again; do not keep the reference over a frame. A mesh with an index out of range is logged and not drawn.
class Mesh {
 public:
  using Indices = std::vector<uint32_t>;
  // Offsets from the rest pose, reached at weight 100. The normals' may be left out.
  struct BlendShape {
    std::string name;
    std::vector<Vec3> positions, normals;
  };

  std::string name;
  std::vector<BlendShape> blendShapes;

  MeshPtr Clone() const { return std::make_shared<Mesh>(*this); }

  int VertexCount() const { return static_cast<int>(positions_.size()); }
  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  const std::vector<Vec3>& Positions() const { return positions_; }
  const std::vector<Vec3>& Normals() const { return normals_; }
  const std::vector<Vec2>& Uvs() const { return uvs_; }
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<Vec4>& Extras() const { return extras_; }  // a shader's own: aExtra
  const Indices& Triangles(int subMesh = 0) const { return subMeshes_.at(subMesh); }
  Indices AllTriangles() const;

  std::vector<Vec3>& EditPositions();
  std::vector<Vec3>& EditNormals() { return Touch(kNormals, normals_); }
  std::vector<Vec2>& EditUvs() { return Touch(kUvs, uvs_); }
  std::vector<Color>& EditColors() { return Touch(kColors, colors_); }
  std::vector<Vec4>& EditExtras() { return Touch(kExtras, extras_); }
  Indices& EditTriangles(int subMesh = 0);  // adds sub-meshes up to this one

  // For building piece by piece. Corners go clockwise.
  uint32_t AddVertex(Vec3 position, Vec3 normal = {0, 0, -1}, Vec2 uv = {0, 0});
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, int subMesh = 0);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int subMesh = 0);
  // Adds all triangles of another mesh to one sub-mesh, moved and tinted.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {1, 1, 1, 1}, int subMesh = 0);
  void Transform(const Mat4& transform);
  void Clear();

  // With `weld`, vertices in one place share a normal, which hides seams; it costs more.
  void RecalculateNormals(bool weld = false);
  Bounds GetBounds() const;  // follows the positions by itself
  // Grows with every edit, for those who keep something derived from the mesh.
  uint64_t Version() const { return version_; }

  // For the renderer: uploads what changed and binds it. False if there is nothing sound to draw.
  bool Bind();
  // Where a sub-mesh starts in the bound index buffer.
  size_t FirstIndex(int subMesh) const;

 private:
  // The first five are the attribute locations too.
  enum Stream { kPositions, kNormals, kUvs, kColors, kExtras, kIndices, kStreamCount };

  struct Buffer : GpuObject {
    Buffer() : GpuObject(Kind::Buffer) {}
  };

  template <class List>
  List& Touch(Stream stream, List& list) {
    changed_[stream] = true;
    ++version_;
    return list;
  }
  template <class Entry>
  void BindStream(Stream stream, const std::vector<Entry>& list, Vec4 fallback);
  void BindIndices();

  std::vector<Vec3> positions_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<Vec4> extras_;
  std::vector<Indices> subMeshes_ = std::vector<Indices>(1);
  uint64_t version_ = 0;
  mutable std::optional<Bounds> bounds_;

  std::array<bool, kStreamCount> changed_{};
  std::array<Buffer, kStreamCount> buffers_;
  size_t verticesNeeded_ = 0;
  bool faultLogged_ = false;
};

}  // namespace engine
