// Closed outlines in a plane, for Shapes::Polygon and Shapes::Extrusion.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::Outline {

// These run anticlockwise round the origin.
std::vector<Vec2> Circle(float radius, int segments = 32);
std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSegments = 5);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);

// Cuts every corner off with a curve that starts up to `reach` before it.
std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float reach, int cornerSegments = 4);
float SignedArea(const std::vector<Vec2>& outline);  // above 0 when anticlockwise
// Clockwise triangles that fill a simple polygon of either direction.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline);
// Clockwise triangles that fill a region with holes. Its anticlockwise loops bound it and its clockwise loops are holes
// in the smallest of those around them; loops may touch at corners but not cross. A loop without an area, or a hole
// that lies in nothing, is filled as a fan of flat triangles in its own order, so that it leaves no gap in a surface.
// Indices count the corners of all loops, one loop after another.
std::vector<uint32_t> TriangulateRegion(const std::vector<std::vector<Vec2>>& loops);

}  // namespace engine::Outline
