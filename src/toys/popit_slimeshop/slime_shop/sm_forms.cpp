/*
 * Defines the slime forms as signed fields and makes their meshes and pictures from them. A point
 * goes through Local into a part's unit frame, UnitField measures it there, and Field scales the
 * result back to units. PartMesh samples that field on a grid, MouldMesh searches it for the
 * outline and sweeps a wall round it, and the pictures turn it into alpha. Meshes and pictures
 * share the form's frame through FormUv, so a texture lines up with its part, although the meshes
 * mirror y.
 */
#include "toys/popit_slimeshop/slime_shop/sm_forms.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/mesh.hpp"

namespace SlimeMaker_Zr {
namespace {

using Kind = SM_PartShape::Kind;

// Height of the inner grid points of a part; those at the rim lie at 0.
constexpr float kDeformableTop = 0.35f;
constexpr float kRimWidth = 0.45f;
constexpr float kRimHeight = 0.9f;
constexpr float kEdgeSoftness = 0.012f;  // of the picture's side: anti-aliasing

// Undoes the centre, the turn and the radii in that order. For a disc at (0, -2.9) with radii 2.5,
// the point (0, -0.4) becomes (0, 1), which is on the outline.
Vec2 Local(const SM_PartShape& part, Vec2 point) { return Rotated(point - part.center, -part.turn) / part.radii; }

// Shapes in a unit frame, scaled back to units by the smaller radius.
float UnitField(Kind kind, Vec2 p) {
  // Each case gives a value below 0 inside, 0 on the outline and above 0 outside; the meshes and
  // pictures all rely on that sign.
  switch (kind) {
    case Kind::Disc: return Length(p) - 1;
    case Kind::Heart: {
      // Two rounded lobes over a point; the unit heart spans about -1..1.
      Vec2 q = Vec2(std::abs(p.x), p.y) * 0.6f + Vec2(0, 0.62f);
      const auto squared = [](Vec2 v) { return glm::dot(v, v); };
      // Beyond this diagonal the nearest edge is the round lobe, a circle of radius sqrt(2) / 4;
      // dividing by 0.6 undoes the scaling of q.
      if (q.x + q.y > 1) return (std::sqrt(squared(q - Vec2(0.25f, 0.75f))) - std::sqrt(2.f) / 4) / 0.6f;
      // Elsewhere it's the nearer of the notch at (0, 1) and the straight side x = y. The middle
      // of the heart has q = (0, 0.62), 0.38 from the notch, which gives -0.38 / 0.6 = -0.63.
      const float inner = std::sqrt(std::min(squared(q - Vec2(0, 1)), squared(q - 0.5f * std::max(q.x + q.y, 0.f))));
      return inner * (q.x - q.y < 0 ? -1.f : 1.f) / 0.6f;
    }
    case Kind::Star: {
      // The arguments are swapped so that the angle starts at straight up, where one of the points
      // stands.
      const float angle = std::atan2(p.x, p.y);
      // The cosine's absolute value repeats every 72 degrees, which makes five points: reach is 1
      // at a tip and 0.62 in a valley 36 degrees away.
      const float reach = 0.62f + 0.38f * std::pow(std::abs(std::cos(2.5f * angle)), 1.6f);
      return (Length(p) - reach) * 0.8f;
    }
    case Kind::Ear: {
      // An egg, narrower at the top.
      const float width = 1 - 0.35f * Clamp(p.y, -1.f, 1.f);
      // Width runs from 1.35 at the bottom to 0.65 at the top; the clamp keeps it from reaching
      // zero for points far above.
      return Length(Vec2(p.x / width, p.y)) - 1;
    }
    case Kind::Wing: {
      // Stretches the upper half and shortens the lower: the outline crosses the vertical axis at
      // about 1.33 and -0.8.
      const float width = 1 + 0.25f * p.y;
      return Length(Vec2(p.x, p.y / width)) - 1;
    }
    case Kind::Bean: {
      // Bends the ends down: the middle line is at 0.12 for x = 0 and at -0.13 for x = 1 or -1.
      const float bend = 0.25f * p.x * p.x;
      return Length(Vec2(p.x, p.y + bend - 0.12f)) - 1;
    }
  }
  return 1;
}

// Central differences, so each call samples the field four times.
Vec2 Gradient(const SM_PartShape& part, Vec2 p) {
  constexpr float h = 0.01f;
  return Vec2(part.Field(p + Vec2(h, 0)) - part.Field(p - Vec2(h, 0)),
              part.Field(p + Vec2(0, h)) - part.Field(p - Vec2(0, h))) /
         (2 * h);
}

// A height field over the grid points where `height` gives a value; cells with three or four of them are kept.
template <class Height>
MeshPtr Grid(Vec2 low, Vec2 high, float spacing, Height height) {
  const int columns = CeilToInt((high.x - low.x) / spacing) + 1;
  const int rows = CeilToInt((high.y - low.y) / spacing) + 1;
  const auto mesh = std::make_shared<Mesh>();
  // Maps each grid point to its vertex; -1 marks a point left out.
  std::vector<int> index(columns * rows, -1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Vec2 point = low + Vec2(column, row) * spacing;
      float z = 0;
      // The callback may move the point as well as set z; position and texture coordinate both
      // come from the moved point.
      if (!height(point, z)) continue;
      index[row * columns + column] =
          static_cast<int>(mesh->AddVertex({point.x, -point.y, z}, {0, 0, 1}, FormUv(point)));
    }
  }
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int a = index[row * columns + column], b = index[row * columns + column + 1];
      const int c = index[(row + 1) * columns + column + 1], d = index[(row + 1) * columns + column];
      const int present = (a >= 0) + (b >= 0) + (c >= 0) + (d >= 0);
      if (present == 4) {
        mesh->AddTriangle(a, c, b);
        mesh->AddTriangle(a, d, c);
      } else if (present == 3) {
        // Taken in order round the cell, so that this triangle winds the same way as those of a
        // full cell.
        std::vector<uint32_t> corners;
        for (int corner : {a, b, c, d})
          if (corner >= 0) corners.push_back(corner);
        mesh->AddTriangle(corners[0], corners[2], corners[1]);
      }
    }
  }
  // The frame's y is mirrored into the mesh, so that the form reads upright to a camera that looks along z and down;
  // the triangles are wound to face up along the mesh's z.
  std::vector<uint32_t>& triangles = mesh->EditTriangles();
  // All triangles share one winding, so the first decides for the whole mesh; an empty grid has
  // none to test. For a flat cell of 0.25 the cross product's z is 0.0625, so the pairs are
  // swapped.
  if (triangles.size() >= 3) {
    const std::vector<Vec3>& p = mesh->Positions();
    // Space is left-handed: a face that turns clockwise to the viewer faces it.
    const Vec3 normal = glm::cross(p[triangles[1]] - p[triangles[0]], p[triangles[2]] - p[triangles[0]]);
    if (normal.z > 0)
      for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  }
  mesh->RecalculateNormals(true);
  return mesh;
}

struct Box {
  Vec2 low, high;
};

Box Bounds(const SM_PartShape& part, float margin) {
  // The factor leaves room for shapes that pass their radii: a wing of radius 3.2 reaches 4.27,
  // within 3.2 * 1.3 + 0.25 = 4.41.
  const float reach = std::max(part.radii.x, part.radii.y) * 1.3f + margin;
  return {part.center - reach, part.center + reach};
}

float FormField(const SM_FormShape& form, Vec2 point) {
  float field = 1e9f;
  // The smallest field wins, which joins the parts: a point inside any one of them is inside the
  // form.
  for (const SM_PartShape& part : form.parts) field = std::min(field, part.Field(point));
  return field;
}

template <class Shade>
Image Picture(int side, Shade shade) {
  return Image::Painted(side, side, [&](Vec2 uv) { return shade((uv - 0.5f) * kFormSide); });
}

float Coverage(float field) { return Clamp01(0.5f - field / (kFormSide * kEdgeSoftness)); }

}  // namespace

float SM_PartShape::Field(Vec2 point) const {
  return UnitField(kind, Local(*this, point)) * std::min(radii.x, radii.y);
}

const std::vector<SM_FormShape>& Forms() {
  const auto part = [](Kind kind, Vec2 center, Vec2 radii, float turn = 0) {
    return SM_PartShape{kind, center, radii, turn};
  };
  const auto form = [](std::string name, SM_PartShape a, SM_PartShape b, SM_PartShape c) {
    return SM_FormShape{std::move(name), {a, b, c}};
  };
  // Built once, on the first call. Parts must stay within 6 units of the origin on both axes, or
  // the pictures cut them off; the snowman spans -5.4 to 5.2 in y.
  static const std::vector<SM_FormShape> forms{
      form("trio", part(Kind::Disc, {-3.6f, -1.2f}, Vec2(1.9f)), part(Kind::Disc, {0, 1.6f}, Vec2(2.1f)),
           part(Kind::Disc, {3.6f, -1.2f}, Vec2(1.9f))),
      form("snowman", part(Kind::Disc, {0, -2.9f}, Vec2(2.5f)), part(Kind::Disc, {0, 1.0f}, Vec2(1.85f)),
           part(Kind::Disc, {0, 4.0f}, Vec2(1.2f))),
      form("heart", part(Kind::Heart, {0, 0.2f}, Vec2(3.6f)), part(Kind::Heart, {-4.2f, 3.4f}, Vec2(1.3f), 15),
           part(Kind::Heart, {4.2f, 3.4f}, Vec2(1.3f), -15)),
      form("bunny", part(Kind::Disc, {0, -1.8f}, {2.9f, 2.6f}), part(Kind::Ear, {-1.6f, 3.4f}, {1.0f, 2.0f}, 12),
           part(Kind::Ear, {1.6f, 3.4f}, {1.0f, 2.0f}, -12)),
      form("stars", part(Kind::Star, {0, 0.5f}, Vec2(3.4f)), part(Kind::Star, {-4.1f, -3.6f}, Vec2(1.5f), 20),
           part(Kind::Star, {4.1f, -3.6f}, Vec2(1.5f), -20)),
      form("butterfly", part(Kind::Wing, {-3.0f, 0.6f}, {2.2f, 3.2f}, 25), part(Kind::Bean, {0, 0}, {0.75f, 3.4f}),
           part(Kind::Wing, {3.0f, 0.6f}, {2.2f, 3.2f}, -25)),
      form("bear", part(Kind::Disc, {0, -0.9f}, {3.3f, 3.0f}), part(Kind::Disc, {-3.5f, 3.2f}, Vec2(1.3f)),
           part(Kind::Disc, {3.5f, 3.2f}, Vec2(1.3f))),
  };
  return forms;
}

MeshPtr PartMesh(const SM_PartShape& part) {
  const Box box = Bounds(part, kPartSpacing);
  return Grid(box.low, box.high, kPartSpacing, [&](Vec2& point, float& z) {
    const float field = part.Field(point);
    // With a spacing of 0.25 the limits are 0.1875 either side of the outline: points farther out
    // are dropped, those between are pulled onto it, and those farther in get the full height.
    if (field > kPartSpacing * 0.75f) return false;
    if (field > -kPartSpacing * 0.75f) {
      // The rim: onto the outline, and pinned to the floor of the mould.
      for (int step = 0; step < 3; ++step) {
        const Vec2 slope = Gradient(part, point);
        // A Newton step along the slope, repeated because the field is only roughly a distance.
        // The lower bound avoids dividing by zero where the slope vanishes.
        point -= slope * (part.Field(point) / std::max(glm::dot(slope, slope), 1e-4f));
      }
      z = 0;
    } else {
      z = kDeformableTop;
    }
    return true;
  });
}

// The outline's distance from the part's centre along a heading; every part is star-shaped about its centre.
float ReachAlong(const SM_PartShape& part, Vec2 heading) {
  // Bisection: inside stays within the outline and outside beyond it. For a radius of 2.5, 24
  // halvings shrink the span of 5 to about 0.0000003. The heading must have length 1 for the
  // result to be in units.
  float inside = 0, outside = std::max(part.radii.x, part.radii.y) * 2;
  for (int step = 0; step < 24; ++step) {
    const float middle = (inside + outside) / 2;
    (part.Field(part.center + heading * middle) < 0 ? inside : outside) = middle;
  }
  return inside;
}

MeshPtr MouldMesh(const SM_FormShape& form) {
  // A rounded wall swept round each part: (distance out from the outline, height).
  static constexpr std::array<Vec2, 6> kProfile{
      {{0.02f, 0}, {0.06f, 0.55f}, {0.2f, 0.88f}, {0.36f, 0.88f}, {0.5f, 0.55f}, {0.56f, 0}}};
  constexpr int kSegments = 160;
  const auto mesh = std::make_shared<Mesh>();
  for (const SM_PartShape& part : form.parts) {
    const uint32_t first = static_cast<uint32_t>(mesh->VertexCount());
    for (int segment = 0; segment < kSegments; ++segment) {
      const Vec2 heading = Rotated({1, 0}, 360.f * segment / kSegments);
      const float reach = ReachAlong(part, heading);
      for (const Vec2& point : kProfile) {
        // Scaling by kRimHeight / 0.88 brings the profile's top to exactly kRimHeight and widens
        // the wall in proportion.
        const Vec2 at = part.center + heading * (reach + point.x * kRimHeight / 0.88f);
        mesh->AddVertex({at.x, -at.y, point.y * kRimHeight / 0.88f}, {0, 0, 1}, FormUv(at));
      }
    }
    const uint32_t ring = kProfile.size();
    for (int segment = 0; segment < kSegments; ++segment) {
      // The remainder is taken before the multiplication, so segment 159 joins up with segment 0
      // and closes the ring.
      const uint32_t here = first + segment * ring, next = first + (segment + 1) % kSegments * ring;
      for (uint32_t i = 0; i + 1 < ring; ++i) mesh->AddQuad(here + i, here + i + 1, next + i + 1, next + i);
    }
  }
  // Wound to face up on the wall's top, as the parts are.
  std::vector<uint32_t>& triangles = mesh->EditTriangles();
  const std::vector<Vec3>& p = mesh->Positions();
  // Two quads climb the inner side first and take indices 0 to 11, so the quad between the two
  // points at 0.88 starts at 12. This must follow any change to kProfile.
  const size_t top = 2 * 6;  // a triangle of the flat top of the first quad strip
  const Vec3 normal = glm::cross(p[triangles[top + 1]] - p[triangles[top]], p[triangles[top + 2]] - p[triangles[top]]);
  if (normal.z > 0)
    for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  mesh->RecalculateNormals(true);
  return mesh;
}

Image PartPicture(const SM_FormShape& form, int part, int side) {
  // The part index isn't checked; it must be from 0 to kPartsPerForm - 1.
  return Picture(side,
                 [&](Vec2 point) { return Color32(255, 255, 255, 255 * Coverage(form.parts[part].Field(point))); });
}

Image FormMask(const SM_FormShape& form, int side) {
  return Picture(side, [&](Vec2 point) { return Color32(255, 255, 255, 255 * Coverage(FormField(form, point))); });
}

Image FormOutline(const SM_FormShape& form, int side) {
  return Picture(side, [&](Vec2 point) {
    const float field = FormField(form, point);
    // A band centred 0.15 inside the outline, with half width 0.09, so the line covers fields from
    // -0.24 to -0.06.
    const float line = Coverage(std::abs(field + 0.15f) - 0.09f);
    // Diagonal stripes cut the line into dashes: the pattern repeats every 1.26 units of x + y and
    // is on for about 56% of that.
    const float dash = std::sin((point.x + point.y) * 5) > -0.2f ? 1 : 0;
    return Color32(255, 255, 255, 255 * line * dash);
  });
}

}  // namespace SlimeMaker_Zr
