/*
 * Turns the lines of a play script into actions on a Player. Compile goes through the whole script
 * without running it: it splits restarts, finds the command of each line and follows whether the
 * app would be running, so that a bad script throws BadScript early. Execute then looks a line's
 * command up again, runs it and throws if the player has faulted. Both rely on CommandOf, which
 * searches kCommands, where a written form is tied to the state it needs and the function that
 * does it.
 */
#include "tools/play/commands.hpp"

#include <fstream>

#include "engine/core/folders.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/store/store.hpp"
#include "engine/window/device.hpp"
#include "platform/ad_network.hpp"
#include "platform/link_inbox.hpp"
#include "tools/play/conditions.hpp"
#include "tools/play/flipper_player.hpp"
#include "tools/play/helix_player.hpp"
#include "tools/play/jelly_player.hpp"
#include "tools/play/match3_player.hpp"
#include "tools/play/monkey.hpp"
#include "tools/play/reports.hpp"
#include "tools/play/road_player.hpp"
#include "tools/play/slime_hit_player.hpp"

namespace play {
namespace {

using namespace engine;

constexpr double kUntilPatience = 30;

// The state of the app in which a command may stand; Compile checks it, Execute does not.
enum class While { Running, Stopped, Either };

// In a form, words in capitals stand for arguments and a bar parts the choices. The function is a
// plain pointer, so the lambdas of the table cannot capture anything and take all they need from
// the player and the line.
struct Command {
  std::string_view form;
  While when;
  void (*run)(Player& player, const Line& line);
};

void RunFrames(Player& player, const Line& line) {
  // Zero or a negative number plays no frame.
  for (int left = line.Int(1); left > 0; --left) player.Frame();
}

void Shot(Player&, const Line& line) {
  const Image picture = Graphics::Capture(kShotWidth, kShotHeight);
  // Made absolute so that a bare file name, too, has a parent folder to create.
  const std::filesystem::path file = std::filesystem::absolute(line.words[1]);
  std::filesystem::create_directories(file.parent_path());
  // Written in place, not renamed over it: the file may be a link, a pipe or the null device.
  std::ofstream stream(file, std::ios::binary);
  // The flush belongs to the test: without it, a write that fails late would do so as the stream
  // closes, and pass unnoticed.
  if (!(stream << picture.EncodePng() << std::flush)) throw LineFailed("cannot write it");
}

void SendLink(Player& player, const Line& line) {
  if (!platform::LinkInbox(Folders::Data()).Post(line.words[1])) throw LineFailed("cannot leave it in the data folder");
  // One period of the inbox and one step more, so that a running app has had its turn to look
  // before the next line. A stopped app has nobody to take the link, so there is no wait.
  if (player.IsRunning()) player.Wait(platform::LinkInbox::kPeriod + player.Step());
}

void Expect(Player& player, const Line& line) {
  // The wait ends when the condition holds or the patience runs out, and does not say which. The
  // judgement below decides for both words, so an "until" that ran out fails with what was found,
  // just as an "expect" does.
  if (line.words[0] == "until") player.WaitUntil([&] { return Judge(player, line).holds; }, kUntilPatience);
  if (const Verdict verdict = Judge(player, line); !verdict.holds) throw LineFailed(verdict.found);
}

// Kept out of the table, as its lines are recognised by IsCondition and not by a form.
constexpr Command kExpect{"", While::Either, Expect};

// The condition of `match3 move until`, as an `until` line of its own.
Line ConditionOf(const Line& line) {
  Line condition = line;
  // Drops "match3 move", so that "match3 move until A B" becomes "until A B". The line must have
  // at least two words. Its number and text stay, so an error still describes the line as written.
  condition.words.erase(condition.words.begin(), condition.words.begin() + 2);
  return condition;
}

void PlayMovesUntil(Player& player, const Line& line) {
  // Built once and judged afresh each time the moves' loop asks.
  const Line condition = ConditionOf(line);
  PlayMatch3MovesUntil(player, [&] { return Judge(player, condition).holds; });
}

// clang-format off
constexpr Command kCommands[] = {
    {"set KEY int INTEGER", While::Stopped, [](Player&, const Line& l) { Store::SetInt(l.words[1], l.Int(3)); }},
    {"set KEY float NUMBER", While::Stopped, [](Player&, const Line& l) { Store::SetFloat(l.words[1], l.Number(3)); }},
    {"set KEY string TEXT", While::Stopped, [](Player&, const Line& l) { Store::SetString(l.words[1], l.words[3]); }},
    {"start", While::Stopped, [](Player& p, const Line&) { p.Start(); }},
    {"quit", While::Running, [](Player& p, const Line&) { p.Quit(); }},
    {"kill", While::Running, [](Player&, const Line&) {}},  // ends the life with no notice: see lives.cpp
    {"kill after N", While::Running, [](Player& p, const Line& l) { p.KillAfter(l.Int(2)); }},
    {"wait SECONDS", While::Either, [](Player& p, const Line& l) { p.Wait(l.Number(1)); }},
    {"frames N", While::Either, RunFrames},

    {"tap NAME", While::Running, [](Player& p, const Line& l) { p.Tap(l.words[1]); }},
    {"tap X Y", While::Running, [](Player& p, const Line& l) { p.Tap(l.Point(1)); }},
    {"down F X Y", While::Running, [](Player& p, const Line& l) { p.Down(l.Int(1), l.Point(2)); }},
    {"move F X Y SECONDS", While::Running, [](Player& p, const Line& l) { p.Move(l.Int(1), l.Point(2), l.Number(4)); }},
    {"up F", While::Running, [](Player& p, const Line& l) { p.Up(l.Int(1)); }},
    {"drag X Y X Y SECONDS", While::Running, [](Player& p, const Line& l) { p.Drag(l.Point(1), l.Point(3), l.Number(5)); }},
    {"pinch X Y NUMBER NUMBER SECONDS", While::Running,
     [](Player& p, const Line& l) {
       p.Pinch(l.Point(1), static_cast<float>(l.Number(3)), static_cast<float>(l.Number(4)), l.Number(5));
     }},
    {"helix win|lose", While::Running, [](Player& p, const Line& l) { PlayHelix(p, l.words[1] == "win"); }},
    {"helix pass N", While::Running, [](Player& p, const Line& l) { PassHelixRings(p, l.Int(2)); }},
    {"road win|lose", While::Running, [](Player& p, const Line& l) { PlayRoad(p, l.words[1] == "win"); }},
    {"road pass N", While::Running, [](Player& p, const Line& l) { PlayRoad(p, true, l.Int(2)); }},
    {"road measure SECONDS", While::Running, [](Player& p, const Line& l) { MeasureRoad(p, l.Number(2)); }},
    {"match3 win|lose|out", While::Running,
     [](Player& p, const Line& l) {
       PlayMatch3(p, l.words[1] == "win"    ? Match3Goal::Win
                     : l.words[1] == "lose" ? Match3Goal::Lose
                                            : Match3Goal::OutOfMoves);
     }},
    {"match3 out worst", While::Running, [](Player& p, const Line&) { PlayMatch3(p, Match3Goal::OutOfMovesWorst); }},
    {"match3 move", While::Running, [](Player& p, const Line&) { PlayMatch3Move(p); }},
    {"match3 move until A B", While::Running, PlayMovesUntil},
    {"match3 move until A B C", While::Running, PlayMovesUntil},
    {"match3 move until A B C D", While::Running, PlayMovesUntil},
    {"match3 ready", While::Running, [](Player& p, const Line&) { WaitForMatch3Board(p); }},
    {"match3 tap|chain", While::Running, [](Player& p, const Line& l) { PlayMatch3Take(p, l.words[1] == "chain"); }},
    {"slimehit win", While::Running, [](Player& p, const Line&) { WinSlimeHit(p); }},
    {"jelly win|gate", While::Running, [](Player& p, const Line& l) { WinJellySlice(p, l.words[1] == "gate"); }},
    {"jelly road", While::Running, [](Player&, const Line&) { CountJellyRoad(); }},
    {"flipper state", While::Running, [](Player&, const Line&) { PrintFlipperState(); }},
    {"wheel NUMBER", While::Running, [](Player&, const Line& l) { Input::Feed::Wheel(l.Number(1)); }},
    {"key KEYNAME down|up", While::Running,
     [](Player&, const Line& l) { Input::Feed::KeyChange(*KeyNamed(l.words[1]), l.words[2] == "down"); }},

    {"seed N", While::Running, [](Player&, const Line& l) { Random::Seed(static_cast<uint64_t>(l.Int(1))); }},
    {"clock NUMBER", While::Either, [](Player&, const Line& l) { WallClock::Advance(l.Number(1)); }},
    {"background", While::Running, [](Player& p, const Line&) { p.App().EnterBackground(); }},
    {"foreground", While::Running, [](Player& p, const Line&) { p.App().Resume(); }},
    {"video finish", While::Running, [](Player& p, const Line&) { p.EndVideo(true); }},
    {"video close", While::Running, [](Player& p, const Line&) { p.EndVideo(false); }},
    {"video fail", While::Either, [](Player&, const Line&) { platform::AdNetwork::failNextDisplay = true; }},
    {"network on|off", While::Either, [](Player& p, const Line& l) { p.SetOnline(l.words[1] == "on"); }},
    {"link URL", While::Either, SendLink},
    {"drop FILE", While::Running, [](Player&, const Line& l) { Device::OnFileDropped(std::filesystem::absolute(l.words[1])); }},

    {"allow TEXT", While::Either, [](Player&, const Line&) {}},  // holds for the whole script, so it is read beforehand
    {"shot FILE", While::Running, Shot},
    {"dump", While::Either, [](Player& p, const Line&) { Dump(p); }},
    {"measure SECONDS", While::Running, [](Player& p, const Line& l) { Measure(p, l.Number(1)); }},
    {"open NAME SCENE", While::Running, [](Player& p, const Line& l) { MeasureOpening(p, l.words[1], l.words[2]); }},
    {"monkey SECONDS", While::Running, [](Player& p, const Line& l) { RunMonkey(p, l.Number(1)); }},
};
// clang-format on

const Command& CommandOf(const Line& line) {
  const std::string& name = line.words[0];
  // Conditions come before the table, which has no form for them and would call them unknown
  // commands.
  if (name == "expect" || name == "until") {
    if (IsCondition(line)) return kExpect;
    throw BadScript(line.Describe() + ": no such condition");
  }
  // More than three words means that something follows "match3 move until". With fewer, the search
  // below finds the plain "match3 move" or lists the forms expected.
  if (line.words.size() > 3 && line.words[0] == "match3" && line.words[1] == "move" &&
      !IsCondition(ConditionOf(line))) {
    throw BadScript(line.Describe() + ": no such condition");
  }
  std::string forms;
  for (const Command& command : kCommands) {
    if (line.Matches(command.form)) return command;
    // Forms that share the first word are gathered for the message: a lone "tap" gives "expected
    // tap NAME, or tap X Y". A form of one word has no space, and substr then takes it whole.
    if (command.form.substr(0, command.form.find(' ')) != name) continue;
    forms.append(forms.empty() ? "expected " : ", or ").append(command.form);
  }
  throw BadScript(line.Describe() + ": " + (forms.empty() ? "no such command" : forms));
}

}  // namespace

// Returns the lines to execute, which can be more than were given.
std::vector<Line> Compile(const std::vector<Line>& script) {
  std::vector<Line> lines;
  for (const Line& line : script) {
    if (line.Matches("restart")) {
      // The table has no "restart", and as two lines it passes the checks below like any quit and
      // start. Both halves keep the number and text of the line they come from, so that errors
      // point to it.
      for (const char* half : {"quit", "start"}) lines.push_back({line.number, line.text, {half}});
    } else {
      lines.push_back(line);
    }
  }

  bool isRunning = false;
  // Points into the lines, which is why they are all gathered before this loop: adding one later
  // could move them.
  const Line* armed = nullptr;  // a `kill after` that waits for its `kill`
  for (const Line& line : lines) {
    // Looking the command up also throws for an unknown one, so every line is checked here. Either
    // equals neither state and passes.
    if (CommandOf(line).when == (isRunning ? While::Stopped : While::Running)) {
      throw BadScript(line.Describe() + (isRunning ? ": the app is running" : ": the app is not running"));
    }
    // An armed "kill after" must meet its "kill" before the app quits: start, kill after 5, frames
    // 2, kill is accepted, but with quit in the last place it is refused.
    if (line.Matches("quit") && armed) throw BadScript(armed->Describe() + ": no `kill` follows it in its life");
    if (line.Matches("kill after N")) armed = &line;
    if (line.Matches("kill")) armed = nullptr;
    // A flip is enough, since the check above let "start" through only while stopped, and "quit"
    // and "kill" only while running.
    if (line.Matches("start|quit|kill")) isRunning = !isRunning;
  }
  // Catches a script that ends while still armed.
  if (armed) throw BadScript(armed->Describe() + ": no `kill` follows it in its life");
  return lines;
}

// Expects a line that Compile returned: a raw "restart" would throw here. The fault check follows
// each command, so that a fault is laid to the line that was running.
void Execute(Player& player, const Line& line) {
  CommandOf(line).run(player, line);
  player.ThrowIfFaulted();
}

}  // namespace play
