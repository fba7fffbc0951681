/*
 * Holds a mesh as separate vertex lists plus one index list per submesh, and uploads them to
 * OpenGL when it is bound. Changes pass through the Edit methods, which name the stream they
 * touch; Bind uploads a stream when it has no buffer yet or is marked as changed. Positions decide
 * the vertex count, and a shorter list is replaced by a constant when drawing. All submeshes share
 * one index buffer, in order, and FirstIndex tells where each begins.
 */
#include "engine/render/mesh.hpp"

#include <GLES3/gl31.h>

#include <algorithm>
#include <map>

#include "engine/core/log.hpp"
#include "engine/render/placement.hpp"

namespace engine {
namespace {

constexpr Vec3 kDefaultNormal{0, 0, -1};

template <class Entry>
Entry EntryOr(const std::vector<Entry>& list, size_t index, Entry fallback) {
  return index < list.size() ? list[index] : fallback;
}

// Turns (0, 1, 2) into (0, 2, 1), which makes the triangle face the other way.
void ReverseWinding(std::span<uint32_t> indices) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void ShareAcrossSeams(const std::vector<Vec3>& positions, std::vector<Vec3>& normals) {
  const auto placeOf = [](Vec3 p) {
    return std::array{RoundToInt(p.x * 1e4), RoundToInt(p.y * 1e4), RoundToInt(p.z * 1e4)};
  };
  std::map<std::array<int, 3>, Vec3> sums;
  for (size_t i = 0; i < positions.size(); ++i) sums[placeOf(positions[i])] += normals[i];
  for (size_t i = 0; i < positions.size(); ++i) normals[i] = sums[placeOf(positions[i])];
}

// Normalized would take the cross product of a small triangle for zero.
Vec3 UnitNormal(Vec3 normal) {
  const float length = Length(normal);
  return length > 1e-18f ? normal / length : kDefaultNormal;
}

}  // namespace

Mesh::Indices Mesh::AllTriangles() const {
  Indices all;
  for (const Indices& subMesh : subMeshes_) all.insert(all.end(), subMesh.begin(), subMesh.end());
  return all;
}

std::vector<Vec3>& Mesh::EditPositions() {
  bounds_.reset();
  return Touch(kPositions, positions_);
}

Mesh::Indices& Mesh::EditTriangles(int subMesh) {
  // Asking for submesh 3 of a mesh with one also creates 1 and 2, empty. Growing the list can move
  // the others, so a reference from an earlier call may no longer hold.
  if (subMesh >= SubMeshCount()) subMeshes_.resize(subMesh + 1);
  return Touch(kIndices, subMeshes_.at(subMesh));
}

uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  const size_t index = positions_.size();
  EditPositions().push_back(position);
  // resize also fills earlier gaps: if three vertices had no normals, adding a fourth gives this
  // normal to all four. Colours and extras grow only if the mesh already uses them.
  EditNormals().resize(index + 1, normal);
  EditUvs().resize(index + 1, uv);
  if (!colors_.empty()) EditColors().resize(index + 1, kWhite);
  if (!extras_.empty()) EditExtras().resize(index + 1);
  return index;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, int subMesh) {
  Indices& indices = EditTriangles(subMesh);
  indices.insert(indices.end(), {a, b, c});
}

// The corners go round the edge in order; the quad is split along a to c.
void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int subMesh) {
  AddTriangle(a, b, c, subMesh);
  AddTriangle(a, c, d, subMesh);
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint, int subMesh) {
  // Appending to itself needs a copy, because the loop below would otherwise chase a list that
  // grows with every step.
  if (&other == this) return Append(Mesh(other), transform, tint, subMesh);
  const uint32_t first = positions_.size();
  const size_t total = first + other.positions_.size();
  const glm::mat3 forNormals = NormalMatrix(transform);
  for (size_t i = 0; i < other.positions_.size(); ++i) {
    AddVertex(transform * Vec4(other.positions_[i], 1),
              UnitNormal(forNormals * EntryOr(other.normals_, i, kDefaultNormal)), EntryOr(other.uvs_, i, Vec2(0)));
  }
  // A colour list is made only when there is something to store; vertices that had none before
  // become white.
  if (tint != kWhite || !other.colors_.empty()) {
    EditColors().resize(total, kWhite);
    for (size_t i = first; i < total; ++i) colors_[i] = EntryOr(other.colors_, i - first, kWhite) * tint;
  }
  if (!other.extras_.empty()) {
    EditExtras().resize(total);
    for (size_t i = first; i < total; ++i) extras_[i] = EntryOr(other.extras_, i - first, Vec4(0));
  }
  // The other mesh's submeshes are merged into the one named by `subMesh`.
  Indices added = other.AllTriangles();
  // A mirroring transform turns triangles inside out; reversing the winding undoes that.
  if (Mirrors(transform)) ReverseWinding(added);
  Indices& indices = EditTriangles(subMesh);
  for (const uint32_t index : added) indices.push_back(first + index);
}

void Mesh::Transform(const Mat4& transform) {
  const glm::mat3 forNormals = NormalMatrix(transform);
  for (Vec3& position : EditPositions()) position = transform * Vec4(position, 1);
  for (Vec3& normal : EditNormals()) normal = UnitNormal(forNormals * normal);
  for (BlendShape& shape : blendShapes) {
    // Offsets are differences between positions, so w = 0 keeps the translation out of them.
    for (Vec3& offset : shape.positions) offset = transform * Vec4(offset, 0);
    for (Vec3& offset : shape.normals) offset = forNormals * offset;
  }
  if (!Mirrors(transform)) return;
  for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) ReverseWinding(EditTriangles(subMesh));
}

void Mesh::Clear() {
  EditPositions().clear();
  EditNormals().clear();
  EditUvs().clear();
  EditColors().clear();
  EditExtras().clear();
  // One empty submesh stays, so submesh 0 still exists after clearing.
  Touch(kIndices, subMeshes_).assign(1, {});
  blendShapes.clear();
}

void Mesh::RecalculateNormals(bool weld) {
  EditNormals().assign(positions_.size(), Vec3(0));
  for (const Indices& indices : subMeshes_) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // at() throws for an index beyond the positions. The normals were just given the same size,
      // so this check covers the unchecked write below too.
      const Vec3 a = positions_.at(indices[i]), b = positions_.at(indices[i + 1]), c = positions_.at(indices[i + 2]);
      // The length of the cross product is twice the triangle's area, so large triangles weigh
      // more in the sum. Normalizing has to wait until all are added.
      const Vec3 byArea = glm::cross(b - a, c - a);
      for (int corner = 0; corner < 3; ++corner) normals_[indices[i + corner]] += byArea;
    }
  }
  if (weld) ShareAcrossSeams(positions_, normals_);
  for (Vec3& normal : normals_) normal = UnitNormal(normal);
}

// The box is kept until the next EditPositions, so finish writing through that reference before
// asking for the bounds.
Bounds Mesh::GetBounds() const {
  if (positions_.empty()) return {};
  if (!bounds_) {
    Bounds box{positions_[0], positions_[0]};
    for (const Vec3& position : positions_) box.Include(position);
    bounds_ = box;
  }
  return *bounds_;
}

// Counts indices, not bytes, in the same order in which AllTriangles joins the submeshes.
size_t Mesh::FirstIndex(int subMesh) const {
  size_t first = 0;
  for (int i = 0; i < subMesh; ++i) first += subMeshes_[i].size();
  return first;
}

bool Mesh::Bind() {
  if (positions_.empty()) return false;
  // Indices go first because uploading them works out verticesNeeded_, which the next test reads.
  BindIndices();
  if (verticesNeeded_ > positions_.size()) {
    if (!faultLogged_)
      Log::Fault("The mesh \"{}\" has {} vertices but uses {}", name, positions_.size(), verticesNeeded_);
    faultLogged_ = true;
    return false;
  }
  BindStream(kPositions, positions_, Vec4(0));
  BindStream(kNormals, normals_, Vec4(kDefaultNormal, 0));
  BindStream(kUvs, uvs_, Vec4(0));
  BindStream(kColors, colors_, Vec4(1));
  BindStream(kExtras, extras_, Vec4(0));
  return true;
}

void Mesh::BindIndices() {
  const bool isStale = changed_[kIndices] || !buffers_[kIndices].Exists();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices].Id());
  if (!isStale) return;
  const Indices all = AllTriangles();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(uint32_t), all.data(), GL_STATIC_DRAW);
  // The highest index decides: if it is 7, the mesh needs 8 vertices.
  verticesNeeded_ = all.empty() ? 0 : size_t{std::ranges::max(all)} + 1;
  changed_[kIndices] = false;
}

template <class Entry>
void Mesh::BindStream(Stream stream, const std::vector<Entry>& list, Vec4 fallback) {
  // A list that does not cover each vertex would be read past its end, so the attribute takes one
  // constant value for the whole mesh instead.
  if (list.size() < positions_.size()) {
    glDisableVertexAttribArray(stream);
    glVertexAttrib4fv(stream, &fallback.x);
    return;
  }
  const bool isNew = !buffers_[stream].Exists();
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[stream].Id());
  if (isNew || changed_[stream]) {
    // A first upload is hinted as static; a list that changes later is expected to change again.
    glBufferData(GL_ARRAY_BUFFER, list.size() * sizeof(Entry), list.data(), isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    changed_[stream] = false;
  }
  glEnableVertexAttribArray(stream);
  // The component count follows from the entry's size, two floats for a Vec2, so entries must
  // consist of floats alone. The null pointer means the start of the buffer bound above.
  glVertexAttribPointer(stream, sizeof(Entry) / sizeof(float), GL_FLOAT, false, 0, nullptr);
}

}  // namespace engine
