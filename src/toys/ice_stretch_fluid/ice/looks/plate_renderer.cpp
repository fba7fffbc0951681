/*
 * Draws a plate's layers from the bottom up, and takes the top from a stored picture once the
 * plate is no longer freezing. Draw and DrawMask both go through FrozenFor, so whichever comes
 * first has the picture taken and the other reuses it. Photograph fills it with the slime and the
 * ice over it, in the view's own size.
 */
#include "toys/ice_stretch_fluid/ice/looks/plate_renderer.hpp"

#include <algorithm>

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_mesh.hpp"

namespace RuzEroded::Views {

void PlateRenderer::Draw(Batcher& batcher) {
  const MeshPtr slab = PosedMesh();
  if (!slab) return;
  const Frozen* still = FrozenFor(batcher.GetView());
  const MaterialPtr& top = still ? still->top : MaterialToDraw();
  const MaterialPtr& edges = still ? still->edges : MaterialToDraw();
  batcher.DrawMesh(slab, kUnderside, node->LocalToWorld(), edges);
  batcher.DrawMesh(slab, kTop, node->LocalToWorld(), top);
  batcher.DrawMesh(slab, kLip, node->LocalToWorld(), edges);
  batcher.DrawMesh(hairlines, 0, node->LocalToWorld(), edges);
}

void PlateRenderer::DrawMask(Batcher& batcher) {
  if (const Frozen* still = FrozenFor(batcher.GetView())) {
    batcher.DrawMesh(PosedMesh(), kTop, node->LocalToWorld(), still->mask);
  }
}

const PlateRenderer::Frozen* PlateRenderer::FrozenFor(const View& view) {
  if (IsFreezing(*MaterialToDraw())) return nullptr;
  // Only the size of the target is compared, so a new size is what brings a new picture; slime
  // that moves later does not.
  if (!frozen->picture || Vec2i(frozen->picture->Size()) != view.targetSize) {
    const RenderTexturePtr picture = Photograph(view);
    *frozen = {picture, FrozenTopMaterial(picture), MaskMaterial(), CopyForEdges(*MaterialToDraw())};
  }
  return &*frozen;
}

RenderTexturePtr PlateRenderer::Photograph(const View& view) {
  Batcher batcher(view);
  auto beneath = slime->GetAllInChildren<Drawable>();
  // Children come in the order of the tree, so they are put in drawing order here; equal ones keep
  // their places.
  std::ranges::stable_sort(beneath, {},
                           [](const auto& thing) { return std::pair(thing->sortingOrder, thing->Queue()); });
  for (const Handle<Drawable>& thing : beneath) {
    if (thing->IsActiveAndEnabled() && thing->sortingOrder < firstUnfrozenOrder) thing->Draw(batcher);
  }
  // The ice goes last, to be blended over the slime. The edges and hairlines stay out, because
  // Draw adds them live on top of the picture.
  batcher.DrawMesh(PosedMesh(), kTop, node->LocalToWorld(), MaterialToDraw());

  const RenderTexturePtr picture = RenderTexture::Create(view.targetSize.x, view.targetSize.y);
  batcher.Prepare();
  picture->Bind(batcher.NeedsDepth());
  batcher.Flush(false);
  return picture;
}

}  // namespace RuzEroded::Views
