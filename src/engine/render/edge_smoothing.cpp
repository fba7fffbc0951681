#include "engine/render/edge_smoothing.hpp"

#include <bit>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint8_t kFaintestEdge = 6;  // in brightness, of 255
constexpr int kMarginRows = 2;        // at the top and the bottom; they have too few neighbours to be judged

// The sides of a pixel on which an edge may lie.
enum Side : uint8_t { kLeft = 1, kBelow = 2 };

// A byte for each of sixteen pixels in a row.
constexpr int kLanes = 16;
using Lanes = uint8_t __attribute__((vector_size(kLanes)));

Lanes Load(const uint8_t* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, kLanes);
  return lanes;
}

bool IsZero(Lanes lanes) {
  uint64_t halves[2];
  std::memcpy(halves, &lanes, kLanes);
  return (halves[0] | halves[1]) == 0;
}

// (red + 2 green + blue) / 4, of one pixel or of each lane of several.
template <class Words>
Words Brightness(Words pixels) {
  return ((pixels & 0xff) + (pixels >> 7 & 0x1fe) + (pixels >> 16 & 0xff)) / 4;
}

// Of sixteen pixels in a row.
Lanes BrightnessOf(const Color32* pixels) {
  using Words = uint32_t __attribute__((vector_size(kLanes)));
  Words quarters[4];
  std::memcpy(quarters, pixels, sizeof(quarters));
  for (Words& words : quarters) words = Brightness(words);
#ifdef __SSE2__
  // Narrowed by saturation, which leaves bytes as they are: the compiler would go lane by lane.
  const auto narrow = [](Words a, Words b) { return _mm_packs_epi32(__m128i(a), __m128i(b)); };
  return Lanes(_mm_packus_epi16(narrow(quarters[0], quarters[1]), narrow(quarters[2], quarters[3])));
#else
  using AllWords = uint32_t __attribute__((vector_size(4 * kLanes)));
  AllWords all;
  std::memcpy(&all, quarters, sizeof(all));
  return __builtin_convertvector(all, Lanes);
#endif
}

Lanes Excess(Lanes a, Lanes b) { return (a > b ? a : b) - b; }

// All bits are set where the brightness jumps from the pixel `step` before, and by twice as much as it goes on to
// change on either side: a slope is shading, not an edge.
Lanes HardEdges(const uint8_t* brightness, int step) {
  const Lanes a = Load(brightness - 2 * step), b = Load(brightness - step), c = Load(brightness),
              d = Load(brightness + step);
  const auto isJump = [](Lanes before, Lanes jump, Lanes after) {
    return (jump >= kFaintestEdge) & (jump / 2 > before) & (jump / 2 > after);
  };
  return Lanes(isJump(Excess(b, a), Excess(c, b), Excess(d, c)) | isJump(Excess(a, b), Excess(b, c), Excess(c, d)));
}

// `weight` is out of 256. Two channels go through each multiplication.
void Mix(Color32& pixel, Color32 other, uint32_t weight) {
  constexpr uint32_t kPair = 0x00ff00ff;
  const auto own = std::bit_cast<uint32_t>(pixel), theirs = std::bit_cast<uint32_t>(other);
  const auto mix = [&](int shift) {
    return (own >> shift & kPair) * (256 - weight) + (theirs >> shift & kPair) * weight;
  };
  pixel = std::bit_cast<Color32>((mix(0) >> 8 & kPair) | (mix(8) & ~kPair));
}

// A step is a run of pixels, `along` apart, that have an edge on the same side. Where the edge turns at an end of it,
// the true line is half a pixel out; it meets the run in the middle. `pixel` and `sides` are those of the run's first.
void ShadeStep(Color32* pixel, const uint8_t* sides, Side side, int along, int across) {
  int length = 1;
  while (sides[length * along] & side) ++length;

  const Side crossing = side == kLeft ? kBelow : kLeft;
  const auto shadeEnd = [&](int corner, int start, int inwards) {
    const bool turnsIn = sides[corner] & crossing, turnsOut = sides[corner - across] & crossing;
    if (turnsIn == turnsOut) return;
    Color32* shaded = pixel + start - (turnsIn ? 0 : across);
    const int toOther = turnsIn ? -across : across;
    for (int left = length - 1; left >= 0; left -= 2, shaded += inwards) {
      Mix(*shaded, shaded[toOther], (left > 0 ? 128 * left : 32) / length);  // the area between the line and the run
    }
  };
  shadeEnd(0, 0, along);
  shadeEnd(length * along, (length - 1) * along, -along);
}

// Calls `visit(lane)` for each lane that is not 0. A lane has one bit at most.
template <class Visit>
void ForEachSet(Lanes lanes, Visit visit) {
  static_assert(std::endian::native == std::endian::little);
  uint64_t halves[2];
  std::memcpy(halves, &lanes, kLanes);
  for (int half = 0; half < 2; ++half) {
    for (uint64_t bits = halves[half]; bits != 0; bits &= bits - 1) visit(8 * half + std::countr_zero(bits) / 8);
  }
}

}  // namespace

void SmoothEdges(Image& picture) {
  const int width = picture.Width(), count = width * picture.Height();
  const int first = kMarginRows * width, last = count - first - kLanes;
  Color32* const pixels = picture.Pixels().data();

  static std::vector<uint8_t> brightnessOf, sidesOf;  // kept, to spare a frame their pages
  brightnessOf.resize(count);
  sidesOf.assign(count, 0);
  uint8_t* const __restrict brightness = brightnessOf.data();
  uint8_t* const sides = sidesOf.data();

  int at = 0;
  for (; at + kLanes <= count; at += kLanes) {
    const Lanes lanes = BrightnessOf(pixels + at);
    std::memcpy(brightness + at, &lanes, kLanes);
  }
  for (; at < count; ++at) brightness[at] = Brightness(std::bit_cast<uint32_t>(pixels[at]));
  for (int i = first; i <= last; i += kLanes) {
    const Lanes found =
        (HardEdges(brightness + i, 1) & uint8_t{kLeft}) | (HardEdges(brightness + i, width) & uint8_t{kBelow});
    std::memcpy(sides + i, &found, kLanes);
  }
  // A row's first pixel has nothing on its left, and no run goes on from the row before.
  for (int i = 0; i < count; i += width) sides[i] = 0;

  for (int i = first; i <= last; i += kLanes) {
    if (IsZero(Load(sides + i))) continue;  // as nearly all are
    const auto shadeSteps = [&](Side side, int along, int across) {
      const Lanes starts = Load(sides + i) & ~Load(sides + i - along) & uint8_t{side};
      ForEachSet(starts, [&](int lane) { ShadeStep(pixels + i + lane, sides + i + lane, side, along, across); });
    };
    shadeSteps(kBelow, 1, width);
    shadeSteps(kLeft, width, 1);
  }
}

}  // namespace engine
