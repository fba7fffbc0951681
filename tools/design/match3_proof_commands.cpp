// The match-three levels proven by the automatic players, which also set their difficulty and star scores.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/assets/files.hpp"
#include "match3_commands.hpp"
#include "minigames/match3/core/execution_timer.hpp"
#include "minigames/match3/core/json_utility.hpp"
#include "minigames/match3/engine/ai_player.hpp"

namespace design {
namespace {

using namespace match3;

// A proof of more than this many seeds also holds on each run of this many, so that the figures do not rest on one
// lucky stretch of seeds.
constexpr int kSeedBlock = 200;

struct LevelRuns {
  std::vector<AutoPlayResult> best, random;
  std::vector<int> bestBlock, randomBlock;  // the block of seeds of each run
};

struct Proof {
  int seeds = 200;
  int firstSeed = 1;  // a cross-check on seeds not yet played: 201 after the 200
  int jobs = 3;
  std::vector<float> fps{60, 50};
  int first = 1, last = 0;
  bool setStars = false;
  bool mendStars = false;  // only where the first star is not below the best player's lowest win
  bool hangsOnly = false;  // what a short run can tell: no hang and no fault
  int colors = 0;          // plays every level with this many colours instead of its own, to try a change; 0: its own
  std::string report;      // a file for the table as JSON, a row a level, for a later run to be compared with
};

double WinRate(const std::vector<AutoPlayResult>& runs) {
  if (runs.empty()) return 0;
  return 100.0 * std::ranges::count_if(runs, [](const AutoPlayResult& r) { return r.won; }) / runs.size();
}

int Percentile(std::vector<int> values, double p) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5))];
}

void Prove(const Proof& proof) {
  ExecutionTimer timer("Proof");
  std::vector<LevelDesign> designs;
  for (int number = proof.first; proof.last == 0 || number <= proof.last; ++number) {
    std::optional<LevelDesign> design = ReadSource(number);
    if (!design) break;
    if (proof.colors > 0) design->colorCount = proof.colors;
    designs.push_back(std::move(*design));
  }
  struct Job {
    size_t level;
    AiSelector selector;
    float fps;
    uint64_t seed;
  };
  std::vector<Job> jobs;
  for (size_t level = 0; level < designs.size(); ++level) {
    for (const float fps : proof.fps) {
      for (int seed = proof.firstSeed; seed < proof.firstSeed + proof.seeds; ++seed) {
        for (const AiSelector selector : {AiSelector::Best, AiSelector::Random}) {
          jobs.push_back({level, selector, fps, static_cast<uint64_t>(seed)});
        }
      }
    }
  }
  std::vector<LevelRuns> runs(designs.size());
  std::vector<int> faults(designs.size());
  std::mutex mutex;
  std::atomic<size_t> next = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, proof.jobs); ++t) {
    threads.emplace_back([&] {
      for (size_t i; (i = next++) < jobs.size();) {
        const Job& job = jobs[i];
        const uint64_t seed = job.seed * 1000 + designs[job.level].number - 1;  // the same whichever levels run
        AutoPlayResult result;
        try {
          result = PlayAutomatically(designs[job.level],
                                     {.seed = seed, .selector = job.selector, .framesPerSecond = job.fps});
        } catch (const std::exception& e) {
          const std::scoped_lock lock(mutex);
          fmt::print("level {} faulted, seed {} at {} fps: {}\n", designs[job.level].number, seed, job.fps, e.what());
          ++faults[job.level];
          continue;
        }
        const std::scoped_lock lock(mutex);
        const bool isBest = job.selector == AiSelector::Best;
        if (result.hung) {
          fmt::print("level {} hung in mode {} ({}), seed {} at {} fps, {} player\n", designs[job.level].number,
                     static_cast<int>(result.hungIn), PlayingModeName(result.hungIn), seed, job.fps,
                     isBest ? "best" : "random");
        }
        (isBest ? runs[job.level].best : runs[job.level].random).push_back(result);
        const int block = static_cast<int>(job.seed - proof.firstSeed) / kSeedBlock;
        (isBest ? runs[job.level].bestBlock : runs[job.level].randomBlock).push_back(block);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  timer.Flash("Play");

  bool isProven = true;
  JsonList reportRows;
  fmt::print("level  best%  random%  hangs  settle-p99  settle-max  lowest-win  median  p90  stars\n");
  // Star 2 near the best player's median win, star 3 near its 90th percentile: within a tenth of it either way.
  const auto isNear = [](int star, int score) { return std::abs(star - score) <= std::max(5, score / 10); };
  for (size_t level = 0; level < designs.size(); ++level) {
    LevelDesign& design = designs[level];
    const LevelRuns& r = runs[level];
    std::vector<int> wins;
    int hangs = 0;
    std::vector<float> settles;
    for (const AutoPlayResult& result : r.best) {
      if (result.won) wins.push_back(result.score);
    }
    int emptied = 0;  // runs that waited for a move with a slot left empty: a block that holds up a column
    for (const auto* list : {&r.best, &r.random}) {
      for (const AutoPlayResult& result : *list) {
        emptied += result.emptyWaits > 0;
        hangs += result.hung;
        settles.push_back(result.longestSettle);
      }
    }
    const double best = WinRate(r.best), random = WinRate(r.random);
    const int lowest = wins.empty() ? 0 : *std::ranges::min_element(wins);
    const int median = Percentile(wins, 0.5), p90 = Percentile(wins, 0.9);
    // A score level's third star is its goal, which the tuning sets.
    const bool isScoreLevel = design.goals.size() == 1 && design.goals[0].type == "StarsGoal";
    const bool isStarToMend = proof.mendStars && !wins.empty() && design.firstStarScore >= lowest;
    if ((proof.setStars || isStarToMend) && !wins.empty() && !isScoreLevel && proof.colors == 0) {
      design.firstStarScore = std::max(1, lowest - std::max(5, lowest / 10));
      design.secondStarScore = std::max(design.firstStarScore + 1, median);
      design.thirdStarScore = std::max(design.secondStarScore + 1, p90);
      WriteLevel(design);
    }
    const bool isEarly = design.number <= 10;
    const bool isStarred = isScoreLevel || (design.firstStarScore < lowest && isNear(design.secondStarScore, median) &&
                                            isNear(design.thirdStarScore, p90));
    const auto isRated = [&](double b, double r) { return b >= (isEarly ? 90 : 70) && b - r >= 15; };
    // Each block of seeds holds on its own too.
    const int blocks = (proof.seeds + kSeedBlock - 1) / kSeedBlock;
    std::string blockRates;
    bool isEveryBlockRated = true;
    for (int block = 0; blocks > 1 && block < blocks; ++block) {
      const auto ofBlock = [&](const std::vector<AutoPlayResult>& list, const std::vector<int>& of) {
        std::vector<AutoPlayResult> in;
        for (size_t i = 0; i < list.size(); ++i) {
          if (of[i] == block) in.push_back(list[i]);
        }
        return WinRate(in);
      };
      const double b = ofBlock(r.best, r.bestBlock), rr = ofBlock(r.random, r.randomBlock);
      isEveryBlockRated = isEveryBlockRated && isRated(b, rr);
      blockRates += fmt::format("{}{:.1f}/{:.1f}", block == 0 ? "" : ", ", b, rr);
    }
    // The linter sees that every cell is fed while the blocks stand where the level puts them; ice that creeps over
    // a chip may later leave a cell with no way in until it breaks. On a level without ice, a cell left empty is a
    // fault of the falling.
    const bool isCreeping = std::ranges::any_of(design.slots, [](const SlotSettings& s) { return s.HasContent(kIce); });
    const bool isFed = isCreeping || emptied == 0;
    const bool isOk =
        isRated(best, random) && isEveryBlockRated && hangs == 0 && faults[level] == 0 && isStarred && isFed;
    isProven = isProven && (proof.hangsOnly ? hangs == 0 && faults[level] == 0 : isOk);
    std::ranges::sort(settles);
    const float settleP99 = settles.empty() ? 0 : settles[static_cast<size_t>(0.99 * (settles.size() - 1))];
    const float settleMax = settles.empty() ? 0 : settles.back();
    fmt::print("{:5}  {:5.1f}  {:7.1f}  {:5}  {:9.1f}s  {:9.1f}s  {:10}  {:6}  {:3}  {}/{}/{}{}\n", design.number, best,
               random, hangs, settleP99, settleMax, lowest, median, p90, design.firstStarScore, design.secondStarScore,
               design.thirdStarScore, isOk ? "" : "  <- not proven");
    reportRows.push_back(
        JsonMap{{"level", design.number},
                {"best", best},
                {"random", random},
                {"hangs", hangs},
                {"faults", faults[level]},
                {"settleP99", std::round(settleP99 * 10) / 10.0},
                {"lowestWin", lowest},
                {"medianWin", median},
                {"p90Win", p90},
                {"stars", JsonList{design.firstStarScore, design.secondStarScore, design.thirdStarScore}},
                {"proven", isOk}});
    if (!blockRates.empty()) {
      fmt::print("level {}: best/random by {} seeds from seed {}: {}\n", design.number, kSeedBlock, proof.firstSeed,
                 blockRates);
    }
    if (emptied > 0) {
      fmt::print("level {}: {} of {} runs waited for a move with a slot left empty{}\n", design.number, emptied,
                 r.best.size() + r.random.size(), isCreeping ? ", under ice that crept over its way in" : "");
    }
  }
  if (!proof.report.empty()) {
    const JsonValue report = JsonMap{{"seeds", proof.seeds},
                                     {"firstSeed", proof.firstSeed},
                                     {"fps", JsonList(proof.fps.begin(), proof.fps.end())},
                                     {"levels", std::move(reportRows)}};
    if (!engine::WriteFile(proof.report, JSONUtility::Serialize(report) + "\n")) {
      throw std::runtime_error("Cannot write " + proof.report);
    }
  }
  timer.Flash("Table");
  if (!isProven) throw std::runtime_error("Some levels are not proven");
}

// Runs one player over many seeds, in parallel.
std::vector<AutoPlayResult> RunMany(const LevelDesign& design, AiSelector selector, int seeds, int jobs, float fps,
                                    uint64_t seedBase) {
  std::vector<AutoPlayResult> results(seeds);
  std::atomic<int> next = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, jobs); ++t) {
    threads.emplace_back([&] {
      for (int i; (i = next++) < seeds;) {
        results[i] = PlayAutomatically(design, {.seed = seedBase + i, .selector = selector, .framesPerSecond = fps});
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  return results;
}

struct Tuning {
  int seeds = 40;
  int jobs = 3;
  int first = 1, last = 0;
  double rate = 0;  // the best player's wins to aim at, percent; 0 for the level's own
};

// What the best player should win, with room for chance: the proof asks for 90 and 70.
double TargetRate(int number) { return number <= 10 ? 95 : 82; }

// Sets each level's difficulty by one number, searched until the best player wins about as often as it should: what
// the colour goals want, the stones to collect, the moves of a level that clears every stone (20 to 30), or the score
// of a score level. Then its stars, from the wins.
void Tune(const Tuning& tuning) {
  for (int number = tuning.first; tuning.last == 0 || number <= tuning.last; ++number) {
    std::optional<LevelDesign> found = ReadSource(number);
    if (!found) break;
    LevelDesign design = *found;
    const double target = tuning.rate > 0 ? tuning.rate : TargetRate(number);
    const auto rate = [&](const LevelDesign& d) {
      return WinRate(RunMany(d, AiSelector::Best, tuning.seeds, tuning.jobs, 60, 50000));
    };
    LevelGoalInfo& goal = design.goals.front();
    const bool isScore = goal.type == "StarsGoal";
    const bool isColor = goal.type == "ColorCollectionGoal";
    // A flood's count is its water line, which stays.
    const bool isStoneCount = !isColor && !isScore && goal.type != "FloodGoal" && goal.Find("count");
    std::string knob;
    if (isScore) {
      LevelDesign open = design;
      open.thirdStarScore = 1 << 30;
      open.secondStarScore = open.thirdStarScore - 1;
      open.firstStarScore = open.secondStarScore - 1;
      std::vector<int> scores;
      for (const AutoPlayResult& r : RunMany(open, AiSelector::Best, tuning.seeds, tuning.jobs, 60, 50000)) {
        scores.push_back(r.score);
      }
      design.thirdStarScore = Percentile(scores, 1 - target / 100 - 0.02);
      design.secondStarScore = design.thirdStarScore * 3 / 4;
      design.firstStarScore = design.thirdStarScore / 2;
      knob = fmt::format("score {}", design.thirdStarScore);
    } else {
      // Harder as the number grows: wants, or fewer moves.
      const bool isMoves = !isColor && !isStoneCount;
      const auto apply = [&](LevelDesign& d, int value) {
        if (isMoves) {
          d.movesCount = 50 - value;
        } else if (isColor) {
          for (int i = 0; i < d.goals.front()["count"].Int(); ++i)
            d.goals.front()[fmt::format("count_{}", i)].SetInt(value);
        } else {
          d.goals.front()["count"].SetInt(value);
        }
      };
      int low = isMoves ? 20 : 4, high = isMoves ? 30 : 90;  // moves from 30 down to 20
      while (low < high) {
        const int middle = (low + high + 1) / 2;
        LevelDesign trial = design;
        apply(trial, middle);
        if (rate(trial) >= target) {
          low = middle;
        } else {
          high = middle - 1;
        }
      }
      apply(design, low);
      knob = isMoves ? fmt::format("moves {}", design.movesCount) : fmt::format("wants {}", low);
    }
    std::vector<int> wins;
    for (const AutoPlayResult& r : RunMany(design, AiSelector::Best, tuning.seeds, tuning.jobs, 60, 90000)) {
      if (r.won) wins.push_back(r.score);
    }
    if (!isScore && !wins.empty()) {
      const int lowest = *std::ranges::min_element(wins);
      design.firstStarScore = std::max(1, lowest - std::max(5, lowest / 10));
      design.secondStarScore = std::max(design.firstStarScore + 1, Percentile(wins, 0.5));
      design.thirdStarScore = std::max(design.secondStarScore + 1, Percentile(wins, 0.9));
    }
    WriteLevel(design);
    fmt::print("level {}: {}, stars {}/{}/{}\n", number, knob, design.firstStarScore, design.secondStarScore,
               design.thirdStarScore);
  }
}

}  // namespace

void AddMatch3ProofCommands(CLI::App& match3) {
  auto proof = std::make_shared<Proof>();
  CLI::App* prove = match3.add_subcommand(
      "prove", "Plays every level with the best-move and the random player, and checks what they reach");
  prove->add_option("--seeds", proof->seeds, "Runs of each player, at each rate")->capture_default_str();
  prove->add_option("--first-seed", proof->firstSeed, "The first seed")->capture_default_str();
  prove->add_option("--jobs", proof->jobs, "Threads")->capture_default_str();
  prove->add_option("--fps", proof->fps, "Frame rates")->capture_default_str();
  prove->add_option("--first", proof->first, "The first level")->capture_default_str();
  prove->add_option("--last", proof->last, "The last level; 0 for all");
  prove->add_flag("--set-stars", proof->setStars, "Writes the star scores that the best player's wins give");
  prove->add_flag("--mend-stars", proof->mendStars,
                  "Writes them only where the first star is not below the best player's lowest win");
  prove->add_flag("--check-hangs-only", proof->hangsOnly, "Fails only on a hang, for a run of a few seeds");
  prove->add_option("--report", proof->report, "Writes the table as JSON to this file");
  prove->add_option("--colors", proof->colors, "Plays each level with this many colours, writing nothing");
  prove->callback([proof] { Prove(*proof); });
  auto tuning = std::make_shared<Tuning>();
  CLI::App* tune = match3.add_subcommand("tune", "Sets each level's difficulty and stars by the best-move player");
  tune->add_option("--seeds", tuning->seeds, "Runs a trial")->capture_default_str();
  tune->add_option("--jobs", tuning->jobs, "Threads")->capture_default_str();
  tune->add_option("--first", tuning->first, "The first level")->capture_default_str();
  tune->add_option("--last", tuning->last, "The last level; 0 for all");
  tune->add_option("--rate", tuning->rate,
                   "The best player's wins to aim at, percent, where the random player wins too often at the default");
  tune->callback([tuning] { Tune(*tuning); });
}

}  // namespace design
