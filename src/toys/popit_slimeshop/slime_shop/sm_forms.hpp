// The slime forms: three parts each, laid apart in one frame, and everything that is made from their outlines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/resources.hpp"

namespace SlimeMaker_Zr {

using namespace engine;

inline constexpr int kPartsPerForm = 3;
// The forms fill a square of this side around the origin of their frame; texture coordinates span it.
inline constexpr float kFormSide = 12;
// Grid spacing of a part: the glue's domes need it fine.
inline constexpr float kPartSpacing = 0.25f;

struct SM_PartShape {
  enum class Kind { Disc, Heart, Star, Ear, Wing, Bean };
  Kind kind = Kind::Disc;
  Vec2 center;
  Vec2 radii{1};
  float turn = 0;  // degrees

  // Negative inside, roughly the distance to the outline in units.
  float Field(Vec2 point) const;
};

struct SM_FormShape {
  std::string name;
  std::array<SM_PartShape, kPartsPerForm> parts;
};

const std::vector<SM_FormShape>& Forms();

// A part's grid in the form's frame, with its top (z = kDeformableTop) over the whole part and its rim pinned at 0.
MeshPtr PartMesh(const SM_PartShape& part);
// The mould's rims around every part, and its tray.
MeshPtr MouldMesh(const SM_FormShape& form);

// Pictures in the form's frame, origin bottom left: a part's silhouette, the whole form's, and its dotted outline.
Image PartPicture(const SM_FormShape& form, int part, int side);
Image FormMask(const SM_FormShape& form, int side);
Image FormOutline(const SM_FormShape& form, int side);

// The form's frame: a point's texture coordinate.
inline Vec2 FormUv(Vec2 point) { return point / kFormSide + 0.5f; }

}  // namespace SlimeMaker_Zr
