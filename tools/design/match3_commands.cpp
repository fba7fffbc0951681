// The match-three levels: written from the table below through Serialize, linted, and proven by the automatic
// player, which also sets their star scores.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "commands.hpp"
#include "engine/assets/files.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/level_linter.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace design {
namespace {

using namespace match3;

struct Plan {
  std::vector<std::string_view> rows;  // from the top. '.' a chip, ' ' no slot, 'S' a stone, and bombs:
                                       // 'h' 'v' 'x' lines, 'b' square, 'c' colour, 'r' rocket
  int colors = 4;
  int moves = 25;
  std::vector<std::pair<std::string, std::vector<int>>> goals;  // "colors" wants, "stones" count, "score"
  std::string bonus = "AirstrikeBonus";
  std::string physic = "Straight";
  int deepHeight = 0;                        // above the rows' count: a deep board
  std::vector<std::pair<Int2, Side>> walls;  // under or right of a cell
  float stoneChance = 0;                     // of each new chip
};

// One new idea a level. Levels 1 to 4 stay plain for the tutorials.
const std::vector<Plan>& Plans() {
  static const std::vector<Plan> plans = {
      {{".......", ".......", ".......", ".......", ".......", ".......", ".......", "......."},
       4,
       20,
       {{"colors", {14}}}},
      {{".......", ".......", ".......", ".......", ".......", ".......", ".......", "......."},
       4,
       22,
       {{"colors", {12, 12}}}},
      {{"........", "........", "........", "........", "........", "........", "........", "........"},
       4,
       20,
       {{"score", {}}}},
      {{"........", "........", "........", "........", "........", "........", "........", "........", "........"},
       4,
       24,
       {{"colors", {14, 14, 14}}}},
      // Line bombs: one waits on the board.
      {{"........", "........", "........", "........", "...h....", "........", "........", "........", "........"},
       4,
       24,
       {{"colors", {24, 24}}}},
      // A block of four makes a rocket.
      {{"........", "........", "........", "........", "........", "...r....", "........", "........", "........"},
       4,
       24,
       {{"colors", {26, 26}}}},
      // An L or a T makes a square bomb.
      {{".........", ".........", ".........", "....b....", ".........", ".........", ".........", "........."},
       4,
       24,
       {{"colors", {28, 28}}}},
      // Five in a line make a colour bomb.
      {{".........", ".........", ".........", ".........", "....c....", ".........", ".........", ".........",
        "........."},
       5,
       25,
       {{"colors", {24, 24}}}},
      // Stones break beside a match.
      {{"........", "........", "........", "........", "........", "S..SS..S", ".S....S.", "..S..S..", "...SS..."},
       5,
       26,
       {{"stones", {}}}},
      // Two bombs side by side mix.
      {{"........", "........", "........", "........", "...hv...", "........", "...bb...", "........", "........"},
       5,
       25,
       {{"colors", {22, 22}}}},
      // Five colours, and chips that slide aside past the corners.
      {{"  .....  ", " ....... ", ".........", ".........", ".........", ".........", ".........", ".........",
        "........."},
       5,
       26,
       {{"colors", {18, 18}}},
       "AirstrikeBonus",
       "Realistic"},
      // Walls: nothing falls or matches across them.
      {{"........", "........", "........", "........", "........", "........", "........", "........", "........"},
       5,
       26,
       {{"colors", {16, 16}}},
       "AirstrikeBonus",
       "Straight",
       0,
       {{{3, 0}, Side::Right},
        {{3, 1}, Side::Right},
        {{3, 2}, Side::Right},
        {{3, 3}, Side::Right},
        {{1, 6}, Side::Right},
        {{5, 6}, Side::Right},
        {{1, 7}, Side::Right},
        {{5, 7}, Side::Right}}},
      // The moves left become bombs.
      {{"........", "........", "........", "........", "...cr...", "........", "........", "........", "........"},
       5,
       26,
       {{"colors", {22, 22}}},
       "BombsBonus"},
      // The moves left play themselves.
      {{".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "........."},
       5,
       26,
       {{"score", {}}},
       "AutoPlayBonus"},
      // A deep board: dig down to the stones.
      {{"........", "........", "........", "........", "........", "........", "........", "........", "........",
        "........", "........", "..S..S..", ".S.SS.S.", "S......S"},
       5,
       30,
       {{"stones", {}}},
       "AirstrikeBonus",
       "Straight",
       14},
      // A colour bomb beside a line bomb, on a shaped board.
      {{".........", ".........", "...   ...", ".........", "....c....", "....h....", ".........", ".........",
        "........."},
       5,
       26,
       {{"colors", {20, 20}}},
       "BombsBonus",
       "Realistic"},
      // Stones come down with the chips.
      {{"........", "........", "........", "........", "........", "........", "........", "........", "........",
        "........"},
       5,
       28,
       {{"stones", {14}}},
       "AirstrikeBonus",
       "Straight",
       0,
       {},
       0.06f},
      // Holes: chips fall across them.
      {{".........", ".........", ".  ...  .", ".........", ".........", "...   ...", ".........", ".........",
        "........."},
       5,
       26,
       {{"colors", {18, 18, 18}}},
       "AutoPlayBonus"},
      // A deep board with walls.
      {{"........", "........", "........", "........", "........", "........", "........", "........", "........",
        "........", "..S..S..", ".S.SS.S.", "SS....SS"},
       5,
       30,
       {{"stones", {}}},
       "BombsBonus",
       "Straight",
       13,
       {{{0, 6}, Side::Right}, {{7, 6}, Side::Left}}},
      // Everything together.
      {{"  .....  ", " ....... ", ".........", "....c....", ".........", "S.......S", ".S.....S.", "..S...S..",
        "...S.S..."},
       5,
       28,
       {{"colors", {22, 22}}, {"stones", {}}},
       "AirstrikeBonus",
       "Realistic"},
  };
  return plans;
}

LevelDesign Design(const Plan& plan, int number) {
  LevelDesign design;
  design.type = std::string(kSwapRule);
  design.bonus = plan.bonus;
  design.number = number;
  design.chipPhysic = plan.physic;
  design.colorCount = plan.colors;
  design.movesCount = plan.moves;
  const int rows = static_cast<int>(plan.rows.size());
  const int width = static_cast<int>(plan.rows.front().size());
  design.deep = plan.deepHeight > 0;
  const int height = design.deep ? 9 : rows;
  design.deepHeight = design.deep ? plan.deepHeight : 12;
  design.fieldSize = {width, height};
  design.path = "swap";
  std::vector<int> topOf(width, -1);
  for (int row = 0; row < rows; ++row) {
    const int y = rows - 1 - row;
    for (int x = 0; x < width; ++x) {
      const char c = plan.rows[row][x];
      if (c == ' ') continue;
      SlotSettings slot{.position = {x, y}};
      ChipKind kind = ChipKind::Simple;
      if (c == 'S') kind = ChipKind::Stone;
      if (c == 'h') kind = ChipKind::LineBombH;
      if (c == 'v') kind = ChipKind::LineBombV;
      if (c == 'x') kind = ChipKind::CrossBomb;
      if (c == 'b') kind = ChipKind::SquareBomb;
      if (c == 'c') kind = ChipKind::ColorBomb;
      if (c == 'r') kind = ChipKind::Rocket;
      SlotContent chip{.name = std::string(TemplateName(kind)), .type = SlotContent::Type::Chip};
      if (IsColoredKind(kind)) chip["color"].color = ItemColor::Unknown, chip["color"].SetInt(100);
      slot.content.push_back(std::move(chip));
      design.slots.push_back(std::move(slot));
      topOf[x] = std::max(topOf[x], y);
    }
  }
  for (SlotSettings& slot : design.slots) {
    if (slot.position.y != topOf[slot.position.x]) continue;
    SlotContent generator{.name = std::string(kSlotGenerator), .type = SlotContent::Type::Modifier};
    if (plan.stoneChance > 0) generator["probability_StoneChip"].Float = plan.stoneChance;
    slot.content.push_back(std::move(generator));
  }
  for (const auto& [kind, wants] : plan.goals) {
    LevelGoalInfo goal;
    if (kind == "colors") {
      goal.type = "ColorCollectionGoal";
      goal["count"].SetInt(static_cast<int>(wants.size()));
      for (size_t i = 0; i < wants.size(); ++i) goal[fmt::format("count_{}", i)].SetInt(wants[i]);
    } else if (kind == "stones") {
      goal.type = "StoneCollectionGoal";
      if (!wants.empty()) goal["count"].SetInt(wants[0]);
    } else {
      goal.type = "StarsGoal";
    }
    design.goals.push_back(std::move(goal));
  }
  if (!plan.walls.empty()) {
    LevelExtension& walls = design.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
    for (const auto& [cell, side] : plan.walls) {
      SlotExtension wall{.coord = cell};
      Param(wall.parameters, "side").SetInt(static_cast<int>(side));
      walls.slots.push_back(std::move(wall));
    }
  }
  // Placeholders until the automatic player has set them.
  design.firstStarScore = 50;
  design.secondStarScore = 100;
  design.thirdStarScore = 150;
  return design;
}

std::filesystem::path LevelFile(int number) {
  return std::filesystem::path(SLIME_SOURCE_ASSETS) / kLevelsFolder / fmt::format("{}.xml", number);
}

std::optional<LevelDesign> ReadSource(int number) {
  const std::optional<std::string> text = engine::ReadFile(LevelFile(number));
  if (!text) return std::nullopt;
  return LevelDesign::Deserialize(*text);
}

void Write(const LevelDesign& design) {
  const std::filesystem::path file = LevelFile(design.number);
  std::filesystem::create_directories(file.parent_path());
  if (!engine::WriteFile(file, design.Serialize())) throw std::runtime_error("Cannot write " + file.string());
}

void WriteLevels() {
  for (int i = 0; i < std::ssize(Plans()); ++i) {
    LevelDesign design = Design(Plans()[i], i + 1);
    if (const auto old = ReadSource(i + 1)) {  // the scores that the last proof set
      design.firstStarScore = old->firstStarScore;
      design.secondStarScore = old->secondStarScore;
      design.thirdStarScore = old->thirdStarScore;
    }
    Write(design);
  }
  fmt::print("Wrote {} levels\n", Plans().size());
}

void Lint() {
  int faults = 0;
  for (int number = 1;; ++number) {
    const std::optional<std::string> text = engine::ReadFile(LevelFile(number));
    if (!text) break;
    for (const std::string& fault : LintLevel(*text, number)) fmt::print("{}\n", fault), ++faults;
  }
  if (faults > 0) throw std::runtime_error(fmt::format("{} faults", faults));
  fmt::print("The levels are sound\n");
}

struct LevelRuns {
  std::vector<AutoPlayResult> best, random;
};

struct Proof {
  int seeds = 200;
  int jobs = 3;
  std::vector<float> fps{60, 50};
  int first = 1, last = 0;
  bool setStars = false;
  bool hangsOnly = false;  // what a short run can tell: no hang and no fault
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
  std::vector<LevelDesign> designs;
  for (int number = proof.first; proof.last == 0 || number <= proof.last; ++number) {
    std::optional<LevelDesign> design = ReadSource(number);
    if (!design) break;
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
      for (int seed = 1; seed <= proof.seeds; ++seed) {
        for (const AiSelector selector : {AiSelector::Best, AiSelector::Random}) {
          jobs.push_back({level, selector, fps, static_cast<uint64_t>(seed)});
        }
      }
    }
  }
  std::vector<LevelRuns> runs(designs.size());
  std::mutex mutex;
  std::atomic<size_t> next = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, proof.jobs); ++t) {
    threads.emplace_back([&] {
      for (size_t i; (i = next++) < jobs.size();) {
        const Job& job = jobs[i];
        const AutoPlayResult result = PlayAutomatically(
            designs[job.level],
            {.seed = job.seed * 1000 + job.level, .selector = job.selector, .framesPerSecond = job.fps});
        const std::scoped_lock lock(mutex);
        (job.selector == AiSelector::Best ? runs[job.level].best : runs[job.level].random).push_back(result);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  bool isProven = true;
  fmt::print("level  best%  random%  hangs  lowest-win  median  p90  stars\n");
  for (size_t level = 0; level < designs.size(); ++level) {
    LevelDesign& design = designs[level];
    const LevelRuns& r = runs[level];
    std::vector<int> wins;
    int hangs = 0;
    for (const AutoPlayResult& result : r.best) {
      if (result.won) wins.push_back(result.score);
    }
    for (const auto* list : {&r.best, &r.random}) {
      for (const AutoPlayResult& result : *list) {
        hangs += result.hung;
        if (result.hung) fmt::print("level {} hung in mode {}\n", design.number, static_cast<int>(result.hungIn));
      }
    }
    const double best = WinRate(r.best), random = WinRate(r.random);
    const int lowest = wins.empty() ? 0 : *std::ranges::min_element(wins);
    const int median = Percentile(wins, 0.5), p90 = Percentile(wins, 0.9);
    if (proof.setStars && !wins.empty()) {
      design.firstStarScore = std::max(1, lowest - std::max(5, lowest / 10));
      design.secondStarScore = std::max(design.firstStarScore + 1, median);
      design.thirdStarScore = std::max(design.secondStarScore + 1, p90);
      Write(design);
    }
    const bool isEarly = design.number <= 10;
    const bool isOk = best >= (isEarly ? 90 : 70) && best - random >= 15 && hangs == 0 &&
                      design.firstStarScore < lowest && (wins.empty() || true);
    isProven = isProven && (proof.hangsOnly ? hangs == 0 : isOk);
    fmt::print("{:5}  {:5.1f}  {:7.1f}  {:5}  {:10}  {:6}  {:3}  {}/{}/{}{}\n", design.number, best, random, hangs,
               lowest, median, p90, design.firstStarScore, design.secondStarScore, design.thirdStarScore,
               isOk ? "" : "  <- not proven");
  }
  if (!isProven) throw std::runtime_error("Some levels are not proven");
}

}  // namespace

void AddMatch3Commands(CLI::App& app) {
  app.add_subcommand("match3-write", "Writes the match-three levels from their table, keeping their star scores")
      ->callback(WriteLevels);
  app.add_subcommand("match3-lint", "Checks every match-three level text")->callback(Lint);
  auto proof = std::make_shared<Proof>();
  CLI::App* prove = app.add_subcommand(
      "match3-prove", "Plays every level with the best-move and the random player, and checks what they reach");
  prove->add_option("--seeds", proof->seeds, "Runs of each player, at each rate")->capture_default_str();
  prove->add_option("--jobs", proof->jobs, "Threads")->capture_default_str();
  prove->add_option("--fps", proof->fps, "Frame rates")->capture_default_str();
  prove->add_option("--first", proof->first, "The first level")->capture_default_str();
  prove->add_option("--last", proof->last, "The last level; 0 for all");
  prove->add_flag("--set-stars", proof->setStars, "Writes the star scores that the best player's wins give");
  prove->add_flag("--check-hangs-only", proof->hangsOnly, "Fails only on a hang, for a run of a few seeds");
  prove->callback([proof] { Prove(*proof); });
}

}  // namespace design
