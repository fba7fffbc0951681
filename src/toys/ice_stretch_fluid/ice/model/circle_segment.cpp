/*
 * Grows one spoke of a web knot by knot. Each ring adds a knot to a spoke and ties it to a
 * neighbour, and once the knots are sorted AddThreads turns them into segments along and between
 * the spokes.
 */
#include "toys/ice_stretch_fluid/ice/model/circle_segment.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"

namespace RuzEroded::CracksGeneration::Extensions {

void CircleSegment::CreateNextThing() {
  constexpr float kMostWaver = 2;
  // The first knot lies 1.9 to 2 fragments out, and each later one 0.9 to 1 further.
  const float fragments = Random::Range(0.9f, 1.f) + (things.empty() ? 1 : 0);
  const float distance = CurrentDistance() + fragments * CrackExtensions::TOKEN_DEFAULT_SECTOR_FRAGMENT_LENGTH;
  Vec2 point = PointAt(distance);
  if (things.size() >= 2) point += Rotated(Normalized(Vec2(end - start)), 90) * Random::Range(-kMostWaver, kMostWaver);
  things.push_back({distance, this, Vec2i(point)});
}

void CircleSegment::MarkNeighbour() {
  const auto gapTo = [this](const CircleSegment* other) {
    return std::abs(other->CurrentDistance() - CurrentDistance());
  };
  CircleSegment& other = gapTo(right) > gapTo(left) ? *right : *left;
  const Thing knot{CurrentDistance(), this, Vec2i(other.PointAt(other.CurrentDistance()))};
  // Going in before the last two keeps the neighbour's own newest knot at the back, where
  // CurrentDistance reads it.
  other.things.insert(other.things.end() - std::min<size_t>(other.things.size(), 2), knot);
}

void CircleSegment::OrderThings() { std::ranges::stable_sort(things, {}, &Thing::distance); }

void CircleSegment::AddThreads(std::vector<Segment>& web) const {
  if (things.empty()) return web.push_back({start, end});
  web.push_back({start, things.front().point});
  web.push_back({things.back().point, end});
  for (size_t i = 1; i < things.size(); ++i) web.push_back({things[i - 1].point, things[i].point});
  for (const Thing& knot : things) {
    if (knot.maker == this) continue;
    const auto isLevel = [&](const Thing& other) { return Approximately(other.distance, knot.distance); };
    // MarkNeighbour copied the maker's distance into this knot, so the maker has one level with
    // it.
    const auto tied = std::ranges::find_if(knot.maker->things, isLevel);
    if (tied != knot.maker->things.end()) web.push_back({knot.point, tied->point});
  }
}

}  // namespace RuzEroded::CracksGeneration::Extensions
