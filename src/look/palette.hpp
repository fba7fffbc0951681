#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.hpp"

namespace look {

using namespace engine;

// Green agrees or watches, amber costs coins, violet costs crystals, blue is a video, pink closes or marks.
// Grey is what cannot be pressed.
enum Hue { Pink, Violet, Green, Blue, Amber, White, Grey };

struct Swatch {
  std::string_view name;
  Color top, bottom, lip;
};

// By hue. The art in assets/look is drawn in the same colours.
inline constexpr std::array<Swatch, 7> kSwatches{{
    {"pink", Color::Hex(0xff7dbb), Color::Hex(0xff4b9b), Color::Hex(0xc42d78)},
    {"violet", Color::Hex(0xa184ff), Color::Hex(0x7a58ee), Color::Hex(0x5b3bc0)},
    {"green", Color::Hex(0x6fe68a), Color::Hex(0x35c463), Color::Hex(0x23944a)},
    {"blue", Color::Hex(0x63c4ff), Color::Hex(0x2f96f0), Color::Hex(0x1f6dbb)},
    {"amber", Color::Hex(0xffd24d), Color::Hex(0xffa91f), Color::Hex(0xc97700)},
    {"white", Color::Hex(0xffffff), Color::Hex(0xf3edff), Color::Hex(0xcfc4ec)},
    {"grey", Color::Hex(0xd3cee6), Color::Hex(0xb3accf), Color::Hex(0x8f87b0)},
}};

inline constexpr Color kPink = kSwatches[Pink].bottom;
inline constexpr Color kViolet = kSwatches[Violet].bottom;
inline constexpr Color kGreen = kSwatches[Green].bottom;
inline constexpr Color kBlue = kSwatches[Blue].bottom;
inline constexpr Color kAmber = kSwatches[Amber].bottom;

inline constexpr Color kInk = Color::Hex(0x3b2a63);
inline constexpr Color kSoftInk = Color::Hex(0x7b6ca3);
inline constexpr Color kPaper = Color::Hex(0xfffaff);
inline constexpr Color kWell = Color::Hex(0xeee7fc);  // a hollow in paper
inline constexpr Color kSunlight = Color::Hex(0xffd95e);

// A gradient behind a screen or a 3D scene.
struct Sky {
  Color top, bottom;
};

inline constexpr Sky kCandySky{Color::Hex(0xffd9f0), Color::Hex(0xc9c4ff)};
inline constexpr Sky kDaySky{Color::Hex(0x7fcfff), Color::Hex(0xe9f8ff)};
inline constexpr Sky kMintSky{Color::Hex(0x9ff0d8), Color::Hex(0xfff7d6)};
inline constexpr Sky kSunsetSky{Color::Hex(0xff9ec4), Color::Hex(0xffe3a8)};
inline constexpr Sky kNightSky{Color::Hex(0x2a1d5c), Color::Hex(0x7a58ee)};

}  // namespace look
