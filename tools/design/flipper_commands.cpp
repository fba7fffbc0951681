/*
 * Adds the flipper subcommands to the design tool's command line. Each block ties its options to
 * static variables, and its callback hands their values to the function in flipper_boards that
 * does the work. CLI11 fills the variables while parsing and runs the callbacks afterwards.
 * Several commands share variables such as the style, level and seed, and so share their defaults.
 * Only flipper-play does its work here, replaying a recorded solution and printing the results and
 * timings.
 */
#include <CLI/CLI.hpp>

#include <algorithm>

#include "commands.hpp"
#include "engine/core/log.hpp"
#include "flipper_boards.hpp"
#include "minigames/flipper/model.hpp"

namespace design {
namespace {

using namespace flipper_boards;

// The game notes what it does as it plays (a ball going on and off a bridge, at every contact), which would drown a
// long search's progress: the commands that play boards print only warnings and worse unless asked.
void PlaysBoards(CLI::App* command) {
  // One flag serves the commands that play boards. Being static, it outlives this call, and the
  // lambda can read it without a capture.
  static bool isVerbose = false;
  command->add_flag("--verbose", isVerbose, "Also prints the game's own notes as it plays");
  // CLI11 runs this once the subcommand is parsed and before its main callback, so the print level
  // is set before a board starts to play.
  command->parse_complete_callback(
      [] { engine::Log::SetPrintLevel(isVerbose ? engine::LogLevel::Info : engine::LogLevel::Warning); });
}

}  // namespace

void AddFlipperCommands(CLI::App& app) {
  // CLI11 keeps references to these and writes to them after this function has returned, so they
  // must be static. A plain local would be gone by then.
  static std::string style, level;
  static int seed = 1, budget = 12;
  static bool nudged = false;
  CLI::App* solve =
      app.add_subcommand("flipper-solve", "Finds and records a winning launch and holds for a flipper board");
  // Names without dashes are positional and are filled in the order they are added: swapping these
  // two lines would swap the arguments on the command line.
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
  // Zero is what Place receives when the option is not given, which the help text describes as a
  // third.
  static int launchCells = 0;
  place->add_option("--launch", launchCells, "How many of them the launch lays at most; a third by default");
  static int flips = 4;
  static bool cradles = false;
  // This option and the next write straight into the variables that flipper_boards declares, so
  // they are not among Place's arguments. Their initial values there are the defaults.
  place->add_option("--reach", passRadius, "How near a replay must pass a cell to count, at most 0.3");
  place->add_option("--together", togetherWeight, "What keeping a replay with the others is worth, against 100 a cell");
  place->add_option("--flips", flips, "How many flips to lay cells after at most");
  place->add_flag("--cradles", cradles, "Also tries flips from a ball cradled on a raised blade");
  // Chooses between two ways of searching: 0 lays the cells flip by flip, and a larger number is
  // how many plans are kept at a time.
  static int width = 0;
  place->add_option(
      "--beam", width,
      "Searches this many plans at a time, laying every cell afresh along each; 0 lays them flip by flip");
  PlaysBoards(place);
  place->callback([] { Place(style, level, cells, seed, launchCells, flips, cradles, width); });
  // Without options the command tries to add one mover and no masks.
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
  // Options and not positional arguments, since the board is only where the tour starts and may be
  // left out.
  shots->add_option("--style", style, "The style to start from; wood by default");
  shots->add_option("--level", level, "The level to start from; 1 by default");
  shots->add_option("--data", data, "The data folder to write them to; a scratch one by default");
  shots->add_option("--height", height, "Their height in pixels");
  PlaysBoards(shots);
  shots->callback([] { Shots(style, level, data, height); });
  // Variables of its own, so the values given to other commands do not reach this one.
  static std::string progressStyle, progressLevel, progressData;
  CLI::App* progress =
      app.add_subcommand("flipper-progress", "Saves the level menu's picture of a flipper board, as the game takes it");
  progress->add_option("style", progressStyle, "wood, steam or neon")->required();
  progress->add_option("level", progressLevel, "1 to 20, or boss")->required();
  progress->add_option("--data", progressData, "The data folder to write it to; a scratch one by default");
  PlaysBoards(progress);
  progress->callback([] { Progress(progressStyle, progressLevel, progressData); });
  // The type starts as "int", so a plain "add lives 3" stores a whole number.
  static std::string keyOperation, keyType = "int", keyName, keyValue, keyData;
  CLI::App* key = app.add_subcommand("flipper-key", "Makes, reads or deletes a key of the flipper's saved values");
  key->add_option("operation", keyOperation, "add, get or delete")->required();
  key->add_option("key", keyName, "The key after the game's prefix")->required();
  // Not required, because get and delete take no value.
  key->add_option("value", keyValue, "The value to add");
  key->add_option("--type", keyType, "int, float or string; int by default");
  key->add_option("--data", keyData, "The data folder whose store it changes; a scratch one by default");
  // This command plays no board, so it goes without PlaysBoards and has no --verbose flag.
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
    // Replays the same solution at phases 0 to 5, to show whether the win depends on the phase.
    // The -1 is Try's own default, written out only to reach the argument after it.
    for (int phase = 0; phase < 6; ++phase) {
      const RehearsalResult result = Try(style, level, spec.solution, -1, phase);
      // The cells are counted as the total less those left: 12 in all with 3 left prints 9 of 12.
      fmt::print("phase {}: {}, {} of {} cells after {} frames, {} times on a bridge, {} across", phase,
                 result.isWon ? "won" : "lost", result.cellsTotal - result.cellsLeft, result.cellsTotal, result.frames,
                 result.bridgeEntries, result.bridgeCrossings);
      // The two frame numbers are printed only if the ball went on a bridge.
      if (result.bridgeEntries > 0)
        fmt::print(" (on at frame {}, across at {})", result.bridgeFrame, result.crossingFrame);
      fmt::print("\n");
    }
    // How long the frames of a replay take, without drawing.
    std::vector<double> frames;
    // A further replay whose only purpose is timing: it fills `frames` with the milliseconds of
    // each frame.
    Rehearse(CurrentEngine(), style, level, spec.solution, {.frameMs = &frames});
    // Must come before the sort, which loses track of which frame each time belongs to.
    for (int i = 0; i < std::ssize(frames); ++i) {
      if (frames[i] > 1) fmt::print("frame {} took {:.2f} ms\n", i, frames[i]);
    }
    std::ranges::sort(frames);
    // With no frames there is no last element to read. Otherwise the indices stay in range: 200
    // frames give 100 for the median and 198 for p99, and a single frame gives 0 for both.
    if (!frames.empty()) {
      fmt::print("logic ms: p50 {:.3f}, p99 {:.3f}, most {:.3f} over {} frames\n", frames[frames.size() / 2],
                 frames[frames.size() * 99 / 100], frames.back(), frames.size());
    }
    if (!nudged) return;
    for (int variant = 0; variant < 27; ++variant) {
      // Uses Try's default phase of 0, so the nudged replays differ from one another by the nudge
      // alone.
      const RehearsalResult r = Try(style, level, Nudged(spec.solution, variant));
      fmt::print("nudge {}: {}, {} of {} cells after {} frames\n", variant, r.isWon ? "won" : "lost",
                 r.cellsTotal - r.cellsLeft, r.cellsTotal, r.frames);
    }
    // Robustness works out its count from the solution itself, not from the lines printed above.
    fmt::print("{} of 26 nudged replays win\n", Robustness(style, level, spec.solution));
  });
}

}  // namespace design
