#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "commands.hpp"
#include "engine/core/random.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"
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

// A nudged copy: the drag a degree off, the strength 3% off, the holds 2 frames early or late.
Solution Nudged(const Solution& solution, int variant) {
  Solution nudged = solution;
  const float angle = std::atan2(-solution.drag.y, -solution.drag.x) * kRadToDeg + (variant % 3 - 1) * 1.f;
  const float strength = std::min(Length(solution.drag) / 140 * (1 + ((variant / 3) % 3 - 1) * 0.03f), 1.f);
  const float a = angle * kDegToRad;
  nudged.drag = {-std::cos(a) * 140 * strength, -std::sin(a) * 140 * strength};
  const int shift = ((variant / 9) % 3 - 1) * 2;
  for (Hold& hold : nudged.holds) {
    hold.from = std::max(hold.from + shift, 0);
    hold.to = std::max(hold.to + shift, hold.from + 1);
  }
  return nudged;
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

bool WinsInEveryPhase(const std::string& style, const std::string& level, const Solution& solution) {
  for (int phase = 0; phase < 3; ++phase) {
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

}  // namespace

void AddFlipperCommands(CLI::App& app) {
  static std::string style, level;
  static int seed = 1, budget = 12;
  CLI::App* solve =
      app.add_subcommand("flipper-solve", "Finds and records a winning launch and holds for a flipper board");
  solve->add_option("style", style, "wood, steam or neon")->required();
  solve->add_option("level", level, "1 to 20, or boss")->required();
  solve->add_option("--seed", seed, "For the launches' small variations");
  solve->add_option("--budget", budget, "How many launches to try at most");
  solve->callback([] { Solve(style, level, seed, budget); });
  CLI::App* play =
      app.add_subcommand("flipper-play", "Replays a flipper board's recorded solution and tells how it went");
  play->add_option("style", style, "wood, steam or neon")->required();
  play->add_option("level", level, "1 to 20, or boss")->required();
  play->callback([] {
    Core::Q();
    const BoardSpec spec = BoardSpec::Load(style, level);
    for (int phase = 0; phase < 3; ++phase) {
      const RehearsalResult result = Try(style, level, spec.solution, -1, phase);
      fmt::print("phase {}: {}, {} of {} cells after {} frames\n", phase, result.isWon ? "won" : "lost",
                 result.cellsTotal - result.cellsLeft, result.cellsTotal, result.frames);
    }
  });
}

}  // namespace design
