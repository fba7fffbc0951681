/*
 * Scatters a fixed pool of cubes around queued points. OnCreate fills the pool, and Generate
 * places up to one cube per point and setting, then empties the queue.
 */
#include "minigames/runners/road/cubes_generator.hpp"

#include "engine/core/random.hpp"

namespace runners {

void SR_CubesGenerator::OnCreate() {
  cubesPerVector = static_cast<int>(settings.size());
  // Without a prototype the pool stays empty, and Generate places nothing but still clears its
  // points.
  if (!cubeProtoform) return;
  for (int i = 0; i < kPoolSize; ++i) {
    const Handle<Node> cube = Instantiate(cubeProtoform, node);
    cube->SetLocalPosition({});
    cube->SetLocalRotation({});
    cube->Rotate({0, static_cast<float>(Random::Range(0, 360)), 0});
    cubes.push_back(cube);
  }
}

void SR_CubesGenerator::Generate() {
  for (const Vec3& point : listPoints) {
    for (const SR_CubesGenerator_Settings& entry : settings) {
      // About one place in six is left bare at random.
      if (Random::Range(0, 6) == 0 || cubes.empty()) continue;
      // Once the pool is used up, the cubes placed earliest are moved to the new points.
      if (curIndexCube >= static_cast<int>(cubes.size())) curIndexCube = 0;
      const Handle<Node> cube = cubes[static_cast<size_t>(curIndexCube++)];
      if (!cube) continue;
      const Vec3 r = entry.randomOffset;
      cube->SetPosition(point + entry.baseOffset +
                        Vec3(Random::Range(-r.x, r.x), Random::Range(-r.y, r.y), Random::Range(-r.z, r.z)));
      cube->SetLocalScale(entry.baseScale);
    }
  }
  listPoints.clear();
}

// The cubes go back to the parent's origin and are kept for reuse.
void SR_CubesGenerator::Clear() {
  listPoints.clear();
  for (const Handle<Node>& cube : cubes) {
    if (cube) cube->SetLocalPosition({});
  }
  curIndexCube = 0;
}

}  // namespace runners
