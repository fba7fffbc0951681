// Whole frames at 540 x 960, drawn to completion.
#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/render/blob_batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/hard_shadow.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace {

using namespace engine;

// A pole and eight floors of ten ring sectors, 81 meshes in all, with one material to a floor. The
// argument switches the camera's edge smoothing.
void FrameOfALitTower(benchmark::State& state) {
  Engine engine;
  const auto root = Node::Create("tower");
  const auto camera = root->AddChild("camera", {0, 4, -9})->Add<Camera>();
  camera->node->LookAt({0, -1, 0});
  camera->SetSky(Color::Hex(0xffd9f0), Color::Hex(0xc9c4ff));
  camera->smoothEdges = state.range(0);

  AddMesh(root, "pole", Shapes::Cylinder(1, 40), Material::Lit(kWhite));
  const MeshPtr sector = Shapes::RingSector(1, 2.6f, 0.4f, 0, 30, 0.08f);
  for (int floor = 0; floor < 8; ++floor) {
    // The divisor is a float, since an integer division would give every floor the hue 0; floor 2
    // gets 0.25.
    const MaterialPtr material = Material::Lit(Color::FromHsv(floor / 8.f, 0.65f, 1));
    for (int part = 0; part < 10; ++part) {
      // Ten parts at steps of 30 degrees leave two of twelve places open, and each floor is turned
      // 70 degrees further. Part 3 of floor 2 stands at 90 + 140 = 230 degrees, at a height of -5.
      AddMesh(root, "part", sector, material, {0, -2.5f * floor, 0})
          ->node->SetLocalEulerAngles({0, 30 * part + 70 * floor, 0});
    }
  }
  // Drawn once before the loop, to keep what only a first frame costs out of the time.
  Graphics::DrawOffscreen(540, 960);
  for (auto _ : state) Graphics::DrawOffscreen(540, 960);
  state.counters["draw_calls"] = Graphics::DrawCalls();
}
BENCHMARK(FrameOfALitTower)
    ->ArgName("smooth")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A jelly of 5,000 triangles on a road, under the sun: without a shadow, with a soft spot, with its hard shadow.
void FrameOfAShadowedJelly(benchmark::State& state) {
  Engine engine;
  const auto root = Node::Create("road");
  const auto camera = root->AddChild("camera", {0, 3, -5})->Add<Camera>();
  camera->node->LookAt({0, 0.5f, 0});
  AddMesh(root, "road", Shapes::Ground({4, 40}), Material::Lit(Color::Hex(0xffc2e0)));
  const auto jelly =
      AddMesh(root, "jelly", Shapes::Blob(0.6f, 0.1f, 7, 72), Material::Lit(Color::Hex(0x7fd8ff)), {0, 0.8f, 0});
  const auto sun = root->AddChild("sun")->Add<Light>();
  sun->node->SetRotation(FromToRotation(kForward, {0.4f, -1, 0.5f}));
  if (state.range(0) == 1) jelly->node->Add<ContactShadow>();
  // The hard shadow needs both settings here, the component on the jelly and the mode of the sun;
  // argument 0 adds neither kind of shadow.
  if (state.range(0) == 2) {
    jelly->node->Add<HardShadow>();
    sun->shadows = Light::Shadows::Hard;
  }
  Graphics::DrawOffscreen(540, 960);
  for (auto _ : state) Graphics::DrawOffscreen(540, 960);
  state.counters["draw_calls"] = Graphics::DrawCalls();
  state.counters["triangles"] = static_cast<double>(jelly->mesh->AllTriangles().size() / 3);
}
BENCHMARK(FrameOfAShadowedJelly)
    ->ArgName("shadow")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Slime road's trail: 500 blobs along the road behind the ball, as discs or as lit spheres, moved every frame.
void FrameOfFiveHundredBlobs(benchmark::State& state) {
  Engine engine;
  const auto root = Node::Create("road");
  const auto camera = root->AddChild("camera", {0, 3, -5})->Add<Camera>();
  camera->node->LookAt({0, 0.5f, 4});
  AddMesh(root, "road", Shapes::Ground({4, 40}), Material::Lit(Color::Hex(0xffc2e0)));
  const auto trail = root->AddChild("trail")->Add<BlobBatch>();
  if (state.range(0) == 1) trail->mesh = Shapes::Sphere(0.5f, 8);
  // Sized once, so that placing the blobs overwrites entries and does not grow the vector.
  trail->blobs.resize(500);
  int frame = 0;
  const auto place = [&] {
    ++frame;
    for (int i = 0; i < 500; ++i) {
      const float z = i * 0.04f;
      // The wave moves on by 0.1 radians a frame. Blobs shrink with distance, from 0.12 for the
      // first to 0.06 for number 300; dividing by 600, not 500, keeps the last at about 0.02
      // instead of almost nothing.
      trail->blobs[i] = {{0.3f * std::sin(z + frame * 0.1f), 0.1f, z}, 0.12f * (1 - i / 600.f), Color::Hex(0x7fd8ff)};
    }
  };
  place();
  Graphics::DrawOffscreen(540, 960);
  {
    // The inner scope ends the count before the next counter is stored, which can allocate too.
    const bench::CountAllocations count(state);
    for (auto _ : state) {
      place();
      Graphics::DrawOffscreen(540, 960);
    }
  }
  state.counters["draw_calls"] = Graphics::DrawCalls();
}
// The processor time covers all threads of the process, while elapsed time decides how many
// iterations run.
BENCHMARK(FrameOfFiveHundredBlobs)
    ->ArgName("spheres")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
