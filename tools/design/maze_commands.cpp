/*
 * Prints the number of maze boards, or the moves that finish one of them, with each slide found by
 * Solve written as a drag and a count of frames.
 */
#include <CLI/CLI.hpp>

#include "commands.hpp"
#include "minigames/arcade/maze/maze_solver.hpp"

namespace design {
namespace {

using namespace Maze;

constexpr Vec2i kSwipeStart{360, 600};
constexpr int kSwipeLength = 40;
constexpr int kFramesPerCell = 5;

void PrintSwipes(int level) {
  const Maze_Layout layout = LevelLayout(level);
  const auto slides = Solve(layout, layout.StartCell());
  if (!slides) throw std::runtime_error(fmt::format("Maze {} cannot be finished", level));
  for (const Slide& slide : *slides) {
    // The y is negated because the drag's y runs against the slide's: direction (0, 1) ends at
    // (360, 560).
    const Vec2i end = kSwipeStart + slide.direction * Vec2i(kSwipeLength, -kSwipeLength);
    // The frames give the slide time to end before the next drag: 3 cells take 15.
    fmt::print("drag {} {} {} {} 0.03\nframes {}\n", kSwipeStart.x, kSwipeStart.y, end.x, end.y,
               slide.cells * kFramesPerCell);
  }
}

}  // namespace

void AddMazeCommands(CLI::App& app) {
  app.add_subcommand("maze-count", "Prints the number of maze boards")->callback([] {
    fmt::print("{}\n", LevelCount());
  });
  app.add_subcommand("maze-swipes", "Prints the lines of a slime-play script that finish a maze board")
      ->add_option_function<int>("board", PrintSwipes, "Its number, from 1")
      ->required();
}

}  // namespace design
