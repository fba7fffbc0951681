/*
 * Searches a board for slides that paint all of its floor. StopsFrom explores breadth first, from
 * resting place to resting place, and WayToFreshFloor takes the first stop from which a slide
 * meets unpainted floor. Solve repeats that on its own copy of the board, painting as it goes,
 * until no floor is left or none can be reached.
 */
#include "minigames/arcade/maze/maze_solver.hpp"

#include <algorithm>

namespace Maze {
namespace {

constexpr Vec2i kDirections[] = {DirUp, DirRight, DirDown, DirLeft};

Slide SlideFrom(const Maze_Layout& board, Vec2i cell, Vec2i direction) {
  // The cell moves before it is tested, so the start is not counted, and a wall right beside it
  // gives a slide of 0 cells.
  Slide slide{direction};
  while (!board.IsWall(cell += direction)) ++slide.cells;
  return slide;
}

int Unpainted(const Maze_Layout& board, Vec2i cell, Slide slide) {
  int count = 0;
  for (int step = 0; step < slide.cells; ++step) count += board.At(cell += slide.direction) == Maze_CellState::Floor;
  return count;
}

// A cell where the ball can come to rest, and the fewest slides that take it there.
struct Stop {
  Vec2i cell;
  std::vector<Slide> way;
};

// The nearest first.
std::vector<Stop> StopsFrom(const Maze_Layout& board, Vec2i from) {
  std::vector<Stop> stops{{from, {}}};
  std::vector<bool> isSeen(board.cells.size());
  isSeen.at(board.IndexOf(from)) = true;
  // The list doubles as the queue and grows while it is walked, hence an index and not an
  // iterator. A slide of 0 cells ends on its own stop, which is already seen.
  for (size_t i = 0; i < stops.size(); ++i) {
    for (const Vec2i& direction : kDirections) {
      const Slide slide = SlideFrom(board, stops[i].cell, direction);
      const Vec2i end = stops[i].cell + direction * slide.cells;
      if (isSeen[board.IndexOf(end)]) continue;
      isSeen[board.IndexOf(end)] = true;
      stops.push_back({end, stops[i].way});
      stops.back().way.push_back(slide);
    }
  }
  return stops;
}

// Empty when no unpainted cell is within reach.
std::vector<Slide> WayToFreshFloor(const Maze_Layout& board, Vec2i from) {
  for (Stop& stop : StopsFrom(board, from)) {
    for (const Vec2i& direction : kDirections) {
      const Slide slide = SlideFrom(board, stop.cell, direction);
      if (Unpainted(board, stop.cell, slide) == 0) continue;
      stop.way.push_back(slide);
      return stop.way;
    }
  }
  return {};
}

}  // namespace

std::optional<std::vector<Slide>> Solve(const Maze_Layout& layout, Vec2i from) {
  if (layout.IsWall(from)) return std::nullopt;
  Maze_Layout board = layout;
  const auto paint = [&](Vec2i cell) { board.cells[board.IndexOf(cell)] = Maze_CellState::FloorPainted; };
  paint(from);

  std::vector<Slide> slides;
  // Each way paints at least one new cell, so the loop must end.
  while (std::ranges::count(board.cells, Maze_CellState::Floor) > 0) {
    const std::vector<Slide> way = WayToFreshFloor(board, from);
    if (way.empty()) return std::nullopt;
    for (const Slide& slide : way) {
      for (int step = 0; step < slide.cells; ++step) paint(from += slide.direction);
      slides.push_back(slide);
    }
  }
  return slides;
}

bool CanAlwaysBeFinished(const Maze_Layout& layout) {
  if (layout.IsWall(layout.StartCell())) return false;
  // Each stop is tried with the whole floor unpainted. That is the hardest case, as paint already
  // laid changes no slide and leaves less to do.
  return std::ranges::all_of(StopsFrom(layout, layout.StartCell()),
                             [&](const Stop& stop) { return Solve(layout, stop.cell).has_value(); });
}

}  // namespace Maze
