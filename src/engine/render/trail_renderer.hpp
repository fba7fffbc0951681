#pragma once

#include "engine/render/line_renderer.hpp"

namespace engine {

// A ribbon over where its node has lately been. It starts at the node.
class TrailRenderer : public Ribbon {
 public:
  float time = 0.4f;  // seconds that a point lasts
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void Clear() { marks_.clear(); }
  int PointCount() const { return static_cast<int>(marks_.size()); }

  void LateUpdate() override;
  void OnDisable() override { Clear(); }
  void Draw(Batcher& batcher) override;

 private:
  struct Mark {
    Vec3 position;
    float age;
  };

  std::vector<Mark> marks_;  // the oldest first
};

}  // namespace engine
