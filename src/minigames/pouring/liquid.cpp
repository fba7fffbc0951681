/*
 * Keeps a list of the enabled drops and treats them as one liquid. Drops enter and leave the list
 * in OnEnable and OnDisable, so the renderer has to exist before a drop is enabled. LateUpdate
 * compares each drop with its last frame to find landings, then stores its velocity, which Draw
 * uses to stretch the blobs. Draw first fills a half-size texture with blobs and then shades the
 * surface from it. Drops with a sprite take no part in the splashes or the blobs.
 */
#include "minigames/pouring/liquid.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_texture.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pouring {
namespace {

constexpr float kBlobReach = 2.8f;       // in radii of the drop
constexpr float kStreakSeconds = 0.06f;  // of its own motion, by which a blob is longer
constexpr float kLongestStreak = 0.5f;
constexpr float kTileSide = 0.125f;
constexpr float kWetShare = 0.8f;  // of a blob: further out even a crowd of them is too thin to be water

constexpr float kSplashingJolt = 2.5f;  // a change of velocity within one frame
constexpr float kLongestStep = 0.5f;    // a drop that went further in one frame was put there
constexpr float kPlopPause = 0.11f;

struct Blob {
  Vec2 center, along, across;  // the last two are half of its sides
  Color color;

  // Half the sides of the upright box around the turned ellipse, cut to its wet part. With along
  // (0.3, 0.4) and across (-0.4, 0.3) both are 0.8 * 0.5 = 0.4.
  Vec2 WetExtents() const { return kWetShare * glm::sqrt(along * along + across * across); }
};

Blob BlobOf(const LiquidDrop& drop, Vec2 velocity) {
  // Takes the x scale for both directions, so a drop's node should be scaled evenly.
  const float reach = drop.radius * drop.node->WorldScale().x * kBlobReach;
  const float streak = std::min(Length(velocity) * kStreakSeconds, kLongestStreak);
  // A drop nearly at rest has no usable direction, and normalizing a zero vector would fail. Its
  // blob is as good as round, so any heading will do.
  const Vec2 heading = streak > 0.01f ? Normalized(velocity) : Vec2(1, 0);
  const float thinning = Lerp(1, 0.72f, streak / kLongestStreak);
  // The middle moves back so that more of the stretch trails behind the drop. At speed 5 and a
  // reach of 0.28 the streak is 0.3: the blob extends 0.46 ahead of the drop and 0.7 behind, and
  // is 0.83 times as wide.
  return {Vec2(drop.node->Position()) - heading * (streak * 0.4f), heading * (reach + streak),
          Vec2(-heading.y, heading.x) * (reach * thinning), drop.color};
}

bool IsInView(const Blob& blob, const View& view) {
  constexpr float kEdge = 1.3f;  // of the view's half size, so that nothing pops at its sides
  // There is no division by w, which holds for an orthographic view.
  const Vec2 point = view.viewProjection * Vec4(blob.center, 0, 1);
  return std::abs(point.x) < kEdge && std::abs(point.y) < kEdge;
}

void AddQuad(std::vector<Vertex>& quads, Vec2 center, Vec2 along, Vec2 across, Color color) {
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    quads.push_back({Vec3(center + along * corner.x + across * corner.y, 0), corner, color});
  }
}

// Strips over the squares of a grid that any blob wets: the surface is shaded there and nowhere else.
std::vector<Vertex> StripsUnder(const std::vector<Blob>& blobs) {
  // Tiles of one row, with `to` just past the last. The order of the members is the sort order, by
  // row and then by start, on which the merging below depends.
  struct Run {
    int row, from, to;

    auto operator<=>(const Run&) const = default;
  };
  std::vector<Run> runs;
  for (const Blob& blob : blobs) {
    // Rounded outwards to whole tiles: wet from 0.1 to 0.5 gives 0 to 4, which is tiles 0 to 3.
    const Vec2i low = glm::floor((blob.center - blob.WetExtents()) / kTileSide);
    const Vec2i high = glm::ceil((blob.center + blob.WetExtents()) / kTileSide);
    for (int row = low.y; row < high.y; ++row) runs.push_back({row, low.x, high.x});
  }
  std::ranges::sort(runs);

  std::vector<Vertex> strips;
  for (auto next = runs.begin(); next != runs.end();) {
    Run run = *next;
    // Joins runs that overlap or touch, so that no tile is drawn twice: 0 to 4, 4 to 6 and 8 to 9
    // become 0 to 6 and 8 to 9. The first pass takes the run itself, so the outer loop always
    // moves on.
    for (; next != runs.end() && next->row == run.row && next->from <= run.to; ++next)
      run.to = std::max(run.to, next->to);
    const Vec2 half = Vec2(run.to - run.from, 1) * (kTileSide / 2);
    AddQuad(strips, Vec2(run.from, run.row) * kTileSide + half, {half.x, 0}, {0, half.y}, kWhite);
  }
  return strips;
}

}  // namespace

void LiquidDrop::OnEnable() {
  body_ = node->GetInParents<Rigidbody2D>();
  if (const auto liquid = LiquidRenderer::Instance) liquid->drops_.push_back(this);
}

void LiquidDrop::OnDisable() {
  if (const auto liquid = LiquidRenderer::Instance) std::erase(liquid->drops_, Handle<LiquidDrop>(this));
}

void LiquidRenderer::LateUpdate() {
  for (const Handle<LiquidDrop>& drop : drops_) {
    if (!drop->body_) continue;
    const Vec2 position = drop->node->Position();
    // A parked drop is stored as standing still, so its release is a gain in speed and not a
    // landing.
    const Vec2 velocity = drop->body_->simulated ? drop->body_->velocity : Vec2(0);
    // A landing is a sudden loss of speed without a leap in position. Falling at 6 and then moving
    // at 2 the same way counts, as the change of 4 is above 2.5; speeding up from 2 to 6 does not.
    const bool hasLanded = drop->body_->simulated && Length(velocity) < Length(drop->lastVelocity_) &&
                           Distance(velocity, drop->lastVelocity_) > kSplashingJolt &&
                           Distance(position, drop->lastPosition_) < kLongestStep;
    if (hasLanded && !drop->sprite) Splash(Vec3(position, 0), drop->color);
    drop->lastPosition_ = position;
    drop->lastVelocity_ = velocity;
  }
}

void LiquidRenderer::Splash(Vec3 point, Color color) {
  ++splashes_;
  if (spray) {
    spray->node->SetPosition(point);
    spray->startColor = Lerp(color, kWhite, 0.2f);
    spray->Emit(2);
  }
  // Landings that follow within the pause still spray, but make no sound.
  if (soundPlop && Time::Now() >= nextPlopAt_) {
    nextPlopAt_ = Time::Now() + kPlopPause;
    // The fractional part jumps about between 0 and 1, so neighbouring plops differ without random
    // numbers: the first three splashes give about 1.23, 0.97 and 1.4. Silent splashes count too.
    soundPlop->pitch = 0.8f + 0.7f * Repeat(static_cast<float>(splashes_) * 0.618f, 1);
    soundPlop->Play();
  }
}

void LiquidRenderer::Draw(Batcher& batcher) {
  const View& view = batcher.GetView();
  std::vector<Blob> blobs;
  for (const Handle<LiquidDrop>& drop : drops_) {
    const Blob blob = BlobOf(*drop, drop->lastVelocity_);
    if (!drop->sprite && IsInView(blob, view)) blobs.push_back(blob);
  }
  if (blobs.empty()) return;

  static const MaterialPtr blobMaterial = Material::ForSprites("liquid_blob");
  static const MaterialPtr surfaceMaterial = Material::ForSprites("liquid");
  // Half the width and height means a quarter of the pixels to fill. The lower bound keeps a tiny
  // target from giving a side of 0.
  const Vec2i size = glm::max(view.targetSize / 2, 1);
  if (!field_ || Vec2i(field_->Size()) != size) field_ = RenderTexture::Create(size.x, size.y);

  std::vector<Vertex> quads;
  for (const Blob& blob : blobs) AddQuad(quads, blob.center, blob.along, blob.across, blob.color);
  // The field has to be complete before the surface below samples it.
  Graphics::Draw(*field_, view, kClear, [&](Batcher& field) { field.Quads(quads, nullptr, blobMaterial); });
  batcher.Quads(StripsUnder(blobs), field_, surfaceMaterial);
}

Handle<LiquidDrop> MakeDrop(Handle<Node> node, float radius, float mass) {
  node->tag = kDropTag;
  node->layer = kDropLayer;
  node->Add<Rigidbody2D>([&](Rigidbody2D& body) {
    body.mass = mass;
    body.drag = 0.1f;
    body.freezeRotation = true;
  });
  node->Add<CircleCollider2D>([&](CircleCollider2D& circle) {
    circle.radius = radius;
    circle.material.friction = 0;
  });
  // Added after the body, which LiquidDrop looks up among its parents when it is enabled.
  return node->AddChild("look")->Add<LiquidDrop>([&](LiquidDrop& look) { look.radius = radius; });
}

}  // namespace pouring
