/*
 * Turns each line of a texture source into a job that draws a square PNG from a repeating pattern.
 * PlanTextures checks the line's options and stores them in a Texture, which the job keeps by
 * value. Drawing goes pixel by pixel through Colour or Normal, both of which take their values
 * from Height, and Height calls the chosen Pattern method. The randomness comes from hashing a
 * cell's place and the seed, so the same line draws the same picture.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dice.hpp"
#include "formats.hpp"
#include "lines.hpp"
#include "picture.hpp"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Patterns over the unit square, about 0..1, that repeat beyond it.
struct Pattern {
  // `cells` counts the cells along a side in the first octave. It must be at least 1, since it is
  // used as a divisor.
  int cells, octaves, seed;

  double Noise(double u, double v) const { return 0.5 + Fractal(u, v); }
  // Crests lie where the noise crosses zero, and the value falls to 0 where the noise reaches a
  // third either way.
  double Ridges(double u, double v) const { return 1 - 3 * std::abs(Fractal(u, v)); }
  double Marble(double u, double v) const {
    // Crossing the square adds two whole turns along u and one along v, so the stripes meet at the
    // edges.
    return 0.5 + 0.5 * std::sin(kTurn * (2 * u + v + 5 * Fractal(u, v) / cells));
  }
  double Cells(double u, double v) const { return NearestPoints(u, v).first; }
  // Dots around the points: 1.2 at a point, falling to 0 at 0.3 cells away. Height clamps what
  // lies outside 0..1.
  double Speckle(double u, double v) const { return 4 * (0.3 - NearestPoints(u, v).first); }
  double Cracks(double u, double v) const {
    // The two distances are equal on the border between two points' regions, which gives 0 there.
    // The value reaches 1 when they differ by a sixth of a cell.
    const auto [nearest, second] = NearestPoints(u, v);
    return 6 * (second - nearest);
  }

 private:
  Dice DiceAt(int x, int y, int period) const {
    // Wraps the cell into 0..period-1, which makes the patterns repeat. The remainder of a
    // negative number is negative in C++, hence the second step: -1 with period 4 gives 3. Hashing
    // the period too gives each octave dice of its own.
    const int place[] = {(x % period + period) % period, (y % period + period) % period, period, seed};
    uint64_t hash = 0;
    for (const int part : place) hash = hash * 0x100000001b3 + static_cast<uint64_t>(part);
    return Dice(hash);
  }

  double GradientNoise(double u, double v, int period) const {
    const double x = u * period, y = v * period;
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    // The slope at a corner depends only on its place, so the cells that share the corner agree on
    // it and the noise has no seams.
    const auto corner = [&](int column, int row) {
      const double angle = DiceAt(column, row, period).Between(0, kTurn);
      return std::cos(angle) * (x - column) + std::sin(angle) * (y - row);
    };
    // Flat at both ends in its first and second derivatives, so no creases show along the cell
    // borders, even in a normal map.
    const auto ease = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const auto along = [&](int row) { return std::lerp(corner(left, row), corner(left + 1, row), ease(x - left)); };
    return std::lerp(along(top), along(top + 1), ease(y - top));
  }

  double Fractal(double u, double v) const {
    double sum = 0;
    // With 4 cells the octaves have 4, 8, 16 and so on, weighted 0.7, 0.35, 0.175. Whole multiples
    // keep the sum repeating.
    for (int octave = 0; octave < octaves; ++octave) sum += GradientNoise(u, v, cells << octave) * 0.7 / (1 << octave);
    return sum;
  }

  // Distances, in cells, to the two nearest of the points that lie one in each cell.
  std::pair<double, double> NearestPoints(double u, double v) const {
    const double x = u * cells, y = v * cells;
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    // The point in the place's own cell is less than 1.3 away, so it always replaces the 2.
    double nearest = 2, second = 2;
    for (int row = top - 1; row <= top + 1; ++row) {
      for (int column = left - 1; column <= left + 1; ++column) {
        Dice dice = DiceAt(column, row, cells);
        const double dx = column + dice.Between(0.1, 0.9) - x, dy = row + dice.Between(0.1, 0.9) - y;
        second = std::min(second, std::sqrt(dx * dx + dy * dy));
        // Keeps the pair in order: distances 0.8, 0.5, 0.6 end as 0.5 and 0.6.
        if (second < nearest) std::swap(second, nearest);
      }
    }
    return {nearest, second};
  }
};

using Kind = double (Pattern::*)(double, double) const;
const std::map<std::string, Kind> kKinds = {{"noise", &Pattern::Noise},   {"ridges", &Pattern::Ridges},
                                            {"marble", &Pattern::Marble}, {"cells", &Pattern::Cells},
                                            {"cracks", &Pattern::Cracks}, {"speckle", &Pattern::Speckle}};

struct Texture {
  Kind kind;
  Pattern pattern;
  int size;
  double contrast, normal;
  std::vector<Bitmap::Pixel> ramp;

  // Normal asks for pixels one step outside the picture, which is fine because the pattern
  // repeats. Contrast stretches around the middle: at contrast 2, 0.7 becomes 0.9.
  double Height(int x, int y) const {
    const double value = (pattern.*kind)((x + 0.5) / size, (y + 0.5) / size);
    return std::clamp(0.5 + (value - 0.5) * contrast, 0.0, 1.0);
  }

  Bitmap::Pixel Colour(int x, int y) const {
    const double place = Height(x, y) * static_cast<double>(ramp.size() - 1);
    // Height 1 lands on the last colour, which has no successor. With three colours the place is
    // 2, so `from` is held at 1 and the blend goes all the way.
    const size_t from = std::min(static_cast<size_t>(place), ramp.size() - 2);
    Bitmap::Pixel pixel;
    for (size_t i = 0; i < pixel.size(); ++i)
      pixel[i] = static_cast<uint8_t>(std::lround(std::lerp(ramp[from][i], ramp[from + 1][i], place - from)));
    return pixel;
  }

  // Green points up the picture.
  Bitmap::Pixel Normal(int x, int y) const {
    // Turns the difference between pixels two apart into a slope per cell, so a texture looks
    // equally steep at any size.
    const double steepness = normal * size / pattern.cells / 2;
    const double right = (Height(x - 1, y) - Height(x + 1, y)) * steepness;
    const double up = (Height(x, y + 1) - Height(x, y - 1)) * steepness;
    const double length = std::hypot(right, up, 1.0);
    // Maps -1..1 to 0..255, so a flat spot becomes 128, 128, 255.
    const auto pack = [length](double part) { return static_cast<uint8_t>(std::lround(127.5 * (1 + part / length))); };
    return {pack(right), pack(up), pack(1), 255};
  }

  std::string Draw() const {
    Bitmap bitmap(size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) bitmap.At(x, y) = normal > 0 ? Normal(x, y) : Colour(x, y);
    return bitmap.EncodePng();
  }
};

std::vector<Bitmap::Pixel> ParseRamp(const std::string& text, const std::string& where) {
  std::vector<Bitmap::Pixel> ramp;
  for (std::string hex : Split(text, ',')) {
    if (hex.size() == 6) hex += "ff";
    // Checked before std::stoi, which would accept signs and spaces.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw Error(where, "a colour is RRGGBB or RRGGBBAA");
    Bitmap::Pixel& colour = ramp.emplace_back();
    for (size_t i = 0; i < colour.size(); ++i)
      colour[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  }
  // Colour blends between two neighbours and would read past the end of a ramp of one.
  if (ramp.size() < 2) throw Error(where, "a ramp needs two colours or more");
  return ramp;
}

}  // namespace

void PlanTextures(const Source& source, Jobs& jobs) {
  for (Line& line : ReadLines(source)) {
    if (line.words.size() != 2 || !kKinds.contains(line.words[1]))
      throw Error(line.where, "expected a name and a kind of texture");
    const auto whole = [&](const char* option, int fallback, int least, int most) {
      return static_cast<int>(line.TakeNumber(option, fallback, least, most));
    };
    const Texture texture{
        .kind = kKinds.at(line.words[1]),
        .pattern = {whole("cells", 4, 1, 1024), whole("octaves", 4, 1, 8), whole("seed", 1, 0, 1'000'000)},
        .size = whole("size", 256, 2, 2048),
        .contrast = line.TakeNumber("contrast", 1, 0, 100),
        .normal = line.TakeNumber("normal", 0, 0, 100),
        .ramp = ParseRamp(line.Take("colors").value_or("000000,ffffff"), line.where)};
    line.Finish();
    const fs::path output = source.Sibling(CheckName(line.words[0], line.where) + ".png");
    AddPicture(jobs, {output, line.where, line.text, [texture] { return texture.Draw(); }}, {.scale = 1});
  }
}

}  // namespace bake
