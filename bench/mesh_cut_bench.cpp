#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/collision_mesh.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

// A ring of 100 by 25 quads: 5,000 triangles, and every cut across it has two outlines or a hole.
MeshPtr RingOf5000Triangles(benchmark::State& state) {
  const MeshPtr ring = Shapes::Torus(0.35f, 0.15f, 100, 25);
  if (ring->Triangles().size() != 3 * 5000) state.SkipWithError("the ring is not of 5,000 triangles");
  return ring;
}

// Slanted through the middle, capped, and both halves made colliders of. The budget is 2 ms.
void CutMeshOf5000Triangles(benchmark::State& state) {
  const MeshPtr ring = RingOf5000Triangles(state);
  const CutPlane plane = CutPlane::Through({0.02f, 0.01f, 0}, Normalized(Vec3(0.3f, 1, 0.2f)));
  const bench::CountAllocations count(state);
  for (auto _ : state) {
    const MeshCut cut = CutMesh(*ring, plane);
    if (!cut) state.SkipWithError(ToString(cut.outcome));
    for (const MeshPtr& piece : {cut.negative, cut.positive}) {
      const CollisionMesh collider(piece->Positions(), piece->AllTriangles(), piece->Uvs());
      benchmark::DoNotOptimize(collider);
    }
  }
}
BENCHMARK(CutMeshOf5000Triangles)->Unit(benchmark::kMillisecond);

// A box over a quarter of the ring, turned, so that four of its faces cut. The budget is 2 ms.
void BoxAgainstMeshOf5000Triangles(benchmark::State& state) {
  const MeshPtr ring = RingOf5000Triangles(state);
  const Mat4 box = Compose({0.25f, 0.05f, 0.2f}, Euler(10, 20, 0), {0.5f, 0.25f, 0.6f});
  const bench::CountAllocations count(state);
  for (auto _ : state) {
    const MeshIntersection within = IntersectBox(*ring, Mat4(1), box);
    if (!within) state.SkipWithError(ToString(within.outcome));
    benchmark::DoNotOptimize(within.mesh);
  }
}
BENCHMARK(BoxAgainstMeshOf5000Triangles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
