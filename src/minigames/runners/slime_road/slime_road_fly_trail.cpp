/*
 * Keeps a fixed pool of blobs used as a ring: LateUpdate lays new ones along the ball's last step,
 * then shrinks and sways those in use and parks the spent ones. Switching the trail off only stops
 * the laying, so blobs already out fade away.
 */
#include "minigames/runners/slime_road/slime_road_fly_trail.hpp"

#include "engine/core/time.hpp"
#include "engine/render/blob_batch.hpp"

namespace slime_road {
namespace {

constexpr float kGone = 0.02f;  // a blob this small is put away

}  // namespace

void SlimeRoad_ParticleFly::Start() {
  batch->blobs.assign(static_cast<size_t>(max), {.position = kSpawnPos, .size = 0, .color = color});
  enabledObjs_.assign(static_cast<size_t>(max), false);
  sizes_.assign(static_cast<size_t>(max), 0);
}

void SlimeRoad_ParticleFly::ParticleFlySetActive(bool active, bool slow) {
  isActive = active;
  isSlow = slow;
  // Both ends are reset, so the first step does not draw a streak from where the last flight
  // stopped.
  if (active && ballTr) oldPos_ = curPos_ = ballTr->Position();
}

void SlimeRoad_ParticleFly::LateUpdate() {
  if (!batch || batch->blobs.empty()) return;
  const float dt = Time::Delta();
  if (isActive && ballTr) {
    oldPos_ = curPos_;
    curPos_ = ballTr->Position();
    const Vec3 travel = curPos_ - oldPos_;
    const int count = TruncateToInt(Length(travel) * countPerDistane);
    // Both ends of the step get a blob: a step of 0.052 at 200 a unit gives count 10 and 11 blobs.
    // A ball at rest still lays one.
    for (int i = 0; i <= count; ++i) {
      const size_t at = static_cast<size_t>(current_);
      // When the pool wraps round, the oldest blob is reused even if it is still visible.
      current_ = (current_ + 1) % max;
      enabledObjs_[at] = true;
      sizes_[at] = startSize;
      batch->blobs[at].position =
          count == 0 ? oldPos_ : oldPos_ + travel * (static_cast<float>(i) / static_cast<float>(count));
    }
  }
  const float shrink = (isActive && !isSlow ? speedResize : speedResizeSlow) * dt;
  const float sway = dt * (isActive ? (isSlow ? 0.2f : 0.4f) : 0.01f);
  for (size_t i = 0; i < enabledObjs_.size(); ++i) {
    if (!enabledObjs_[i]) continue;
    BlobBatch::Blob& blob = batch->blobs[i];
    sizes_[i] -= shrink;
    if (sizes_[i] <= kGone) {
      enabledObjs_[i] = false;
      blob.position = kSpawnPos;
      blob.size = 0;
      continue;
    }
    // From z = 0 up, a triangle wave that repeats every 5 units: z = 2 and z = 3 both give 0.8, a
    // drift of +0.3 of the sway, while z = 0 gives -0.5.
    const float t = std::fmod(blob.position.z * 0.4f, 2.f);
    blob.position.x += sway * ((t <= 1 ? std::fmod(t, 1.f) : 1 - std::fmod(t, 1.f)) - 0.5f);
    blob.size = sizes_[i];
    blob.color = color;
  }
}

}  // namespace slime_road
