/*
 * Paints seamless data tiles from small formulas. PaintSlimePattern looks a name up in kPatterns,
 * Evaluate runs that function for each texel on four threads, and the heights then become slopes
 * by comparing neighbours. The formulas share their pieces: noise bends or shades the point,
 * Scatter finds the nearest spot of a jittered grid, and Inside, Dome and Wave shape the result. A
 * pattern must depend on its point alone, as the threads run it at once. It must also repeat over
 * the unit square, so coordinates are scaled only by whole numbers, while noise, which already
 * repeats, takes any factor.
 */
#include "hub/slime/slime_patterns.hpp"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <numbers>
#include <thread>

namespace hub {
namespace {

using glm::smoothstep;
using glm::vec2;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// A pattern is a function of a point of the unit square that repeats in both directions.
struct Texel {
  float tone = 0.5f;
  float accent = 0;
  float height = 0;  // In hundredths of the tile's side.
};

// About -0.7..0.7. `waves` is a power of two.
float Noise(vec2 p, int waves, int seed) {
  // The wrap arguments make the noise repeat after one tile. The fixed z lies between lattice
  // planes, because gradient noise is zero at every lattice point and a whole z would show that as
  // a regular grid of equal values.
  return stb_perlin_noise3_seed(p.x * waves, p.y * waves, 0.37f, waves, waves, 0, seed);
}

// Each octave has twice the waves and half the strength of the one before, so `waves` stays a
// power of two. Octaves use up consecutive seeds: five from 24 take 24 to 28, and the next free
// one is 29.
float Clouds(vec2 p, int waves, int octaves, int seed) {
  float sum = 0;
  for (int i = 0; i < octaves; ++i) sum += Noise(p, waves << i, seed + i) / (1 << i);
  return sum;
}

// Moves the point by noise that itself repeats, so whatever is drawn at the moved point still
// tiles. The result may lie outside the unit square, which the pieces it is passed to must accept.
vec2 Stir(vec2 p, int waves, float amount, int seed) {
  return p + amount * vec2(Noise(p, waves, seed), Noise(p, waves, seed + 31));
}

// Runs 0..1 with one cycle for each whole turn, starting from 0.5. Across a tile the argument has
// to change by a whole number, or a seam shows.
float Wave(float turns) { return 0.5f + 0.5f * std::sin(turns * kTurn); }

// 1 below `edge` and 0 above it, over a width of twice `soft`.
float Inside(float distance, float edge, float soft) { return 1 - smoothstep(edge - soft, edge + soft, distance); }

// A parabola, 1 in the middle and 0 from `radius` on. The distance is squared, so signed noise can
// be passed as well.
float Dome(float distance, float radius) { return std::max(0.0f, 1 - distance * distance / (radius * radius)); }

float Hash(glm::ivec2 cell, int count, int seed) {
  // Cells beyond the edge take the numbers of the cell on the opposite side, which is what makes
  // spots tile. The remainder of a negative number is negative, hence the second step: for a count
  // of 5, cell -1 gives -1 + 5 = 4.
  const glm::uvec2 wrapped = (cell % count + count) % count;
  std::uint32_t h = wrapped.x * 374761393u + wrapped.y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// The nearest of `count` x `count` scattered points. Lengths are in cells.
struct Spot {
  vec2 offset{};
  float distance = 9;
  float border = 9;  // How much farther the second nearest is.
  float id = 0;      // 0..1, the same all over the spot.
  float other = 0;   // Another such number.
};

// Looks at the point's own cell and its eight neighbours, each holding one spot. A jitter of 0
// leaves the spots in the cell centres, and 1 lets them reach the edges of their cells but not
// leave them.
Spot Scatter(vec2 p, int count, float jitter) {
  const vec2 at = p * static_cast<float>(count);
  const glm::ivec2 home(glm::floor(at));
  Spot spot;
  float second = 9;
  for (int k = 0; k < 9; ++k) {
    const glm::ivec2 cell = home + glm::ivec2(k % 3 - 1, k / 3 - 1);
    const vec2 nudge(Hash(cell, count, 1), Hash(cell, count, 2));
    const vec2 offset = at - (vec2(cell) + 0.5f + (nudge - 0.5f) * jitter);
    const float distance = glm::length(offset);
    // Must run before the nearest spot is replaced, as it hands the old nearest down to second
    // place. With 0.5 as nearest, a new 0.3 makes the second 0.5, and a new 0.7 offers 0.7.
    second = std::min(second, std::max(distance, spot.distance));
    if (distance < spot.distance) {
      spot = {offset, distance, 0, Hash(cell, count, 3), Hash(cell, count, 4)};
    }
  }
  // Zero exactly where two spots are equally near. Patterns fade by it to hide the jump from one
  // spot's numbers to the next.
  spot.border = second - spot.distance;
  return spot;
}

// The point as seen from its spot, each spot being turned its own way by up to `turns`.
vec2 Turned(const Spot& spot, float turns) {
  // The angle goes half of `turns` to either side: 1 gives any direction, 0.25 at most 45 degrees
  // each way.
  const float angle = (spot.other - 0.5f) * turns * kTurn;
  const vec2 axis(std::cos(angle), std::sin(angle));
  return {glm::dot(spot.offset, axis), glm::dot(spot.offset, vec2(-axis.y, axis.x))};
}

// A raised shape in a palette colour on a ground of the accent colour.
Texel Charm(const Spot& spot, float outside, float soft) {
  return {spot.id, 1 - Inside(outside, 0, soft), 0.7f * Inside(outside, -soft, soft * 3)};
}

Texel Smooth(vec2 p) {
  const vec2 q = Stir(p, 2, 0.25f, 1);
  return {0.5f + 0.7f * Clouds(q, 2, 2, 2), 0, 2.3f * Noise(q, 8, 3)};
}

Texel Kneaded(vec2 p) {
  const vec2 q = Stir(Stir(p, 2, 0.3f, 5), 4, 0.07f, 6);
  const float fold = Wave(q.x * 2 + q.y * 4);
  // The 0.05 rounds the bottom of each fold, where the bare root would come to a sharp crease.
  return {0.25f + 0.4f * fold + 0.5f * Noise(q, 2, 7), 0, 4.6f * std::sqrt(fold + 0.05f)};
}

Texel Marble(vec2 p) {
  const vec2 q = Stir(Stir(Stir(p, 2, 0.36f, 8), 4, 0.17f, 9), 8, 0.035f, 10);
  const float flow = Noise(q, 2, 11);
  // The accent is a thin vein along the line where the flow equals 0.1.
  return {0.5f + 1.15f * flow + 0.07f * std::sin(flow * 42), Inside(std::abs(flow - 0.1f), 0.01f, 0.02f),
          0.3f * std::sin(flow * 14)};
}

Texel Swirl(vec2 p) {
  vec2 q = p;
  for (const vec2& centre : {vec2(0.02f, 0.06f), vec2(0.45f, 0.6f), vec2(0.85f, 0.55f), vec2(0.5f, 0.1f)}) {
    // Wraps to the nearest copy of the centre. The twist has died out at 0.34, well before the
    // wrap at 0.5, so no seam appears.
    const vec2 arm = glm::fract(q - centre + 0.5f) - 0.5f;
    const float angle = (centre.x < 0.48f ? 4.2f : -3.0f) * Inside(glm::length(arm), 0.14f, 0.2f);
    // Adds the turned arm minus the arm itself, which rotates the point about the centre. Later
    // centres work on the point as already moved, so their order matters.
    q += arm * (std::cos(angle) - 1) + vec2(-arm.y, arm.x) * std::sin(angle);
  }
  return {Wave(q.x + q.y), Inside(Wave(2 * (q.x + q.y)), 0.02f, 0.06f), 0.6f * Wave(2 * (q.x + q.y))};
}

Texel Ribbons(vec2 p) {
  const vec2 q = Stir(p, 2, 0.2f, 12);
  const float band = 2 * q.x + 3 * q.y;
  return {Wave(band), Inside(Wave(2 * band), 0.02f, 0.05f), 0.9f * Wave(2 * band)};
}

Texel Rainbow(vec2 p) {
  const vec2 q = Stir(Stir(p, 2, 0.16f, 13), 4, 0.06f, 14);
  const float band = q.x + q.y;
  // The tone runs from 1 down to 0 and back to 1 over a band, so the palette is crossed both ways
  // and does not jump where the band restarts.
  return {std::abs(2 * glm::fract(band) - 1), 0, 1.0f * Wave(band * 5)};
}

Texel Fluff(vec2 p) {
  const float puff = std::abs(Noise(p, 4, 15)) + 0.5f * std::abs(Noise(p, 8, 16));
  return {0.5f + 0.9f * Clouds(p, 2, 4, 17), smoothstep(0.35f, 0.9f, puff), 4.5f * puff + 0.55f * Clouds(p, 32, 2, 21)};
}

Texel Nebula(vec2 p) {
  const vec2 q = Stir(p, 4, 0.14f, 23);
  const float gas = Clouds(q, 2, 5, 24);
  // The dome peaks where the clouds cross zero and is gone at 0.2 to either side, leaving thin
  // threads. The accent then shows them only where the gas is above zero.
  const float wisp = Dome(Clouds(q, 4, 3, 29), 0.2f);
  return {0.36f + 0.62f * gas, wisp * wisp * smoothstep(0.0f, 0.6f, gas) * 0.7f, 0.9f * Noise(q, 8, 3)};
}

Texel Spiral(vec2 p) {
  const Spot spot = Scatter(Stir(p, 8, 0.015f, 32), 2, 0.5f);
  const float angle = std::atan2(spot.offset.y, spot.offset.x) / kTurn;
  // The angle jumps by one turn behind the spot, which the whole factor 2 hides; it also makes two
  // arms. Adding the distance bends them, and the border fade covers the place where arms of
  // neighbouring spots would not meet.
  const float arms = Wave(2 * angle + 5 * spot.distance) * smoothstep(0.0f, 0.35f, spot.border);
  const float core = Inside(spot.distance, 0.04f, 0.16f);
  return {0.12f + 0.75f * arms + 0.4f * Clouds(p, 4, 4, 33) + core, core, 1.2f * arms * (1 - core)};
}

Texel Spread(vec2 p) {
  const vec2 q = Stir(p, 2, 0.26f, 37);
  const float stroke = glm::fract(q.x + q.y * 4);
  // The lip grows slowly along the stroke and drops to 0 between 0.8 and 1, so it meets the start
  // of the next stroke without a step.
  const float lip = stroke * stroke * Inside(stroke, 0.9f, 0.1f);
  const float streaks = Noise(vec2(q.x, q.x * 2 + q.y * 8), 4, 38);
  return {0.4f + 0.8f * Noise(q, 2, 39) + 0.25f * lip, 0.5f * lip * lip, 3.4f * lip + 0.3f * streaks};
}

Texel Whipped(vec2 p) {
  const Spot spot = Scatter(p, 3, 0.6f);
  const float angle = std::atan2(spot.offset.y, spot.offset.x) / kTurn;
  const float flute = Wave(7 * angle + 3 * spot.distance) * smoothstep(0.0f, 0.3f, spot.distance);
  const float body = smoothstep(0.0f, 0.3f, spot.border);
  // At the border every spot falls back to tone 0.3 and height 0, as neighbours have different
  // tones.
  return {glm::mix(0.3f, spot.id, body), 0.45f * flute * body, body * (1.5f * flute + 5 * (0.8f - spot.distance))};
}

Texel Beads(vec2 p) {
  // The grid lies diagonally. One tile along x changes the two coordinates by 1 and -1, both
  // whole, so it still repeats, and a tile holds 2 * 7 * 7 = 98 beads.
  const Spot spot = Scatter(vec2(p.x + p.y, p.y - p.x), 7, 0.7f);
  const float bead = Inside(spot.distance, 0.44f, 0.06f) * smoothstep(0.0f, 0.12f, spot.border);
  return {spot.id, 1 - bead, 2.1f * Dome(spot.distance, 0.52f)};
}

Texel Pearls(vec2 p) {
  const Spot spot = Scatter(p, 7, 0.5f);
  const float radius = 0.16f + 0.2f * spot.other;
  return {spot.id, 1 - Inside(spot.distance, radius, 0.03f), 7 * radius * Dome(spot.distance, radius + 0.03f)};
}

Texel Bubbles(vec2 p) {
  Texel texel{0.5f + 0.8f * Clouds(p, 2, 2, 40)};
  for (const int count : {5, 11}) {
    const Spot spot = Scatter(p, count, 0.5f);
    const float radius = 0.36f * spot.other;
    // Small radii are dropped, which leaves roughly a third of the cells empty.
    if (radius < 0.13f) continue;
    // The softness grows with the count because lengths are in cells; on the tile the edge is
    // equally soft for both sizes.
    const float within = Inside(spot.distance, radius, 0.005f * count);
    texel.accent += 0.7f * within * (1.1f - Dome(spot.distance, radius));
    // Dividing by the count turns cells into tile lengths, and 50 gives half the radius in
    // hundredths: 0.36 of a cell at 5 cells is 7.2 hundredths wide and rises 3.6.
    texel.height += 50 * radius / count * Dome(spot.distance, radius);
  }
  return texel;
}

Texel Crunch(vec2 p) {
  const Spot spot = Scatter(p, 18, 0.9f);
  return {0.5f + 0.8f * Noise(p, 2, 42) + 0.3f * (spot.id - 0.5f), spot.other > 0.9f ? Dome(spot.distance, 0.5f) : 0,
          0.9f * Dome(spot.distance, 0.8f)};
}

Texel Cracks(vec2 p) {
  const Spot spot = Scatter(Stir(p, 8, 0.035f, 43), 5, 0.9f);
  // Noise of about -0.7 still leaves an upper edge near 0.21, so the two edges of the step do not
  // meet.
  const float plate = smoothstep(0.0f, 0.42f + 0.3f * Noise(p, 4, 44), spot.border);
  const float rough = Clouds(p, 16, 3, 45);
  return {1 - plate + 0.16f * rough, (1 - plate) * (1 - plate), plate * (1.8f + 0.6f * rough)};
}

Texel Magma(vec2 p) {
  const vec2 q = Stir(Stir(p, 2, 0.3f, 48), 8, 0.04f, 49);
  const float heat = std::exp(-5.5f * std::abs(Clouds(q, 4, 3, 50)));
  return {heat, heat * heat, (1 - heat) * (0.9f + 0.4f * Noise(p, 32, 53))};
}

Texel Facets(vec2 p) {
  const Spot spot = Scatter(p, 6, 0.95f);
  const float tilt = Turned(spot, 1).x;
  // The lower of two surfaces wins: a steep side rising from the border, or a top slanted in the
  // spot's own direction.
  return {0.15f + 0.7f * spot.id + 0.35f * tilt, 0.55f * Inside(spot.border, 0.02f, 0.03f),
          std::min(spot.border * 6, 2.2f + 3 * tilt)};
}

Texel Shards(vec2 p) {
  const Spot spot = Scatter(vec2(p.x * 2 + p.y, p.y), 4, 1);
  return {spot.id * 0.7f + 0.5f * spot.border, 0.6f * Inside(spot.border, 0.02f, 0.03f), 3.5f * spot.border};
}

Texel Geode(vec2 p) {
  const float ring = Clouds(Stir(p, 16, 0.01f, 54), 2, 2, 55);
  return {0.65f * Wave(ring * 2.2f) + 0.35f * Wave(ring * 7), Inside(Wave(ring * 3.1f), 0.02f, 0.05f),
          0.35f * Wave(ring * 7)};
}

Texel Veins(vec2 p) {
  const vec2 q = Stir(p, 4, 0.1f, 57);
  const float vein = Inside(std::abs(Clouds(q, 2, 4, 58)), 0.022f, 0.022f);
  return {0.5f + 0.8f * Clouds(q, 4, 3, 62), vein, 0.2f * vein + Noise(q, 8, 3)};
}

Texel Caustics(vec2 p) {
  const Spot spot = Scatter(Stir(p, 8, 0.06f, 65), 6, 0.9f);
  const float light = std::exp(-7 * spot.border);
  return {0.4f + 0.7f * Noise(p, 2, 66) + 0.3f * light, 0.65f * light * light, 1.3f * Noise(p, 8, 67)};
}

Texel Frost(vec2 p) {
  const Spot spot = Scatter(p, 4, 0.5f);
  const vec2 local = Turned(spot, 1);
  // Folds the flake into one twelfth, 0 to 30 degrees from the nearest of six arms, so one arm
  // with its twigs is drawn and mirrored.
  const float angle = std::abs(glm::fract(std::atan2(local.y, local.x) / kTurn * 6) - 0.5f) * kTurn / 6;
  const vec2 arm = spot.distance * vec2(std::cos(angle), std::sin(angle));
  const float twig = std::abs(glm::fract((arm.x - arm.y * 0.6f) * 9) - 0.5f) / 9;
  // Twigs exist only close to an arm; the 1 stands for a line too far away to show.
  const float line = arm.y < 0.075f ? std::min(arm.y, twig) : 1;
  const float flake = Inside(line, 0.012f, 0.012f) * Inside(spot.distance, 0.22f + 0.16f * spot.id, 0.02f);
  return {0.5f + 0.8f * Clouds(p, 2, 4, 68), flake, 0.2f * flake + 0.3f * Noise(p, 16, 72)};
}

Texel Web(vec2 p) {
  const Spot spot = Scatter(p, 2, 0.6f);
  const float sector = glm::fract(std::atan2(spot.offset.y, spot.offset.x) / kTurn * 10) - 0.5f;
  // Distance along the arc to the nearest of ten spokes, which lie at the sector edges.
  const float spoke = (0.5f - std::abs(sector)) * spot.distance * kTurn / 10;
  // Threads sag towards the middle between spokes: the third lies at 2.5 / 9 = 0.28 in mid-sector
  // but at 2.5 / 8.125 = 0.31 on the spokes.
  const float ring = std::abs(glm::fract(spot.distance * (9 - 3.5f * sector * sector)) - 0.5f) / 9;
  const float silk = Inside(std::min({spoke, ring, spot.border / 2}), 0.005f, 0.007f);
  return {0.5f + 0.8f * Clouds(p, 2, 3, 73), silk, 0.15f * silk + Noise(p, 8, 3)};
}

Texel Contours(vec2 p) {
  const float level = Noise(Stir(p, 4, 0.1f, 76), 2, 77);
  const float line = std::pow(Wave(level * 7), 4.0f);
  return {0.5f + 1.2f * Noise(p, 2, 78), 1 - line, 0.4f * line};
}

Texel Ripples(vec2 p) {
  const Spot spot = Scatter(p, 2, 0.8f);
  // Rings flatten to 0.5 at the border, so those of two spots meet at one level.
  const float ring = glm::mix(0.5f, Wave(spot.distance * 7), smoothstep(0.0f, 0.2f, spot.border));
  return {0.3f + 0.4f * ring + 0.7f * Noise(p, 2, 79), 0, 1.1f * ring};
}

Texel Brushed(vec2 p) {
  const vec2 q = Stir(p, 2, 0.12f, 80);
  // Sixteen times finer in y than in x, which draws the noise out into long grain along x.
  const float grain = Noise(vec2(q.x, q.y * 16), 4, 81);
  return {0.5f + 0.35f * grain + 0.5f * Noise(q, 2, 82), 0, 0.16f * grain + 2.5f * Noise(q, 4, 83)};
}

Texel Hammered(vec2 p) {
  const Spot spot = Scatter(p, 9, 0.8f);
  return {0.4f + 0.2f * spot.id + 0.6f * Noise(p, 2, 84), 0, 1.9f * spot.distance * spot.distance};
}

Texel Foil(vec2 p) {
  const vec2 q = Stir(p, 4, 0.08f, 85);
  return {0.5f + Noise(q, 2, 86), 0, 2.4f * std::abs(Noise(q, 4, 87)) - 1.2f * std::abs(Noise(q, 8, 88))};
}

Texel Dots(vec2 p) {
  const Spot spot = Scatter(vec2(p.x + p.y, p.y - p.x), 4, 0);
  return Charm(spot, spot.distance - 0.27f, 0.02f);
}

Texel Hearts(vec2 p) {
  const Spot spot = Scatter(p, 5, 0.35f);
  const vec2 at = Turned(spot, 0.25f);
  // Lifting the point less the farther it is from the axis bends a circle into a heart: the top
  // edge is at 0.16 on the axis but at 0.24 for an x of 0.1.
  const float lifted = 1.15f * at.y + 0.08f - 0.42f * std::sqrt(std::abs(at.x)) * 0.9f;
  return Charm(spot, glm::length(vec2(at.x, lifted)) - 0.26f, 0.02f);
}

Texel Stars(vec2 p) {
  const Spot spot = Scatter(p, 5, 0.4f);
  const vec2 at = Turned(spot, 1);
  const float angle = std::abs(glm::fract(std::atan2(at.y, at.x) / kTurn * 5) - 0.5f) * kTurn / 5;
  // After the fold into a tenth of a turn, one straight line makes the whole outline. For an id of
  // 0 it gives tips at 0.09 / cos(1.12) = 0.21 and notches near 0.10.
  return Charm(spot, spot.distance * std::cos(angle - 1.12f) - 0.09f - 0.05f * spot.id, 0.016f);
}

Texel Sprinkles(vec2 p) {
  const Spot spot = Scatter(p, 8, 0.5f);
  const vec2 at = Turned(spot, 1);
  // Distance to a segment 0.4 long, which gives a rod with round ends, 0.57 by 0.17 of a cell.
  return Charm(spot, glm::length(vec2(std::max(std::abs(at.x) - 0.2f, 0.0f), at.y)) - 0.085f, 0.025f);
}

Texel Flowers(vec2 p) {
  const Spot spot = Scatter(p, 4, 0.35f);
  const vec2 at = Turned(spot, 1);
  const float petal = std::abs(std::cos(2.5f * std::atan2(at.y, at.x)));
  Texel texel = Charm(spot, spot.distance - 0.17f - 0.17f * std::sqrt(petal), 0.018f);
  // Petals keep to tones from 0.35 up, so the centre at 0 stands out from them.
  texel.tone = glm::mix(0.35f + 0.65f * spot.id, 0.0f, Inside(spot.distance, 0.09f, 0.015f));
  texel.height += 0.8f * Dome(spot.distance, 0.1f);
  return texel;
}

Texel Leopard(vec2 p) {
  const Spot spot = Scatter(Stir(p, 16, 0.022f, 89), 6, 0.6f);
  // Low noise takes the ring's width below zero, which breaks the rosette open.
  const float rosette = Inside(std::abs(spot.distance - 0.27f), 0.08f + 0.17f * Noise(p, 16, 90), 0.025f);
  return {0.75f + 0.4f * Noise(p, 2, 91) - 0.6f * Inside(spot.distance, 0.27f, 0.03f), rosette, 0.25f * rosette};
}

Texel Zebra(vec2 p) {
  const vec2 q = Stir(Stir(p, 2, 0.13f, 92), 8, 0.03f, 93);
  const float stripe = Wave(q.x * 2 + q.y * 8) + 0.75f * Noise(p, 4, 94);
  return {0.5f + Noise(p, 2, 95), Inside(stripe, 0.36f, 0.07f), 0.4f * stripe};
}

Texel Patches(vec2 p) {
  const float blob = Clouds(p, 4, 2, 96);
  return {0.5f + 1.3f * Noise(p, 2, 98), Inside(blob, -0.13f, 0.015f),
          0.5f * Inside(blob, -0.15f, 0.07f) + Noise(p, 8, 3)};
}

Texel Giraffe(vec2 p) {
  const Spot spot = Scatter(Stir(p, 16, 0.01f, 99), 5, 0.9f);
  // The shape is the cell itself: it is inside wherever the border is more than 0.11 away, and the
  // gaps between cells are the ground.
  return Charm(spot, 0.11f - spot.border, 0.025f);
}

Texel Scales(vec2 p) {
  // Each row hangs over the one below it, half a scale along.
  const vec2 at = p * vec2(6, 12);
  // Goes from the higher row down and takes the first scale that covers the point. It ends
  // because, of the two rows around the point, one has a centre within 0.25 across and 0.5 along,
  // at most 0.559 away and so inside 0.56. Twelve rows are an even number, as the half shift needs
  // to repeat.
  for (float row = std::floor(at.y) + 2;; --row) {
    const vec2 offset(glm::fract(at.x + row / 2) - 0.5f, (at.y - row) / 2);
    const float distance = glm::length(offset) / 0.56f;
    if (distance > 1) continue;
    const float edge = smoothstep(0.82f, 1.0f, distance);
    return {0.3f + Noise(p, 2, 100) + 0.4f * distance * (1 - edge), 0.9f * edge * (1 - edge) * 3,
            2 * distance * distance * (1 - edge)};
  }
}

Texel Honeycomb(vec2 p) {
  // Hexagon centres form two rectangular grids half a step apart, and the nearer one counts. Seven
  // by four cells are close to the proportion of the square root of 3, so the hexagons come out
  // nearly regular.
  const vec2 period(1, std::numbers::sqrt3_v<float>);
  const auto hexagon = [&](float shift) {
    const vec2 d = glm::abs(glm::fract(p * vec2(7, 4) + shift) - 0.5f) * period;
    return std::max(d.x, glm::dot(d, period / 2.0f));
  };
  const float distance = std::min(hexagon(0), hexagon(0.5f));
  const float wall = smoothstep(0.34f, 0.48f, distance);
  return {0.25f + distance + 0.8f * Noise(p, 2, 101), wall * wall, 0.9f * wall};
}

Texel Waffle(vec2 p) {
  const vec2 d = glm::abs(glm::fract(vec2(p.x + p.y, p.y - p.x) * 4.0f) - 0.5f);
  const float ridge = smoothstep(0.24f, 0.42f, std::max(d.x, d.y));
  return {0.2f + 0.6f * ridge + 0.5f * Noise(p, 4, 102), 0, 1.5f * ridge};
}

Texel Grid(vec2 p) {
  const vec2 d = glm::abs(glm::fract(Stir(p, 2, 0.07f, 103) * 7.0f) - 0.5f);
  const float line = std::exp(-13 * (0.5f - std::max(d.x, d.y)));
  return {0.5f + 1.3f * Noise(p, 2, 104), 1 - line, 0.4f * line};
}

Texel Checks(vec2 p) {
  const vec2 q = Stir(p, 2, 0.12f, 105) * 3.0f * kTurn;
  const float square = std::sin(q.x) * std::sin(q.y);
  return {0.5f + Noise(p, 2, 106), Inside(square, 0, 0.05f), 1.6f * std::sqrt(std::abs(square) + 0.05f)};
}

Texel Chevron(vec2 p) {
  const float band = p.y * 4 + std::abs(glm::fract(p.x * 4) - 0.5f);
  return {Wave(band / 2), Inside(Wave(band), 0.12f, 0.06f), 1.1f * Wave(band)};
}

Texel Drips(vec2 p) {
  const float run = Noise(vec2(p.x, 0.2f), 16, 107);
  const float level = p.y * 2 + 0.42f * run + 0.2f * Noise(p, 4, 108);
  const float layer = glm::fract(level);
  // Rises quickly and thins to 0 at the end of the layer, matching the start of the next.
  const float coat = smoothstep(0.0f, 0.05f, layer) * (1 - layer);
  return {coat, 0, 1.7f * smoothstep(0.0f, 0.12f, layer) * (1 - layer)};
}

const std::map<std::string_view, Texel (*)(vec2)> kPatterns{
    {"smooth", Smooth},       {"kneaded", Kneaded},   {"marble", Marble},   {"swirl", Swirl},
    {"ribbons", Ribbons},     {"rainbow", Rainbow},   {"fluff", Fluff},     {"nebula", Nebula},
    {"spiral", Spiral},       {"spread", Spread},     {"whipped", Whipped}, {"beads", Beads},
    {"pearls", Pearls},       {"bubbles", Bubbles},   {"crunch", Crunch},   {"cracks", Cracks},
    {"magma", Magma},         {"facets", Facets},     {"shards", Shards},   {"geode", Geode},
    {"veins", Veins},         {"caustics", Caustics}, {"frost", Frost},     {"web", Web},
    {"contours", Contours},   {"ripples", Ripples},   {"brushed", Brushed}, {"hammered", Hammered},
    {"foil", Foil},           {"dots", Dots},         {"hearts", Hearts},   {"stars", Stars},
    {"sprinkles", Sprinkles}, {"flowers", Flowers},   {"leopard", Leopard}, {"zebra", Zebra},
    {"patches", Patches},     {"giraffe", Giraffe},   {"scales", Scales},   {"honeycomb", Honeycomb},
    {"waffle", Waffle},       {"grid", Grid},         {"checks", Checks},   {"chevron", Chevron},
    {"drips", Drips}};

// On several threads: a pattern is painted in the very frame that first shows it.
std::vector<Texel> Evaluate(Texel (*pattern)(vec2)) {
  constexpr int kThreads = 4;
  constexpr int kShare = kPatternSide * kPatternSide / kThreads;
  std::vector<Texel> texels(kThreads * kShare);
  std::vector<std::jthread> threads;
  for (int band = 0; band < kThreads; ++band) {
    threads.emplace_back([&texels, pattern, band] {
      for (int i = band * kShare; i < (band + 1) * kShare; ++i) {
        texels[i] = pattern((vec2(i % kPatternSide, i / kPatternSide) + 0.5f) / float{kPatternSide});
      }
    });
  }
  // Joins the threads. Without it the result could be moved out by the return while they still
  // write to it.
  threads.clear();
  return texels;
}

}  // namespace

bool IsSlimePattern(std::string_view name) { return kPatterns.contains(name); }

engine::Image PaintSlimePattern(std::string_view name) {
  const std::vector<Texel> texels = Evaluate(kPatterns.at(name));
  const auto at = [&](int x, int y) {
    // Neighbours wrap around the edges, so slopes tile as the heights do: x of -1 reads column
    // 255.
    return texels[(x + kPatternSide) % kPatternSide + (y + kPatternSide) % kPatternSide * kPatternSide];
  };
  // The neighbours are 2/256 of a tile apart, so a difference d in hundredths is a slope of 1.28 *
  // d; half of that, 0.64 * d, is added to the middle value 0.5.
  constexpr float kSlopeScale = kPatternSide / 100.0f / 4;  // A slope of 1 fills the channel.
  engine::Image image(kPatternSide, kPatternSide);
  for (int y = 0; y < kPatternSide; ++y) {
    for (int x = 0; x < kPatternSide; ++x) {
      image.Set(x, y,
                engine::Color{at(x, y).tone, at(x, y).accent,
                              0.5f + kSlopeScale * (at(x + 1, y).height - at(x - 1, y).height),
                              0.5f + kSlopeScale * (at(x, y + 1).height - at(x, y - 1).height)});
    }
  }
  return image;
}

}  // namespace hub
