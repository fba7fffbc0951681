// The match-three levels: written from the table below through Serialize, linted, and shown.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "match3_commands.hpp"
#include "match3_tutorials.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/level_linter.hpp"
#include "minigames/match3/engine/slot_tags.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace design {
namespace {

using namespace match3;

struct Plan {
  std::vector<std::string> rows;  // from the top. '.' a chip, ' ' no slot, 'S' a stone, and bombs:
                                  // 'h' 'v' 'x' lines, 'b' square, 'c' colour, 'r' rocket; obstacles: 'I' ice over a
                                  // chip, 'D' dirt and 'G' glass under one, 'W' a sandwich, 'U' the undead blocker,
                                  // 'L' lava, 'X' dynamite
  int colors = 5;
  int moves = 25;
  std::vector<std::pair<std::string, std::vector<int>>> goals;  // "colors" wants, "stones" count, "score"
  std::string bonus = "AirstrikeBonus";
  std::string physic = "Straight";
  int deepHeight = 0;                        // above the rows' count: a deep board
  std::vector<std::pair<Int2, Side>> walls;  // under or right of a cell
  float stoneChance = 0;                     // of each new chip
  int layer = 1;                             // of the dirt, glass and sandwiches
  std::vector<Int2> shells, bears;           // their lower left cells
  float dynamiteChance = 0;
  std::string_view rule = kSwapRule;  // or the tap rule's, 'g' a grey bomb; or the chain rule's, 'K' a lock
  // 'N' an ingredient; the goal "ingredients" {target, most at once} puts holders under the lowest cell of each
  // column, or under `holders`, and lets the generators make more
  std::vector<Int2> holders;
  std::vector<Area> riverLoops;  // each a river round the area's border, turning anticlockwise
  std::vector<Int2> waters;
  std::vector<std::pair<Int2, Int2>> teleports;         // from a cell to another
  Side gravity = Side::Bottom;                          // where every chip falls: the generators stand on the far edge
  std::vector<std::pair<std::string, float>> extended;  // what the generators draw, by weight, in place of chips
  float buoyChance = 0;                                 // of each new chip, on a flood level
  std::vector<Int2> generators;                         // more, as under a wall
};

// A plain board from its size, with pieces: a letter at a cell ('S' a stone, 'h' 'v' 'x' 'b' 'c' 'r' bombs, ' ' a
// hole, '.' a plain cell again where an earlier piece was), later pieces over earlier ones.
std::vector<std::string> Grid(int width, int height, std::vector<std::tuple<int, int, char>> pieces = {}) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  for (const auto& [x, y, piece] : pieces) rows[height - 1 - y][x] = piece;
  return rows;
}

// A layer of stones for a deep board to dig through, `y` rows up.
std::vector<std::tuple<int, int, char>> StoneLayer(int width, int y) {
  std::vector<std::tuple<int, int, char>> stones;
  for (int x = 1; x < width - 1; x += 2) stones.emplace_back(x, y, 'S');
  return stones;
}

// The bottom rows of stones that the stone levels dig for.
std::vector<std::tuple<int, int, char>> StoneRows(int width) {
  std::vector<std::tuple<int, int, char>> stones;
  for (int x = 0; x < width; ++x) {
    if (x % 3 != 1) stones.emplace_back(x, 0, 'S');
    if (x % 2 == 0) stones.emplace_back(x, 1, 'S');
    if (x == 2 || x == width - 3) stones.emplace_back(x, 2, 'S');
  }
  return stones;
}

// A board drawn row by row, from the top.
std::vector<std::string> Rows(std::vector<std::string> rows) { return rows; }

// The plain cells of a drawn board where (a x + b y) mod m is c become holes, as in `Lattice`, from row `fromRow` up.
std::vector<std::string> Pierce(std::vector<std::string> rows, int a, int b, int m, int c, int fromRow = 0) {
  const int height = static_cast<int>(rows.size());
  for (int row = 0; row < height - fromRow; ++row) {
    for (int x = 0; x < std::ssize(rows[row]); ++x) {
      if (rows[row][x] == '.' && (a * x + b * (height - 1 - row)) % m == c) rows[row][x] = ' ';
    }
  }
  return rows;
}

std::vector<std::tuple<int, int, char>> Holes(std::vector<std::pair<int, int>> cells) {
  std::vector<std::tuple<int, int, char>> holes;
  for (const auto& [x, y] : cells) holes.emplace_back(x, y, ' ');
  return holes;
}

// Holes in a regular lattice, where (a x + b y) mod m is c, from row `fromRow` up: on four colours they break the
// long lines that a refill lines up, so that one move seldom cascades on and on.
std::vector<std::tuple<int, int, char>> Lattice(int width, int height, int a, int b, int m, int c, int fromRow = 0) {
  std::vector<std::tuple<int, int, char>> holes;
  for (int y = fromRow; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((a * x + b * y) % m == c) holes.emplace_back(x, y, ' ');
    }
  }
  return holes;
}

template <class... Lists>
std::vector<std::tuple<int, int, char>> Join(Lists... lists) {
  std::vector<std::tuple<int, int, char>> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

// One new idea a level. Levels 1 to 4 stay plain for the tutorials, on five colours: on a plain board of four a
// refill makes a new match about three times in five, and bombs made in the cascade set off more, so that a few moves
// in a thousand cascade past twenty seconds, and the random player wins nearly as often as the best, since the
// cascades play for it. Levels 5 to 10 play four colours on boards pierced by a lattice of holes, no line longer than
// five: cascades stay short (each hole pattern was chosen, and the goals set, where the best player stays well
// ahead). Every other swap level plays five colours or more. Taps and chains make no cascades, and play four, for
// groups worth taking.
const std::vector<Plan>& Plans() {
  using Goals = std::vector<std::pair<std::string, std::vector<int>>>;
  using Pieces = std::vector<std::tuple<int, int, char>>;
  static const std::vector<Plan> plans = {
      {.rows = Grid(7, 8), .colors = 5, .moves = 20, .goals = Goals{{"colors", {14}}}},
      {.rows = Grid(7, 8), .colors = 5, .moves = 22, .goals = Goals{{"colors", {12, 12}}}},
      {.rows = Grid(7, 8), .colors = 5, .moves = 20, .goals = Goals{{"score", {}}}},
      {.rows = Grid(7, 8), .colors = 5, .moves = 24, .goals = Goals{{"colors", {14, 14, 14}}}},
      // A line bomb waits on the board; four in a line make another.
      {.rows = Grid(7, 8, Join(Lattice(7, 8, 3, 1, 6, 1), Pieces{{3, 4, 'h'}})),
       .colors = 4,
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}}},
      // A block of four makes a rocket.
      {.rows = Grid(7, 8, Join(Lattice(7, 8, 3, 1, 6, 4), Pieces{{3, 3, 'r'}})),
       .colors = 4,
       .moves = 26,
       .goals = Goals{{"colors", {22, 22}}}},
      // An L or a T makes a square bomb.
      {.rows = Grid(7, 8, Join(Lattice(7, 8, 3, 1, 6, 1), Pieces{{3, 4, 'b'}})),
       .colors = 4,
       .moves = 26,
       .goals = Goals{{"colors", {24, 24}}}},
      // Five in a line make a colour bomb.
      {.rows = Grid(7, 8, Join(Lattice(7, 8, 3, 1, 6, 1), Pieces{{3, 4, 'c'}})),
       .colors = 4,
       .moves = 26,
       .goals = Goals{{"colors", {26, 26}}}},
      // Stones break beside a match, not in a blast.
      {.rows = Grid(7, 8, Join(Lattice(7, 8, 3, 1, 6, 4), StoneRows(7))),
       .colors = 4,
       .moves = 26,
       .goals = Goals{{"stones", {9}}}},
      // Two bombs side by side mix.
      {.rows = Grid(9, 9,
                    Join(Lattice(9, 9, 3, 1, 5, 0),
                         std::vector<std::tuple<int, int, char>>{{2, 4, 'h'}, {3, 4, 'v'}, {3, 2, 'b'}, {4, 2, 'b'}})),
       .colors = 4,
       .moves = 22,
       .goals = Goals{{"colors", {24, 24}}}},
      // Chips that slide aside past the corners, among six colours: sliding chips make more lines than falling ones,
      // and on five one move in a few hundred games cascades past twenty seconds.
      {.rows = Grid(9, 9, Holes({{0, 8}, {1, 8}, {7, 8}, {8, 8}, {0, 7}, {8, 7}})),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"colors", {18, 18}}},
       .physic = "Realistic"},
      // Walls: nothing falls or matches across them.
      {.rows = Grid(8, 9),
       .colors = 5,
       .moves = 26,
       .goals = Goals{{"colors", {16, 16}}},
       .walls = {{{3, 0}, Side::Right},
                 {{3, 1}, Side::Right},
                 {{3, 2}, Side::Right},
                 {{3, 3}, Side::Right},
                 {{1, 6}, Side::Right},
                 {{5, 6}, Side::Right},
                 {{1, 7}, Side::Right},
                 {{5, 7}, Side::Right}}},
      // The moves left become bombs.
      {.rows = Grid(8, 9, {{3, 4, 'c'}, {4, 4, 'r'}}),
       .colors = 5,
       .moves = 26,
       .goals = Goals{{"colors", {22, 22}}},
       .bonus = "BombsBonus"},
      // The moves left play themselves.
      {.rows = Grid(9, 9), .colors = 5, .moves = 26, .goals = Goals{{"score", {}}}, .bonus = "AutoPlayBonus"},
      // A deep board: dig down to the stones.
      {.rows = Grid(8, 14, Join(StoneRows(8), StoneLayer(8, 6), StoneLayer(8, 9))),
       .colors = 5,
       .moves = 30,
       .goals = Goals{{"stones", {}}},
       .deepHeight = 14},
      // A colour bomb beside a line bomb, on a shaped board.
      {.rows = Grid(
           9, 9,
           Join(Holes({{3, 6}, {4, 6}, {5, 6}}), std::vector<std::tuple<int, int, char>>{{4, 4, 'c'}, {4, 3, 'h'}})),
       .colors = 5,
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}},
       .bonus = "BombsBonus",
       .physic = "Realistic"},
      // Stones come down with the chips.
      {.rows = Grid(8, 10), .colors = 5, .moves = 28, .goals = Goals{{"stones", {14}}}, .stoneChance = 0.06f},
      // Holes: chips fall across them.
      {.rows = Grid(9, 9, Holes({{1, 6}, {2, 6}, {6, 6}, {7, 6}, {3, 3}, {4, 3}, {5, 3}})),
       .colors = 5,
       .moves = 26,
       .goals = Goals{{"colors", {18, 18, 18}}},
       .bonus = "AutoPlayBonus"},
      // A deep board with walls.
      {.rows = Grid(8, 13, Join(StoneRows(8), StoneLayer(8, 6))),
       .colors = 5,
       .moves = 30,
       .goals = Goals{{"stones", {}}},
       .bonus = "BombsBonus",
       .deepHeight = 13,
       .walls = {{{0, 6}, Side::Right}, {{6, 6}, Side::Right}}},
      // Everything together.
      {.rows = Grid(9, 9,
                    Join(Holes({{0, 8}, {1, 8}, {7, 8}, {8, 8}}), std::vector<std::tuple<int, int, char>>{{4, 5, 'c'}},
                         StoneRows(9))),
       .colors = 5,
       .moves = 28,
       .goals = Goals{{"colors", {22, 22}}, {"stones", {}}},
       .physic = "Realistic"},
      // Ice holds the chips under it; a match beside it or a blast breaks it, and a move that breaks none lets it
      // creep on. Nothing falls through it: chips slide past it into the cells beneath, so no two stand side by side
      // over a cell. Six colours, as the full boards that follow with lava, or their bombs cascade too long.
      {.rows = Rows({".........", ".........", ".........", "..I...I..", "...I.I...", "..I.I.I..", ".........",
                     ".........", "........."}),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"ice", {}}},
       .physic = "Realistic"},
      // Stones in a ring, round a colour bomb. Six colours: on five, a mix with the colour bomb now and then sets off
      // a cascade that runs on for twenty seconds.
      {.rows = Rows({"........", "........", "........", "..SSSS..", "..S.cS..", "..S..S..", "..SSSS..", "........",
                     "........"}),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"stones", {}}}},
      // Glass lies under the chips, two layers deep: every hit on the cell cracks it.
      {.rows = Rows({".........", ".........", ".........", "GGG...GGG", "GGG...GGG", "GGG...GGG", ".........",
                     ".........", "........."}),
       .moves = 26,
       .goals = Goals{{"glass", {}}},
       .layer = 2},
      // Dirt is cleaned only by a match that reaches clean ground.
      {.rows = Rows({".........", ".........", ".........", ".........", ".........", "...DDD...", "..DDDDD..",
                     ".DDDDDDD.", "........."}),
       .moves = 26,
       .goals = Goals{{"dirt", {}}}},
      // Gummy bears are buried under the dirt: clean it off, then free them.
      {.rows = Rows({".........", ".........", ".........", ".........", ".........", ".DD...DD.", ".DD...DD.",
                     ".DD...DD.", "........."}),
       .moves = 26,
       .goals = Goals{{"bears", {}}},
       .bears = {{1, 1}, {6, 1}}},
      // Sandwiches of two layers stand where chips would; matches beside them break them layer by layer. Chips slide
      // past them into the cells they leave, so each has a free cell beside the one above it. Sliding chips line up
      // more than falling ones: holes high on the board break the long lines that would cascade on.
      {.rows = Pierce(Rows({".........", ".........", ".........", ".........", ".........", ".........", "W...W...W",
                            ".W.W.W.W.", "WWWWWWWWW"}),
                      1, 2, 5, 0, 6),
       .moves = 26,
       .goals = Goals{{"sandwich", {}}},
       .physic = "Realistic",
       .layer = 2},
      // A shell on the bottom makes a pearl, which matches every colour, for each chip matched beside it and each
      // blast on it. A pearl nearly always finishes a line where it lands, so two shells among five colours fed
      // themselves: the pearls' matches and bombs hit the shells again, and one move could run on for forty
      // seconds. One shell among six colours takes half the hits and finds fewer lines, and the chain dies out.
      {.rows = Grid(9, 9), .colors = 6, .moves = 26, .goals = Goals{{"pearl", {10}}}, .shells = {{3, 0}}},
      // The undead blocker never breaks: the board is shaped round it.
      {.rows = Rows({".........", ".........", ".........", ".........", "....U....", "...U.U...", ".........",
                     ".........", "U.......U"}),
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}},
       .physic = "Realistic"},
      // Dynamite counts down with each move: match it before it goes off, or the level is lost.
      {.rows = Rows({".........", ".........", ".........", "..X......", ".........", ".........", "......X..",
                     ".........", "........."}),
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}, {"dynamite", {2}}},
       .dynamiteChance = 0.01f},
      // Lava eats a neighbour each move that breaks none of it, till it fills the board.
      {.rows = Rows({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                     "L.......L", "LL.....LL"}),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}}},
      // Ingredients ride down with the chips and leave the board at the bottom; the generators send more as they go.
      {.rows = Grid(7, 9, {{1, 8, 'N'}, {5, 8, 'N'}}), .moves = 24, .goals = Goals{{"ingredients", {3, 2}}}},
      // Ingredients again, down a board shaped round holes that they fall across.
      {.rows = Rows({".........", ".........", "..N.N.N..", "... . ...", "..  .  ..", "... . ...", ".........",
                     ".........", "........."}),
       .moves = 26,
       .goals = Goals{{"ingredients", {3, 3}}}},
      // A flood: each life buoy matched raises the water a row, and the level is won when it reaches the top.
      // Under the water chips rise; the two rows at its line hold still.
      {.rows = Grid(8, 9), .moves = 26, .goals = Goals{{"flood", {2}}}, .buoyChance = 0.03f},
      // A flood round the holes, with a colour to collect on the way up.
      {.rows = Grid(9, 9, Holes({{0, 8}, {8, 8}, {4, 4}, {0, 0}, {8, 0}})),
       .moves = 28,
       .goals = Goals{{"flood", {2}}, {"colors", {16}}},
       .buoyChance = 0.03f},
      // A deep board: the glass under the chips goes down, and the window follows it.
      {.rows = Rows({".........", ".........", ".........", ".........", ".........", ".........", "GGG...GGG",
                     ".........", ".........", ".........", ".........", "...GGG...", ".........", ".........",
                     ".........", ".........", "GG.....GG", "........."}),
       .moves = 30,
       .goals = Goals{{"glass", {}}},
       .deepHeight = 18},
      // A river carries its chips round a loop after each move, and water in the corners drowns what lands there.
      {.rows = Grid(9, 9),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}},
       .riverLoops = {{{2, 2}, {5, 5}}},
       .waters = {{0, 0}, {8, 0}, {0, 8}, {8, 8}}},
      // Tap a group of two or more of one colour; five or more leave a grey bomb. Every colour is wanted, so the
      // bigger the group the better.
      {.rows = Grid(8, 9), .colors = 4, .moves = 24, .goals = Goals{{"colors", {30, 30, 30, 30}}}, .rule = kClickRule},
      // Grey bombs wait on the board: a tap sets one off.
      {.rows = Grid(9, 9, {{2, 2, 'g'}, {6, 2, 'g'}, {4, 5, 'g'}}),
       .colors = 4,
       .moves = 24,
       .goals = Goals{{"colors", {30, 30, 30, 30}}},
       .rule = kClickRule},
      // Ice breaks beside a tapped group.
      {.rows = Rows({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                     "I.I.I.I.I", "........."}),
       .colors = 4,
       .moves = 24,
       .goals = Goals{{"colors", {30, 30, 30, 30}}},
       .physic = "Realistic",
       .rule = kClickRule},
      // Draw a chain through touching chips of one colour; seven or more take the whole colour.
      {.rows = Grid(8, 9), .colors = 4, .moves = 22, .goals = Goals{{"colors", {30, 30}}}, .rule = kChainRule},
      // Locks open to long chains that run through them. A lock lets nothing fall through it, so the chips slide
      // past it into the cells underneath.
      {.rows = Rows({"........", "........", "........", "........", "..K..K..", "........", ".K....K.", "........",
                     "........"}),
       .colors = 4,
       .moves = 22,
       .goals = Goals{{"colors", {30, 30}}},
       .physic = "Realistic",
       .layer = 4,
       .rule = kChainRule},
      // The score alone: long chains, and the bombs they bring.
      {.rows = Grid(9, 9, Holes({{4, 4}, {4, 5}})),
       .colors = 4,
       .moves = 22,
       .goals = Goals{{"score", {}}},
       .rule = kChainRule},
      // Against the clock, round holes and through ice.
      {.rows = Rows({" ....... ", ".........", ".........", ".I.I.I.I.", ".........", "... . ...", ".........",
                     ".........", " ....... "}),
       .colors = 6,
       .moves = 30,
       .goals = Goals{{"colors", {22, 22}}, {"ice", {}}, {"timer", {200}}},
       .physic = "Realistic"},
      // Walls as shelves over a hole, against the clock: under them each region has its own generator, since
      // nothing falls through.
      {.rows = Grid(9, 9, Holes({{4, 0}, {4, 1}, {4, 2}})),
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}, {"timer", {220}}},
       .walls = {{{0, 5}, Side::Bottom},
                 {{1, 5}, Side::Bottom},
                 {{2, 5}, Side::Bottom},
                 {{6, 5}, Side::Bottom},
                 {{7, 5}, Side::Bottom},
                 {{8, 5}, Side::Bottom},
                 {{3, 2}, Side::Right},
                 {{3, 1}, Side::Right}},
       .generators = {{0, 4}, {1, 4}, {2, 4}, {6, 4}, {7, 4}, {8, 4}}},
      // Everything falls to the left, across holes and past ice, and the new chips come in from the right.
      {.rows = Rows(
           {"... .....", ".........", "..I...I..", "...I I...", "..I. .I..", "...I.I...", ".........", "... ....."}),
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}, {"ice", {}}},
       .physic = "Realistic",
       .gravity = Side::Left},
      // Two boards side by side, against the clock: the chips that reach the bottom of the left one come out at the
      // top of the right.
      {.rows = Rows({".... ....", ".... ....", ".... ....", ".... ....", ".... ....", ".... ....", ".... ....",
                     ".... ....", ".... ...."}),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"colors", {18, 18}}, {"timer", {220}}},
       .teleports = {{{0, 0}, {5, 8}}, {{1, 0}, {6, 8}}, {{2, 0}, {7, 8}}, {{3, 0}, {8, 8}}}},
      // Generators of their own: stones and line bombs come down among the chips, between walls and round holes.
      {.rows = Grid(9, 9, Holes({{4, 4}, {4, 5}})),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"stones", {12}}},
       .walls = {{{2, 0}, Side::Right},
                 {{2, 1}, Side::Right},
                 {{2, 2}, Side::Right},
                 {{5, 0}, Side::Right},
                 {{5, 1}, Side::Right},
                 {{5, 2}, Side::Right}},
       .extended = {{"SimpleChip", 20}, {"StoneChip", 1.5f}, {"HLineBomb", 0.25f}, {"VLineBomb", 0.25f}}},
      // Ingredients past the ice, against the clock; holes high on the board break the long lines that new chips
      // would cascade down.
      {.rows = Pierce(Rows({"...N.N...", ".........", ".........", ".........", ".I.I.I.I.", ".........", ".........",
                            ".........", "........."}),
                      1, 2, 5, 0, 6),
       .moves = 28,
       .goals = Goals{{"ingredients", {3, 2}}, {"timer", {240}}},
       .physic = "Realistic"},
      // Everything rises: a board that falls upwards, fed from the bottom, round a river.
      {.rows = Grid(9, 9),
       .colors = 6,
       .moves = 26,
       .goals = Goals{{"colors", {20, 20}}},
       .riverLoops = {{{3, 3}, {3, 3}}},
       .gravity = Side::Top},
      // The last: a flood round holes and through walls, against the clock.
      {.rows = Rows({".........", ".........", ".........", ".........", "... . ...", ".........", ".........",
                     ".........", "........."}),
       .moves = 30,
       .goals = Goals{{"flood", {2}}, {"timer", {240}}},
       .walls = {{{3, 4}, Side::Right}, {{4, 4}, Side::Right}, {{3, 5}, Side::Right}, {{4, 5}, Side::Right}},
       .buoyChance = 0.05f},
  };
  return plans;
}

LevelDesign Design(const Plan& plan, int number) {
  LevelDesign design;
  design.type = std::string(plan.rule);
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
  design.path = plan.rule == kClickRule ? "tap" : plan.rule == kChainRule ? "chain" : "swap";
  std::vector<int> topOf(width, -1);
  for (int row = 0; row < rows; ++row) {
    const int y = rows - 1 - row;
    for (int x = 0; x < width; ++x) {
      const char c = plan.rows[row][x];
      if (c == ' ') continue;
      SlotSettings slot{.position = {x, y}};
      ChipKind kind = ChipKind::Simple;
      const auto obstacle = [&](std::string_view name, SlotContent::Type type, bool isLayered) {
        SlotContent content{.name = std::string(name), .type = type};
        if (isLayered) content["layer"].SetInt(plan.layer);
        slot.content.push_back(std::move(content));
      };
      if (c == 'I') obstacle(kIce, SlotContent::Type::Block, false);
      if (c == 'W') obstacle(kSandwich, SlotContent::Type::Block, true);
      if (c == 'U') obstacle(kUndeadBlocker, SlotContent::Type::Block, false);
      if (c == 'D') obstacle(kDirt, SlotContent::Type::Modifier, true);
      if (c == 'G') obstacle(kGlass, SlotContent::Type::Modifier, true);
      if (c == 'L') kind = ChipKind::Lava;
      if (c == 'g') kind = ChipKind::GrayBomb;
      if (c == 'K') {
        // Locks of each colour in turn, as many layers as the plan's.
        SlotContent lock{.name = std::string(kLockBlock), .type = SlotContent::Type::Block};
        lock["layer"].SetInt(plan.layer);
        lock["color"].SetInt((x + y) % plan.colors);
        slot.content.push_back(std::move(lock));
      }
      if (c == 'X') kind = ChipKind::Dynamite;
      if (c == 'N') kind = ChipKind::Ingredient;
      if (c == 'S') kind = ChipKind::Stone;
      if (c == 'h') kind = ChipKind::LineBombH;
      if (c == 'v') kind = ChipKind::LineBombV;
      if (c == 'x') kind = ChipKind::CrossBomb;
      if (c == 'b') kind = ChipKind::SquareBomb;
      if (c == 'c') kind = ChipKind::ColorBomb;
      if (c == 'r') kind = ChipKind::Rocket;
      SlotContent chip{.name = std::string(TemplateName(kind)), .type = SlotContent::Type::Chip};
      if (IsColoredKind(kind)) chip["color"].color = ItemColor::Unknown, chip["color"].SetInt(100);
      if (kind == ChipKind::Dynamite) chip["layer"].SetInt(8 + (x + y) % 3);
      if (c != 'W' && c != 'U') slot.content.insert(slot.content.begin(), std::move(chip));
      design.slots.push_back(std::move(slot));
      topOf[x] = std::max(topOf[x], y);
    }
  }
  const bool hasIngredients = std::ranges::any_of(plan.goals, [](const auto& g) { return g.first == "ingredients"; });
  // The generators stand at the far end of each line that chips fall along; the holders at its near end.
  const Int2 g = ToInt2(plan.gravity);
  const auto isEnd = [&](Int2 p, int sign) {
    for (Int2 q = p + g * sign; design.FullArea().Includes(q); q = q + g * sign) {
      if (design.FindSlot(q)) return false;
    }
    return true;
  };
  const auto isTeleported = [&](Int2 p) {
    return std::ranges::any_of(plan.teleports, [&](const auto& t) { return t.second == p; });
  };
  // Under a flood's water chips rise, so its generators stand on the near end too, to feed the board from below.
  const bool hasFlood = std::ranges::any_of(plan.goals, [](const auto& g) { return g.first == "flood"; });
  for (SlotSettings& slot : design.slots) {
    // A teleport's target is fed by the teleport alone.
    const bool isExtra = std::ranges::find(plan.generators, slot.position) != plan.generators.end();
    const bool isFeeding = isEnd(slot.position, -1) || (hasFlood && isEnd(slot.position, 1));
    if ((!isFeeding || isTeleported(slot.position)) && !isExtra) continue;
    SlotContent generator{.name = std::string(kSlotGenerator), .type = SlotContent::Type::Modifier};
    if (!plan.extended.empty()) {
      generator.name = std::string(kSlotGeneratorExtended);
      for (size_t i = 0; i < plan.extended.size(); ++i) {
        SlotContent drawn{.name = plan.extended[i].first, .type = SlotContent::Type::Chip};
        drawn["_weight"].Float = plan.extended[i].second;
        generator[fmt::format("case{}", i + 1)].text = drawn.ToXml();
      }
    }
    if (plan.stoneChance > 0) generator["probability_StoneChip"].Float = plan.stoneChance;
    if (plan.dynamiteChance > 0) generator["probability_Dynamite"].Float = plan.dynamiteChance;
    if (plan.buoyChance > 0) generator["probability_LifeBuoyChip"].Float = plan.buoyChance;
    if (hasIngredients) generator["condition_IngredientChip"].SetBool(true);
    slot.content.push_back(std::move(generator));
  }
  const auto modifier = [&](Int2 cell, std::string_view name) -> SlotContent* {
    for (SlotSettings& slot : design.slots) {
      if (slot.position != cell) continue;
      slot.content.push_back({.name = std::string(name), .type = SlotContent::Type::Modifier});
      return &slot.content.back();
    }
    throw std::invalid_argument(fmt::format("No slot at {} for a {}", cell.ToString(), name));
  };
  if (hasIngredients) {
    if (plan.holders.empty()) {
      for (const SlotSettings& slot : std::vector<SlotSettings>(design.slots)) {
        if (isEnd(slot.position, 1)) modifier(slot.position, kIngredientHolder);
      }
    }
    for (const Int2 cell : plan.holders) modifier(cell, kIngredientHolder);
  }
  for (const Area& loop : plan.riverLoops) {
    // Along the bottom to the right, up the right side, back along the top and down the left.
    for (int x = loop.Left(); x <= loop.Right(); ++x) {
      for (int y = loop.Down(); y <= loop.Up(); ++y) {
        const bool isBorder = x == loop.Left() || x == loop.Right() || y == loop.Down() || y == loop.Up();
        if (!isBorder) continue;
        Side flow = Side::Right;
        if (x == loop.Right() && y < loop.Up()) flow = Side::Top;
        if (y == loop.Up() && x > loop.Left()) flow = Side::Left;
        if (x == loop.Left() && y > loop.Down()) flow = Side::Bottom;
        (*modifier({x, y}, kRiver))["direction"].SetInt(static_cast<int>(flow));
      }
    }
  }
  for (const Int2 cell : plan.waters) modifier(cell, kWater);
  for (const auto& [from, to] : plan.teleports) (*modifier(from, kTeleport))["target"].coordinate = to;
  if (plan.gravity != Side::Bottom) {
    LevelExtension& gravity = design.extensions.emplace_back(LevelExtension{.type = std::string(kAntiGravitation)});
    for (const SlotSettings& slot : design.slots) {
      SlotExtension record{.coord = slot.position};
      Param(record.parameters, SideName(plan.gravity)).SetInt(1);
      gravity.slots.push_back(std::move(record));
    }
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
    } else if (kind == "bears") {
      goal.type = "GummyBearGoal";
    } else if (kind == "ingredients") {
      goal.type = "IngredientsGoal";
      goal["target"].SetInt(wants.at(0));
      goal["active"].SetInt(wants.at(1));
    } else if (kind == "flood") {
      goal.type = "FloodGoal";
      goal["count"].SetInt(wants.at(0));
    } else if (kind == "timer") {
      goal.type = "TimerGoal";
      goal["timer"].SetInt(wants.at(0));
    } else if (kind != "score") {
      // "ice", "glass", "dirt", "sandwich", "lava", "pearl", "dynamite": all of them, or a count
      std::string name = kind;
      name[0] = static_cast<char>(std::toupper(name[0]));
      goal.type = name + "CollectionGoal";
      if (!wants.empty()) goal["count"].SetInt(wants[0]);
    } else {
      goal.type = "StarsGoal";
    }
    design.goals.push_back(std::move(goal));
  }
  for (const Int2 shell : plan.shells) {
    design.bigObjects.push_back(
        {.position = shell, .content = {.name = std::string(kShell), .type = SlotContent::Type::Block}});
  }
  for (const Int2 bear : plan.bears) {
    design.bigObjects.push_back(
        {.position = bear, .content = {.name = std::string(kGummyBear), .type = SlotContent::Type::Modifier}});
  }
  if (!plan.walls.empty()) {
    // A cell's record holds its own left wall ("v") and its own bottom wall ("h"), so a wall right of a cell or
    // over it is written on the cell beyond.
    LevelExtension& walls = design.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
    for (const auto& [cell, side] : plan.walls) {
      const bool isBeyond = side == Side::Right || side == Side::Top;
      const Int2 at = isBeyond ? cell + side : cell;
      const bool isVertical = side == Side::Right || side == Side::Left;
      auto record = std::ranges::find_if(walls.slots, [&](const SlotExtension& s) { return s.coord == at; });
      if (record == walls.slots.end()) record = walls.slots.insert(walls.slots.end(), SlotExtension{.coord = at});
      Param(record->parameters, isVertical ? "v" : "h").SetInt(1);
    }
  }
  AddTutorial(design);
  // Placeholders until the automatic player has set them.
  design.firstStarScore = 50;
  design.secondStarScore = 100;
  design.thirdStarScore = 150;
  return design;
}

bool IsSameGoals(const LevelDesign& design, const LevelDesign& old) {
  return std::ranges::equal(design.goals, old.goals, [](const auto& a, const auto& b) { return a.type == b.type; });
}

// The numbers that the tuning set: the moves, what the goals want and the star scores.
void KeepTuning(LevelDesign& design, const LevelDesign& old) {
  if (!IsSameGoals(design, old)) return;
  design.goals = old.goals;
  design.movesCount = old.movesCount;
  design.firstStarScore = old.firstStarScore;
  design.secondStarScore = old.secondStarScore;
  design.thirdStarScore = old.thirdStarScore;
}

// The level that a row of the table wrote before it moved to another number: the same text, but for its number and
// what the tuning set.
bool IsSameLevel(const LevelDesign& design, const LevelDesign& old) {
  LevelDesign moved = design;
  KeepTuning(moved, old);
  moved.number = old.number;
  return moved.Serialize() == old.Serialize();
}

void WriteLevels(bool isReset) {
  std::vector<LevelDesign> olds;
  for (int number = 1; const auto old = ReadSource(number); ++number) olds.push_back(*old);
  for (int i = 0; i < std::ssize(Plans()); ++i) {
    LevelDesign design = Design(Plans()[i], i + 1);
    if (!isReset) {
      // A row moved in the table keeps what was tuned for it at its old number.
      const auto moved = std::ranges::find_if(olds, [&](const LevelDesign& old) { return IsSameLevel(design, old); });
      const bool isHere = i < std::ssize(olds);
      const bool isMoved = isHere && !IsSameLevel(design, olds[i]) && moved != olds.end();
      if (isMoved || isHere) KeepTuning(design, isMoved ? *moved : olds[i]);
    }
    WriteLevel(design);
  }
  fmt::print("Wrote {} levels\n", Plans().size());
}

// A level's slots as text, each marked with its tag.
void Show(int number, bool isColored) {
  const std::optional<LevelDesign> design = ReadSource(number);
  if (!design) throw std::runtime_error(fmt::format("No level {}", number));
  fmt::print("Level {}: {} x {}, {} moves\n{}", number, design->Width(), design->Height(), design->movesCount,
             DrawSlotTags(*design, isColored));
}

void Lint() {
  const std::vector<std::string> faults = LintLevelFolder(LevelFile(1).parent_path());
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  if (!faults.empty()) throw std::runtime_error(fmt::format("{} faults", faults.size()));
  fmt::print("The levels are sound\n");
}

}  // namespace

void AddMatch3LevelCommands(CLI::App& match3) {
  auto isReset = std::make_shared<bool>(false);
  CLI::App* write = match3.add_subcommand("write", "Writes the levels from their table, keeping the tuned numbers");
  write->add_flag("--reset", *isReset, "Takes the table's numbers too");
  write->callback([isReset] { WriteLevels(*isReset); });
  match3.add_subcommand("lint", "Checks the levels folder and every level text")->callback(Lint);
  auto shown = std::make_shared<std::pair<int, bool>>(1, false);
  CLI::App* show = match3.add_subcommand("show", "Draws a level's slots as text, with the tags of what stands on them");
  show->add_option("level", shown->first, "The level's number")->required();
  show->add_flag("--color", shown->second, "In the tags' colours");
  show->callback([shown] { Show(shown->first, shown->second); });
}

}  // namespace design
