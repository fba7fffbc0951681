/*
 * Gathers sprites, triangles and meshes into draw calls and issues them with OpenGL ES. Sprites
 * become quads and quads become triangles, which are culled, cut to `clip` and put in a batch by
 * BatchFor; it lets a shape join an earlier batch unless something drawn since covers the same
 * patch of the view. A mesh gets a batch of its own and closes all earlier ones. Flush draws the
 * batches in order and leaves the state empty, so Prepare and the questions about depth and meshes
 * belong before it.
 */
#include "engine/render/batcher.hpp"

#include <GLES3/gl31.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/draw_state.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/placement.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr Rect kWholeView{-1, -1, 2, 2};

// Where a box falls in the view, which is -1..1; nowhere if it lies wholly nearer than the near plane or beyond the far
// one, where the driver would still have shaded and clipped every corner of it.
Rect Footprint(const Bounds& box, const Mat4& toClip) {
  Vec2 min(INFINITY), max(-INFINITY);
  // A flat box has just four distinct corners, and sprites are flat.
  const int corners = box.min.z == box.max.z ? 4 : 8;
  int behind = 0, nearer = 0, beyond = 0;
  for (int corner = 0; corner < corners; ++corner) {
    const Vec4 point = toClip * Vec4(Corner(box, corner), 1);
    behind += point.w <= 0;
    nearer += point.z < -point.w;
    beyond += point.z > point.w;
    // Behind the eye this division means nothing, but the result is used only when no corner lies
    // there.
    min = glm::min(min, Vec2(point) / point.w);
    max = glm::max(max, Vec2(point) / point.w);
  }
  if (nearer == corners || beyond == corners) return Rect{};
  if (behind == 0) return Rect::FromCorners(min, max);
  // A box that is partly behind the eye has no simple outline, so it counts as covering the whole
  // view: perhaps drawn for nothing, but never lost.
  return behind == corners ? Rect{} : kWholeView;
}

// For each patch of the view, the last batch that has drawn on it.
class CoverMap {
 public:
  // Answers 0 for patches nothing has drawn on, so that a shape there may join the very first
  // batch.
  int Top(const Rect& area) {
    int top = 0;
    ForEachRow(area, [&](std::span<int> row) { top = std::max(top, std::ranges::max(row)); });
    return top;
  }
  void Cover(const Rect& area, int batch) {
    ForEachRow(area, [&](std::span<int> row) { std::ranges::fill(row, batch); });
  }

 private:
  static constexpr Vec2i kPatches{120, 216};

  static Vec2i PatchAt(Vec2 point) {
    // The middle of the view, 0, falls in column 60 of 120; the right edge, 1, would give 120 and
    // is held to 119.
    return glm::clamp(Vec2i((glm::clamp(point, -1.f, 1.f) + 1.f) / 2.f * Vec2(kPatches)), Vec2i(0), kPatches - 1);
  }
  template <class Visit>
  void ForEachRow(const Rect& area, Visit visit) {
    // Makes the zeroed map at first use and does nothing afterwards.
    tops_.resize(kPatches.x * kPatches.y);
    // Patches count whole, and there is at least one. Two shapes that merely share a patch are
    // taken to overlap, which may cost a batch but cannot upset the order.
    const Vec2i min = PatchAt(area.Min()), max = glm::max(min, PatchAt(area.Max()));
    for (int y = min.y; y <= max.y; ++y) visit(std::span(&tops_[y * kPatches.x + min.x], max.x - min.x + 1));
  }

  std::vector<int> tops_;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t),
          LerpUnclamped(a.extra, b.extra, t)};
}

// A convex polygon, cut down edge by edge.
struct Piece {
  // Each cut of a convex polygon adds at most one corner, so a triangle cut along four sides has
  // no more than 7.
  std::array<Vertex, 10> corners;
  size_t count = 0;

  void Add(const Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
  // Keeps what lies at or above `limit` for side 1, at or below it for side -1. An edge from 0 to
  // 4 cut at 1 has depths -1 and 3, so the new corner sits at t = -1 / (-1 - 3) = 0.25, which is
  // 1.
  Piece Keeping(int axis, float side, float limit) const {
    Piece kept;
    for (size_t i = 0; i < count; ++i) {
      const Vertex &from = corners[i], &to = corners[(i + 1) % count];
      const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
      if (fromDepth >= 0) kept.Add(from);
      // Exactly one of the two depths is negative here, so the divisor cannot be zero.
      if ((fromDepth < 0) != (toDepth < 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
  }
};

// The lines along one axis at which a sliced sprite is cut, into: rim, rest of the border, middle, rest, rim.
struct Slices {
  static constexpr int kCount = 5;
  static constexpr int kMiddle = 2;
  std::array<float, kCount + 1> places, uvs;
};

// `border` and `rim` each hold the widths at the two ends.
Slices Slice(float from, float length, Vec2 border, Vec2 rim, float borderScale, float spriteLength, float uvFrom,
             float uvTo) {
  // One rule makes both the places and the uvs, so the cuts match. Length 100 with borders of 10
  // and rims of 2 gives places 0, 2, 10, 90, 98, 100; for a sprite 40 long with uvs 0 to 1, they
  // are 0, 0.05, 0.25, 0.75, 0.95, 1.
  const auto lines = [&](float first, float last, float scale) {
    return std::array{
        first, first + rim.x * scale, first + border.x * scale, last - border.y * scale, last - rim.y * scale, last};
  };
  // The sign lets the borders of a mirrored rect, whose length is negative, still run inwards.
  return {lines(from, from + length, borderScale * Sign(length)),
          lines(uvFrom, uvTo, (uvTo - uvFrom) / std::max(spriteLength, 1e-5f))};
}

// Quads on their way to the batcher.
struct SliceQuads {
  std::array<Vertex, Slices::kCount * Slices::kCount * 4> vertices;
  size_t count = 0;

  std::span<const Vertex> Made() const { return std::span(vertices).first(count); }
};

// One shared object, since batches compare materials by pointer and a new one each time would
// never join.
const MaterialPtr& PlainMaterial() {
  static const MaterialPtr plain = [] {
    const MaterialPtr material = Material::ForSprites();
    material->EnableKeyword("PLAIN");
    return material;
  }();
  return plain;
}

void BindVertices(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Every gathered batch goes through these two buffers. glBufferData replaces their whole
  // content, so nothing of the batch before remains.
  static GpuObject vertexBuffer(GpuObject::Kind::Buffer), indexBuffer(GpuObject::Kind::Buffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

  const auto attribute = [](int location, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized: a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  // Vertex has no field for attribute 1, so every corner gets the same constant. An array left
  // enabled by an earlier draw would be read instead.
  glDisableVertexAttribArray(1);
  glVertexAttrib3f(1, 0, 0, -1);
  attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(4, 4, GL_FLOAT, offsetof(Vertex, extra));
}

}  // namespace

// One draw call: either gathered triangles or a mesh.
struct Batcher::Batch {
  MaterialPtr material;
  TexturePtr texture;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  MeshPtr mesh;
  int subMesh = 0;
  Mat4 transform{1};
  float opacity = 1;
  // For meshes only, and in the space of `clip`; gathered triangles are cut to it beforehand.
  std::optional<Rect> scissor;
  Stencil stencil;

  // A stencil counts too, since Flush clears depth and stencil through the same call.
  bool NeedsDepth() const {
    return material->depthWrite || material->stencil.mode != Stencil::Mode::Off || stencil.mode != Stencil::Mode::Off;
  }
  // Does not look at `mesh`: firstOpen already keeps the search clear of mesh batches.
  bool Joins(const MaterialPtr& otherMaterial, const TexturePtr& otherTexture, Stencil otherStencil) const {
    return material == otherMaterial && texture == otherTexture && stencil.mode == otherStencil.mode &&
           stencil.reference == otherStencil.reference;
  }
};

struct Batcher::State {
  std::vector<Batch> batches;
  CoverMap cover;
  int firstOpen = 0;  // nothing joins a batch from before the last mesh
  std::vector<uint32_t> quadIndices;
  // Lowered before use, so the first mask of a view is 255.
  int lastMask = 256;
};

Batcher::Batcher(const View& seen) : view_(seen), state_(std::make_unique<State>()) {}
Batcher::~Batcher() = default;

Batcher::Batch& Batcher::BatchFor(const Rect& area, const TexturePtr& texture, const MaterialPtr& material) {
  auto& batches = state_->batches;
  const MaterialPtr& chosen = material ? material : texture ? Material::DefaultSprite() : PlainMaterial();
  // Starts at the last batch that drew on this area, as joining an earlier one would put the shape
  // beneath it. With batch 0 in material A and batch 1 in B, an A shape lying over B opens batch
  // 2, while one that B does not touch joins batch 0.
  size_t index = std::max(state_->firstOpen, state_->cover.Top(area));
  while (index < batches.size() && !batches[index].Joins(chosen, texture, stencil)) ++index;
  if (index == batches.size()) {
    batches.emplace_back().material = chosen;
    batches.back().texture = texture;
    batches.back().stencil = stencil;
  }
  // The index is never below what Top found, so a patch's number only grows.
  state_->cover.Cover(area, index);
  // Good only until the next batch is added, which may move them all.
  return batches[index];
}

void Batcher::Quads(std::span<const Vertex> vertices, const TexturePtr& texture, const MaterialPtr& material) {
  auto& indices = state_->quadIndices;
  const size_t count = vertices.size() / 4 * 6;
  // The list grows to the largest request and every call borrows its beginning. Holding 12
  // indices, for two quads, it goes on at vertex 12 / 6 * 4 = 8.
  for (uint32_t first = indices.size() / 6 * 4; indices.size() < count; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Triangles(vertices, std::span(indices).first(count), texture, material);
}

void Batcher::Triangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const TexturePtr& texture,
                        const MaterialPtr& material) {
  if (indices.empty() || alpha <= 0) return;
  // Checked once up front, so the loops below can index freely. The empty list has to be gone by
  // now, as it has no maximum.
  if (std::ranges::max(indices) >= vertices.size()) throw std::out_of_range("a triangle's corner is not a vertex");

  Bounds box{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) box.Include(vertex.position);
  // Kept to tell afterwards whether the clip took anything away; if not, the vertices are copied
  // as they are and stay shared between triangles.
  const Bounds whole = box;
  if (clip) {
    box = {glm::max(box.min, Vec3(clip->Min(), box.min.z)), glm::min(box.max, Vec3(clip->Max(), box.max.z))};
    if (box.min.x >= box.max.x || box.min.y >= box.max.y) return;
  }
  const Rect area = Footprint(box, view_.viewProjection);
  if (!area.Overlaps(kWholeView)) return;

  Batch& batch = BatchFor(area, texture, material);
  const uint32_t first = batch.vertices.size();
  if (box.min == whole.min && box.max == whole.max) {
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    // Indices are moved up past the vertices of shapes already in the batch. An incomplete last
    // triangle is dropped: of 8 indices, 6 are used.
    for (const uint32_t index : indices.first(indices.size() / 3 * 3)) batch.indices.push_back(first + index);
  } else {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      AddCut(batch, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
  }
  if (alpha >= 1) return;
  // Premultiplied colours already contain their alpha, so all four channels must fade together;
  // otherwise alpha alone does.
  const Color fade = batch.material->blend == Blend::Premultiplied ? kWhite * alpha : kWhite.WithAlpha(alpha);
  // Starts at `first`, or shapes that joined the batch earlier would fade again.
  for (Vertex& vertex : std::span(batch.vertices).subspan(first)) vertex.color = vertex.color.ToColor() * fade;
}

void Batcher::AddCut(Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c) const {
  Piece piece{{a, b, c}, 3};
  for (int axis = 0; axis < 2; ++axis)
    piece = piece.Keeping(axis, 1, clip->Min()[axis]).Keeping(axis, -1, clip->Max()[axis]);
  const uint32_t first = batch.vertices.size();
  batch.vertices.insert(batch.vertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
  // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than three give
  // no triangle.
  for (uint32_t i = 2; i < piece.count; ++i)
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

void Batcher::DrawSprite(Sprite& sprite, const Mat4& transform, Rect rect, Color32 color, float borderScale,
                         const MaterialPtr& material, Vec4 extra) {
  if (color.a == 0 || alpha <= 0) return;
  // What is out of sight must not be decoded, or made, just to be thrown away.
  const Bounds box =
      Transformed({Vec3(glm::min(rect.Min(), rect.Max()), 0), Vec3(glm::max(rect.Min(), rect.Max()), 0)}, transform);
  if (clip && !clip->Overlaps(Rect::FromCorners(box.min, box.max))) return;
  if (!Footprint(box, view_.viewProjection).Overlaps(kWholeView)) return;

  const Sprite::Region& region = sprite.GetRegion();
  // A scale of zero or less turns slicing off and stretches the picture whole.
  const Border border = borderScale > 0 ? sprite.border : Border{};
  // Corners shrink alike in both directions, so that round ones stay round.
  const Vec2 margins(border.left + border.right, border.bottom + border.top);
  const Vec2 room = glm::abs(rect.Size()) / glm::max(margins, 1e-5f);
  // Borders shrink when they do not fit: two of 20 in a width of 30 leave room for 30 / 40, so at
  // scale 0.75 each takes 15 and the middle vanishes.
  const float scale = std::min({borderScale, room.x, room.y});
  // Another material may want the texture anywhere.
  const std::optional<PlainCore> core = borderScale > 0 && !material ? region.core : std::nullopt;
  const Vec2 before = core ? core->rimBefore : Vec2(0), after = core ? core->rimAfter : Vec2(0);
  // The clear margin of a picture that is not sliced would cost as much to draw as the rest.
  const Rect part = margins == Vec2(0) && !material ? region.inked : Rect{0, 0, 1, 1};
  const Vec2 uvSize = region.uvMax - region.uvMin;
  // Texture and rect are narrowed by the same share, so the picture stays where it was: an inked
  // part from 0.25 to 0.75 of a rect 100 wide is drawn from 25 to 75.
  const Vec2 uvMin = region.uvMin + part.Min() * uvSize, uvMax = region.uvMin + part.Max() * uvSize;
  rect = {rect.x + part.x * rect.width, rect.y + part.y * rect.height, part.width * rect.width,
          part.height * rect.height};
  const Slices across = Slice(rect.x, rect.width, {border.left, border.right}, {before.x, after.x}, scale,
                              sprite.size.x, uvMin.x, uvMax.x);
  const Slices up = Slice(rect.y, rect.height, {border.bottom, border.top}, {before.y, after.y}, scale, sprite.size.y,
                          uvMin.y, uvMax.y);

  // Shared by all calls, hence the reset of the counts. Triangles copies the vertices it is given,
  // so nothing refers to these afterwards.
  static SliceQuads textured, plain;
  textured.count = plain.count = 0;
  const Color32 plainColor = core ? Color32(core->color.ToColor() * color.ToColor()) : color;
  for (int y = 0; y < Slices::kCount; ++y) {
    for (int x = 0; x < Slices::kCount; ++x) {
      // Strips without width are left out; with no border and no rim, one quad remains of the 25.
      if (across.places[x] == across.places[x + 1] || up.places[y] == up.places[y + 1]) continue;
      // The middle and its four direct neighbours, a plus shape, need no texture. The corners of
      // the border and the whole rim still do.
      const bool isPlain = core && std::abs(x - Slices::kMiddle) + std::abs(y - Slices::kMiddle) <= 1;
      SliceQuads& quads = isPlain ? plain : textured;
      for (const auto& [i, j] : {std::pair{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}}) {
        quads.vertices[quads.count++] = {transform * Vec4(across.places[i], up.places[j], 0, 1),
                                         {across.uvs[i], up.uvs[j]},
                                         isPlain ? plainColor : color,
                                         extra};
      }
    }
  }
  // Without a texture or a material these quads get PlainMaterial, so plain middles of different
  // sprites can share a batch.
  if (plainColor.a > 0) Quads(plain.Made(), nullptr);
  Quads(textured.Made(), region.texture, material);
}

void Batcher::DrawMesh(const MeshPtr& mesh, int subMesh, const Mat4& transform, const MaterialPtr& material) {
  if (!mesh || !material || alpha <= 0 || (clip && clip->IsEmpty()) || mesh->Triangles(subMesh).empty()) return;
  // The margin leaves room for a vertex shader that wobbles the mesh.
  const Bounds box = mesh->GetBounds();
  const Vec3 margin = box.Size() * 0.1f;
  // The box is in the mesh's own space, so the transform goes into the matrix. A box 2 wide is
  // tested with 0.2 more on either side.
  if (!Footprint({box.min - margin, box.max + margin}, view_.viewProjection * transform).Overlaps(kWholeView)) return;

  // A mesh's vertices are not touched: fading travels as opacity and the clip as a scissor, both
  // applied in Flush.
  state_->batches.push_back({material, {}, {}, {}, mesh, subMesh, transform, std::min(alpha, 1.f), clip, stencil});
  state_->firstOpen = static_cast<int>(state_->batches.size());
}

int Batcher::NewMaskNumber() {
  // Runs from 255 down to 1 and starts over; 0 is never handed out.
  if (--state_->lastMask < 1) state_->lastMask = 255;  // so many masks in one view: the oldest may show through
  return state_->lastMask;
}

bool Batcher::NeedsDepth() const { return std::ranges::any_of(state_->batches, &Batch::NeedsDepth); }

bool Batcher::HasSolidMeshes() const {
  return std::ranges::any_of(state_->batches,
                             [](const Batch& batch) { return batch.mesh && batch.material->depthWrite; });
}

void Batcher::Prepare() {
  for (const Batch& batch : state_->batches) {
    if (batch.texture) batch.texture->Upload();
    for (const auto& [name, value] : batch.material->Properties()) {
      // Materials can name textures of their own besides the batch's; empty ones are passed over.
      if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture) (*texture)->Upload();
    }
  }
}

void Batcher::Scissor(const std::optional<Rect>& area) const {
  if (!area) return glDisable(GL_SCISSOR_TEST);
  // An area out of sight comes back empty, which gives a scissor of no size, and nothing is drawn.
  const Rect seen = Footprint({Vec3(area->Min(), 0), Vec3(area->Max(), 0)}, view_.viewProjection);
  const auto toPixels = [&](Vec2 p) {
    return Vec2i(glm::round((glm::clamp(p, -1.f, 1.f) + 1.f) / 2.f * Vec2(view_.targetSize)));
  };
  // Both ends are rounded and then subtracted, rather than rounding the size, so areas that share
  // an edge meet on the same pixel.
  const Vec2i min = toPixels(seen.Min()), size = toPixels(seen.Max()) - min;
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

bool Batcher::Flush(bool keepDepth) {
  // Until something writes depth, none is cleared or tested: a flat picture pays nothing for it.
  bool hasDepth = keepDepth, isStencilReady = keepDepth;
  // The state is swapped for a fresh one before anything is drawn, which also resets the cover
  // map, firstOpen and the mask numbers.
  for (const Batch& batch : std::exchange(*state_, {}).batches) {
    // In an overlay order alone decides, except within a run of meshes.
    if (view_.overlay && !batch.mesh) hasDepth = false;
    if (!hasDepth && batch.NeedsDepth()) {
      // Stencil is cleared once at most, depth perhaps several times: in an overlay of mesh,
      // sprite, mesh, where both meshes write depth, the second clears depth again but keeps the
      // masks.
      ClearDepth(!isStencilReady);
      hasDepth = isStencilReady = true;
    }
    if (!ApplyMaterial(*batch.material, {view_, batch.transform, batch.texture.get(), batch.opacity}, hasDepth))
      continue;
    // Comes after ApplyMaterial so that the batch's own stencil has the last word.
    if (batch.stencil.mode != Stencil::Mode::Off) ApplyStencil(batch.stencil);
    if (!batch.mesh) {
      BindVertices(batch.vertices, batch.indices);
      DrawIndexed(0, batch.indices.size());
    } else if (batch.subMesh < batch.mesh->SubMeshCount() && batch.mesh->Bind()) {
      Scissor(batch.scissor);
      DrawIndexed(batch.mesh->FirstIndex(batch.subMesh), batch.mesh->Triangles(batch.subMesh).size());
      // Lifted at once, since gathered batches draw without setting a scissor and would be cut by
      // this one.
      Scissor({});
    }
  }
  return hasDepth;
}

}  // namespace engine
