#include "engine/render/trail_renderer.hpp"

#include "engine/core/time.hpp"

namespace engine {

void TrailRenderer::LateUpdate() {
  for (Mark& mark : marks_) mark.age += Time::Delta();
  // One expired mark stays, so that the tail slides towards the next and does not jump there.
  while (!marks_.empty() && marks_[marks_.size() > 1 ? 1 : 0].age >= time) marks_.erase(marks_.begin());
  const Vec3 here = node->Position();
  if (emitting && (marks_.empty() || Distance(here, marks_.back().position) >= minVertexDistance))
    marks_.push_back({here, 0});
}

void TrailRenderer::Draw(Batcher& batcher) {
  std::vector<Vec3> path;
  if (emitting) path.push_back(node->Position());
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) path.push_back(mark->position);
  if (marks_.size() > 1)
    path.back() = Lerp(marks_[0].position, marks_[1].position, InverseLerp(marks_[0].age, marks_[1].age, time));
  DrawThrough(batcher, path, false);
}

}  // namespace engine
