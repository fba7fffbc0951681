// A textured polyline as a mesh: a mitred strip along the points, smoothed into curves when asked (a thread), or a
// quad on each segment (the links of a chain) or on every second one (bricks). uv.x runs across, uv.y along.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace match3 {

enum class ConnectionType { Thread = 0, Chain = 1, Brick = 2 };

// One triangle of a mesh, by its corners' vertex indices.
struct Triangle {
  uint32_t a, b, c;
  Triangle(uint32_t a, uint32_t b, uint32_t c) : a(a), b(b), c(c) {}
  bool operator==(const Triangle&) const = default;
};

struct LineMesh {
  std::vector<engine::Vec2> positions, uvs;
  std::vector<Triangle> triangles;
  // The corners of every triangle in a row, as a draw takes them.
  std::vector<uint32_t> Indices() const;
};

struct LineStyle {
  ConnectionType type = ConnectionType::Thread;
  int smooth = 0;  // samples a segment; a thread of more than two points is curved from 2 on
  float smoothPower = 0.33f;
  float thickness = 1;
  bool loop = false;
};

LineMesh BuildLine(const std::vector<engine::Vec2>& points, const LineStyle& style);

}  // namespace match3
