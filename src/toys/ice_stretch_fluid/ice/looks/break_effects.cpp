/*
 * Throws chips at each break and turns the crack model's lines into polylines that show themselves
 * point by point. OnBroken only marks the drawing as stale; LateUpdate then traces the cores that
 * it has not met yet and builds the hairline mesh anew from all traces. Traces are kept whole, and
 * the cut to the remaining ice is made at each rebuild. The count of traced cores is an index into
 * the model's list, so new cores must come at its end.
 */
#include "toys/ice_stretch_fluid/ice/looks/break_effects.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "toys/ice_stretch_fluid/ice/looks/plate_renderer.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"
#include "toys/ice_stretch_fluid/ice/plate/ice_piece.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_generator.hpp"

namespace RuzEroded::Views {
namespace {

constexpr Vec2 kHalfPlate = kPlateSize / 2.f;
constexpr float kReach = 4.6f;       // the model's lines are short: they are drawn this many times as long
constexpr float kFanning = 3;        // and the branches of a fork this many times as far apart
constexpr float kSpareReach = 1.8f;  // in radii, of the crack at an exit point that has no lines
constexpr float kStep = 0.08f;
constexpr float kStraight = 0.3f;  // between two kinks
constexpr float kKink = 0.055f;
constexpr float kSpeed = 11;  // units a second
constexpr float kRootWidth = 0.018f, kTipWidth = 0.004f;

// The same path, in short straight stretches that stray to either side.
std::vector<Vec2> Kinked(const std::vector<Vec2>& corners, RandomSource& random) {
  // The path needs at least one corner. The first one stays exact, so the lines of a core still
  // meet there; all later ones stray by up to kKink.
  std::vector<Vec2> kinked{corners.front()};
  for (size_t i = 1; i < corners.size(); ++i) {
    // Corners 0.7 apart give ceil(0.7 / 0.3) = 3 stretches. Two equal corners give none, so the
    // division below never meets a zero.
    const int count = CeilToInt(Distance(corners[i - 1], corners[i]) / kStraight);
    for (int kink = 1; kink <= count; ++kink) {
      kinked.push_back(Lerp(corners[i - 1], corners[i], 1.f * kink / count) + random.InsideUnitCircle() * kKink);
    }
  }
  return kinked;
}

}  // namespace

void BreakEffects::OnBroken(Bounds box) {
  isStale = true;
  const Vec2 middle = Vec2(box.Center()) * kHalfPlate;
  spray->SetLocalPosition({middle.x, 0, middle.y});
  for (const auto& chips : spray->GetAllInChildren<ParticleSystem>()) chips->Emit(chips->burst);
}

// Not in OnBroken: a core joins its model only after it has broken the plate.
void BreakEffects::LateUpdate() {
  // Several breaks in one frame cost one rebuild.
  if (!std::exchange(isStale, false)) return;
  TraceNewCores();
  DrawOnWhatIsLeft();
}

void BreakEffects::TraceNewCores() {
  const CrackModel& model = plate->meshCrackGenerator->Model();
  const std::vector<const CrackCore*> cores = model.GetCores();
  const auto onPlate = [&](Vec2 pixel) { return model.ToPlateSpace(pixel) * kHalfPlate; };
  for (; coresTraced < cores.size(); ++coresTraced) {
    const CrackCore& core = *cores[coresTraced];
    for (const auto& group : core.ConnectedLines()) {
      const Vec2 exit = group->startPoint;
      for (const Branch& branch : group->lines) {
        std::vector corners{onPlate(core.position), onPlate(exit)};
        for (const CrackLine& line : branch) {
          const Vec2 run = Vec2(line.endPoint) - exit;
          const float turn = SignedAngle(group->initialDirection, run);
          // The run is turned by twice its own angle on top of what it has: an end 10 degrees off
          // the initial direction comes to lie 30 degrees off, and 4.6 times as far from the exit.
          corners.push_back(onPlate(exit + Rotated(run, turn * (kFanning - 1)) * kReach));
        }
        Trace(corners);
      }
    }
    // 0 radii is the core and 1 the exit; more than 1 goes on past the exit, which is why the lerp
    // must not clamp.
    const auto outwards = [&](Vec2 exit, float radii) {
      return onPlate(LerpUnclamped<Vec2>(core.position, exit, radii));
    };
    for (const Vec2i& exit : core.GetSparePositions()) Trace({outwards(exit, 0), outwards(exit, kSpareReach)});
    // Some neighbouring spokes are joined, as in a struck pane.
    const std::vector<Vec2i>& exits = core.ExitCrackPositions();
    for (size_t i = 1; i < exits.size(); ++i) {
      if (random.Chance(0.4f)) continue;
      Trace({outwards(exits[i - 1], random.Range(1.4f, kSpareReach)),
             outwards(exits[i], random.Range(1.4f, kSpareReach))},
            0.55f);
    }
  }
}

void BreakEffects::Trace(const std::vector<Vec2>& path, float boldness) {
  const std::vector<Vec2> corners = Kinked(path, random);
  std::vector<HairlinePoint>& points = traces.emplace_back();
  for (size_t i = 1; i < corners.size(); ++i) {
    const int steps = CeilToInt(Distance(corners[i - 1], corners[i]) / kStep);
    for (int step = 1; step <= steps; ++step) {
      // The points lie at most kStep apart so that a line can be cut close to the edge of a hole.
      // A stretch of 0.2 gets three, and only the last is a corner.
      points.push_back({.at = Lerp(corners[i - 1], corners[i], 1.f * step / steps), .isCorner = step == steps});
    }
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const float share = (i + 1.f) / points.size();
    // The square keeps a line bold for longer: half way along it is still 0.0145 wide at full
    // boldness, not 0.011.
    points[i].width = boldness * Lerp(kRootWidth, kTipWidth, share * share);
    // Each point waits 0.08 / 11 seconds longer than the one before, so a line of 100 points takes
    // about 0.73 seconds to run out. The times are stored with the trace, so a later rebuild does
    // not start it again.
    points[i].shownAt = Time::Now() + i * kStep / kSpeed;
  }
}

void BreakEffects::DrawOnWhatIsLeft() {
  const auto isOnIce = [this](const HairlinePoint& point) { return plate->HasIceAt(point.at / kHalfPlate); };
  renderer->hairlines = std::make_shared<Mesh>();
  for (const std::vector<HairlinePoint>& points : traces) {
    // Each turn takes one unbroken run of points on ice: with ice under points 0 to 3 and 6 to 9,
    // two hairlines are added. If no ice is left ahead, the run is empty, AddHairline ignores it
    // and the loop ends.
    for (auto end = points.begin(); end != points.end();) {
      const auto begin = std::find_if(end, points.end(), isOnIce);
      end = std::find_if_not(begin, points.end(), isOnIce);
      AddHairline(*renderer->hairlines, {begin, end});
    }
  }
}

}  // namespace RuzEroded::Views
