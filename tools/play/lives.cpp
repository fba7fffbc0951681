#include "tools/play/lives.hpp"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/store/store.hpp"
#include "tools/play/commands.hpp"

namespace play {
namespace {

// Memory that a life shares with the process that waits for it. Pages that are never written cost nothing.
struct Handover {
  size_t line;  // that is running; after a clean end, the first of the next life
  size_t worldSize;
  uint8_t world[64 << 20];
};

void Pack(const World& world, Handover& handover) {
  const auto bytes = nlohmann::json::to_cbor(
      {world.clock.time_since_epoch().count(), world.lives, world.isOnline, world.events, world.shared, world.sounds});
  if (bytes.size() > sizeof handover.world) throw LineFailed("too many events to keep");
  handover.worldSize = bytes.size();
  std::memcpy(handover.world, bytes.data(), bytes.size());
}

World Unpack(const Handover& handover) {
  const auto json = nlohmann::json::from_cbor(handover.world, handover.world + handover.worldSize);
  const auto clock = engine::WallClock::Instant(std::chrono::microseconds(json[0].get<int64_t>()));
  return {clock, json[1], json[2], json[3], json[4], json[5]};
}

void Complain(const std::vector<Line>& lines, size_t index, std::string_view problem) {
  fmt::print(stderr, "slime-play: {}: {}\n", index < lines.size() ? lines[index].Describe() : "at the end", problem);
}

// As if by SIGKILL between two frames: the game is told nothing, and only what it has stored already survives.
// The next life begins after the `kill` line, also when a `kill after` came sooner, in the middle of another line.
[[noreturn]] void Die(const std::vector<Line>& lines, World& world, Handover& handover) {
  while (!lines[handover.line].Matches("kill")) ++handover.line;
  engine::Store::Sync();
  world.clock = engine::WallClock::Now();
  ++handover.line;
  Pack(world, handover);
  std::fflush(stdout);
  _exit(kHeld);
}

ExitStatus Live(const std::vector<Line>& lines, const Options& options, World& world, Handover& handover) {
  try {
    {
      Player player(options, world);
      player.die = [&] { Die(lines, world, handover); };
      for (bool hasQuit = false; !hasQuit && handover.line < lines.size(); ++handover.line) {
        Execute(player, lines[handover.line]);
        if (lines[handover.line].Matches("kill")) Die(lines, world, handover);
        hasQuit = lines[handover.line].Matches("quit");
      }
      player.Quit();
    }
    Pack(world, handover);
    return kHeld;
  } catch (const std::exception& error) {
    Complain(lines, handover.line, error.what());
    return dynamic_cast<const BadScript*>(&error) ? kBadScript : kFailed;
  }
}

}  // namespace

ExitStatus RunLives(const std::vector<Line>& lines, const Options& options, World world) {
  void* memory = mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  Handover& handover = *static_cast<Handover*>(memory);

  while (handover.line < lines.size()) {
    const pid_t life = fork();
    if (life < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (life == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::exit(Live(lines, options, world, handover));
    }
    int status = 0;
    waitpid(life, &status, 0);
    if (WIFSIGNALED(status)) {
      Complain(lines, handover.line, fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
      return kFailed;
    }
    if (WEXITSTATUS(status) != kHeld) return WEXITSTATUS(status) == kBadScript ? kBadScript : kFailed;
    world = Unpack(handover);
  }
  return kHeld;
}

}  // namespace play
