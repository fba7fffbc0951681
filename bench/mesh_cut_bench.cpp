#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"
#include "engine/core/time.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/mesh/outline.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/collision_mesh.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// A ring of 100 by 25 quads: 5,000 triangles, and every cut across it has two outlines or a hole.
MeshPtr RingOf5000Triangles(benchmark::State& state) {
  const MeshPtr ring = Shapes::Torus(0.35f, 0.15f, 100, 25);
  if (ring->Triangles().size() != 3 * 5000) state.SkipWithError("the ring is not of 5,000 triangles");
  return ring;
}

// What a frame may spend on one of these, in milliseconds: the table shows whether the time is within it.
void Budget(benchmark::State& state, double milliseconds) { state.counters["budget_ms"] = milliseconds; }

// Slanted through the middle, capped, and both halves made colliders of.
void CutMeshOf5000Triangles(benchmark::State& state) {
  Budget(state, 2);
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

// The collider alone split in two, as a piece that has no mesh to show is split.
void SplitColliderOf5000Triangles(benchmark::State& state) {
  Budget(state, 2);
  const MeshPtr ring = RingOf5000Triangles(state);
  const CollisionMesh whole(ring->Positions(), ring->AllTriangles(), ring->Uvs());
  const CutPlane plane = CutPlane::Through({0.02f, 0.01f, 0}, Normalized(Vec3(0.3f, 1, 0.2f)));
  const bench::CountAllocations count(state);
  for (auto _ : state) {
    const CollisionMesh::Split split = whole.SplitBy(plane);
    if (!split) state.SkipWithError(ToString(split.outcome));
    benchmark::DoNotOptimize(split.negative);
  }
}
BENCHMARK(SplitColliderOf5000Triangles)->Unit(benchmark::kMillisecond);

// The same in a running world: the two halves' colliders take the pieces, and a physics step builds what the physics
// library makes of them, a tree of triangles or, as a piece on a moving body collides, a convex hull.
void CutMeshOf5000TrianglesInTheWorld(benchmark::State& state) {
  const MeshPtr ring = RingOf5000Triangles(state);
  const CutPlane plane = CutPlane::Through({0.02f, 0.01f, 0}, Normalized(Vec3(0.3f, 1, 0.2f)));
  Engine engine;
  constexpr float kStep = 0.01f;
  Time::SetFixedStep(kStep);
  const auto level = Node::Create("level");
  const Handle<MeshCollider> halves[] = {level->AddChild("negative")->Add<MeshCollider>(),
                                         level->AddChild("positive")->Add<MeshCollider>()};
  // A ball on the ring where it is cut, which both halves must meet.
  const auto ball = level->AddChild("ball", {0.35f, 0, 0});
  ball->Add<SphereCollider>()->radius = 0.2f;
  ball->Add<Rigidbody>()->useGravity = false;
  for (const Handle<MeshCollider>& half : halves) half->convex = state.range(0);
  for (auto _ : state) {
    const MeshCut cut = CutMesh(*ring, plane);
    if (!cut) state.SkipWithError(ToString(cut.outcome));
    halves[0]->SetMesh(cut.negative);
    halves[1]->SetMesh(cut.positive);
    engine.Tick(kStep);
  }
}
BENCHMARK(CutMeshOf5000TrianglesInTheWorld)->ArgName("convex")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A box over a quarter of the ring, turned, so that four of its faces cut.
void BoxAgainstMeshOf5000Triangles(benchmark::State& state) {
  Budget(state, 2);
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

// A star as long as a wall is deep, through a rounded block of about 2,000 triangles that a knife has cut: the
// block's sides found, and the star kept within them.
void StarAgainstACutBlockOf2000Triangles(benchmark::State& state) {
  Budget(state, 2);
  const MeshCut cut = CutMesh(*Shapes::RoundedBox({1, 0.8f, 0.6f}, 0.22f, 16), {Normalized(Vec3(1, 0.3f, 0)), 0.1f});
  if (!cut) return state.SkipWithError(ToString(cut.outcome));
  const MeshPtr star = Shapes::Extrusion(Outline::Star(5, 0.45f, 0.25f), 6);
  state.counters["block_triangles"] = static_cast<double>(cut.negative->AllTriangles().size() / 3);
  const bench::CountAllocations count(state);
  size_t triangles = 0;
  for (auto _ : state) {
    const std::vector<ConvexSide> sides = ConvexSides(*cut.negative, Mat4(1));
    const MeshIntersection within = IntersectConvex(*star, Mat4(1), sides);
    if (!within) state.SkipWithError(ToString(within.outcome));
    triangles = within.mesh->AllTriangles().size() / 3;
    benchmark::DoNotOptimize(within.mesh);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(StarAgainstACutBlockOf2000Triangles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
