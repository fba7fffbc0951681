/*
 * Runs one life of the app on a simulated clock and turns gestures into finger events spread over
 * frames. The constructor prepares the log listeners, folders, clock and store, and Start then
 * boots the engine. Waits and gestures pass time through Frame, which ticks the engine and then
 * throws if a fault was logged. World belongs to the caller and carries the clock, network state
 * and records into the next life.
 */
#include "tools/play/player.hpp"

#include <algorithm>

#include "app/boot.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/inspector.hpp"
#include "platform/analytics_log.hpp"
#include "platform/network.hpp"
#include "platform/share_sheet.hpp"
#include "platform/sheets.hpp"
#include "tools/play/script.hpp"

namespace play {

using namespace engine;

namespace {

// Both are in seconds of the app's time, counted in steps, not in time spent waiting for real.
constexpr double kStartPatience = 60;
constexpr double kTapPatience = 10;

}  // namespace

Player::Player(const Options& options, World& world) : options(options), world(world) {
  Log::OnEntry.Add(this, [this](const LogEntry& entry) {
    const auto covers = [&](const std::string& text) { return entry.text.find(text) != std::string::npos; };
    const auto& allowed = this->options.allowed;
    if (entry.level == LogLevel::Fault && std::none_of(allowed.begin(), allowed.end(), covers)) {
      // Only noted here, inside the log call; ThrowIfFaulted raises it once the tick or the quit
      // is over.
      faults_.push_back(entry.text);
    }
  });
  platform::AnalyticsLog::OnRecorded.Add(this, [&world](const std::string& name) { world.events.push_back(name); });
  AudioSystem::OnHeard.Add(this, [&world](const std::string& clip) { ++world.sounds[clip]; });
  platform::ShareSheet::OnShared.Add(this, [&world](const platform::ShareRequest& request) {
    world.shared.push_back(request.text);
    if (!request.file.empty()) world.shared.push_back(request.file);
  });
  SetOnline(world.isOnline);
  Folders::UseSandbox(options.data);
  WallClock::Simulate(world.clock);
  // A restart must not replay the same "random" numbers: they become ids that are stored.
  Random::Seed(options.seed + (uint64_t{1} << 32) * world.lives++);
  if (!Store::Open(Folders::Data())) throw LineFailed("another process owns " + options.data);
}

Player::~Player() {
  // The engine goes first, so that its teardown still finds the store open. The clock is handed
  // back last, for the next life to go on from.
  engine_.reset();
  Store::Close();
  world.clock = WallClock::Now();
}

void Player::Start() {
  engine_ = std::make_unique<Engine>();
  if (!app::Boot(options.scene)) throw BadScript("there is no scene named " + options.scene);
  if (!WaitUntil([&] { return app::IsReady(options.scene); }, kStartPatience)) throw LineFailed("it never got ready");
  Frame();
}

void Player::Quit() {
  if (engine_) engine_->Quit();
  engine_.reset();
  // Checked after the engine is gone, so that a fault during quitting still leaves the life ended.
  ThrowIfFaulted();
}

double Player::Step() const {
  const int rate = Time::TargetFrameRate();
  // With a step of 1/60, a scene that asks for 30 frames a second gets 1/30; a longer step in the
  // options wins over both.
  return rate < Time::kMaxFrameRate ? std::max(options.step, 1.0 / rate) : options.step;
}

void Player::Frame(const std::function<void()>& draw) {
  // With no engine, time still passes, so that waits come to an end, but no frame is counted or
  // drawn.
  if (!engine_) return WallClock::Advance(Step());
  // Counts down to 0 and fires once, before the tick: after KillAfter(2) two frames run and the
  // third call dies. The count then rests at -1, which means no death is planned.
  if (killIn_ >= 0 && killIn_-- == 0 && die) die();
  ++frames_;
  engine_->Tick(Step(), draw);
  ThrowIfFaulted();
}

void Player::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

// Tests before the first frame and again after the last, so zero seconds is a plain test with no
// frame run. The tolerance absorbs what repeated subtraction leaves over, or one second at 1/60
// could take 61 frames. A part of a step costs a whole frame: 0.02 seconds takes two.
bool Player::WaitUntil(const std::function<bool()>& holds, double seconds) {
  constexpr double kRounding = 1e-6;
  for (double left = seconds; !holds(); Frame()) {
    if (left < kRounding) return false;
    left -= Step();
  }
  return true;
}

void Player::ThrowIfFaulted() {
  if (!faults_.empty()) throw LineFailed("the game faulted: " + faults_.front());
}

void Player::Down(int finger, Vec2 point) {
  held_[finger] = point;
  Input::Feed::FingerDown(finger, point);
}

void Player::Place(int finger, Vec2 point) {
  // Throws if the finger is not down. No frame runs here, so several fingers can be placed within
  // the same one.
  held_.at(finger) = point;
  Input::Feed::FingerMove(finger, point);
}

void Player::Move(int finger, Vec2 to, double seconds) {
  if (!held_.contains(finger)) throw LineFailed(fmt::format("finger {} is not down", finger));
  const Vec2 from = held_[finger];
  // At least one frame, so zero seconds is a jump. At 1/60, 0.1 seconds gives six equal moves, the
  // last exactly on the target.
  const int frames = std::max(1, RoundToInt(seconds / Step()));
  for (int frame = 1; frame <= frames; ++frame) {
    Place(finger, Lerp(from, to, static_cast<float>(frame) / frames));
    Frame();
  }
}

void Player::Up(int finger) {
  held_.erase(finger);
  Input::Feed::FingerUp(finger);
}

void Player::Steer(engine::Vec2& thumb, float dx, engine::Vec2 home, float reach) {
  thumb.x += dx;
  if (std::abs(thumb.x - home.x) < reach) {
    Place(0, thumb);
  } else {
    // The frame between lets the game see the lift before the new touch. `thumb` is the caller's
    // own, so its next call slides on from home.
    Up(0);
    Frame();
    Down(0, thumb = home);
  }
}

void Player::Tap(Vec2 point) {
  // Takes the lowest free finger, so that a tap does not disturb fingers that are held: with 0 and
  // 1 down it uses 2.
  int finger = 0;
  while (held_.contains(finger)) ++finger;
  Down(finger, point);
  Frame();
  Up(finger);
  Frame();
}

void Player::Tap(const std::string& name) {
  std::optional<Vec2> point;
  // Asked again before each frame, since the control may still be arriving or covered. Scrolling
  // moves it, so it is looked up anew before its tap point is taken.
  const auto isReachable = [&] {
    auto control = Inspector::Find(name);
    if (control && control->visibleRect != control->rect) {
      Inspector::ScrollIntoView(*control);
      control = Inspector::Find(name);
    }
    point = control ? Inspector::TapPoint(*control) : std::nullopt;
    return point.has_value();
  };
  if (WaitUntil(isReachable, kTapPatience)) return Tap(*point);

  const auto control = Inspector::Find(name);
  if (!control) throw LineFailed("no such control is showing");
  const Handle<Node> cover = Inspector::Cover(*control);
  throw LineFailed(cover ? "it is covered by " + cover->Path() : "it takes no press");
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Down(0, from);
  Frame();
  Move(0, to, seconds);
  Up(0);
  Frame();
}

void Player::Pinch(Vec2 centre, float fromGap, float toGap, double seconds) {
  // Both fingers move before a frame runs; two calls of Move would slide them one after the other.
  const auto place = [&](float gap) {
    Place(0, centre - Vec2(gap / 2, 0));
    Place(1, centre + Vec2(gap / 2, 0));
  };
  Down(0, centre - Vec2(fromGap / 2, 0));
  Down(1, centre + Vec2(fromGap / 2, 0));
  Frame();
  const int frames = std::max(1, RoundToInt(seconds / Step()));
  for (int frame = 1; frame <= frames; ++frame) {
    place(Lerp(fromGap, toGap, static_cast<float>(frame) / frames));
    Frame();
  }
  Up(0);
  Up(1);
  Frame();
}

void Player::SetOnline(bool isOnline) {
  world.isOnline = isOnline;
  platform::Network::isCutOff = !isOnline;
}

bool Player::IsVideoShowing() const { return platform::Sheets::current && platform::Sheets::current->IsVideoShowing(); }

void Player::EndVideo(bool isWatched) {
  if (!WaitUntil([&] { return IsVideoShowing(); }, kTapPatience)) throw LineFailed("no video is showing");
  if (!isWatched) Tap("video/close");
  if (!WaitUntil([&] { return !IsVideoShowing(); }, kTapPatience)) throw LineFailed("the video did not end");
  Frame();
}

}  // namespace play
