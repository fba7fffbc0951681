#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class BlobBatch;
}

namespace slime_road {

using namespace engine;

// The trail of slime blobs behind the flying ball, drawn in one batch: blobs are laid along the way it went, then
// shrink and sway until they are gone.
class SlimeRoad_ParticleFly : public Single<SlimeRoad_ParticleFly> {
 public:
  int max = 500;
  float countPerDistane = 200;  // blobs a unit
  float startSize = 0.05f;
  float speedResize = 0, speedResizeSlow = 0;  // of a blob's size, a second
  bool isActive = false, isSlow = false;
  Handle<Node> ballTr;
  Handle<BlobBatch> batch;
  Color color{1, 1, 1, 1};

  void ParticleFlySetActive(bool active, bool slow);

  void Start() override;
  void LateUpdate() override;

 private:
  static constexpr Vec3 kSpawnPos{0, 100, 0};  // where idle blobs wait

  std::vector<bool> enabledObjs_;
  std::vector<float> sizes_;
  int current_ = 0;
  Vec3 oldPos_{0}, curPos_{0};
};

}  // namespace slime_road
