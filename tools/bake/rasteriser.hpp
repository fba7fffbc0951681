#pragma once

#include <string>

namespace bake {

// Draws an SVG document with rsvg-convert and gives the PNG.
std::string Rasterise(const std::string& svg, double scale);

}  // namespace bake
