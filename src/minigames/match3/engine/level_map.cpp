/*
 * Works out the level map in plain numbers, with no state between calls. Templates become runs of
 * level numbers, which LocationOrderForLevel searches; IsVisible's -1, 0 and 1 are the positions
 * CheckLocation expects when it decides to drop a location or bring in a neighbour. The rest limit
 * a drag, slow a glide and place or colour the backgrounds.
 */
#include "minigames/match3/engine/level_map.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace match3 {

std::vector<MapLocationInfo> BuildLocationsInfo(const std::vector<MapLocationTemplate>& templates) {
  std::vector<MapLocationInfo> infos;
  int total = 0;
  // Anchor counts of 3, 0 and 2 give levels 1 to 3, an empty run from 4 to 3 that no level falls
  // in, and 4 to 5.
  for (int i = 0; i < std::ssize(templates); ++i) {
    const int count = static_cast<int>(templates[i].anchors.size());
    infos.push_back(
        {.protoform = i, .levelCount = count, .firstLevel = total + 1, .lastLevel = total + count, .order = i});
    total += count;
  }
  return infos;
}

int LocationOrderForLevel(const std::vector<MapLocationInfo>& infos, int level) {
  if (infos.empty()) return -1;
  for (const MapLocationInfo& info : infos) {
    if (level >= info.firstLevel && level <= info.lastLevel) return info.order;
  }
  const auto byLast = [](const MapLocationInfo& a, const MapLocationInfo& b) { return a.lastLevel < b.lastLevel; };
  return level > 0 ? std::ranges::max_element(infos, byLast)->order : std::ranges::min_element(infos, byLast)->order;
}

int IsVisible(float screenY, float screenHeight, float spawnOffset) {
  if (screenY < -spawnOffset) return 1;
  if (screenY >= screenHeight + spawnOffset) return -1;
  return 0;
}

LocationCheck CheckLocation(int previous, int next, bool hasNext, bool hasPrevious) {
  // Connectors beyond opposite edges differ, 1 against -1, so a location that spans the screen is
  // kept.
  if (previous == next && previous != 0) return {.destroy = true};
  return {.showNext = next == 0 && !hasNext, .showPrevious = previous == 0 && !hasPrevious};
}

// With the bottom at -50, the top at 900 and a screen 800 high, `dy` may run from -100 to 50, so
// 80 becomes 50.
float LimitMapMove(float dy, float bottom, float top, float screenHeight, bool* atLimit) {
  // The bottom's limit wins on a map shorter than the screen.
  const float limited = std::min(std::max(dy, screenHeight - top), -bottom);
  if (atLimit) *atLimit = limited != dy;
  return limited;
}

engine::Vec2 SlowDown(engine::Vec2 inertion, float friction, float dt) {
  const float length = engine::Length(inertion);
  // Tiny glides stop here, before the division by `length` below.
  if (length <= 1e-5f) return engine::Vec2(0);
  const float left = length - friction * dt;
  return left <= 0 ? engine::Vec2(0) : inertion * (left / length);
}

float ParallaxTime(float p, float start, float end) { return end == start ? 0 : (p - start) / (end - start); }

std::vector<engine::Color32> GradientColors(const std::vector<float>& heights, engine::Color start, engine::Color end,
                                            float offset) {
  std::vector<engine::Color32> colors;
  if (heights.empty()) return colors;
  const auto [low, high] = std::ranges::minmax(heights);
  // The two ends in bytes, halves to even.
  const auto bytes = [](engine::Color c) {
    const auto byte = [](float v) { return std::nearbyint(std::clamp(v, 0.f, 1.f) * 255); };
    return std::array<float, 4>{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  };
  const std::array<float, 4> from = bytes(start), to = bytes(end);
  for (const float h : heights) {
    // Equal heights would divide by zero, so they all start from share 0.
    const float t = std::clamp((high > low ? (h - low) / (high - low) : 0.f) - offset, 0.f, 1.f);
    std::array<uint8_t, 4> c{};
    // The cast drops the fraction: halfway from 0 to 255 is 127.5 and becomes 127.
    for (int i = 0; i < 4; ++i) c[i] = static_cast<uint8_t>(from[i] + (to[i] - from[i]) * t);
    colors.emplace_back(c[0], c[1], c[2], c[3]);
  }
  return colors;
}

}  // namespace match3
