/*
 * Adds movers and masks to a board while its solution's replays go on winning. The ball's recorded
 * path gives each new mover its direction, and a seeded random source sets the order in which
 * cells are tried. Each candidate mover goes into a copy of the board, which replaces the working
 * board once it passes both KeepsClear and StillWins. Masks come last, on cells that no mover
 * carries, and are tested together. The tables are written after that last test, so a run that
 * throws before it leaves them as they were.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "commands.hpp"
#include "engine/core/random.hpp"
#include "flipper_boards.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/movers.hpp"

namespace design::flipper_boards {
namespace {

// The board's solution still wins from every launch phase, and enough of its nudged replays win whenever the player
// launches: at once, or a second or two after the board has come up.
bool StillWins(const BoardSpec& board) {
  const auto& [style, level] = std::pair{board.style, board.level};
  for (int phase = 0; phase < 6; ++phase) {
    if (!Rehearse(CurrentEngine(), style, level, board.solution, {.leadFrames = 30 + phase, .spec = board}).isWon) {
      return false;
    }
  }
  // The solution itself is variant 13, so 26 nudges remain and 13 wins are half of them. The count
  // starts again for each lead: 20 wins at lead 30 do not make up for 12 at lead 75.
  const int needed = IsBoss(level) ? 6 : 13;
  for (const int lead : {30, 75, 120}) {
    int wins = 0;
    for (int variant = 0; variant < 27; ++variant) {
      if (variant == 13) continue;
      wins +=
          Rehearse(CurrentEngine(), style, level, Nudged(board.solution, variant), {.leadFrames = lead, .spec = board})
              .isWon;
    }
    if (wins < needed) return false;
  }
  return true;
}

// A mover's cells stay out of the launch and wait zones, and on the board, all along their loop.
bool KeepsClear(const BoardSpec& board, const MoverSpec& mover) {
  // The mean of the carried cells is the point the mover shifts and turns about, so a mover needs
  // at least one cell. Cells at x 0.2 and 0.8 give 0.5.
  Vec2 rest;
  for (const int i : mover.cells) rest += board.cells[i].at;
  rest /= static_cast<float>(mover.cells.size());
  std::optional<std::pair<Vec3, Vec3>> corners;
  // The corners are stored as offsets from that mean, and the plan takes them as places on the
  // board.
  if (mover.corners) corners = {{Vec3(rest + mover.corners->first, 0), Vec3(rest + mover.corners->second, 0)}};
  const MoverPlan plan = Movers::Plan(Vec3(rest, 0), corners, {}, mover.speed, true, mover.rotate, mover.rotateTime);
  for (float t = 0; t <= plan.Period(); t += 0.05f) {
    const MoverPose pose = Movers::PoseAt(plan, Vec3(rest, 0), t);
    const float a = pose.angle * kDegToRad;
    for (const int i : mover.cells) {
      const Vec2 d = board.cells[i].at - rest;
      // Turns the cell's offset about the centre, then adds the centre's place at time t. At 90
      // degrees an offset of (0.3, 0) becomes (0, 0.3).
      const Vec2 p =
          Vec2(pose.position) + Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
      const bool inLaunch =
          std::abs(p.x) < Layout::kLaunchHalf.x + 0.05f && std::abs(p.y + 1.419f) < Layout::kLaunchHalf.y + 0.05f;
      Rect wait = Layout::kWaitZone;
      // Grows the zone by 0.05 at both ends of its height: the start moves by 0.05, so the height
      // needs twice that.
      wait.y -= 0.05f;
      wait.height += 0.1f;
      if (inLaunch || wait.Contains(p) || std::abs(p.x) > 1.97f) return false;
    }
  }
  return true;
}

}  // namespace

// Sets cells moving where the solution's ball runs along them, so that it meets them whenever it comes; and frames
// others with masks.
void Move(const std::string& style, const std::string& level, int movers, int masks, int prefer, int seed) {
  Core::Q();
  RandomSource random(seed);
  BoardSpec board = BoardSpec::Load(style, level);
  // Tested before anything is added, so that a later loss can be put down to the mover or masks
  // being tried.
  if (!StillWins(board)) throw std::runtime_error("The board's solution does not win as it stands");
  std::vector<Vec2> path;
  Rehearse(CurrentEngine(), style, level, board.solution, {.spec = board, .path = &path});
  // The direction below reads three points either side of an index that starts at 3, so index 6
  // must exist. With 8 points the candidates are 3 and 4.
  if (path.size() < 8) throw std::runtime_error("The solution's run is too short");
  const auto along = [&](Vec2 at) {
    int nearest = 3;
    for (int f = 3; f + 3 < std::ssize(path); ++f) {
      if (Distance(path[f], at) < Distance(path[nearest], at)) nearest = f;
    }
    const Vec2 d = path[nearest + 3] - path[nearest - 3];
    // A ball that hardly moved over those six frames has no direction to normalise, so the cell is
    // given a sideways one.
    return Length(d) > 1e-4f ? Normalized(d) : Vec2(1, 0);
  };
  std::vector<int> order(board.cells.size());
  for (int i = 0; i < std::ssize(order); ++i) order[i] = i;
  random.Shuffle(order);
  // Looks at the working board by reference, so it also sees movers accepted earlier in this run.
  // That keeps a cell from being given to a second mover.
  const auto isMoved = [&](int cell) {
    return std::ranges::any_of(board.movers,
                               [&](const MoverSpec& m) { return std::ranges::find(m.cells, cell) != m.cells.end(); });
  };
  int added = 0;
  for (const int cell : order) {
    if (added >= movers) break;
    if (isMoved(cell)) continue;
    const Vec2 t = along(board.cells[cell].at);
    std::vector<MoverSpec> candidates;
    const bool rightFirst = random.Chance(0.5f);
    candidates.push_back(
        {.cells = {cell}, .corners = {{-t * 0.2f, t * 0.2f}}, .speed = 0.25f, .isRightFirst = rightFirst});
    // Pairs the cell with the first free one by index within 0.9, not the nearest, and offers that
    // pair both sliding and turning.
    for (int other = 0; other < std::ssize(board.cells); ++other) {
      if (other == cell || isMoved(other) || Distance(board.cells[other].at, board.cells[cell].at) > 0.9f) continue;
      const Vec2 u = Normalized(along(board.cells[cell].at) + along(board.cells[other].at));
      candidates.push_back(
          {.cells = {cell, other}, .corners = {{-u * 0.12f, u * 0.12f}}, .speed = 0.15f, .isRightFirst = rightFirst});
      candidates.push_back(
          {.cells = {cell, other}, .isRightFirst = rightFirst, .rotate = 14.f, .rotateTime = 1.5f, .isCounted = true});
      break;
    }
    // The same slide as the first candidate, but shorter and slower, for a cell where the wide one
    // fails.
    candidates.push_back(
        {.cells = {cell}, .corners = {{-t * 0.12f, t * 0.12f}}, .speed = 0.15f, .isRightFirst = rightFirst});
    // The kind the board asks for first: one cell, two together, or two turning.
    std::ranges::stable_sort(candidates, [&](const MoverSpec& a, const MoverSpec& b) {
      // Rotation is asked first, since a turning pair also has two cells. The stable sort keeps
      // the order of adding otherwise: with prefer 1 it goes sliding pair, wide single, turning
      // pair, short single.
      const auto kind = [](const MoverSpec& m) { return m.rotate ? 2 : m.cells.size() > 1 ? 1 : 0; };
      return (kind(a) == prefer) > (kind(b) == prefer);
    });
    for (const MoverSpec& candidate : candidates) {
      BoardSpec moved = board;
      moved.movers.push_back(candidate);
      // KeepsClear goes first because it needs no replays, while StillWins can take 6 + 3 * 26 =
      // 84 of them.
      if (!KeepsClear(moved, candidate) || !StillWins(moved)) continue;
      board = moved;
      ++added;
      fmt::print("cell {}: a mover of {} cell(s){}\n", cell, candidate.cells.size(),
                 candidate.rotate ? ", turning" : "");
      break;
    }
  }
  // Masks: each about a cell that no mover carries, a little off its middle.
  int framed = 0;
  for (const int cell : order) {
    if (framed >= masks) break;
    if (isMoved(cell)) continue;
    const Vec2 at = board.cells[cell].at + Vec2(random.Range(-0.06f, 0.06f), random.Range(-0.06f, 0.06f));
    // The mask's own cell is told apart by its address, so the lambda must take the cells by
    // reference.
    const bool isNearAnother = std::ranges::any_of(
        board.cells, [&](const CellSpec& c) { return &c != &board.cells[cell] && Distance(c.at, at) < 0.55f; });
    if (isNearAnother) continue;
    board.masks.push_back({at.x, at.y, 0.3f});
    ++framed;
  }
  if (!StillWins(board)) throw std::runtime_error("The masks cost the board its wins");

  nlohmann::ordered_json cellsJson = nlohmann::ordered_json::array();
  for (const CellSpec& c : board.cells) cellsJson.push_back({{"at", Pair(c.at)}, {"color", c.color}});
  nlohmann::ordered_json moversJson = nlohmann::ordered_json::array();
  for (const MoverSpec& m : board.movers) {
    nlohmann::ordered_json j = {{"cells", m.cells}};
    // Optional settings are written just where the mover has them. The corners go out as offsets
    // from the cells' middle, the form KeepsClear expects.
    if (m.corners) {
      j["left"] = Pair(m.corners->first);
      j["right"] = Pair(m.corners->second);
      j["speed"] = m.speed;
    }
    if (m.isRightFirst) j["first"] = *m.isRightFirst ? "right" : "left";
    if (m.rotate) {
      j["rotate"] = *m.rotate;
      j["rotateTime"] = m.rotateTime;
    }
    if (m.isCounted) j["counted"] = true;
    moversJson.push_back(j);
  }
  std::string cellsText = fmt::format("{{\n  \"cells\": {}", cellsJson.dump());
  if (!moversJson.empty()) cellsText += fmt::format(",\n  \"movers\": {}", moversJson.dump());
  WriteTable(fmt::format("flipper/styles/{}/levels_cells/level{}_cells", style, level), cellsText + "\n}\n");
  // The level's own table is rewritten just when a mask was added. The list holds all of the
  // board's masks, not the new ones alone.
  if (framed > 0) {
    const std::string path = fmt::format("flipper/styles/{}/levels/LEVEL_{}", style, level);
    // The last argument lets the parser skip comments in the table; they are not carried into the
    // rewritten text.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReadTable(path), nullptr, true, true);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Rounding as doubles keeps the text short: 0.3f widened as it stands would print as
    // 0.30000001192092896.
    for (const Vec3& m : board.masks)
      list.push_back({std::round(double(m.x) * 1000) / 1000, std::round(double(m.y) * 1000) / 1000,
                      std::round(double(m.z) * 1000) / 1000});
    json["masks"] = list;
    std::string text = "{\n";
    for (auto it = json.begin(); it != json.end(); ++it) {
      text += fmt::format("  \"{}\": {}{}\n", it.key(), it.value().dump(), std::next(it) == json.end() ? "" : ",");
    }
    WriteTable(path, text + "}\n");
  }
  fmt::print("{} movers and {} masks added; the solution still wins\n", added, framed);
}

}  // namespace design::flipper_boards
