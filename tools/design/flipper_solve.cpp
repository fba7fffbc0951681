#include <fmt/format.h>

#include <algorithm>

#include "commands.hpp"
#include "engine/core/random.hpp"
#include "flipper_boards.hpp"
#include "minigames/flipper/model.hpp"

namespace design::flipper_boards {

bool IsBoss(const std::string& level) { return level == "boss"; }

RehearsalResult Try(const std::string& style, const std::string& level, const Solution& solution, int approachAfter,
                    int phase, bool stopAtApproach) {
  return Rehearse(CurrentEngine(), style, level, solution,
                  {.leadFrames = 30 + phase,
                   .seconds = IsBoss(level) || style == "steam" ? 45.f : 60.f,
                   .approachAfter = approachAfter,
                   .stopAtApproach = stopAtApproach});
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

namespace {

struct Found {
  Solution solution;
  RehearsalResult result;
  int score = -1;
};

int Score(const RehearsalResult& result) {
  if (result.isWon) return 1'000'000 - result.frames;
  return (result.cellsTotal - result.cellsLeft) * 10'000 + std::min(result.frames, 9'999);
}

Solution WithLastShifted(Solution solution, int shift) {
  Hold& hold = solution.holds.back();
  hold.from += shift;
  hold.to += shift;
  return solution;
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

}  // namespace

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

}  // namespace design::flipper_boards
