// The level map's arithmetic: locations that hold the level buttons in a chain, which location holds a level, when a
// location comes into view or leaves it, parallax and the gradient of the map's backgrounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/color32.hpp"

namespace match3 {

// A location's designer data, in map pixels from its own origin, y up: one anchor a level button, the points where
// the previous and the next location attach, and what lies about.
struct MapLocationTemplate {
  std::string name;
  std::vector<engine::Vec2> anchors;
  engine::Vec2 previousConnector{0}, nextConnector{0};
  engine::Color top, bottom;  // the ground's gradient
};

struct MapLocationInfo {
  int protoform = 0;  // into the templates
  int levelCount = 0, firstLevel = 0, lastLevel = 0;
  int order = 0;
};

// One entry a template, in order, each holding as many levels as it has anchors, numbered on from the last.
std::vector<MapLocationInfo> BuildLocationsInfo(const std::vector<MapLocationTemplate>& templates);
// The location that holds the level; past the last, the one with the highest last level, and before the first the
// one with the lowest. -1 with no locations.
int LocationOrderForLevel(const std::vector<MapLocationInfo>& infos, int level);

// A point's height on the screen (from the bottom): 1 below it by more than `spawnOffset`, -1 above it by at least
// that much, 0 in between.
int IsVisible(float screenY, float screenHeight, float spawnOffset);

struct LocationCheck {
  bool destroy = false, showNext = false, showPrevious = false;
};
// A live location, by where its connectors stand: it goes when both lie beyond one edge; otherwise it brings the
// location after it when its next connector shows, and the one before when its previous connector shows.
LocationCheck CheckLocation(int previous, int next, bool hasNext, bool hasPrevious);

// The map's own drag. A vertical move of `dy` screen pixels, cut so that the map's bottom (at screen height `bottom`)
// never rises above the screen's bottom nor its top (at `top`) sinks below the screen's top; `atLimit` when cut.
float LimitMapMove(float dy, float bottom, float top, float screenHeight, bool* atLimit);
// What is left of the map's glide after `dt` seconds: shorter by `friction` x `dt`, its way kept, and exactly zero
// when it would pass zero or is 1e-5 or shorter.
engine::Vec2 SlowDown(engine::Vec2 inertion, float friction, float dt);

// Parallax: where a pivot at screen height share `p` lies between `start` and `end`, not clamped.
float ParallaxTime(float p, float start, float end);

// A vertical gradient over a graphic's vertices: each vertex's share of the way from the lowest to the highest, less
// `offset`, clamped, picks its colour between `start` and `end`, worked out on 8-bit channels.
std::vector<engine::Color32> GradientColors(const std::vector<float>& heights, engine::Color start, engine::Color end,
                                            float offset);

}  // namespace match3
