/*
 * Turns the list of blobs into world-space geometry on the CPU, either quads that face the view or
 * copies of a mesh merged into one. Both paths leave out the same unseen blobs and scale sizes by
 * one factor taken from the node. The quads are built anew at each draw, while the merged mesh is
 * kept between draws.
 */
#include "engine/render/blob_batch.hpp"

#include <algorithm>

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

// Swarm counts with this test and skips with it again while writing; if the two differed, the
// writes would no longer match the vertices made.
bool IsSeen(const BlobBatch::Blob& blob) { return blob.size > 0 && blob.color.a > 0; }

}  // namespace

const MaterialPtr& BlobBatch::DefaultMaterial() const {
  static const MaterialPtr lit = Material::Lit(kWhite);
  return mesh ? lit : Material::DefaultSprite();
}

void BlobBatch::Draw(Batcher& batcher) {
  const Mat4& toWorld = node->LocalToWorld();
  const Vec3 scale = glm::abs(node->WorldScale());
  // A blob has a single size, so an uneven scale is averaged: (2, 4, 9) gives 3, and z has no part
  // in it.
  const float unit = (scale.x + scale.y) / 2;
  // The identity matrix, because Swarm has already put the vertices in the world.
  if (mesh) return batcher.DrawMesh(Swarm(toWorld, unit), 0, Mat4(1), MaterialToDraw());

  Sprite& picture = sprite ? *sprite : *Sprite::Builtin(Sprite::Shape::Disc);
  const Sprite::Region& region = picture.GetRegion();
  const View& view = batcher.GetView();
  // Half extents, with the longer side as 1: a 2 by 1 picture gives (0.5, 0.25), so a blob's size
  // spans its longer side.
  const Vec2 shape = picture.size / std::max({picture.size.x, picture.size.y, 1e-5f}) / 2.f;
  std::vector<Vertex> vertices;
  vertices.reserve(blobs.size() * 4);
  for (const Blob& blob : blobs) {
    if (!IsSeen(blob)) continue;
    const Vec3 center = toWorld * Vec4(blob.position, 1);
    const Vec3 right = view.right * (shape.x * blob.size * unit), up = view.up * (shape.y * blob.size * unit);
    const Color32 color = blob.color;
    vertices.insert(vertices.end(), {{center - right - up, region.uvMin, color},
                                     {center - right + up, {region.uvMin.x, region.uvMax.y}, color},
                                     {center + right + up, region.uvMax, color},
                                     {center + right - up, {region.uvMax.x, region.uvMin.y}, color}});
  }
  batcher.Quads(vertices, region.texture, MaterialToDraw());
}

// Copies of the mesh, one to a blob that is seen. Blobs are only moved, sized and coloured: while as many are seen of
// the same mesh, only the positions and colours are written again, in place.
const MeshPtr& BlobBatch::Swarm(const Mat4& toWorld, float unit) {
  const size_t seen = std::ranges::count_if(blobs, IsSeen), corners = mesh->VertexCount();
  if (!swarm_ || swarmOf_ != mesh || swarmVersion_ != mesh->Version() || swarmCount_ != seen) {
    swarm_ = std::make_shared<Mesh>();
    for (size_t i = 0; i < seen; ++i) swarm_->Append(*mesh, Mat4(1), kWhite);
    // A mesh may come without vertex colours, yet the loop below writes one for each vertex.
    swarm_->EditColors().resize(seen * corners);
    swarmOf_ = mesh;
    swarmVersion_ = mesh->Version();
    swarmCount_ = seen;
  }
  std::vector<Vec3>& positions = swarm_->EditPositions();
  std::vector<Color>& colors = swarm_->EditColors();
  const std::vector<Vec3>& shape = mesh->Positions();
  const std::vector<Color>& shapeColors = mesh->Colors();
  size_t at = 0;
  for (const Blob& blob : blobs) {
    if (!IsSeen(blob)) continue;
    // The node's rotation carries the centres round but does not turn the copies themselves.
    const Vec3 center = toWorld * Vec4(blob.position, 1);
    const float size = blob.size * unit;
    for (size_t i = 0; i < corners; ++i, ++at) {
      positions[at] = center + shape[i] * size;
      colors[at] = (shapeColors.size() == corners ? shapeColors[i] : kWhite) * blob.color;
    }
  }
  return swarm_;
}

}  // namespace engine
