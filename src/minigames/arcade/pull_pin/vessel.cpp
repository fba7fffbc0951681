/*
 * Builds a level's vessel from its record: walls that drops collide with, drawn as layered
 * strokes, and a pale backing. ReadWall rounds a wall's corners at a chosen fineness and runs
 * separately for the drawing, the collider and the backing. Thickened turns the collider's line
 * into a closed outline. Only the walls under "outline" shape the backing.
 */
#include "minigames/arcade/pull_pin/vessel.hpp"

#include "engine/physics2d/physics2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "minigames/pouring/flat_shape.hpp"
#include "minigames/pouring/paper.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pull_pin {
namespace {

using namespace pouring;

constexpr float kCornerReach = 0.28f;
constexpr float kDegreesPerDrawnSegment = 10;
constexpr float kDegreesPerHiddenSegment = 60;  // of the backing, whose edge lies under the wall
constexpr float kDegreesPerSolidSegment = 23;   // every drop near a bend is swept against each of its pieces

// The frosted back of the vessel, which sets the water off from the paper.
void AddBacking(Handle<Node> vessel, Path2D inside, const look::Swatch& hue) {
  constexpr float kFrost = 0.82f;
  const Color frost = Lerp(kWhite, hue.top, 0.08f);
  AddFlatShape(vessel, std::move(inside), kShadowOrder - 1)->material =
      PaperMaterial({Lerp(kPaper.top, frost, kFrost), Lerp(kPaper.bottom, frost, kFrost)}, kWhite.WithAlpha(0.2f));
}

// The line of a wall, with its bends rounded.
Path2D ReadWall(const Data& record, float degreesPerSegment) {
  const Path2D corners = record.Map([](const Data& point) { return point.AsVec2(); });
  record.Require(corners.size() >= 2, "a wall needs two points");
  Path2D line{corners.front()};
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const auto towards = [&](Vec2 other) {
      // A bend takes less than half of an edge, so two bends on one edge never meet: on an edge of
      // 0.4 each takes 0.18, and 0.04 stays straight.
      return MoveTowards(corners[i], other, std::min(kCornerReach, 0.45f * Distance(corners[i], other)));
    };
    const Vec2 from = towards(corners[i - 1]), to = towards(corners[i + 1]);
    // A right angle gives 9 segments for the drawing, 4 for the collider and 2 for the backing.
    const float segments = std::ceil(std::abs(SignedAngle(corners[i] - from, to - corners[i])) / degreesPerSegment);
    for (float step = 0; step <= segments; ++step) {
      // A corner that does not turn has no segments, and the divisor of 1 then keeps t at 0.
      const float t = step / std::max(segments, 1.f);
      line.push_back(Lerp(Lerp(from, corners[i], t), Lerp(corners[i], to, t), t));
    }
  }
  line.push_back(corners.back());
  return line;
}

// Out along one side of the line and back along the other. The ends are pointed, so that no drop can rest on one.
Path2D Thickened(const Path2D& line) {
  Path2D there, back;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool isFirst = i == 0, isLast = i + 1 == line.size();
    const Vec2 before = isFirst ? Vec2(0) : Normalized(line[i] - line[i - 1]);
    const Vec2 after = isLast ? Vec2(0) : Normalized(line[i + 1] - line[i]);
    // At an inner point the two directions are averaged, so the sides meet on the bisector; at an
    // end the zero vector leaves just one direction.
    const Vec2 along = Normalized(before + after) * (kWallThickness / 2), across(-along.y, along.x);
    if (isFirst) there.push_back(line[i] - along);
    there.push_back(line[i] + across);
    back.push_back(line[i] - across);
    if (isLast) there.push_back(line[i] + along);
  }
  // The second side is reversed so that the outline runs round without doubling back. A straight
  // two-point wall has 6 points.
  there.insert(there.end(), back.rbegin(), back.rend());
  return there;
}

void AddWall(Handle<Node> vessel, const Data& record, const look::Swatch& hue) {
  const Path2D line = ReadWall(record, kDegreesPerDrawnSegment);
  const Handle<Node> wall = vessel->AddChild("wall");
  wall->Add<PolygonCollider2D>()->SetPoints(Thickened(ReadWall(record, kDegreesPerSolidSegment)));
  const auto stroke = [&](int order, float width, Color color, Vec2 shift) {
    wall->Add<LineRenderer>([&](LineRenderer& band) {
      for (const Vec2& point : line) band.points.emplace_back(point + shift, 0);
      band.sortingOrder = order;
      band.SetWidth(width);
      band.SetColor(color);
    });
  };
  stroke(kShadowOrder, 0.22f, look::kInk.WithAlpha(0.14f), {0.08f, -0.08f});
  // From here each band is narrower, lies higher and is shifted further up and left, which leaves
  // the lip showing at the edges.
  stroke(kShapeOrder + 3, 0.22f, hue.lip, {0, 0});
  stroke(kShapeOrder + 4, 0.15f, hue.top, {-0.005f, 0.01f});
  stroke(kShapeOrder + 5, 0.04f, Lerp(hue.top, kWhite, 0.65f), {-0.025f, 0.03f});
}

}  // namespace

void AddVessel(Handle<Node> parent, const Data& record) {
  const Handle<Node> vessel = parent->AddChild("vessel");
  // The name's place in this list picks the swatch, so the list must keep the order of kSwatches.
  const look::Swatch& hue = look::kSwatches.at(record["hue"].OneOf({"pink", "violet", "green", "blue"}));
  Path2D inside;
  for (const Data& wall : record["outline"].Items()) {
    AddWall(vessel, wall, hue);
    const Path2D line = ReadWall(wall, kDegreesPerHiddenSegment);
    // The lines are joined in record order, so the outline must list its walls in order round the
    // vessel.
    inside.insert(inside.end(), line.begin(), line.end());
  }
  for (const Data& wall : record["walls"].Items()) AddWall(vessel, wall, hue);
  AddBacking(vessel, std::move(inside), hue);
}

}  // namespace pull_pin
