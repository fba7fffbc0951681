/*
 * Registers two builders that assemble shop nodes in code when a template is asked for by path.
 * ProvideTemplates compares the rest of the path with the form or customer names, fills the node
 * it is handed and answers true, or answers false when no name fits. BuildSlime turns a form into
 * a slime with its parts, mould and closing tweens, and the slimes share one glue material.
 * PictureOf keeps the part pictures, so building the same form again reuses them.
 */
#include "toys/popit_slimeshop/slime_shop/slime_shop_parts.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/animator.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"
#include "toys/popit_slimeshop/slime_shop/customer_look.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_forms.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr::shop_scene {
namespace {

void BuildSlime(Handle<Node> node, int formIndex, const MaterialPtr& glue) {
  const SM_FormShape& form = Forms().at(formIndex);
  const auto mover = AddMover<SM_SimpleMover>(node);
  const Handle<Node> body = node->AddChild("slime");
  body->SetLocalRotation(Euler(-90, 0, 0));
  const auto slime = body->Add<SM_Slime>();
  slime->mover = mover;
  slime->itemsParent = node->AddChild("items");
  // The loop pushes meshes and partSprites together, so index i means the same part in both; the
  // order card pairs partSprites with an order's colours by that index.
  for (int i = 0; i < kPartsPerForm; ++i) {
    const Handle<Node> partNode = body->AddChild(fmt::format("part{}", i));
    partNode->layer = kSlimeLayer;
    const auto part = partNode->Add<SM_FillingForm_Mesh>([&](SM_FillingForm_Mesh& mesh) {
      mesh.sharedMesh = PartMesh(form.parts[i]);
      mesh.glueMaterial = glue;
      mesh.inkDownPerTouch = 0.08f;
      mesh.inkMaxPunch = 0.35f;
      mesh.inkTouchSqrtDist = 1.2f;
      mesh.stretchForce = 0.6f;
    });
    part->renderer = partNode->Add<MeshRenderer>();
    part->meshCol = partNode->Add<MeshCollider>();
    slime->meshes.push_back(part);
    // The form is captured by index and looked up again, because the picture may be drawn after
    // BuildSlime has returned.
    slime->partSprites.push_back(PictureOf(fmt::format("{}/{}", form.name, i), [formIndex, i] {
      return PartPicture(Forms().at(formIndex), i, 2 * kPictureSide);
    }));
  }
  // The mould: pink rims on a tray, which slides away once the glue has set.
  const Handle<Node> mould = node->AddChild("mould");
  const Handle<Node> rims = AddMesh(mould, "rims", MouldMesh(form), look::Toy(Color::Hex(0xff8fc2)))->node;
  rims->SetLocalRotation(Euler(-90, 0, 0));
  AddMesh(mould, "tray", Shapes::RoundedBox({14.5f, 0.5f, 13.5f}, 0.25f), look::Toy(Color::Hex(0xffc2dd)),
          {0, -0.27f, 0});
  slime->form = mould;
  slime->formTween = AddTween<TweenPosition>(mould, {}, {0, -0.3f, -26}, 0.8f, Ease::InBack);
  slime->formTween->ignoreTimeScale = false;
  // The whole node shrinks, mould included. With its 0.3 delay this tween lasts until 1.1, against
  // 0.8 for the slide, if both start together.
  AddTween<TweenScale>(node, Vec3(1), Vec3(0.34f), 0.8f, Ease::InOutSine)->delay = 0.3f;
}

}  // namespace

SpritePtr PictureOf(std::string key, std::function<Image()> make) {
  static std::map<std::string, SpritePtr> pictures;
  // The key alone decides which picture comes back: a second call with a known key drops its make
  // function. A key must therefore name everything the picture depends on.
  SpritePtr& picture = pictures[key];
  if (!picture) picture = Sprite::Lazy(Vec2(kPictureSide), std::move(make));
  return picture;
}

void BuildItem(Handle<Node> node, const std::string& name) {
  const auto sprite = AddSprite(node, "look", LoadSprite("slime_shop/" + name));
  sprite->size = Vec2(1.5f);
  sprite->billboard = true;
  AddMover<SM_SimpleMover>(node, 0.5f);
}

void ProvideTemplates(const ShopData& data) {
  hub::ProvideSlimeMaterials();
  // Cloned so that the white colour stays off the material that was loaded.
  const MaterialPtr glue = LoadMaterial(hub::kCanvasSlime)->Clone();
  glue->SetColor(kWhite);
  Templates::Provide(kSlimesPath, [glue](std::string_view rest, Handle<Node> node) {
    for (size_t i = 0; i < Forms().size(); ++i) {
      if (Forms()[i].name != rest) continue;
      BuildSlime(node, static_cast<int>(i), glue);
      return true;
    }
    return false;
  });
  Templates::Provide(kCustomersPath, [](std::string_view rest, Handle<Node> node) {
    for (const SM_CustomerLook& look : CustomerLooks()) {
      if (look.name != rest) continue;
      BuildCustomer(node, look);
      return true;
    }
    return false;
  });
  (void)data;
}

}  // namespace SlimeMaker_Zr::shop_scene
