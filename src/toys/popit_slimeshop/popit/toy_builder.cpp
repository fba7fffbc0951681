/*
 * Turns a toy design into a playable object whose board, bubbles and paint surface all come from
 * one LayOut result, so they line up. BuildToyOn fills a node it is given, and BuildToy first adds
 * that node under a parent. ProvideToys offers the same construction through template paths, which
 * ToyPath spells, so both must keep the same prefix and end in the design's name.
 */
#include "toys/popit_slimeshop/popit/toy_builder.hpp"

#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"

namespace PopIt {

Handle<PopToy> BuildToy(Handle<Node> parent, const ToyDesign& design) {
  return BuildToyOn(parent->AddChild("toy/" + design.name), design);
}

Handle<PopToy> BuildToyOn(Handle<Node> root, const ToyDesign& design) {
  const ToyGeometry geometry = LayOut(design);
  root->Add<ToyShape>()->geometry = geometry;
  root->SetLocalScale(ToyFit(geometry));

  // Glossy, soft-edged silicone, seen from either side.
  const TexturePtr picture = Texture::From(ToyPicture(geometry, design));
  // The board and its bubbles share this one material, so a change of texture or tint shows on all
  // of them.
  const MaterialPtr silicone = Material::Lit({0.9f, 0.9f, 0.9f, 1}, 0.8f);
  silicone->cull = Cull::Off;
  silicone->SetFloat("_Rim", 0.2f);
  // Silicone lets some light through: its shade never goes dull, whatever tint a skin puts on it.
  silicone->SetColor("_EmissionColor", {0.14f, 0.12f, 0.14f, 1});
  silicone->SetTexture(picture);

  AddMesh(root, "board", BoardMesh(geometry), silicone);
  std::vector<Handle<PopBall>> balls;
  for (size_t i = 0; i < geometry.bubbles.size(); ++i) {
    const Vec2 centre = geometry.bubbles[i];
    const auto bubble = AddMesh(root, fmt::format("bubble/{}", i), BubbleMesh(geometry, centre), silicone, {centre, 0});
    // Colliders do not follow the blend shape: this box takes a press from either side, whichever way it stands.
    bubble->node->Add<BoxCollider>([](BoxCollider& box) {
      // 0.8 wide and 0.82 deep before the root's scale, which leaves 0.2 between neighbours at a
      // pitch of 1.
      const float side = 2 * ToyGeometry::kBubbleRadius;
      box.size = {side, side, ToyGeometry::kThickness + 2 * ToyGeometry::kDomeHeight};
    });
    balls.push_back(bubble->node->Add<PopBall>());
  }

  const Handle<Node> surface = root->AddChild("paint surface");
  surface->layer = kIgnoreRaycastLayer;
  surface->Add<MeshCollider>()->SetMesh(PaintSurface(geometry));

  return root->Add<PopToy>([&](PopToy& toy) {
    toy.popBalls = balls;
    toy.skinnedMaterials = {silicone};
    toy.defaultTextures = {picture};
  });
}

// A box 6 wide and 10 high gives 8.2 / 9, since height counts for nine tenths; the 1 keeps tiny
// toys from growing without limit.
float ToyFit(const ToyGeometry& toy) {
  const Vec2 size = toy.high - toy.low;
  return kToySpan / std::max({size.x, size.y * 0.9f, 1.0f});
}

std::string ToyPath(const PopToyInfo& info) { return "Toys/" + info.folderName + "/" + info.description.design.name; }

void ProvideToys(const std::vector<ToyDesign>& designs) {
  Templates::Provide("Toys/", [designs](std::string_view rest, Handle<Node> node) {
    const auto slash = rest.find('/');
    // The folder is dropped: "Basic/Heart" looks for "Heart". The first design of that name wins.
    const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    for (const ToyDesign& design : designs) {
      if (design.name != name) continue;
      BuildToyOn(node, design);
      return true;
    }
    return false;
  });
}

}  // namespace PopIt
