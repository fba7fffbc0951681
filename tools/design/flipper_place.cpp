#include <fmt/format.h>

#include <algorithm>

#include "commands.hpp"
#include "engine/core/random.hpp"
#include "flipper_boards.hpp"
#include "minigames/flipper/model.hpp"

namespace design::flipper_boards {

// The ball's centre bursts a cell from 0.31 away (the cell's 0.17 and the ball's 0.14); a replay counts as passing a
// cell from nearer, with a margin.
float passRadius = 0.18f;
// How much a replay that stays with the others counts against a cell more: keeping them together leaves room for the
// flips after.
int togetherWeight = 1;

namespace {

struct Runs {
  std::vector<std::vector<Vec2>> paths;  // one a nudge; 13 is the solution itself
  int nominalApproach = -1;
  int nominalCrossingFrame = -1;  // when the solution's ball first comes to a bridge's far end
  float nearestEntry = 1e9f;      // how near the solution's ball came to an end of a bridge, heading onto it
};

float NearestEntry(const BoardSpec& board, const std::vector<Vec2>& path) {
  float nearest = 1e9f;
  for (const BridgeSpec& bridge : board.bridges) {
    const Vec2 along = Normalized(bridge.to - bridge.from);
    for (const auto& [end, inward] : {std::pair{bridge.from, along}, std::pair{bridge.to, -along}}) {
      for (int f = 0; f + 1 < std::ssize(path); ++f) {
        const Vec2 step = path[f + 1] - path[f];
        if (Length(step) < 1e-4f || step.x * inward.x + step.y * inward.y < 0.7f * Length(step)) continue;
        nearest = std::min(nearest, Distance(path[f], end));
      }
    }
  }
  return nearest;
}

Runs Play(const BoardSpec& board, const Solution& solution, int after) {
  Runs runs;
  runs.paths.resize(27);
  for (int variant = 0; variant < 27; ++variant) {
    const Solution nudged = Nudged(solution, variant);
    const RehearsalResult r = Rehearse(
        CurrentEngine(), board.style, board.level, nudged,
        {.seconds = 30, .approachAfter = after, .stopAtApproach = true, .spec = board, .path = &runs.paths[variant]});
    if (variant == 13) {
      runs.nominalApproach = r.approachFrame;
      runs.nominalCrossingFrame = r.crossingFrame;
      runs.nearestEntry = NearestEntry(board, runs.paths[variant]);
    }
    // A run that lost its ball is cut where the ball fell.
    if (r.approachFrame < 0 && r.isLost) {
      auto& path = runs.paths[variant];
      while (!path.empty() && path.back().y < -2.6f) path.pop_back();
    }
  }
  return runs;
}

bool Passes(const std::vector<Vec2>& path, Vec2 point) {
  return std::ranges::any_of(path, [&](Vec2 p) { return Distance(p, point) < passRadius; });
}

bool IsFreeForCell(const BoardSpec& board, const std::vector<CellSpec>& cells, Vec2 p) {
  if (std::abs(p.x) > 1.95f || p.y > 2.7f || p.y < -1.75f || !Layout::IsFreeForCell(p, -1.419f)) return false;
  if (std::abs(p.x) + std::max(p.y - 1.85f, 0.f) > 1.95f) return false;  // the rounded top corners
  for (const CellSpec& c : cells) {
    if (Distance(c.at, p) < 0.5f) return false;
  }
  for (const BumperSpec& b : board.bumpers) {
    if (Distance(b.at, p) < b.radius + 0.3f) return false;
  }
  for (const BrickSpec& b : board.bricks) {
    if (Distance(b.at, p) < 0.45f) return false;
  }
  if (board.style == "steam" && board.level != "boss" && Distance(p, {0, 1.95f}) < 0.95f) return false;
  return true;
}

// Adds cells along the solution's path, each where as many as possible of the replays that passed the cells before
// it pass too, while at least `keep` of them do. Answers how many it added.
int PlaceCells(const BoardSpec& board, const Runs& runs, std::vector<CellSpec>& cells, std::vector<int>& together,
               int keep, int wanted, int fromFrame, RandomSource& random, int toFrame = 1 << 30) {
  int added = 0;
  const std::vector<Vec2>& nominal = runs.paths[13];
  while (added < wanted) {
    Vec2 best;
    std::vector<int> bestRuns;
    for (int f = fromFrame; f < std::min<int>(toFrame, std::ssize(nominal)); f += 2) {
      const Vec2 p = nominal[f];
      if (!IsFreeForCell(board, cells, p)) continue;
      std::vector<int> passing;
      for (const int v : together) {
        if (Passes(runs.paths[v], p)) passing.push_back(v);
      }
      if (passing.size() > bestRuns.size() || (passing.size() == bestRuns.size() && random.Chance(0.15f))) {
        best = p;
        bestRuns = passing;
      }
    }
    if (std::ssize(bestRuns) < keep) break;
    // Where the board's table will put it, to the thousandth.
    const Vec2 at(static_cast<float>(std::round(double(best.x) * 1000) / 1000),
                  static_cast<float>(std::round(double(best.y) * 1000) / 1000));
    cells.push_back({at, static_cast<int>(cells.size() % 3)});
    together = bestRuns;
    ++added;
  }
  return added;
}

constexpr int kCradleFrames = 100;  // long enough for the ball to come to rest on a raised blade

// The flips worth trying when the ball next comes down at `approach`: a flick at once or a little later, or a cradle
// (the blade held up until the ball lies still against it, so that replays that drifted apart start again from one
// place) followed by a flick of either blade.
std::vector<std::vector<Hold>> FlipsAt(int approach, bool cradles) {
  std::vector<std::vector<Hold>> flips;
  for (const bool isRight : {false, true}) {
    for (const int offset : {-3, 0, 3, 6, 9, 13, 18}) {
      for (const int length : {9, 16}) flips.push_back({{isRight, approach + offset, approach + offset + length}});
    }
  }
  if (!cradles) return flips;
  for (const bool cradleRight : {false, true}) {
    for (const int start : {-6, 0, 6}) {
      for (const int hold : {100, 140}) {
        const int release = approach + start + hold;
        for (const bool isRight : {false, true}) {
          for (const int delay : {10, 25, 40, 55, 70}) {
            for (const int length : {9, 16}) {
              flips.push_back(
                  {{cradleRight, approach + start, release}, {isRight, release + delay, release + delay + length}});
            }
          }
        }
      }
    }
  }
  return flips;
}

constexpr int kKeep = 14;  // of the 27 runs: the solution and half of its 26 nudges

struct Plan {
  Solution solution;
  std::vector<CellSpec> cells;
  std::vector<int> together;
  int score = -1;
};

// Lays the cells afresh along the whole of a solution's replays. A plan whose launch alone would burst all but one of
// its cells scores nothing: the flips must matter.
Plan LayAlong(const BoardSpec& board, Plan plan, const Runs& runs, int wanted, int launchWanted, RandomSource& random) {
  plan.cells.clear();
  plan.together.clear();
  for (int v = 0; v < 27; ++v) plan.together.push_back(v);
  const std::vector<Vec2>& nominal = runs.paths[13];
  const int firstFlip = plan.solution.holds.empty() ? std::ssize(nominal) : plan.solution.holds.front().from;
  // At most a share of the cells on the launch, the rest after the flips.
  PlaceCells(board, runs, plan.cells, plan.together, kKeep, launchWanted, 20, random, firstFlip);
  PlaceCells(board, runs, plan.cells, plan.together, kKeep, wanted - std::ssize(plan.cells), firstFlip, random);
  const auto passedBefore = [&](Vec2 at, int frame) {
    for (int f = 0; f < std::min<int>(frame, std::ssize(nominal)); ++f) {
      if (Distance(nominal[f], at) < 0.34f) return true;
    }
    return false;
  };
  int afterFlips = 0, afterBridge = 0;
  for (const CellSpec& cell : plan.cells) {
    afterFlips += !passedBefore(cell.at, firstFlip);
    afterBridge += runs.nominalCrossingFrame >= 0 && !passedBefore(cell.at, runs.nominalCrossingFrame);
  }
  // On a board with a bridge the ball goes over it, end to end, before the last cell bursts.
  const bool isBridgeTaken = board.bridges.empty() || afterBridge > 0;
  plan.score = afterFlips >= 2 && isBridgeTaken
                   ? static_cast<int>(plan.cells.size()) * 100 + static_cast<int>(plan.together.size())
                   : 0;
  return plan;
}

// Searches the launches and the flips after them a few plans at a time, each step keeping the plans that lay most
// cells along all their flips so far, and answers every plan seen that scores, the best first. On a board with a
// bridge, the plans whose ball has crossed it go first until one scores.
std::vector<Plan> SearchPlans(const BoardSpec& board, const std::vector<Solution>& launches, int wanted,
                              int launchWanted, int maxFlips, int width, bool cradles, RandomSource& random) {
  struct Step {
    Plan plan;
    int approach = -1;
    bool isCrossed = false;
    float nearestEntry = 1e9f;
  };
  const auto evaluate = [&](const Solution& solution) {
    const int after = solution.holds.empty() ? 0 : solution.holds.back().to + 4;
    const Runs runs = Play(board, solution, after);
    return Step{LayAlong(board, {.solution = solution}, runs, wanted, launchWanted, random), runs.nominalApproach,
                !board.bridges.empty() && runs.nominalCrossingFrame >= 0, runs.nearestEntry};
  };
  // A launch scores nothing by itself: it is kept for the flips after it. Until a plan crosses a bridge, the ones
  // whose ball comes nearest to going onto one go first.
  const auto rank = [&](const Step& step) {
    if (step.plan.score > 0) return 1'000'000 + step.plan.score;
    const int raw = static_cast<int>(step.plan.cells.size()) * 100 + static_cast<int>(step.plan.together.size());
    if (board.bridges.empty()) return raw;
    if (step.isCrossed) return 500'000 + raw;
    return 400'000 - static_cast<int>(std::min(step.nearestEntry, 9.f) * 40'000) + raw;
  };
  std::vector<Step> beam;
  for (const Solution& launch : launches) beam.push_back(evaluate(launch));
  if (!board.bridges.empty()) {
    fmt::print("{} of {} launches cross a bridge\n", std::ranges::count_if(beam, &Step::isCrossed), beam.size());
  }
  Plan best;
  std::vector<Plan> scored;
  for (int depth = 0; depth <= maxFlips && !beam.empty(); ++depth) {
    for (const Step& step : beam) {
      if (step.plan.score > 0) scored.push_back(step.plan);
    }
    std::ranges::sort(beam, [&](const Step& a, const Step& b) { return rank(a) > rank(b); });
    beam.resize(std::min<size_t>(beam.size(), depth == 0 ? width * 2 : width));
    for (const Step& step : beam) {
      if (step.plan.score > best.score) best = step.plan;
    }
    fmt::print("flips {}: best {} cells ({} runs together) of {} holds\n", depth, best.cells.size(),
               best.together.size(), best.solution.holds.size());
    if (std::ssize(best.cells) >= wanted || depth == maxFlips) break;
    std::vector<Step> next;
    for (const Step& step : beam) {
      if (step.approach < 0) continue;  // the ball never came down again
      for (const std::vector<Hold>& flip : FlipsAt(step.approach, cradles)) {
        Solution solution = step.plan.solution;
        solution.holds.insert(solution.holds.end(), flip.begin(), flip.end());
        next.push_back(evaluate(solution));
      }
    }
    beam = std::move(next);
  }
  std::ranges::stable_sort(scored, [](const Plan& a, const Plan& b) { return a.score > b.score; });
  return scored;
}

struct Checked {
  int nudgedWins = -1;  // of 26, once the plan holds
  std::string failure;
};

// How many of a laid plan's 26 nudged replays win, if its own solution wins whenever the launch falls between two
// physics steps, over the board's bridges where it has any, and neither the weakest launch nor a straight one at full
// strength wins it without flips.
Checked Check(const BoardSpec& board, const Plan& plan) {
  BoardSpec laid = board;
  laid.cells = plan.cells;
  for (int phase = 0; phase < 6; ++phase) {
    const RehearsalResult result =
        Rehearse(CurrentEngine(), board.style, board.level, plan.solution, {.leadFrames = 30 + phase, .spec = laid});
    if (!result.isWon) {
      return {.failure = fmt::format("its solution leaves {} of {} cells in phase {}", result.cellsLeft,
                                     result.cellsTotal, phase)};
    }
    if (!board.bridges.empty() && result.bridgeCrossings == 0) {
      return {.failure = fmt::format("its solution does not cross the bridge in phase {}", phase)};
    }
  }
  for (const Vec2& drag : {Vec2(0, -1), Vec2(0, -140)}) {
    const RehearsalOptions options{.stopOnLostBall = false, .spec = laid};
    if (Rehearse(CurrentEngine(), board.style, board.level, {.drag = drag}, options).isWon) {
      return {.failure = fmt::format("a launch of {} wins it without flips", drag.y)};
    }
  }
  Checked checked{.nudgedWins = 0};
  for (int variant = 0; variant < 27; ++variant) {
    if (variant == 13) continue;
    checked.nudgedWins +=
        Rehearse(CurrentEngine(), board.style, board.level, Nudged(plan.solution, variant), {.spec = laid}).isWon;
  }
  return checked;
}

}  // namespace

void Place(const std::string& style, const std::string& level, int wanted, int seed, int launchWanted, int flips,
           bool cradles, int width) {
  Core::Q();
  RandomSource random(seed);
  const bool isBoss = IsBoss(level);
  BoardSpec board = BoardSpec::Load(style, level);
  // The cells are laid afresh: the movers and the masks that framed the old ones go with them.
  board.cells.clear();
  board.movers.clear();
  board.masks.clear();
  Plan best;
  if (width > 0) {
    std::vector<Solution> launches;
    for (float angle = 60; angle <= 120; angle += 4) {
      for (const float strength : {0.6f, 0.75f, 0.9f, 1.f}) {
        launches.push_back({.drag = DragFor(angle + random.Range(-1.f, 1.f), strength)});
      }
    }
    // Without a share named, the launch may lay all but two.
    const int onLaunch = launchWanted > 0 ? launchWanted : std::max(wanted - 2, 1);
    const std::vector<Plan> plans =
        SearchPlans(board, launches, wanted, onLaunch, isBoss ? 1 : flips, width, cradles, random);
    if (plans.empty()) throw std::runtime_error("No plan lays cells after a flip: try other pieces");
    // The best plan that holds when it is laid, and when a player plays it a little off.
    const int needed = isBoss ? 6 : 13;
    std::optional<int> bestWins;
    for (int i = 0; i < std::min<int>(std::ssize(plans), 80); ++i) {
      const Checked checked = Check(board, plans[i]);
      const std::optional<int> wins = checked.nudgedWins >= 0 ? std::optional<int>(checked.nudgedWins) : std::nullopt;
      fmt::print("plan {}: {} cells, {}\n", i + 1, plans[i].cells.size(),
                 wins ? fmt::format("{} of 26 nudged replays win", *wins) : checked.failure);
      if (wins && (!bestWins || *wins > *bestWins)) {
        best = plans[i];
        bestWins = wins;
      }
      if (bestWins && *bestWins >= needed) break;
    }
    if (!bestWins || *bestWins < needed) {
      throw std::runtime_error(
          fmt::format("No plan holds with {} of 26 nudged replays winning: try another seed", needed));
    }
  } else {
    // Launches: the cells on the way up and back.
    for (float angle = 60; angle <= 120; angle += 4) {
      for (const float strength : {0.6f, 0.75f, 0.9f, 1.f}) {
        Plan plan{.solution = {.drag = DragFor(angle + random.Range(-1.f, 1.f), strength)}};
        const Runs runs = Play(board, plan.solution, 0);
        if (runs.nominalApproach < 0) continue;
        for (int v = 0; v < 27; ++v) plan.together.push_back(v);
        // The launch alone must not win: it leaves at least two cells for the flips.
        PlaceCells(board, runs, plan.cells, plan.together, kKeep,
                   launchWanted > 0 ? launchWanted : std::max(wanted / 3, 1), 20, random);
        plan.score = static_cast<int>(plan.cells.size()) * 100 + static_cast<int>(plan.together.size());
        if (plan.score > best.score) best = plan;
      }
    }
    fmt::print("launch {} {}: {} cells, {} runs together\n", best.solution.drag.x, best.solution.drag.y,
               best.cells.size(), best.together.size());
    // Flips: each the one whose replays carry most cells further. A flip may follow a cradle: the blade held up until
    // the ball lies still against it, so that the replays that drifted apart start again from one place.
    const int maxHolds = isBoss ? 1 : flips;
    int launchCells = static_cast<int>(best.cells.size());
    for (int step = 0; step < maxHolds && std::ssize(best.cells) < wanted; ++step) {
      const int after = best.solution.holds.empty() ? 0 : best.solution.holds.back().to + 4;
      const Runs before = Play(board, best.solution, after);
      const int approach = before.nominalApproach;
      if (approach < 0) break;
      Plan next;
      const auto consider = [&](Plan plan, int from) {
        const Hold& last = plan.solution.holds.back();
        const Runs runs = Play(board, plan.solution, last.to + 4);
        const int added = PlaceCells(board, runs, plan.cells, plan.together, kKeep,
                                     wanted - static_cast<int>(best.cells.size()), from, random);
        plan.score = added * 100 + static_cast<int>(plan.together.size()) * togetherWeight;
        if (added > 0 && plan.score > next.score) next = plan;
      };
      for (const bool isRight : {false, true}) {
        for (const int offset : {0, 3, 6, 9, 13}) {
          for (const int length : {9, 16}) {
            Plan plan = best;
            plan.solution.holds.push_back({isRight, approach + offset, approach + offset + length});
            consider(plan, approach + offset);
          }
        }
      }
      if (!isBoss && cradles) {
        for (const bool cradleRight : {false, true}) {
          const int release = approach + 6 + kCradleFrames;
          for (const bool isRight : {false, true}) {
            for (const int delay : {25, 40, 55, 70}) {
              for (const int length : {9, 16}) {
                Plan plan = best;
                plan.solution.holds.push_back({cradleRight, approach + 6, release});
                plan.solution.holds.push_back({isRight, release + delay, release + delay + length});
                consider(plan, release + delay);
              }
            }
          }
        }
      }
      if (next.score < 0) break;
      best = next;
      fmt::print("flip {}: {} cells, {} runs together, {} holds\n", step + 1, best.cells.size(), best.together.size(),
                 best.solution.holds.size());
    }
    if (std::ssize(best.cells) <= launchCells) throw std::runtime_error("No flip adds a cell: try other pieces");
  }

  // A plan laid along replays of a board without cells is kept only if its solution wins with them, over the
  // board's bridges where it has any.
  {
    BoardSpec laid = board;
    laid.cells = best.cells;
    for (int phase = 0; phase < 6; ++phase) {
      const RehearsalResult result =
          Rehearse(CurrentEngine(), style, level, best.solution, {.leadFrames = 30 + phase, .spec = laid});
      if (!result.isWon) {
        throw std::runtime_error(
            fmt::format("The plan of {} cells does not win every time: try another seed", best.cells.size()));
      }
      if (!board.bridges.empty() && result.bridgeCrossings == 0) {
        throw std::runtime_error("The plan's solution wins without crossing the bridge: try another seed");
      }
    }
  }

  // Stores the cells and the solution.
  nlohmann::ordered_json cellsJson = nlohmann::ordered_json::array();
  for (const CellSpec& c : best.cells) cellsJson.push_back({{"at", Pair(c.at)}, {"color", c.color}});
  WriteTable(fmt::format("flipper/styles/{}/levels_cells/level{}_cells", style, level),
             fmt::format("{{\n  \"cells\": {}\n}}\n", cellsJson.dump()));
  board.cells = best.cells;
  const int wins = [&] {
    int count = 0;
    for (int variant = 0; variant < 27; ++variant) {
      if (variant == 13) continue;
      count += Rehearse(CurrentEngine(), style, level, Nudged(best.solution, variant), {.spec = board}).isWon;
    }
    return count;
  }();
  const std::string path = fmt::format("flipper/styles/{}/levels/LEVEL_{}", style, level);
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReadTable(path), nullptr, true, true);
  nlohmann::ordered_json holds = nlohmann::ordered_json::array();
  for (const Hold& hold : best.solution.holds) holds.push_back({hold.isRight ? "right" : "left", hold.from, hold.to});
  json["solution"] = {{"drag", {best.solution.drag.x, best.solution.drag.y}}, {"holds", holds}, {"nudgedWins", wins}};
  json.erase("masks");
  std::string text = "{\n";
  for (auto it = json.begin(); it != json.end(); ++it) {
    text += fmt::format("  \"{}\": {}{}\n", it.key(), it.value().dump(), std::next(it) == json.end() ? "" : ",");
  }
  WriteTable(path, text + "}\n");
  for (int phase = 0; phase < 6; ++phase) {
    const RehearsalResult result =
        Rehearse(CurrentEngine(), style, level, best.solution, {.leadFrames = 30 + phase, .spec = board});
    fmt::print("phase {}: {}, {} times on a bridge, {} across\n", phase, result.isWon ? "won" : "lost",
               result.bridgeEntries, result.bridgeCrossings);
  }
  for (const Vec2& drag : {Vec2(0, -1), Vec2(0, -140)}) {
    const bool isWon =
        Rehearse(CurrentEngine(), style, level, {.drag = drag}, {.stopOnLostBall = false, .spec = board}).isWon;
    fmt::print("launch {} with no flips: {}\n", drag.y, isWon ? "WINS" : "does not win");
  }
  fmt::print("{} cells; {} of 26 nudged replays win\n", best.cells.size(), wins);
}

}  // namespace design::flipper_boards
