/*
 * Paints small pictures of slime materials on demand. Once the provider is registered, loading a
 * sprite below the thumbnail folder reaches Thumbnail, which finds the material and returns a lazy
 * sprite. When that is painted, it draws the material on a slime squeezed by the real simulation,
 * reads the pixels back and rounds the corners. The squeezed meshes are shared by all pictures,
 * and a list of painted paths limits how many are kept.
 */
#include "hub/slime/slime_thumbnails.hpp"

#include <deque>

#include "engine/render/batcher.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite.hpp"
#include "hub/slime/slime_materials.hpp"
#include "hub/slime/slime_surface.hpp"
#include "hub/slime/soft_body.hpp"

namespace hub {
using namespace engine;
namespace {

constexpr int kSide = 200;
constexpr float kCornerRadius = 28;
constexpr float kEyeDistance = 9;
constexpr Vec3 kEye{0, 0, -kEyeDistance};
constexpr float kFieldOfView = 27;

// Serves both to build the mesh and to draw it: MeshFor fits its cells to the pixels of exactly
// this view.
View Viewfinder() {
  View view = View::Perspective(kEye, {}, kFieldOfView);
  view.targetSize = Vec2i(kSide);
  return view;
}

// A finger's curved stroke, played through the real simulation. Neighbouring cells get different ones.
MeshPtr Squeeze(Vec2 from, Vec2 over, Vec2 to) {
  SoftBody body;
  static_cast<SlimeFeel&>(body) = {.velocityDecay = 0.08f,
                                   .stretchFactor = 0.018f,
                                   .physicsSpeed = 0.7f,
                                   .relativeMovementConstraint = 0.08f,
                                   .fingerPressStrength = 0.6f,
                                   .fingerRadius = 1.1f};
  // Starts at the speed that Step eases towards, so the stroke runs at one speed throughout.
  body.curPhysicsSpeed = body.physicsSpeed;
  body.Initialize();
  constexpr float kFrames = 24;
  const auto at = [&](float frame) {
    const float t = frame / kFrames;
    // A quadratic Bézier curve: halfway, `from` and `to` count a quarter each and `over` a half.
    return Vec3(Lerp(Lerp(from, over, t), Lerp(over, to, t), t), 0);
  };
  for (float frame = 0; frame < kFrames; ++frame) {
    const SlimeFinger finger{at(frame), at(frame + 1)};
    body.Step({&finger, 1}, 1 / 60.0f);
  }
  SlimeSurface surface(body, kEyeDistance);
  const Fingerprint print{to, 0.8f};
  surface.Update(body, {&print, 1});
  // The shared pointer keeps the mesh alive after the surface is gone.
  return surface.MeshFor(Viewfinder(), kEye);
}

const MeshPtr& Squeezed(size_t variety) {
  // All four are simulated at the first call and kept from then on.
  static const MeshPtr meshes[] = {
      Squeeze({-1.2f, -1.5f}, {1.0f, -0.5f}, {0.5f, 0.8f}), Squeeze({1.3f, -1.3f}, {-0.8f, -0.8f}, {-0.5f, 0.7f}),
      Squeeze({-1.5f, 0.9f}, {-0.3f, -0.9f}, {0.8f, -0.2f}), Squeeze({1.4f, 1.2f}, {-0.4f, 1.0f}, {-0.5f, -0.5f})};
  return meshes[variety % std::size(meshes)];
}

void RoundCorners(Image& image) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 fromCentre = glm::abs(Vec2(x, y) + 0.5f - kSide / 2.0f);
      // Measured from the pixel's middle to the rounded outline, negative inside. Alpha falls from
      // 1 to 0 within half a pixel on either side, which smooths the edge.
      const float outside = Length(glm::max(fromCentre - (kSide / 2.0f - kCornerRadius), 0.0f)) - kCornerRadius;
      image.Pixels()[x + y * kSide].a = Color32::ToByte(0.5f - outside);
    }
  }
}

// Only nudged at a corner, so that a pattern stays readable.
const MeshPtr& Nudged() {
  static const MeshPtr mesh = Squeeze({1.0f, -2.2f}, {1.5f, -1.9f}, {1.6f, -1.4f});
  return mesh;
}

Image Photograph(const MaterialPtr& material, const MeshPtr& mesh) {
  RenderTexture target(kSide, kSide);
  Graphics::Draw(target, Viewfinder(), kWhite, [&](Batcher& batcher) { batcher.DrawMesh(mesh, 0, Mat4(1), material); });
  Image image = target.Read();
  RoundCorners(image);
  return image;
}

// All the shelves together would take 45 MB: each new picture pushes out the oldest.
void MakeRoomFor(const std::string& path) {
  constexpr size_t kMostKept = 96;
  static std::deque<std::string> taken;
  // A path painted again moves to the newest place. Left in twice, its older entry would later
  // unload the fresh picture.
  std::erase(taken, path);
  taken.push_back(path);
  if (taken.size() <= kMostKept) return;
  LoadSprite(taken.front())->Unload();
  taken.pop_front();
}

SpritePtr Thumbnail(std::string_view path) {
  const std::string_view materialPath = path.substr(kThumbnailFolder.size());
  const MaterialPtr shared = FindMaterial(materialPath);
  if (!shared) return {};
  // The code of the last character picks the stroke: '3' is 51, which gives mesh 3, and '4' gives
  // mesh 0.
  const size_t variety = materialPath.back();
  const bool isTexture = materialPath.starts_with(SlimeShelfNamed("maker").folder);
  // The closure runs later, when the view `path` may have ended, so it owns a string, and a clone
  // of the material.
  const SpritePtr sprite = Sprite::Lazy(Vec2(kSide), [=, material = shared->Clone(), ownPath = std::string(path)] {
    MakeRoomFor(ownPath);
    return Photograph(material, isTexture ? Nudged() : Squeezed(variety));
  });
  sprite->name = materialPath;
  sprite->sharesAtlas = false;
  return sprite;
}

}  // namespace

SpritePtr SlimeThumbnail(std::string_view materialPath) {
  return LoadSprite(std::string(kThumbnailFolder).append(materialPath));
}

void ProvideSlimeThumbnails() { RegisterSpriteProvider(std::string(kThumbnailFolder), Thumbnail); }

}  // namespace hub
