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

// Frames of 1/60 s fall in six ways between physics steps of 1/50 s.
bool WinsInEveryPhase(const std::string& style, const std::string& level, const Solution& solution) {
  for (int phase = 0; phase < 6; ++phase) {
    if (!Try(style, level, solution, -1, phase).isWon) return false;
  }
  return true;
}

// How well a partial solution stands up to a player's small errors: over its nudged copies, how many are won or still
// have the ball coming back to the flippers after the last hold, and how many cells they burst on the way.
int Steadiness(const std::string& style, const std::string& level, const Solution& solution, int after) {
  int score = 0;
  // The corners of the nudges and two between.
  for (const int variant : {0, 2, 4, 6, 8, 18, 20, 22, 24, 26}) {
    const RehearsalResult r = Try(style, level, Nudged(solution, variant), after, 0, true);
    if (r.isWon) score += 1'500;
    else if (r.approachFrame >= 0) score += 1'000;
    score += (r.cellsTotal - r.cellsLeft) * 40;
  }
  return score;
}

// A shot from rest: both blades are held up, so that the ball comes to rest against a hinge; then one side lets go
// for `drop` frames, the ball rolls down its blade, and the blade flips it from there and stays up. A shot from rest
// is the same shot whatever came before, so a player's small errors do not add up from one shot to the next.
struct Shot {
  int side = 0;  // 0 left, 1 right, 2 both: the ball may come to rest on either
  int release = 0, drop = 0;
};

Solution WithShots(Vec2 drag, const std::vector<Shot>& shots) {
  Solution solution{.drag = drag};
  for (const bool isRight : {false, true}) {
    int from = 0;
    for (const Shot& shot : shots) {
      if (shot.side != 2 && (shot.side == 1) != isRight) continue;
      solution.holds.push_back({isRight, from, shot.release});
      from = shot.release + shot.drop;
    }
    solution.holds.push_back({isRight, from, from + 1});  // marks the last flip; held on below
  }
  // The last holds run on to the end.
  const int end = std::ranges::max(solution.holds, {}, &Hold::to).to;
  for (Hold& hold : solution.holds) {
    if (hold.to == hold.from + 1) hold.to = end + 3'000;
  }
  std::ranges::sort(solution.holds, {}, &Hold::from);
  return solution;
}

int LastShotEnd(const std::vector<Shot>& shots) {
  return shots.empty() ? 0 : shots.back().release + shots.back().drop + 16;
}

// Adds shots one at a time: of the drops on either side, the one that the nudged copies follow best.
Found Extend(const std::string& style, const std::string& level, Vec2 drag, int maxShots) {
  std::vector<Shot> shots;
  Found best{WithShots(drag, shots), {}, 0};
  best.result = Try(style, level, best.solution, 30, 0, true);
  best.score = Score(best.result);
  for (int step = 0; step < maxShots && !best.result.isWon; ++step) {
    const int approach = best.result.approachFrame;
    if (approach < 0) break;  // the ball never comes down again
    std::vector<std::pair<std::vector<Shot>, Found>> candidates;
    for (const int side : {0, 1, 2}) {
      for (int drop = 0; drop <= 24; drop += 2) {
        std::vector<Shot> next = shots;
        next.push_back({side, approach + 90, drop});
        const Solution candidate = WithShots(drag, next);
        const RehearsalResult result = Try(style, level, candidate, LastShotEnd(next) + 20, 0, true);
        if (!result.isWon && result.approachFrame < 0) continue;  // lost it
        candidates.push_back({next, {candidate, result, Score(result)}});
      }
    }
    if (candidates.empty()) break;
    std::ranges::sort(candidates, [](const auto& a, const auto& b) { return a.second.score > b.second.score; });
    int chosen = 0, chosenSteady = -1;
    for (int i = 0; i < std::min<int>(6, static_cast<int>(candidates.size())); ++i) {
      const int steady = Steadiness(style, level, candidates[i].second.solution, LastShotEnd(candidates[i].first) + 20);
      if (steady > chosenSteady) {
        chosenSteady = steady;
        chosen = i;
      }
    }
    // No shot gets further: give up on this launch.
    if (candidates[chosen].second.result.cellsLeft >= best.result.cellsLeft && step >= 3 &&
        candidates[chosen].second.score <= best.score) {
      break;
    }
    shots = candidates[chosen].first;
    best = candidates[chosen].second;
  }
  return best;
}

// A boss is won with one tap: the best of a few timings at the ball's first approach.
Found OneTap(const std::string& style, const std::string& level, const Found& launch) {
  Found best = launch;
  const int approach = launch.result.approachFrame;
  if (approach < 0) return best;
  for (const bool isRight : {false, true}) {
    for (int offset = -6; offset <= 30; offset += 2) {
      for (const int length : {9, 16, 30}) {
        Solution candidate = launch.solution;
        candidate.holds = {{isRight, std::max(approach + offset, 0), approach + offset + length}};
        const RehearsalResult result = Try(style, level, candidate);
        if (Score(result) > best.score) best = {candidate, result, Score(result)};
      }
    }
  }
  return best;
}

void Solve(const std::string& style, const std::string& level, int seed, int budget) {
  Random::Seed(seed);
  Core::Q();
  const bool isBoss = IsBoss(level);
  const int enough = isBoss ? 6 : 14;  // of 26: a fifth for a boss, else half
  // Launches first: the ones whose nudged copies burst most on their own, and come back to the flippers.
  std::vector<Found> launches;
  for (float angle = 58; angle <= 122; angle += 4) {
    for (float strength = 0.5f; strength <= 1.001f; strength += 0.1f) {
      const Vec2 drag = DragFor(angle + Random::Range(-1.5f, 1.5f), std::min(strength, 1.f));
      const Solution solution = isBoss ? Solution{.drag = drag} : WithShots(drag, {});
      const RehearsalResult result = Try(style, level, solution, 30);
      if (result.approachFrame < 0 && !result.isWon) continue;
      launches.push_back({solution, result, isBoss ? Score(result) : Steadiness(style, level, solution, 30)});
    }
  }
  std::ranges::sort(launches, [](const Found& a, const Found& b) { return a.score > b.score; });
  Found chosen;
  int chosenRobustness = -1;
  for (int i = 0; i < std::min(budget, static_cast<int>(launches.size())); ++i) {
    const Found found = isBoss ? OneTap(style, level, launches[i]) : Extend(style, level, launches[i].solution.drag, 30);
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
    if (robustness >= enough) break;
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
  static bool nudged = false;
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
  play->add_flag("--nudged", nudged, "Also tells how many of the 26 nudged replays win");
  play->callback([] {
    Core::Q();
    const BoardSpec spec = BoardSpec::Load(style, level);
    for (int phase = 0; phase < 6; ++phase) {
      const RehearsalResult result = Try(style, level, spec.solution, -1, phase);
      fmt::print("phase {}: {}, {} of {} cells after {} frames\n", phase, result.isWon ? "won" : "lost",
                 result.cellsTotal - result.cellsLeft, result.cellsTotal, result.frames);
    }
    if (!nudged) return;
    for (int variant = 0; variant < 27; ++variant) {
      const RehearsalResult r = Try(style, level, Nudged(spec.solution, variant));
      fmt::print("nudge {}: {}, {} of {} cells after {} frames, ball at {} {}\n", variant, r.isWon ? "won" : "lost",
                 r.cellsTotal - r.cellsLeft, r.cellsTotal, r.frames, r.ballAtEnd.x, r.ballAtEnd.y);
    }
    fmt::print("{} of 26 nudged replays win\n", Robustness(style, level, spec.solution));
  });
}

}  // namespace design
