#include "minigames/pouring/glassware_scene.hpp"

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pouring {
namespace {

constexpr Vec3 kOutOfSight{0, 100, 0};
constexpr int kSkinCount = 9;
constexpr Vec3 kGlassPictureCenter{0, 0.8f, 0};
// Just under the line on the glass, and further down, so that neither a splash nor a passing stream counts.
constexpr Vec2 kCheckPoints[] = {{-0.34f, 0.76f}, {0, 0.76f},      {0.34f, 0.76f}, {-0.2f, 0.5f},
                                 {0.2f, 0.5f},    {-0.26f, 0.24f}, {0.26f, 0.24f}};
constexpr float kSecondsPerColor = 0.8f;

void AddWall(Handle<Node> glass, Path2D outline) {
  glass->Add<PolygonCollider2D>([&](PolygonCollider2D& wall) {
    wall.usedByComposite = true;
    wall.SetPoints(std::move(outline));
  });
}

void AddWalls(Handle<Node> glass) {
  constexpr float kFoot = HG_Glass::kFootWidth / 2, kMouth = HG_Glass::kMouthWidth / 2;
  constexpr float kTop = HG_Glass::kHeight, kWall = HG_Glass::kWall, kBase = HG_Glass::kBase;
  AddWall(glass, {{-kFoot, 0}, {kFoot, 0}, {kFoot, kBase}, {-kFoot, kBase}});
  for (const float side : {-1.f, 1.f}) {
    AddWall(glass,
            {{side * kFoot, 0}, {side * kMouth, kTop}, {side * (kMouth - kWall), kTop}, {side * (kFoot - kWall), 0}});
  }
}

Handle<HG_TubeSprite> AddTubeWater(Handle<SpriteRenderer> water) {
  using Hook = void (HG_TubeSprite::*)();
  constexpr Hook kHooks[] = {&HG_TubeSprite::EndTween_0, &HG_TubeSprite::EndTween_1, &HG_TubeSprite::EndTween_2,
                             &HG_TubeSprite::EndTween_3, &HG_TubeSprite::EndTween_4};
  return water->node->Add<HG_TubeSprite>([&](HG_TubeSprite& sprite) {
    sprite.spriteRenderer = water;
    for (const Hook hook : kHooks) {
      const auto tween = AddTween<TweenColor>(water->node, kWhite, kWhite, kSecondsPerColor);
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
  AddSprite(node, "back", LoadSprite("pouring/glass_back"), kGlassBackOrder, kGlassPictureCenter);
  return node->Add<HG_Glass>([&](HG_Glass& glass) {
    glass.border = border;
    glass.rb = node->Add<Rigidbody2D>([&](Rigidbody2D& body) {
      body.bodyType = BodyType2D::Static;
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
  const auto piece = [&](std::string_view name, int order) {
    return AddSprite(node, std::string(name), LoadSprite(fmt::format("pouring/tube_{}", name)), order, {0, 0.2f, 0});
  };
  const auto pipe = piece("pipe", kShadowOrder);
  pipe->size = Vec2(0.34f, 8);
  pipe->node->SetLocalPosition({0, -4.3f, 0});
  const auto water = piece("water", kTubeOrder);
  const auto drained = piece("water", kTubeOrder + 1);
  drained->color = Color::Hex(0xf4f8ff, 0);
  const auto plug = piece("plug", kTubeOrder + 2);
  piece("body", kTubeOrder + 3);

  return node->Add<HG_Tube>([&](HG_Tube& tube) {
    tube.tubeSprites = {AddTubeWater(water)};
    tube.tweensAlpha = {AddTween<TweenAlpha>(plug->node, 1, 0, 0.1f),
                        AddTween<TweenAlpha>(drained->node, 0, 0.85f, 5.5f, Ease::InQuad)};
    for (const Handle<Tween>& tween : tube.tweensAlpha) tween->ignoreTimeScale = false;
  });
}

}  // namespace pouring
