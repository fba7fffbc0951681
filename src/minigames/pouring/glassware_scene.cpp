/*
 * Builds the glasses and the tube out of nodes, pictures, colliders and tweens, and hands them to
 * the components that run them. A glass gets its walls, the layers behind the water, then its
 * body, check points and skins; a tube gets a stack of pictures, a colour cycle for the water and
 * two fades. Shapes and check points are in the glass node's own units, so its scale carries them
 * all.
 */
#include "minigames/pouring/glassware_scene.hpp"

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "look/palette.hpp"
#include "minigames/pouring/flat_shape.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pouring {
namespace {

// The pictures run from glass_0 to glass_8; the count also fixes which indices HG_Glass::SetSkin
// accepts.
constexpr int kSkinCount = 9;
constexpr Vec3 kGlassPictureCenter{0, 0.8f, 0};
// Just under the line on the glass, and further down, so that neither a splash nor a passing stream counts.
constexpr Vec2 kCheckPoints[] = {{-0.34f, 0.76f}, {0, 0.76f},      {0.34f, 0.76f}, {-0.2f, 0.5f},
                                 {0.2f, 0.5f},    {-0.26f, 0.24f}, {0.26f, 0.24f}};
constexpr float kSecondsPerColor = 0.8f;

void AddWall(Handle<Node> glass, Path2D outline) {
  glass->Add<PolygonCollider2D>([&](PolygonCollider2D& wall) {
    // The polygon is only a part: it lends its shape to the glass's CompositeCollider2D, which
    // holds the friction.
    wall.usedByComposite = true;
    wall.SetPoints(std::move(outline));
  });
}

void AddWalls(Handle<Node> glass) {
  constexpr float kFoot = HG_Glass::kFootWidth / 2, kMouth = HG_Glass::kMouthWidth / 2;
  constexpr float kTop = HG_Glass::kHeight, kWall = HG_Glass::kWall, kBase = HG_Glass::kBase;
  AddWall(glass, {{-kFoot, 0}, {kFoot, 0}, {kFoot, kBase}, {-kFoot, kBase}});
  // The walls lean outward: on the right the outer face runs from x 0.47 at the foot to 0.64 at
  // the mouth, the inner one from 0.40 to 0.57. The left wall is its mirror image.
  for (const float side : {-1.f, 1.f}) {
    AddWall(glass,
            {{side * kFoot, 0}, {side * kMouth, kTop}, {side * (kMouth - kWall), kTop}, {side * (kFoot - kWall), 0}});
  }
}

// What is behind the water: the shadow down the right side, the frosted far wall, and the far rim.
void AddBack(Handle<Node> glass) {
  AddFlatShape(glass,
               {{0.6f, 1.28f}, {0.7f, 1.28f}, {0.52f, -0.08f}, {-0.37f, -0.08f}, {-0.38f, 0.04f}, {0.44f, 0.04f}},
               kShadowOrder, look::kInk.WithAlpha(0.08f));
  AddFlatShape(glass, {{-0.6f, 1.34f}, {0.6f, 1.34f}, {0.44f, 0.06f}, {-0.44f, 0.06f}}, kGlassBackOrder,
               Color::Hex(0xfaf8ff, 0.72f));
  AddSprite(glass, "mouth", LoadSprite("pouring/glass_mouth"), kGlassBackOrder + 1, {0, 1.34f, 0});
}

Handle<HG_TubeSprite> AddTubeWater(Handle<SpriteRenderer> water) {
  using Hook = void (HG_TubeSprite::*)();
  constexpr Hook kHooks[] = {&HG_TubeSprite::EndTween_0, &HG_TubeSprite::EndTween_1, &HG_TubeSprite::EndTween_2,
                             &HG_TubeSprite::EndTween_3, &HG_TubeSprite::EndTween_4};
  return water->node->Add<HG_TubeSprite>([&](HG_TubeSprite& sprite) {
    sprite.spriteRenderer = water;
    for (const Hook hook : kHooks) {
      const auto tween = AddTween<TweenColor>(water->node, kWhite, kWhite, kSecondsPerColor);
      // Read before the push, size() is this tween's index: the delays come out as 0, 0.8, 1.6,
      // 2.4 and 3.2 seconds, so that each fade begins as the one before it ends.
      tween->delay = kSecondsPerColor * static_cast<float>(sprite.tweensColor.size());
      tween->onFinished.Add(&sprite, hook);
      sprite.tweensColor.push_back(tween);
    }
  });
}

}  // namespace

Handle<HG_Glass> AddGlass(Handle<Node> parent, std::string name, float scale, Vec2 border) {
  const Handle<Node> node = parent->AddChild(std::move(name), kOutOfSight);
  node->SetLocalScale(scale);
  node->Add<HG_CheckCollisionForSound>();
  AddWalls(node);
  AddBack(node);
  return node->Add<HG_Glass>([&](HG_Glass& glass) {
    glass.border = border;
    glass.rb = node->Add<Rigidbody2D>([&](Rigidbody2D& body) {
      body.bodyType = BodyType2D::Static;
      // The mass follows the area: scale 1 gives 4, scale 0.5 gives 1.
      body.mass = 4 * scale * scale;
    });
    glass.coll = node->Add<CompositeCollider2D>([](CompositeCollider2D& walls) { walls.material.friction = 0.8f; });
    for (const Vec2& point : kCheckPoints) glass.checkPoints.push_back(node->AddChild("check point", Vec3(point, 0)));
    for (int i = 0; i < kSkinCount; ++i) glass.skins.push_back(LoadSprite(fmt::format("pouring/glass_{}", i)));
    glass.spriteRendererSkin = AddSprite(node, "skin", glass.skins.front(), kGlassOrder, kGlassPictureCenter);
  });
}

Handle<HG_Tube> AddTube(Handle<Node> parent) {
  const Handle<Node> node = parent->AddChild("tube", kOutOfSight);
  const auto piece = [&](std::string_view name, int order, float y) {
    return AddSprite(node, std::string(name), LoadSprite(fmt::format("pouring/tube_{}", name)), order, {0, y, 0});
  };
  const auto pipe = piece("pipe", kShadowOrder, -4.3f);
  pipe->size = Vec2(0.34f, 8);
  const auto water = piece("water", kTubeOrder, 0.05f);
  // A second copy of the water picture, near white and at first clear, lies over the coloured one;
  // fading it in leaves the colour cycle below untouched.
  const auto drained = piece("water", kTubeOrder + 1, 0.05f);
  drained->color = Color::Hex(0xf4f8ff, 0);
  const auto plug = piece("plug", kTubeOrder + 2, 0.905f);
  piece("body", kTubeOrder + 3, 0.2f);

  return node->Add<HG_Tube>([&](HG_Tube& tube) {
    tube.tubeSprites = {AddTubeWater(water)};
    // The plug is gone in 0.1 seconds; the pale copy comes in slowly, at about 0.21 alpha halfway
    // through its 5.5 seconds.
    tube.tweensAlpha = {AddTween<TweenAlpha>(plug->node, 1, 0, 0.1f),
                        AddTween<TweenAlpha>(drained->node, 0, 0.85f, 5.5f, Ease::InQuad)};
    // On game time, so both fades halt while the game is stopped.
    for (const Handle<Tween>& tween : tube.tweensAlpha) tween->ignoreTimeScale = false;
  });
}

}  // namespace pouring
