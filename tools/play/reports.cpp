/*
 * Prints what a play has seen and measured as JSON on standard output, one line per report, and
 * saves the stored keys that a play produced to a file. FrameMeter gathers the times of single
 * frames, and Measure drives it while held fingers circle. MeasureOpening times frames from a tap
 * until the scene has run its first one. Both draw offscreen within the timed frame, so drawing is
 * part of the cost.
 */
#include "tools/play/reports.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/audio/audio_system.hpp"
#include "engine/core/text.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/inspector.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

constexpr float kCircleRadius = 90;
constexpr float kCircleDegreesPerSecond = 360;

// Text that is not valid UTF-8 gets replacement characters, where the default would throw. The
// flush lets a program reading the pipe have each line at once.
void Print(const Json& json) { std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl; }

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Values other than floats come here; for a float the plain overload below wins.
template <class Value>
Json ToJson(const Value& value) {
  return value;
}

// By its shortest text, or 0.1 would read 0.10000000149011612.
Json ToJson(float value) { return ParseNumber(fmt::format("{}", value)).value_or(NAN); }

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Json Percentiles(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  // Nearest rank, so the answer is a real sample: of ten, p50 is the fifth smallest and p99 the
  // tenth. There must be at least one sample.
  const auto at = [&](double share) { return Rounded(samples[CeilToInt(share * samples.size()) - 1]); };
  return {{"p50", at(0.5)}, {"p99", at(0.99)}};
}

int ResidentMegabytes() {
  long total = 0, resident = 0;
  // The second number counts resident pages, not bytes: 25600 pages of 4096 bytes make 100. If it
  // cannot be read, the answer is 0.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return RoundToInt(resident * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0));
}

}  // namespace

void Dump(const Player& player) {
  Json controls = Json::array();
  // Controls and playing sounds need a live engine; keys, events and shares are reported without
  // one.
  if (player.IsRunning()) {
    for (const Inspector::Control& control : Inspector::VisibleControls()) {
      const Rect& r = control.rect;
      const Json rect = {RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height)};
      controls.push_back({{"name", control.name}, {"rect", rect}, {"text", control.text}});
    }
  }
  Json keys = Json::object();
  for (const auto& [key, value] : Store::Snapshot())
    std::visit([&](const auto& held) { keys[key] = ToJson(held); }, value);
  Print({{"scenes", Scenes::Loaded()},
         {"controls", controls},
         {"keys", keys},
         {"events", player.world.events},
         {"shared", player.world.shared},
         {"nodes", Scenes::NodeCount()},
         {"sounds", player.world.sounds},
         {"playing", player.IsRunning() ? System::Use<AudioSystem>().Heard() : std::vector<std::string>{}},
         {"frames", player.Frames()}});
}

// Draws once beforehand, so that what only a first drawing costs stays out of the samples.
FrameMeter::FrameMeter() { Graphics::DrawOffscreen(kShotWidth, kShotHeight); }

void FrameMeter::Frame(Player& player) {
  double drawing = 0;
  frames_.push_back(MillisecondsOf([&] {
    player.Frame([&] { drawing = MillisecondsOf([] { Graphics::DrawOffscreen(kShotWidth, kShotHeight); }); });
  }));
  // Drawing happens inside the timed frame, so it is taken off again: 12 ms with 5 ms of drawing
  // leaves 7 ms of logic.
  logic_.push_back(frames_.back() - drawing);
  drawCalls_ = std::max(drawCalls_, Graphics::DrawCalls());
  seconds_ += player.Step();
}

void FrameMeter::Print() const {
  play::Print({{"logic_ms", Percentiles(logic_)},
               {"frame_ms", Percentiles(frames_)},
               {"draw_calls", drawCalls_},
               {"rss_mb", ResidentMegabytes()}});
}

void Measure(Player& player, double seconds) {
  FrameMeter meter;
  const std::map<int, Vec2> starts = player.HeldFingers();
  // The second condition runs one frame even for zero seconds, because Percentiles needs a sample.
  while (meter.Seconds() < seconds || meter.Seconds() == 0) {
    const Vec2 arm{kCircleRadius, 0};
    // Taking the arm off makes the offset zero at the start, so fingers leave from where they were
    // held without a jump. After half a second it is (-180, 0), and after a full one zero again.
    // Sharing one offset keeps their distances.
    const Vec2 offset = Rotated(arm, static_cast<float>(meter.Seconds()) * kCircleDegreesPerSecond) - arm;
    for (const auto& [finger, start] : starts) player.Place(finger, start + offset);
    meter.Frame(player);
  }
  meter.Print();
}

void MeasureOpening(Player& player, const std::string& control, const std::string& scene) {
  constexpr double kLongestMs = 10000, kFrameAt60Ms = 1000.0 / 60;
  const auto draw = [] { Graphics::DrawOffscreen(kShotWidth, kShotHeight); };
  // A player taps a card that is on the screen, so its list has scrolled there and drawn what came into view before
  // the tap: that is the list's work, not the game's.
  if (const auto found = Inspector::Find(control); found && found->visibleRect != found->rect) {
    Inspector::ScrollIntoView(*found);
    player.Frame(draw);
  }
  draw();
  // The frames that the tap itself runs are not timed; the count starts after the finger is up.
  player.Tap(control);
  // Until the scene is in, and then its first frame, which is the first that takes a finger.
  double total = 0, at60 = 0;
  int frames = 0;
  for (bool isIn = false; total < kLongestMs;) {
    const double frame = MillisecondsOf([&] { player.Frame(draw); });
    total += frame;
    // A quick frame still waits for the screen: 5 ms counts as 16.7 here, while 40 ms counts as
    // 40.
    at60 += std::max(frame, kFrameAt60Ms);
    ++frames;
    // Tested before `isIn` is updated, so one more frame is timed after the scene has loaded.
    if (isIn) break;
    isIn = Scenes::IsLoaded(scene) && !Scenes::IsLoading();
  }
  if (!Scenes::IsLoaded(scene)) throw LineFailed(fmt::format("{} did not open", scene));
  Print({{"open_ms", total}, {"open_at_60hz_ms", at60}, {"frames", frames}});
}

void ReportMonkey(const std::set<std::string>& scenes, size_t controls) {
  Print({{"scenes", scenes}, {"controls", controls}});
}

// Keeps the keys whose final value did not come from a `set` line. It opens the store itself, so
// the Player that held it must be gone by then.
void KeepPlayedKeys(const std::vector<Line>& lines, const std::string& data, const std::filesystem::path& folder) {
  std::multimap<std::string, Store::Value> setByScript;
  for (const Line& line : lines) {
    if (line.Matches("set KEY int INTEGER")) setByScript.emplace(line.words[1], line.Int(3));
    // Narrowed to float as the store holds it, or the comparison below would fail on type and on
    // rounding.
    if (line.Matches("set KEY float NUMBER")) setByScript.emplace(line.words[1], static_cast<float>(line.Number(3)));
    if (line.Matches("set KEY string TEXT")) setByScript.emplace(line.words[1], line.words[3]);
  }
  if (!Store::Open(data)) throw LineFailed("another process owns " + data);
  Json keys = Json::object();
  for (const auto& [key, value] : Store::Snapshot()) {
    const auto [first, last] = setByScript.equal_range(key);
    // A key may be set several times, and a match with any of those values drops it. Set to 5 and
    // later changed to 7 by the game, it is kept.
    if (std::any_of(first, last, [&](const auto& set) { return set.second == value; })) continue;
    std::visit([&](const auto& held) { keys[key] = ToJson(held); }, value);
  }
  Store::Close();

  std::filesystem::create_directories(folder);
  for (int number = 0;; ++number) {
    // "x": only a file of a name not taken yet, so that plays side by side each get one of their own.
    std::FILE* file = std::fopen((folder / fmt::format("{}.json", number)).c_str(), "wx");
    if (!file && errno == EEXIST) continue;
    // Any other error must end the loop, since trying higher numbers would not cure it.
    if (!file) throw std::system_error(errno, std::generic_category(), folder.string());
    const std::string text = Json{{"keys", keys}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    const bool isWritten = std::fputs(text.c_str(), file) >= 0;
    // Closing comes first in the test, so the file is closed even after a failed write. Buffered
    // text may reach the disk only then, so a full disk can first show here.
    if (std::fclose(file) != 0 || !isWritten) throw std::runtime_error("cannot write to " + folder.string());
    return;
  }
}

}  // namespace play
