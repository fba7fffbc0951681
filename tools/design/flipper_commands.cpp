#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <pugixml.hpp>

#include "commands.hpp"
#include "engine/assets/files.hpp"
#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "look/stage.hpp"
#include "minigames/flipper/authoring.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/movers.hpp"
#include "minigames/flipper/rehearsal.hpp"

namespace design {
namespace {

using namespace flipper;

struct Found {
  Solution solution;
  RehearsalResult result;
  int score = -1;
};

bool IsBoss(const std::string& level) { return level == "boss"; }

int Score(const RehearsalResult& result) {
  if (result.isWon) return 1'000'000 - result.frames;
  return (result.cellsTotal - result.cellsLeft) * 10'000 + std::min(result.frames, 9'999);
}

RehearsalResult Try(const std::string& style, const std::string& level, const Solution& solution,
                    int approachAfter = -1, int phase = 0, bool stopAtApproach = false) {
  return Rehearse(CurrentEngine(), style, level, solution,
                  {.leadFrames = 30 + phase,
                   .seconds = IsBoss(level) || style == "steam" ? 45.f : 60.f,
                   .approachAfter = approachAfter,
                   .stopAtApproach = stopAtApproach});
}

Solution WithLastShifted(Solution solution, int shift) {
  Hold& hold = solution.holds.back();
  hold.from += shift;
  hold.to += shift;
  return solution;
}

// How many of the 26 nudged replays still win.
int Robustness(const std::string& style, const std::string& level, const Solution& solution) {
  int wins = 0;
  for (int variant = 0; variant < 27; ++variant) {
    if (variant == 13) continue;  // the solution itself
    wins += Try(style, level, Nudged(solution, variant)).isWon;
  }
  return wins;
}

// Frames of 1/60 s fall in six ways between physics steps of 1/50 s.
bool WinsInEveryPhase(const std::string& style, const std::string& level, const Solution& solution) {
  for (int phase = 0; phase < 6; ++phase) {
    if (!Try(style, level, solution, -1, phase).isWon) return false;
  }
  return true;
}

// Extends the holds one at a time, each the best of a few timings at the ball's next approach to the flippers.
Found Extend(const std::string& style, const std::string& level, Solution solution, int maxHolds) {
  Found best{solution, Try(style, level, solution, 0), 0};
  best.score = Score(best.result);
  for (int step = 0; step < maxHolds && !best.result.isWon; ++step) {
    const int approach = best.result.approachFrame;
    if (approach < 0) break;  // the ball never comes down again
    std::vector<Found> candidates;
    for (const bool isRight : {false, true}) {
      for (const int offset : {0, 3, 6, 9, 13, 18}) {
        for (const int length : {9, 16}) {
          Solution candidate = best.solution;
          candidate.holds.push_back({isRight, approach + offset, approach + offset + length});
          const RehearsalResult result = Try(style, level, candidate, approach + offset + length + 4, 0, true);
          int score = Score(result);
          if (!result.isWon && result.approachFrame < 0) score -= 5'000;  // lost it
          candidates.push_back({candidate, result, score});
        }
      }
    }
    // Of the best few, the one that also holds when the player is two frames early or late.
    std::ranges::sort(candidates, [](const Found& a, const Found& b) { return a.score > b.score; });
    Found next = candidates.front();
    int nextRobust = -1'000'000;
    for (int i = 0; i < std::min<int>(4, static_cast<int>(candidates.size())); ++i) {
      const Found& c = candidates[i];
      const Hold& hold = c.solution.holds.back();
      int robust = c.score;
      // Two frames early or late, and a launch that falls elsewhere between two physics steps.
      for (const auto& [shift, phase] : {std::pair{-2, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{0, 2}}) {
        const RehearsalResult r =
            Try(style, level, WithLastShifted(c.solution, shift), hold.to + shift + 4, phase, true);
        int score = Score(r);
        if (!r.isWon && r.approachFrame < 0) score -= 5'000;
        robust = std::min(robust, score);
      }
      if (robust > nextRobust) {
        nextRobust = robust;
        next = c;
      }
    }
    if (next.score <= best.score - 5'000 && !next.result.isWon) break;
    best = next;
  }
  return best;
}

void Solve(const std::string& style, const std::string& level, int seed, int budget) {
  Random::Seed(seed);
  Core::Q();
  const bool isBoss = IsBoss(level);
  // Launches first: the ones that burst most on their own, and come back to the flippers.
  std::vector<Found> launches;
  for (float angle = 58; angle <= 122; angle += 4) {
    for (float strength = 0.5f; strength <= 1.001f; strength += 0.1f) {
      Solution solution{.drag = DragFor(angle + Random::Range(-1.5f, 1.5f), std::min(strength, 1.f))};
      const RehearsalResult result = Try(style, level, solution, 0);
      launches.push_back({solution, result, Score(result) + (result.approachFrame >= 0 ? 0 : -5'000)});
    }
  }
  std::ranges::sort(launches, [](const Found& a, const Found& b) { return a.score > b.score; });
  Found chosen;
  int chosenRobustness = -1;
  for (int i = 0; i < std::min(budget, static_cast<int>(launches.size())); ++i) {
    const Found found = Extend(style, level, launches[i].solution, isBoss ? 1 : 40);
    fmt::print("drag {} {}: {} of {} cells, {} holds{}\n", found.solution.drag.x, found.solution.drag.y,
               found.result.cellsTotal - found.result.cellsLeft, found.result.cellsTotal, found.solution.holds.size(),
               found.result.isWon ? ", won" : "");
    // A board is won with the flippers: a boss with one tap.
    if (found.solution.holds.empty()) continue;
    if (!found.result.isWon || !WinsInEveryPhase(style, level, found.solution)) continue;
    const int robustness = Robustness(style, level, found.solution);
    fmt::print("  {} of 26 nudged replays win\n", robustness);
    if (robustness > chosenRobustness) {
      chosen = found;
      chosenRobustness = robustness;
    }
    if (robustness >= (isBoss ? 1 : 3)) break;  // good enough: the search is long
  }
  if (chosenRobustness < 0) throw std::runtime_error(fmt::format("No solution found for {} {}", style, level));

  const std::string path = fmt::format("flipper/styles/{}/levels/LEVEL_{}", style, level);
  nlohmann::ordered_json board = nlohmann::ordered_json::parse(ReadTable(path), nullptr, true, true);
  nlohmann::ordered_json holds = nlohmann::ordered_json::array();
  for (const Hold& hold : chosen.solution.holds) holds.push_back({hold.isRight ? "right" : "left", hold.from, hold.to});
  board["solution"] = {
      {"drag", {chosen.solution.drag.x, chosen.solution.drag.y}}, {"holds", holds}, {"nudgedWins", chosenRobustness}};
  std::string text = "{\n";
  for (auto it = board.begin(); it != board.end(); ++it) {
    text += fmt::format("  \"{}\": {}{}\n", it.key(), it.value().dump(), std::next(it) == board.end() ? "" : ",");
  }
  WriteTable(path, text + "}\n");
}

// ---- Placing the cells of a board where a player's replays agree

// The ball's centre bursts a cell from 0.31 away (the cell's 0.17 and the ball's 0.14); a replay counts as passing a
// cell from nearer, with a margin.
float passRadius = 0.18f;
// How much a replay that stays with the others counts against a cell more: keeping them together leaves room for the
// flips after.
int togetherWeight = 1;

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

nlohmann::ordered_json Pair(Vec2 v) {
  return {std::round(double(v.x) * 1000) / 1000, std::round(double(v.y) * 1000) / 1000};
}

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

// ---- Movers and masks on a board that is won already

// The board's solution still wins from every launch phase, and enough of its nudged replays win whenever the player
// launches: at once, or a second or two after the board has come up.
bool StillWins(const BoardSpec& board) {
  const auto& [style, level] = std::pair{board.style, board.level};
  for (int phase = 0; phase < 6; ++phase) {
    if (!Rehearse(CurrentEngine(), style, level, board.solution, {.leadFrames = 30 + phase, .spec = board}).isWon) {
      return false;
    }
  }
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
  Vec2 rest;
  for (const int i : mover.cells) rest += board.cells[i].at;
  rest /= static_cast<float>(mover.cells.size());
  std::optional<std::pair<Vec3, Vec3>> corners;
  if (mover.corners) corners = {{Vec3(rest + mover.corners->first, 0), Vec3(rest + mover.corners->second, 0)}};
  const MoverPlan plan = Movers::Plan(Vec3(rest, 0), corners, {}, mover.speed, true, mover.rotate, mover.rotateTime);
  for (float t = 0; t <= plan.Period(); t += 0.05f) {
    const MoverPose pose = Movers::PoseAt(plan, Vec3(rest, 0), t);
    const float a = pose.angle * kDegToRad;
    for (const int i : mover.cells) {
      const Vec2 d = board.cells[i].at - rest;
      const Vec2 p =
          Vec2(pose.position) + Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
      const bool inLaunch =
          std::abs(p.x) < Layout::kLaunchHalf.x + 0.05f && std::abs(p.y + 1.419f) < Layout::kLaunchHalf.y + 0.05f;
      Rect wait = Layout::kWaitZone;
      wait.y -= 0.05f;
      wait.height += 0.1f;
      if (inLaunch || wait.Contains(p) || std::abs(p.x) > 1.97f) return false;
    }
  }
  return true;
}

// Sets cells moving where the solution's ball runs along them, so that it meets them whenever it comes; and frames
// others with masks.
void Move(const std::string& style, const std::string& level, int movers, int masks, int prefer, int seed) {
  Core::Q();
  RandomSource random(seed);
  BoardSpec board = BoardSpec::Load(style, level);
  if (!StillWins(board)) throw std::runtime_error("The board's solution does not win as it stands");
  std::vector<Vec2> path;
  Rehearse(CurrentEngine(), style, level, board.solution, {.spec = board, .path = &path});
  if (path.size() < 8) throw std::runtime_error("The solution's run is too short");
  const auto along = [&](Vec2 at) {
    int nearest = 3;
    for (int f = 3; f + 3 < std::ssize(path); ++f) {
      if (Distance(path[f], at) < Distance(path[nearest], at)) nearest = f;
    }
    const Vec2 d = path[nearest + 3] - path[nearest - 3];
    return Length(d) > 1e-4f ? Normalized(d) : Vec2(1, 0);
  };
  std::vector<int> order(board.cells.size());
  for (int i = 0; i < std::ssize(order); ++i) order[i] = i;
  random.Shuffle(order);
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
    for (int other = 0; other < std::ssize(board.cells); ++other) {
      if (other == cell || isMoved(other) || Distance(board.cells[other].at, board.cells[cell].at) > 0.9f) continue;
      const Vec2 u = Normalized(along(board.cells[cell].at) + along(board.cells[other].at));
      candidates.push_back(
          {.cells = {cell, other}, .corners = {{-u * 0.12f, u * 0.12f}}, .speed = 0.15f, .isRightFirst = rightFirst});
      candidates.push_back(
          {.cells = {cell, other}, .isRightFirst = rightFirst, .rotate = 14.f, .rotateTime = 1.5f, .isCounted = true});
      break;
    }
    candidates.push_back(
        {.cells = {cell}, .corners = {{-t * 0.12f, t * 0.12f}}, .speed = 0.15f, .isRightFirst = rightFirst});
    // The kind the board asks for first: one cell, two together, or two turning.
    std::ranges::stable_sort(candidates, [&](const MoverSpec& a, const MoverSpec& b) {
      const auto kind = [](const MoverSpec& m) { return m.rotate ? 2 : m.cells.size() > 1 ? 1 : 0; };
      return (kind(a) == prefer) > (kind(b) == prefer);
    });
    for (const MoverSpec& candidate : candidates) {
      BoardSpec moved = board;
      moved.movers.push_back(candidate);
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
  if (framed > 0) {
    const std::string path = fmt::format("flipper/styles/{}/levels/LEVEL_{}", style, level);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReadTable(path), nullptr, true, true);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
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

// ---- Snapshots and cells from a picture

void Shots(const std::string& style, const std::string& level, const std::string& data, int height) {
  const std::filesystem::path folder =
      data.empty() ? std::filesystem::temp_directory_path() / fmt::format("flipper-shots-{}", ::getpid())
                   : std::filesystem::path(data);
  std::filesystem::create_directories(folder);
  Folders::UseSandbox(folder);
  Core::Q();
  TW_Helper::InitPhysicsSettings(Core::D());
  const std::string scene = "FlipperShots";
  static std::string startStyle, startLevel;
  static int pixels;
  startStyle = style;
  startLevel = level;
  pixels = height;
  Scenes::Register(scene, [](Handle<Node> root) {
    look::FlatStage(root, 4.4f);
    root->AddChild("maker")->Add<ScreenShotMaker>([](ScreenShotMaker& maker) {
      maker.style = startStyle;
      maker.levelStart = startLevel;
      maker.height_pixels = pixels;
    });
  });
  Engine& engine = CurrentEngine();
  for (const SceneLoad load = Scenes::Load(scene); !load.IsDone();) engine.Tick(1.0 / 60);
  const Handle<ScreenShotMaker> maker = Scenes::Find<ScreenShotMaker>();
  maker->StartProcess();
  for (int frame = 0; frame < 60 * 60 && !maker->isDone; ++frame) engine.Tick(1.0 / 60);
  fmt::print("{} snapshots in {}\n", maker->saved, folder.string());
}

// The level menu's picture of one board, as the game's own screenshot takes it: the board at its start, without its
// windows, into the data folder as style + "_" + level + "_progress.png".
void Progress(const std::string& style, const std::string& level, const std::string& data) {
  const std::filesystem::path folder =
      data.empty() ? std::filesystem::temp_directory_path() / fmt::format("flipper-progress-{}", ::getpid())
                   : std::filesystem::path(data);
  std::filesystem::create_directories(folder);
  Folders::UseSandbox(folder);
  Core::Q();
  if (!IsStyleName(style) || !IsLevelName(level)) throw std::runtime_error("There is no board " + style + " " + level);
  Core::M().set_current_style(style);
  Core::M().set_current_level(level);
  TW_Helper::InitPhysicsSettings(Core::D());
  Scenes::Register(kSceneName, BuildGameScene);
  Engine& engine = CurrentEngine();
  for (const SceneLoad load = Scenes::Load(kSceneName); !load.IsDone();) engine.Tick(1.0 / 60);
  for (int frame = 0; frame < 30; ++frame) engine.Tick(1.0 / 60);  // the board's pieces have settled in
  GameManager::Instance->Screenshot(style, level);
  for (int frame = 0; frame < 3; ++frame) engine.Tick(1.0 / 60);
  const auto file = folder / fmt::format("{}_{}_progress.png", style, level);
  if (!std::filesystem::exists(file)) throw std::runtime_error("No picture was written");
  fmt::print("{}\n", file.string());
}

// A picture of a board's cells, as an SVG of 520 by 940 for the board's 5.2 by 9.4: a group "group" whose elements
// are the cells' sprites, named as the designers name them and placed by `x` and `y`, or `cx` and `cy`.
void Cells(const std::string& style, const std::string& level, const std::string& picture) {
  const auto text = ReadFile(picture);
  if (!text) throw std::runtime_error("Cannot read " + picture);
  pugi::xml_document document;
  if (!document.load_string(text->c_str())) throw std::runtime_error(picture + " is no SVG");
  const pugi::xml_node group = document.find_node(
      [](const pugi::xml_node& n) { return std::string_view(n.attribute("id").value()) == "group"; });
  if (!group) throw std::runtime_error("The picture has no group \"group\"");
  std::vector<std::pair<std::string, Vec2>> named;
  for (const pugi::xml_node& child : group.children()) {
    const std::string id = child.attribute("id").value();
    if (id.empty()) continue;
    const float x = child.attribute("cx") ? child.attribute("cx").as_float() : child.attribute("x").as_float();
    const float y = child.attribute("cy") ? child.attribute("cy").as_float() : child.attribute("y").as_float();
    named.push_back({id, {(x - 260) / 100, (470 - y) / 100}});
  }
  std::vector<SpriteColor> sprites;
  for (const auto& [name, at] : named) sprites.push_back(ParseLevelCells::ParseName(style, name, at));
  const std::vector<CellSpec> cells = ParseLevelCells::ToCells(ParseLevelCells::Group(sprites));
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CellSpec& c : cells) {
    list.push_back({{"at", Pair(c.at)}, {"color", c.color}});
  }
  fmt::print("{}: {} cells\n", ParseLevelCells::NodeName(style, named), cells.size());
  WriteTable(fmt::format("flipper/styles/{}/levels_cells/level{}_cells", style, level),
             fmt::format("{{\n  \"cells\": {}\n}}\n", list.dump()));
}

// The designers' store operations, on the data folder's store: a key of the game's saved values made, read or deleted.
void Key(const std::string& operation, const std::string& type, const std::string& key, const std::string& value,
         const std::string& data) {
  const std::filesystem::path folder =
      data.empty() ? std::filesystem::temp_directory_path() / fmt::format("flipper-key-{}", ::getpid())
                   : std::filesystem::path(data);
  std::filesystem::create_directories(folder);
  if (!Store::Open(folder)) throw std::runtime_error("Another process owns " + folder.string());
  if (type != "int" && type != "float" && type != "string") throw std::runtime_error("A key is int, float or string");
  if (operation == "add") {
    if (type == "int") SaveManager::EditorAddKey(key, std::stoi(value));
    if (type == "float") SaveManager::EditorAddKey(key, std::stof(value));
    if (type == "string") SaveManager::EditorAddKey(key, value);
  } else if (operation == "get") {
    if (type == "int") SaveManager::EditorGetKey<int>(key);
    if (type == "float") SaveManager::EditorGetKey<float>(key);
    if (type == "string") SaveManager::EditorGetKey<std::string>(key);
  } else if (operation == "delete") {
    SaveManager::EditorDeleteKey(key);
  } else {
    throw std::runtime_error("The operation is add, get or delete");
  }
  if (!Store::Sync()) throw std::runtime_error("The store could not be saved");
  Store::Close();
}

// The game notes what it does as it plays (a ball going on and off a bridge, at every contact), which would drown a
// long search's progress: the commands that play boards print only warnings and worse unless asked.
void PlaysBoards(CLI::App* command) {
  static bool isVerbose = false;
  command->add_flag("--verbose", isVerbose, "Also prints the game's own notes as it plays");
  command->parse_complete_callback(
      [] { engine::Log::SetPrintLevel(isVerbose ? engine::LogLevel::Info : engine::LogLevel::Warning); });
}

}  // namespace

void AddFlipperCommands(CLI::App& app) {
  static std::string style, level;
  static int seed = 1, budget = 12;
  static bool nudged = false;
  CLI::App* solve =
      app.add_subcommand("flipper-solve", "Finds and records a winning launch and holds for a flipper board");
  solve->add_option("style", style, "wood, steam or neon")->required();
  solve->add_option("level", level, "1 to 20, or boss")->required();
  solve->add_option("--seed", seed, "For the launches' small variations");
  solve->add_option("--budget", budget, "How many launches to try at most");
  PlaysBoards(solve);
  solve->callback([] { Solve(style, level, seed, budget); });
  static int cells = 8;
  CLI::App* place = app.add_subcommand(
      "flipper-place", "Lays a flipper board's cells along a launch and flips that a player's near misses follow too");
  place->add_option("style", style, "wood, steam or neon")->required();
  place->add_option("level", level, "1 to 20, or boss")->required();
  place->add_option("--cells", cells, "How many cells to lay at most");
  place->add_option("--seed", seed, "For the launches' small variations");
  static int launchCells = 0;
  place->add_option("--launch", launchCells, "How many of them the launch lays at most; a third by default");
  static int flips = 4;
  static bool cradles = false;
  place->add_option("--reach", passRadius, "How near a replay must pass a cell to count, at most 0.3");
  place->add_option("--together", togetherWeight, "What keeping a replay with the others is worth, against 100 a cell");
  place->add_option("--flips", flips, "How many flips to lay cells after at most");
  place->add_flag("--cradles", cradles, "Also tries flips from a ball cradled on a raised blade");
  static int width = 0;
  place->add_option(
      "--beam", width,
      "Searches this many plans at a time, laying every cell afresh along each; 0 lays them flip by flip");
  PlaysBoards(place);
  place->callback([] { Place(style, level, cells, seed, launchCells, flips, cradles, width); });
  static int movers = 1, masks = 0;
  CLI::App* move = app.add_subcommand(
      "flipper-move", "Sets a won flipper board's cells moving, and frames some with masks, while its solution wins");
  move->add_option("style", style, "wood, steam or neon")->required();
  move->add_option("level", level, "1 to 20, or boss")->required();
  move->add_option("--movers", movers, "How many movers to add at most");
  move->add_option("--masks", masks, "How many masks to add at most");
  move->add_option("--seed", seed, "For the choice of cells");
  static int prefer = 0;
  move->add_option("--prefer", prefer, "The kind to try first: 0 one cell, 1 two together, 2 two turning");
  PlaysBoards(move);
  move->callback([] { Move(style, level, movers, masks, prefer, seed); });
  static std::string data, picture;
  static int height = 512;
  CLI::App* shots = app.add_subcommand("flipper-shots", "Takes a snapshot of every flipper board in turn");
  shots->add_option("--style", style, "The style to start from; wood by default");
  shots->add_option("--level", level, "The level to start from; 1 by default");
  shots->add_option("--data", data, "The data folder to write them to; a scratch one by default");
  shots->add_option("--height", height, "Their height in pixels");
  PlaysBoards(shots);
  shots->callback([] { Shots(style, level, data, height); });
  static std::string progressStyle, progressLevel, progressData;
  CLI::App* progress =
      app.add_subcommand("flipper-progress", "Saves the level menu's picture of a flipper board, as the game takes it");
  progress->add_option("style", progressStyle, "wood, steam or neon")->required();
  progress->add_option("level", progressLevel, "1 to 20, or boss")->required();
  progress->add_option("--data", progressData, "The data folder to write it to; a scratch one by default");
  PlaysBoards(progress);
  progress->callback([] { Progress(progressStyle, progressLevel, progressData); });
  static std::string keyOperation, keyType = "int", keyName, keyValue, keyData;
  CLI::App* key = app.add_subcommand("flipper-key", "Makes, reads or deletes a key of the flipper's saved values");
  key->add_option("operation", keyOperation, "add, get or delete")->required();
  key->add_option("key", keyName, "The key after the game's prefix")->required();
  key->add_option("value", keyValue, "The value to add");
  key->add_option("--type", keyType, "int, float or string; int by default");
  key->add_option("--data", keyData, "The data folder whose store it changes; a scratch one by default");
  key->callback([] { Key(keyOperation, keyType, keyName, keyValue, keyData); });
  CLI::App* cellsFrom =
      app.add_subcommand("flipper-cells", "Reads a flipper board's colour cells off a picture of named sprites");
  cellsFrom->add_option("style", style, "wood, steam or neon")->required();
  cellsFrom->add_option("level", level, "1 to 20, or boss")->required();
  cellsFrom->add_option("picture", picture, "An SVG with the group \"group\"")->required();
  cellsFrom->callback([] { Cells(style, level, picture); });
  CLI::App* play =
      app.add_subcommand("flipper-play", "Replays a flipper board's recorded solution and tells how it went");
  play->add_option("style", style, "wood, steam or neon")->required();
  play->add_option("level", level, "1 to 20, or boss")->required();
  play->add_flag("--nudged", nudged, "Also tells how each of the 26 nudged replays goes");
  PlaysBoards(play);
  play->callback([] {
    Core::Q();
    const BoardSpec spec = BoardSpec::Load(style, level);
    for (int phase = 0; phase < 6; ++phase) {
      const RehearsalResult result = Try(style, level, spec.solution, -1, phase);
      fmt::print("phase {}: {}, {} of {} cells after {} frames, {} times on a bridge, {} across", phase,
                 result.isWon ? "won" : "lost", result.cellsTotal - result.cellsLeft, result.cellsTotal, result.frames,
                 result.bridgeEntries, result.bridgeCrossings);
      if (result.bridgeEntries > 0)
        fmt::print(" (on at frame {}, across at {})", result.bridgeFrame, result.crossingFrame);
      fmt::print("\n");
    }
    // How long the frames of a replay take, without drawing.
    std::vector<double> frames;
    Rehearse(CurrentEngine(), style, level, spec.solution, {.frameMs = &frames});
    for (int i = 0; i < std::ssize(frames); ++i) {
      if (frames[i] > 1) fmt::print("frame {} took {:.2f} ms\n", i, frames[i]);
    }
    std::ranges::sort(frames);
    if (!frames.empty()) {
      fmt::print("logic ms: p50 {:.3f}, p99 {:.3f}, most {:.3f} over {} frames\n", frames[frames.size() / 2],
                 frames[frames.size() * 99 / 100], frames.back(), frames.size());
    }
    if (!nudged) return;
    for (int variant = 0; variant < 27; ++variant) {
      const RehearsalResult r = Try(style, level, Nudged(spec.solution, variant));
      fmt::print("nudge {}: {}, {} of {} cells after {} frames\n", variant, r.isWon ? "won" : "lost",
                 r.cellsTotal - r.cellsLeft, r.cellsTotal, r.frames);
    }
    fmt::print("{} of 26 nudged replays win\n", Robustness(style, level, spec.solution));
  });
}

}  // namespace design
