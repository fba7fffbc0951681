/*
 * Runs the same pile of 200 balls between a floor and two walls twice, built directly in Box2D and
 * built from the engine's nodes. Both worlds share positions, sizes and step, settle first, and
 * then advance in alternating turns while the processor time of each is summed. The two times and
 * their ratio become counters.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>

#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// 600 steps of 0.005 let the pile fall for 3 simulated seconds before the timing.
constexpr int kDrops = 200, kSettlingSteps = 600;
constexpr float kStep = 0.005f, kRadius = 0.1f;
const Rect kWalls[] = {{-2.5f, -1, 5, 1}, {-2.5f, 0, 1, 8}, {1.5f, 0, 1, 8}};

// Eleven balls to a row, 0.23 apart where a ball is 0.2 wide, and every second row shifted by
// 0.05. Drop 12 is in row 1, column 1: x = -1.2 + 0.23 + 0.05 = -0.92, y = 0.2 + 0.23 = 0.43.
Vec2 StartOf(int drop) { return {-1.2f + drop % 11 * 0.23f + drop / 11 % 2 * 0.05f, 0.2f + drop / 11 * 0.23f}; }

void FillBare(b2World& world) {
  const b2BodyDef fixed;
  for (const Rect& wall : kWalls) {
    b2PolygonShape box;
    // SetAsBox takes half the width and height, and the centre relative to the body, which stays
    // at the origin.
    box.SetAsBox(wall.width / 2, wall.height / 2, {wall.Center().x, wall.Center().y}, 0);
    world.CreateBody(&fixed)->CreateFixture(&box, 0)->SetFriction(0.4f);
  }
  for (int i = 0; i < kDrops; ++i) {
    b2BodyDef drop;
    drop.type = b2_dynamicBody;
    drop.position = {StartOf(i).x, StartOf(i).y};
    drop.angularDamping = 0.05f;
    drop.allowSleep = false;
    b2CircleShape circle;
    circle.m_radius = kRadius;
    world.CreateBody(&drop)->CreateFixture(&circle, 1)->SetFriction(0.4f);
  }
}

void FillScene() {
  const auto drops = Node::Create("level")->AddChild("drops");
  for (const Rect& wall : kWalls)
    drops->AddChild("wall", Vec3(wall.Center(), 0))->Add<BoxCollider2D>()->size = wall.Size();
  for (int i = 0; i < kDrops; ++i) {
    const auto drop = drops->AddChild("drop", Vec3(StartOf(i), 0));
    drop->Add<CircleCollider2D>()->radius = kRadius;
    drop->Add<Rigidbody2D>()->canSleep = false;
  }
}

template <class Work>
double CpuMilliseconds(const Work& work) {
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

// A pile that is kept awake, stepped by Box2D alone and by a whole frame of the engine. They take turns, so that both
// meet the same load on the machine. `ratio` should stay below 1.3.
void PiledDrops(benchmark::State& state) {
  constexpr int kStepsATurn = 10;
  b2World bare({0, -9.81f});
  FillBare(bare);
  Engine engine;
  Time::SetFixedStep(kStep);
  FillScene();
  const auto stepBare = [&](int steps) {
    while (steps-- > 0) bare.Step(kStep, 8, 3);
  };
  const auto stepWrapped = [&](int steps) {
    while (steps-- > 0) engine.Tick(kStep);
  };
  stepBare(kSettlingSteps);
  stepWrapped(kSettlingSteps);

  double bareMs = 0, wrappedMs = 0;
  for (auto _ : state) {
    bareMs += CpuMilliseconds([&] { stepBare(kStepsATurn); });
    wrappedMs += CpuMilliseconds([&] { stepWrapped(kStepsATurn); });
  }
  // A turn is 10 steps, so dividing by it and by the iterations gives milliseconds per step.
  state.counters["bare_ms"] = {bareMs / kStepsATurn, benchmark::Counter::kAvgIterations};
  state.counters["wrapped_ms"] = {wrappedMs / kStepsATurn, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = wrappedMs / bareMs;
}
BENCHMARK(PiledDrops)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
