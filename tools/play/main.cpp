/*
 * Reads the command line, checks the script and the options, and plays the script in a data folder
 * that is either given or made for this run. Play does the work in order: clock and script are
 * checked first, then the folder is made, then RunLives runs the lines. What comes out is an exit
 * status: 0 when all held, 1 for a failure and 2 for a bad script or bad arguments.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/core/log.hpp"
#include "tools/play/commands.hpp"
#include "tools/play/lives.hpp"
#include "tools/play/reports.hpp"

namespace play {
namespace {

namespace fs = std::filesystem;

std::string ReadScript(const std::string& name) {
  std::ifstream file(name);
  // A directory is tested for by itself because opening one for reading can succeed on Linux. For
  // `-` the state of the file does not matter, as standard input is read instead.
  if (name != "-" && (!file || fs::is_directory(name))) throw BadScript("cannot read " + name);
  return {std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {}};
}

engine::WallClock::Instant ParseClock(const std::string& text) {
  std::tm time{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // The whole text has to be used up: null means it did not fit the format, and a character left
  // over, as in 2025-03-10T12:00:00Z, is refused too.
  if (!rest || *rest) throw BadScript("--clock is written 2025-03-10T12:00:00");
  // timegm takes the fields as UTC, so the time zone of the machine does not shift the clock.
  return engine::WallClock::Instant(std::chrono::seconds(timegm(&time)));
}

ExitStatus Play(const std::string& script, Options options, const std::string& clock) {
  // Written as a negation so that NaN, which is not above 0, is refused as well.
  if (!(options.step > 0) || std::isinf(options.step)) throw BadScript("--step is a number of seconds above 0");
  const World world{ParseClock(clock)};
  const std::vector<Line> lines = Compile(ParseScript(ReadScript(script)));
  // Gathered before the first life starts, so an `allow` counts for the whole script wherever it
  // stands.
  for (const Line& line : lines) {
    if (line.Matches("allow TEXT")) options.allowed.push_back(line.words[1]);
  }
  const bool isTemporary = options.data.empty();
  if (isTemporary) {
    options.data = fs::temp_directory_path() / "slime-play-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so options.data names the real folder
    // from here on.
    if (!mkdtemp(options.data.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  const ExitStatus status = RunLives(lines, options, world);
  // A play from the hub that held, as a player's would, leaves what it wrote for the runs that spoil every such key.
  const char* kept = std::getenv("SLIME_PLAY_KEEP_KEYS");
  try {
    if (kept && *kept && status == kHeld && options.scene.empty()) KeepPlayedKeys(lines, options.data, kept);
  } catch (...) {
    // The temporary folder goes also when keeping the keys throws; one given with --data stays.
    if (isTemporary) fs::remove_all(options.data);
    throw;
  }
  if (isTemporary) fs::remove_all(options.data);
  return status;
}

}  // namespace
}  // namespace play

int main(int argc, char** argv) {
  play::Options options;
  std::string script;
  std::string clock = "2025-03-10T12:00:00";
  bool isVerbose = false;

  CLI::App cli("Plays Slime Toy by a script, without a window, on a simulated clock.", "slime-play");
  cli.add_option("--data", options.data, "The data, config and pictures folder; by default a temporary one");
  cli.add_option("--seed", options.seed, "The seed of the game's random numbers")->capture_default_str();
  cli.add_option("--clock", clock, "The date and time at the start, in UTC")->capture_default_str();
  cli.add_option("--step", options.step, "A frame's length in seconds; by default 1/60");
  cli.add_option("--scene", options.scene, "Start in this scene");
  cli.add_flag("--verbose", isVerbose, "Print the game's whole log");
  cli.add_option("script", script, "The script, or - for standard input")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help ends the parse by an exception as well, but with exit code 0, which is no
    // error.
    return cli.exit(error) == 0 ? play::kHeld : play::kBadScript;
  }

  engine::Log::SetPrintLevel(isVerbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  try {
    return play::Play(script, options, clock);
  } catch (const std::exception& error) {
    fmt::print(stderr, "slime-play: {}\n", error.what());
    return dynamic_cast<const play::BadScript*>(&error) ? play::kBadScript : play::kFailed;
  }
}
