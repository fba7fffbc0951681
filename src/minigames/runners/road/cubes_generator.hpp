#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/node.hpp"

namespace runners {

using namespace engine;

struct SR_CubesGenerator_Settings {
  Vec3 baseOffset{0};
  Vec3 baseScale{1};
  Vec3 randomOffset{0};  // half-widths of a uniform offset on each axis
};

// Scatters decorative cubes beside the road from a fixed pool, so none is made during play.
class SR_CubesGenerator : public Single<SR_CubesGenerator> {
 public:
  static constexpr int kPoolSize = 70;

  Handle<Node> cubeProtoform;
  int cubesPerVector = 0;
  std::vector<SR_CubesGenerator_Settings> settings;
  std::vector<Vec3> listPoints;  // anchors waiting for their cubes
  std::vector<Handle<Node>> cubes;
  int curIndexCube = 0;

  void AddVector(Vec3 vec) { listPoints.push_back(vec); }
  // Five times in six, each anchor takes the next cube of the pool for each entry of `settings`.
  void Generate();
  void Clear();

  void OnCreate() override;
};

}  // namespace runners
