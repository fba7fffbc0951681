#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.hpp"
#include "engine/render/color32.hpp"
#include "engine/render/resources.hpp"
#include "engine/render/stencil.hpp"
#include "engine/render/view.hpp"

namespace engine {

struct Vertex {
  Vec3 position{0};  // in the world; in an overlay, screen pixels from the centre
  Vec2 uv{0};
  Color32 color{255, 255, 255, 255};
  Vec4 extra{0};  // a shader's own: aExtra
};

// Takes what one view shows, back to front, and draws it in few calls: pieces with the same texture and material go
// together wherever nothing that overlaps them came in between. A null texture means the material's own; a null
// material, Material::DefaultSprite(). Materials and meshes are read when the view is drawn, not when they are handed
// in.
class Batcher {
 public:
  explicit Batcher(const View& view);
  ~Batcher();

  // These two apply to whatever is added while they are set. Restore them after a subtree.
  std::optional<Rect> clip;  // in the x and y of Vertex::position; costs no draw call
  float alpha = 1;
  Stencil stencil;  // when not off, it takes the place of the materials' own

  // A mask number that no other mask of this view has, counting down from 255, away from the materials' own.
  int NewMaskNumber();

  const View& GetView() const { return view_; }

  // Four vertices to a quad: bottom left, top left, top right, bottom right.
  void Quads(std::span<const Vertex> vertices, const TexturePtr& texture, const MaterialPtr& material = {});
  void Triangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const TexturePtr& texture,
                 const MaterialPtr& material = {});
  // Fills `rect`, in the space of `transform`. With a `borderScale` above 0 the sprite is sliced: its border is drawn
  // that many units to a pixel, or smaller where it would not fit.
  void DrawSprite(Sprite& sprite, const Mat4& transform, Rect rect, Color32 color, float borderScale = 0,
                  const MaterialPtr& material = {}, Vec4 extra = Vec4(0));
  // One draw call of its own.
  void DrawMesh(const MeshPtr& mesh, int subMesh, const Mat4& transform, const MaterialPtr& material);

  // For the renderer, in this order: makes and uploads the textures, which may itself draw; then draws into the bound
  // target. Flush is told whether to test against the depth that is there, and answers whether it leaves any.
  void Prepare();
  bool Flush(bool keepDepth);
  bool NeedsDepth() const;
  bool HasSolidMeshes() const;

 private:
  struct Batch;
  struct State;

  Batch& BatchFor(const Rect& area, const TexturePtr& texture, const MaterialPtr& material);
  void AddCut(Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c) const;
  void Scissor(const std::optional<Rect>& area) const;

  View view_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
