#include "engine/render/trail_renderer.hpp"

#include "engine/core/time.hpp"

namespace engine {

void TrailRenderer::LateUpdate() {
  for (Mark& mark : marks) mark.age += Time::Delta();
  // One expired mark stays, so that the tail slides towards the next and does not jump there.
  while (!marks.empty() && marks[marks.size() > 1 ? 1 : 0].age >= time) marks.erase(marks.begin());
  const Vec3 here = node->Position();
  if (emitting && (marks.empty() || Distance(here, marks.back().position) >= minVertexDistance))
    marks.push_back({here, 0});
}

void TrailRenderer::Draw(Batcher& batcher) {
  std::vector<Vec3> path;
  if (emitting) path.push_back(node->Position());
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) path.push_back(mark->position);
  if (marks.size() > 1)
    path.back() = Lerp(marks[0].position, marks[1].position, InverseLerp(marks[0].age, marks[1].age, time));
  DrawThrough(batcher, path, false);
}

}  // namespace engine
