/*
 * Turns the text of a drawing into polylines, then into evenly spaced dots and a picture of
 * distances. Parse flattens curves and arcs into short straight pieces, so the later steps deal
 * with segments alone. Dots walks those segments, and Picture draws both the segments and the dots
 * through the same routine, into different channels.
 */
#include "hub/tracing/shape_path.hpp"

#include <sstream>
#include <stdexcept>

namespace hub {
namespace {

constexpr int kCurveSteps = 16;
constexpr float kArcStep = 7.5f;   // degrees
constexpr float kFieldReach = 12;  // pixels from a line or a dot at which its nearness is 0

// De Casteljau's method: neighbours are blended until one point is left, so three controls give a
// quadratic curve and four a cubic. It takes its points by value because it overwrites them.
Vec2 Bezier(std::vector<Vec2> points, float t) {
  for (size_t count = points.size() - 1; count > 0; --count) {
    for (size_t i = 0; i < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
  }
  return points.front();
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  // A dot arrives as a segment with equal ends, where the division would be 0 by 0.
  const float along = from == to ? 0 : glm::dot(point - from, to - from) / SqrLength(to - from);
  return Distance(point, Lerp(from, to, along));
}

void RaiseNear(Image& picture, uint8_t Color32::*channel, Vec2 from, Vec2 to) {
  const Vec2i low(glm::min(from, to) - kFieldReach), high(glm::max(from, to) + kFieldReach);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      Color32 pixel = picture.Get(x, y);
      const float nearness = 1 - DistanceToSegment(Vec2(x, y) + 0.5f, from, to) / kFieldReach;
      // Keeping the larger value lets neighbouring segments overlap without wiping out each
      // other's pixels. A pixel centre 3 pixels from the line has a nearness of 0.75.
      pixel.*channel = std::max(pixel.*channel, Color32::ToByte(nearness));
      picture.Set(x, y, pixel);
    }
  }
}

}  // namespace

ShapePath ShapePath::Parse(const std::string& text) {
  std::istringstream words(text);
  // The decimal sign stays a point whatever the global locale is.
  words.imbue(std::locale::classic());
  const auto number = [&] {
    float value = 0;
    if (!(words >> value)) throw std::invalid_argument("a command lacks a number");
    return value;
  };
  // Braces fix the order of evaluation, so x is read before y.
  const auto point = [&] { return Vec2{number(), number()}; };

  ShapePath path;
  for (char command; words >> command;) {
    if (command == 'M' || (command == 'A' && path.lines.empty())) path.lines.emplace_back();
    if (path.lines.empty()) throw std::invalid_argument("a path begins with M or A");
    std::vector<Vec2>& line = path.lines.back();
    if (command == 'M' || command == 'L') {
      line.push_back(point());
    } else if (command == 'Z') {
      line.push_back(line.front());
    } else if (command == 'Q' || command == 'C') {
      std::vector<Vec2> controls{line.back(), point(), point()};
      if (command == 'C') controls.push_back(point());
      // Step 0 is left out because the line already ends at that point.
      for (float step = 1; step <= kCurveSteps; ++step) line.push_back(Bezier(controls, step / kCurveSteps));
    } else if (command == 'A') {
      const Vec2 centre = point();
      const float radius = number(), from = number(), to = number();
      // An arc of 90 degrees gets 12 steps and 13 points. At least one step keeps step / steps
      // from dividing by zero when both angles are equal.
      const int steps = std::max(1, CeilToInt(std::abs(to - from) / kArcStep));
      for (float step = 0; step <= steps; ++step) {
        line.push_back(centre + Rotated({radius, 0}, Lerp(from, to, step / steps)));
      }
    } else {
      throw std::invalid_argument(std::string("no such command: ") + command);
    }
  }
  if (path.lines.empty()) throw std::invalid_argument("the path is empty");
  return path;
}

std::vector<Vec2> ShapePath::Dots() const {
  std::vector<Vec2> dots;
  // Where lines close or cross, one dot will do.
  const auto add = [&](Vec2 dot) {
    if (std::ranges::none_of(dots, [&](Vec2 other) { return Distance(dot, other) < kDotSpacing / 2; })) {
      dots.push_back(dot);
    }
  };
  for (const std::vector<Vec2>& line : lines) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    // The spacing is shrunk to fit a whole number of times: a length of 100 gives 7 gaps of about
    // 14.3. It is 0 only for a line without length, whose segments never enter the loop below.
    const float spacing = length / std::max(1, CeilToInt(length / kDotSpacing));
    float untilNext = 0;
    for (size_t i = 1; i < line.size(); ++i) {
      const float segment = Distance(line[i - 1], line[i]);
      for (; untilNext < segment; untilNext += spacing) add(MoveTowards(line[i - 1], line[i], untilNext));
      // What is left carries over the corner: with a spacing of 14 and a segment of 20, the next
      // dot lies 8 into the following segment.
      untilNext -= segment;
    }
    // Rounding may place the last dot just before the end or miss it; add drops this one if
    // another is near.
    add(line.back());
  }
  return dots;
}

Vec2i ShapePath::PictureSize() const {
  Vec2 reach;
  for (const std::vector<Vec2>& line : lines) {
    for (const Vec2& point : line) reach = glm::max(reach, glm::abs(point));
  }
  // Doubling after rounding up keeps both sides even, so Picture's centre is a whole pixel. A
  // reach of 100.5 gives 113 and a side of 226.
  return 2 * Vec2i(glm::ceil(reach + kFieldReach));
}

Image ShapePath::Picture() const {
  const Vec2i size = PictureSize();
  const Vec2 centre = size / 2;
  Image picture(size.x, size.y);
  for (const std::vector<Vec2>& line : lines) {
    for (size_t i = 1; i < line.size(); ++i) RaiseNear(picture, &Color32::a, centre + line[i - 1], centre + line[i]);
  }
  for (const Vec2& dot : Dots()) RaiseNear(picture, &Color32::r, centre + dot, centre + dot);
  return picture;
}

}  // namespace hub
