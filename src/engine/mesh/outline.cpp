#include "engine/mesh/outline.hpp"

#include <algorithm>
#include <numeric>
#include <span>

namespace engine::Outline {
namespace {

// Above 0 when a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& ring, size_t tip) {
  const Vec2 a = outline[ring[(tip + ring.size() - 1) % ring.size()]];
  const Vec2 b = outline[ring[tip]];
  const Vec2 c = outline[ring[(tip + 1) % ring.size()]];
  return Turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

// On its edges too, in either direction.
bool IsWithin(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const float ab = Turn(a, b, p), bc = Turn(b, c, p), ca = Turn(c, a, p);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool Encloses(std::span<const Vec2> loop, Vec2 point) {
  bool isInside = false;
  for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const Vec2 a = loop[i], b = loop[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
      isInside = !isInside;
    }
  }
  return isInside;
}

// A ring of corners that holes are bridged into and ears are cut from. Bridges visit a corner twice.
class Ring {
 public:
  Ring(const std::vector<Vec2>& points, std::span<const uint32_t> loop) : points_(points) {
    for (const uint32_t index : loop) Insert(index, nodes_.empty() ? -1 : int(nodes_.size()) - 1);
  }

  // Joins a clockwise hole in through a cut from its rightmost corner to a corner that it sees.
  void Bridge(std::span<const uint32_t> hole) {
    const size_t rightmost =
        std::ranges::max_element(hole, {}, [&](uint32_t i) { return points_[i].x; }) - hole.begin();
    const int seen = VisibleFrom(points_[hole[rightmost]]);
    if (seen < 0) return;
    int at = seen;
    for (size_t step = 0; step <= hole.size(); ++step) at = Insert(hole[(rightmost + step) % hole.size()], at);
    Insert(nodes_[seen].index, at);
  }

  // Needle-thin ears come only when no other is left, then ears without an area, then corners that are no ears.
  void CutEars(std::vector<uint32_t>& triangles) {
    int count = static_cast<int>(nodes_.size()), tip = 0, stop = 0;
    Laxity laxity = Laxity::kNone;
    while (count > 3) {
      if (laxity != Laxity::kAny && !IsEar(tip, laxity)) {
        tip = nodes_[tip].next;
        if (tip == stop) laxity = static_cast<Laxity>(static_cast<int>(laxity) + 1);
        continue;
      }
      Emit(tip, triangles);
      const int next = nodes_[tip].next;
      Remove(tip);
      --count;
      tip = stop = next;
      laxity = Laxity::kNone;
    }
    if (count == 3) Emit(tip, triangles);
  }

 private:
  enum class Laxity { kNone, kThin, kFlat, kAny };
  struct Node {
    uint32_t index;
    int previous, next;
  };

  Vec2 At(int node) const { return points_[nodes_[node].index]; }

  int Insert(uint32_t index, int after) {
    const int node = static_cast<int>(nodes_.size());
    if (after < 0) {
      nodes_.push_back({index, node, node});
    } else {
      const int next = nodes_[after].next;
      nodes_.push_back({index, after, next});
      nodes_[after].next = nodes_[next].previous = node;
    }
    return node;
  }

  void Remove(int node) {
    const Node& gone = nodes_[node];
    nodes_[gone.previous].next = gone.next;
    nodes_[gone.next].previous = gone.previous;
  }

  void Emit(int tip, std::vector<uint32_t>& triangles) const {
    const Node& node = nodes_[tip];
    triangles.insert(triangles.end(), {nodes_[node.next].index, node.index, nodes_[node.previous].index});
  }

  bool IsEar(int tip, Laxity laxity) const {
    constexpr float kThin = 1e-4f;  // twice the area over the longest side squared
    const Node& node = nodes_[tip];
    const Vec2 a = At(node.previous), b = At(tip), c = At(node.next);
    const float turn = Turn(a, b, c);
    if (turn < 0 || (turn == 0 && laxity < Laxity::kFlat)) return false;
    if (laxity < Laxity::kThin && turn < kThin * std::max({SqrLength(b - a), SqrLength(c - b), SqrLength(a - c)}))
      return false;
    const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int other = nodes_[node.next].next; other != node.previous; other = nodes_[other].next) {
      const Vec2 p = At(other);
      if (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y) continue;
      if (p != a && p != b && p != c) {
        if (Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0) return false;
        continue;
      }
      // A second visit to a corner, where a bridge or a touching loop comes back: its edges must not run into the ear.
      for (const int neighbour : {nodes_[other].previous, nodes_[other].next}) {
        const Vec2 q = At(neighbour);
        const float ab = Turn(a, b, q), bc = Turn(b, c, q), ca = Turn(c, a, q);
        if ((p == a && ab > 0 && ca > 0) || (p == b && ab > 0 && bc > 0) || (p == c && bc > 0 && ca > 0)) return false;
      }
    }
    return true;
  }

  // The corner that a ray from `m` along +x meets first, or one that stands nearer that ray and in front of it.
  int VisibleFrom(Vec2 m) const {
    int first = -1;
    float nearest = INFINITY;
    Vec2 hit;
    for (int node = 0; node < int(nodes_.size()); ++node) {
      // Only edges that run upwards face the hole from this side.
      const Vec2 a = At(node), b = At(nodes_[node].next);
      if (a.y > m.y || b.y < m.y || a.y == b.y) continue;
      const float x = a.x + (b.x - a.x) * (m.y - a.y) / (b.y - a.y);
      if (x < m.x || x >= nearest) continue;
      nearest = x;
      hit = {x, m.y};
      first = a.x > b.x ? node : nodes_[node].next;
    }
    if (first < 0 || At(first) == hit) return first;
    // A corner within the triangle m, hit, p could block the view: the one nearest in angle to the ray cannot.
    const Vec2 p = At(first);
    int best = first;
    float bestCosine = (p.x - m.x) / Distance(p, m);
    for (int node = 0; node < int(nodes_.size()); ++node) {
      const Vec2 q = At(node);
      if (q == m || q == p || !IsWithin(m, hit, p, q)) continue;
      const float cosine = (q.x - m.x) / Distance(q, m);
      if (cosine > bestCosine) {
        best = node;
        bestCosine = cosine;
      }
    }
    return best;
  }

  const std::vector<Vec2>& points_;
  std::vector<Node> nodes_;
};

// Where loops touch, or one loop comes back to a corner, ears can fold over the place. Each visit to such a corner
// moves a hair to the right of its loop, away from the region (outlines grow and holes shrink), for the triangulation
// only, so that a hole no longer touches what is around it.
template <class Loop>
void SeparateTouchingCorners(const std::vector<Loop>& loops, std::vector<Vec2>& points) {
  std::vector<uint32_t> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  const auto byPlace = [&](uint32_t i, uint32_t j) {
    return points[i].x < points[j].x || (points[i].x == points[j].x && points[i].y < points[j].y);
  };
  std::ranges::sort(order, byPlace);
  std::vector<bool> isTouching(points.size());
  for (size_t i = 1; i < order.size(); ++i) {
    if (points[order[i]] == points[order[i - 1]]) isTouching[order[i]] = isTouching[order[i - 1]] = true;
  }
  std::vector<Vec2> moved = points;
  for (const Loop& loop : loops) {
    const size_t count = loop.corners.size();
    for (size_t k = 0; k < count && count >= 3; ++k) {
      const uint32_t corner = loop.corners[k];
      if (!isTouching[corner]) continue;
      const Vec2 at = points[corner], before = points[loop.corners[(k + count - 1) % count]],
                 after = points[loop.corners[(k + 1) % count]];
      Vec2 right = Normalized(before - at) + Normalized(after - at);
      if (Turn(before, at, after) > 0) right = -right;
      if (SqrLength(right) < 1e-12f) right = Vec2(after.y - before.y, before.x - after.x);
      moved[corner] = at + Normalized(right) * 1e-3f * std::min(Distance(before, at), Distance(after, at));
    }
  }
  points = std::move(moved);
}

}  // namespace

std::vector<Vec2> Circle(float radius, int segments) {
  std::vector<Vec2> outline;
  for (int i = 0; i < segments; ++i) outline.push_back(Rotated({radius, 0}, 360.f * i / segments));
  return outline;
}

std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSegments) {
  radius = std::min({radius, size.x / 2, size.y / 2});
  const int steps = radius > 0 ? std::max(cornerSegments, 1) : 0;
  const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const float angle = 90 * (corner + float(i) / std::max(steps, 1));
      outline.push_back(signs[corner] * (size / 2.f - radius) + Rotated({radius, 0}, angle));
    }
  }
  return outline;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i)
    outline.push_back(Rotated({0, i % 2 ? innerRadius : outerRadius}, 180.f * i / points));
  return outline;
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float reach, int cornerSegments) {
  std::vector<Vec2> rounded;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](Vec2 other) { return MoveTowards(corner, (corner + other) / 2.f, reach); };
    const Vec2 from = towards(outline[(i + count - 1) % count]), to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= cornerSegments; ++step) {
      const float t = float(step) / std::max(cornerSegments, 1);
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> ring(outline.size()), triangles;
  std::iota(ring.begin(), ring.end(), 0);
  if (SignedArea(outline) < 0) std::ranges::reverse(ring);
  while (ring.size() >= 3) {
    // An outline that crosses itself may have no ear: its last corner goes, so that the loop ends.
    size_t tip = 0;
    while (tip + 1 < ring.size() && !IsEar(outline, ring, tip)) ++tip;
    triangles.insert(triangles.end(),
                     {ring[(tip + 1) % ring.size()], ring[tip], ring[(tip + ring.size() - 1) % ring.size()]});
    ring.erase(ring.begin() + tip);
  }
  return triangles;
}

std::vector<uint32_t> TriangulateRegion(const std::vector<std::vector<Vec2>>& loops) {
  struct Loop {
    std::vector<uint32_t> corners;
    float area;
    int outline = -1;  // of a hole
  };
  std::vector<Vec2> points;
  std::vector<Loop> all;
  for (const std::vector<Vec2>& loop : loops) {
    Loop& entry = all.emplace_back(Loop{{}, SignedArea(loop)});
    for (const Vec2& corner : loop) {
      entry.corners.push_back(points.size());
      points.push_back(corner);
    }
  }

  SeparateTouchingCorners(all, points);

  std::vector<uint32_t> triangles;
  const auto fan = [&](const Loop& loop) {
    for (size_t i = 2; i < loop.corners.size(); ++i)
      triangles.insert(triangles.end(), {loop.corners[i], loop.corners[i - 1], loop.corners[0]});
  };
  const auto isFlat = [&](const Loop& loop) {
    if (loop.corners.size() < 3) return true;
    Vec2 low = points[loop.corners[0]], high = low;
    for (const uint32_t corner : loop.corners) {
      low = glm::min(low, points[corner]);
      high = glm::max(high, points[corner]);
    }
    return std::abs(loop.area) <= 1e-7f * SqrLength(high - low);
  };

  for (Loop& hole : all) {
    if (hole.area >= 0 || isFlat(hole)) continue;
    for (int i = 0; i < int(all.size()); ++i) {
      const Loop& outline = all[i];
      if (outline.area <= 0 || isFlat(outline) || (hole.outline >= 0 && all[hole.outline].area <= outline.area))
        continue;
      std::vector<Vec2> corners;
      for (const uint32_t corner : outline.corners) corners.push_back(points[corner]);
      // A corner of the hole may lie on the outline where the two touch; its middle does not.
      const Vec2 inner = (points[hole.corners[0]] + points[hole.corners[1]]) / 2.f;
      if (Encloses(corners, inner)) hole.outline = i;
    }
  }
  for (int i = 0; i < int(all.size()); ++i) {
    const Loop& loop = all[i];
    if (isFlat(loop) || (loop.area < 0 && loop.outline < 0)) {
      fan(loop);
      continue;
    }
    if (loop.area < 0) continue;
    std::vector<const Loop*> holes;
    for (const Loop& hole : all) {
      if (hole.outline == i) holes.push_back(&hole);
    }
    const auto rightmost = [&](const Loop* hole) {
      return std::ranges::max(hole->corners, {}, [&](uint32_t corner) { return points[corner].x; });
    };
    std::ranges::sort(holes, std::greater(), [&](const Loop* hole) { return points[rightmost(hole)].x; });
    Ring ring(points, loop.corners);
    for (const Loop* hole : holes) ring.Bridge(hole->corners);
    ring.CutEars(triangles);
  }
  return triangles;
}

}  // namespace engine::Outline
