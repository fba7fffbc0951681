/*
 * Plays the app by random taps, drags, two-finger moves and trips to the background until the
 * unscaled clock has moved on by the asked seconds. Each turn rolls for one action, may pause, and
 * then notes which scenes are loaded. Taps on controls are weighted by how often each node has
 * been tapped in this run, and the choices here come from one seeded generator. At the end it
 * reports the scenes and the number of distinct control names.
 */
#include "tools/play/monkey.hpp"

#include <map>
#include <set>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspector.hpp"
#include "platform/ad_network.hpp"
#include "tools/play/reports.hpp"

namespace play {
namespace {

using namespace engine;

// Beside a control that has never been tapped, whose appeal is 1.
constexpr float kIdleAppeal = 0.2f;
// Fixed, so closing does not wear out: an ordinary control weighs 1 when fresh, 0.25 after one tap
// and about 0.11 after two, less than this.
constexpr float kCloseAppeal = 0.25f;
constexpr float kWayHomeAppeal = 0.03f;

class Monkey {
 public:
  // The complement keeps this sequence apart from the one that Player seeds with the plain seed,
  // and the frame count gives a later run in the same life other choices.
  explicit Monkey(Player& player) : player_(player), random_(~player.options.seed + Time::FrameCount()) {}

  void Play(double seconds) {
    player_.App().Resume();
    // Walks a copy, because Up erases from the very map that HeldFingers refers to.
    for (const auto& [finger, point] : std::map(player_.HeldFingers())) player_.Up(finger);
    for (const double end = Time::PreciseUnscaled() + seconds; Time::PreciseUnscaled() < end;) {
      Act();
      // Often no pause at all: double taps and taps during a transition are where the bugs are.
      if (random_.Chance(0.6f)) player_.Wait(random_.Range(0.f, 0.6f));
      for (const std::string& scene : Scenes::Loaded()) scenes_.insert(scene);
    }
    ReportMonkey(scenes_, names_.size());
  }

 private:
  void Act() {
    if (player_.IsVideoShowing() && random_.Chance(0.8f)) return SeeVideoOut();
    const float roll = random_.Value();
    if (roll < 0.45f) return TapControl();
    if (roll < 0.62f) return player_.Tap(AnyPoint());
    if (roll < 0.88f) return Drag();
    if (roll < 0.98f) return UseTwoFingers();
    LeaveAndReturn();
  }

  void SeeVideoOut() {
    player_.EndVideo(random_.Chance(0.7f));
    // Set on either outcome, so a failure asked for earlier and still unused is cleared nine times
    // in ten.
    platform::AdNetwork::failNextDisplay = random_.Chance(0.1f);
  }

  Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * kScreenSize; }

  // It leans towards what it has tapped least, but never tires of the ways on and out, or it would stay in the first
  // window that it had tried everything in.
  float Appeal(const Inspector::Control& control) {
    const float novelty = 1 / (1.f + taps_[control.node->Path()]);
    if (control.name == "home") return kWayHomeAppeal;
    if (control.name.starts_with("game/") || control.name == "tab/games") return 2 * std::sqrt(novelty);
    return control.name == "window/close" ? kCloseAppeal : novelty * novelty;
  }

  void TapControl() {
    float total = kIdleAppeal;
    std::optional<Inspector::Control> chosen;
    Vec2 point;
    for (const Inspector::Control& control : Inspector::VisibleControls()) {
      const auto reachable = control.takesPointer ? Inspector::TapPoint(control) : std::nullopt;
      if (!reachable) continue;
      const float appeal = Appeal(control);
      total += appeal;
      // Picks by weight in one pass: a later control replaces the choice with its share of the
      // total so far. With two fresh controls the totals are 1.2 and 2.2, so each ends up chosen
      // with 1/2.2 and nothing with 0.2/2.2.
      if (!random_.Chance(appeal / total)) continue;
      chosen = control;
      point = *reachable;
    }
    if (!chosen) return player_.Frame();
    ++taps_[chosen->node->Path()];
    names_.insert(chosen->name);
    player_.Tap(point);
    if (random_.Chance(0.1f)) player_.Tap(point);
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    player_.Drag(from, to, random_.Range(0.05f, 1.f));
  }

  void UseTwoFingers() {
    for (const int finger : {0, 1}) player_.Down(finger, AnyPoint());
    for (const int finger : {0, 1, 0}) {
      const Vec2 to = AnyPoint();
      player_.Move(finger, to, random_.Range(0.05f, 0.3f));
    }
    for (const int finger : {0, 1}) player_.Up(finger);
    player_.Frame();
  }

  void LeaveAndReturn() {
    const bool isTouching = random_.Chance(0.5f);
    if (isTouching) player_.Down(0, AnyPoint());
    player_.Frame();
    player_.App().EnterBackground();
    // The clock jumps with no frames run: usually five seconds, one time in five up to almost 28
    // hours.
    WallClock::Advance(random_.Chance(0.2f) ? random_.Range(0.f, 100'000.f) : 5);
    player_.App().Resume();
    if (isTouching) player_.Up(0);
    player_.Frame();
  }

  Player& player_;
  RandomSource random_;
  std::map<std::string, int> taps_;  // by the node's path
  std::set<std::string> names_;
  std::set<std::string> scenes_;
};

}  // namespace

void RunMonkey(Player& player, double seconds) { Monkey(player).Play(seconds); }

}  // namespace play
