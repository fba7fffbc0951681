/*
 * Times how long two runner games take to plan level 500, with nothing drawn. The colour road
 * generates a configuration and follows the ball's colours through it road by road; the slime road
 * adds roads until they hold enough rings. Both start their random source from the seed 1.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/data.hpp"
#include "engine/scene/engine.hpp"
#include "minigames/runners/road/config_generator.hpp"
#include "minigames/runners/road/road_path.hpp"
#include "minigames/runners/road/road_solver.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"

namespace {

using namespace engine;

// The colour road's longest level of the first 500: 35 roads of 40 platforms, each with its winding path, and the
// proof that a ball in its starting colour passes them.
void ColorRoadLevel500(benchmark::State& state) {
  Engine engine;
  runners::ConfigGenerator generator;
  generator.rf_presets = runners::ReadPresets(Data::Load("color_road/presets"));
  const Data road = Data::Load("color_road/road");
  // The reach is symmetric about the middle: a maxMoveX of 2 would allow -2 to 2.
  const runners::RoadSolver solver(runners::RingsConditions(), {.offsets3 = road["lanes3"].Floats(),
                                                                .offsets4 = road["lanes4"].Floats(),
                                                                .distanceTake = road["distanceTake"].Float(),
                                                                .reachMin = -road["maxMoveX"].Float(),
                                                                .reachMax = road["maxMoveX"].Float()});
  runners::SlimeConfig config;
  // Lives outside the loop, so it is not seeded again between iterations.
  RandomSource random(1);
  for (auto _ : state) {
    generator.GenerateConfig(500, config, random);
    runners::ColorSet colors = runners::OnlyColor(runners::SR_RoadGenerator_Colors::Color_01);
    for (const auto& each : config.roads) {
      benchmark::DoNotOptimize(
          runners::RoadPath(static_cast<int>(each.platforms.size()), runners::RoadPathShape::ColorRoad(), random));
      // The result of one road is the start of the next, so the roads have to be passed in order.
      colors = solver.PassRoad(colors, each.platforms);
    }
    benchmark::DoNotOptimize(colors);
  }
}
BENCHMARK(ColorRoadLevel500)->Unit(benchmark::kMillisecond);

// The slime road's level 500: the ordinary roads that hold its 200 rings, each with its path and its rings.
void SlimeRoadLevel500(benchmark::State& state) {
  RandomSource random(1);
  const int rings = slime_road::SlimeRoad_Controller::ScoreToEndLevel(500);
  for (auto _ : state) {
    int placed = 0;
    // Whole roads are added, so the last may overshoot: at 195 of 200 rings another full road is
    // planned. A road without rings would only repeat the loop.
    while (placed < rings) {
      benchmark::DoNotOptimize(runners::RoadPath(slime_road::SlimeRoad_RoadGenerator::kBasicParts,
                                                 runners::RoadPathShape::SlimeRoad(), random));
      for (const bool ring : slime_road::PlanRoadRings(slime_road::SlimeRoad_RoadGenerator::kBasicParts, random)) {
        placed += ring;
      }
    }
  }
}
BENCHMARK(SlimeRoadLevel500)->Unit(benchmark::kMillisecond);

}  // namespace
