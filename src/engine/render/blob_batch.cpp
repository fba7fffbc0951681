#include "engine/render/blob_batch.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

bool IsSeen(const BlobBatch::Blob& blob) { return blob.size > 0 && blob.color.a > 0; }

}  // namespace

const MaterialPtr& BlobBatch::DefaultMaterial() const {
  static const MaterialPtr lit = Material::Lit(kWhite);
  return mesh ? lit : Material::DefaultSprite();
}

void BlobBatch::Draw(Batcher& batcher) {
  const Mat4& toWorld = node->LocalToWorld();
  const Vec3 scale = glm::abs(node->WorldScale());
  const float unit = (scale.x + scale.y) / 2;
  if (mesh) {
    const auto swarm = std::make_shared<Mesh>();
    for (const Blob& blob : blobs) {
      if (IsSeen(blob))
        swarm->Append(*mesh, Compose(toWorld * Vec4(blob.position, 1), {}, Vec3(blob.size * unit)), blob.color);
    }
    return batcher.DrawMesh(swarm, 0, Mat4(1), MaterialToDraw());
  }

  Sprite& picture = sprite ? *sprite : *Sprite::Builtin(Sprite::Shape::Disc);
  const Sprite::Region& region = picture.GetRegion();
  const View& view = batcher.GetView();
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

}  // namespace engine
