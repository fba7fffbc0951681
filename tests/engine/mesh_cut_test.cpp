#include "engine/mesh/mesh_cut.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <span>

#include "engine/mesh/outline.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/collision_mesh.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

constexpr int kCap = 1;

struct Solid {
  const char* name;
  MeshPtr mesh;
};

std::vector<Solid> Solids() {
  return {
      {"cube", Shapes::Box()},
      {"sphere", Shapes::Sphere(0.5f, 28)},
      {"torus", Shapes::Torus(0.35f, 0.15f, 36, 12)},
      {"star prism", Shapes::Extrusion(Outline::Star(5, 0.5f, 0.2f), 0.3f)},
  };
}

// Planes that cross each of the solids: plain ones, slanted ones and ones that run through corners of the cube.
std::vector<CutPlane> Planes() {
  std::vector<CutPlane> planes = {
      {kRight, 0},         {kUp, 0.1f},           {kForward, -0.05f},         {{1, 1, 0}, 0},
      {{1, 1, 1}, 0.5f},   {{0.3f, -1, 0.2f}, 0}, {{-0.2f, 0.7f, 1}, 0.08f},  {{1, 0, 0}, 0.25f},
      {{0, 1, 0}, -0.12f}, {{2, -1, 3}, 0.1f},    {{0.01f, 1, 0.02f}, 0.02f}, {{1, 0.5f, -0.3f}, -0.1f},
  };
  return planes;
}

Vec3 FaceOf(const Mesh& mesh, const Mesh::Indices& indices, size_t first) {
  const Vec3 a = mesh.Positions()[indices[first]], b = mesh.Positions()[indices[first + 1]],
             c = mesh.Positions()[indices[first + 2]];
  return glm::cross(b - a, c - a);
}

// Counts the faces of the cut slot on the plane that face against `outwards`, and those that face along it; slivers of
// no area do not count.
std::pair<int, int> CapsFacingIn(const Mesh& piece, const CutPlane& plane, Vec3 outwards) {
  if (piece.SubMeshCount() <= kCap) return {};
  const Mesh::Indices& cap = piece.Triangles(kCap);
  int wrong = 0, facing = 0;
  for (size_t i = 0; i < cap.size(); i += 3) {
    const Vec3 face = FaceOf(piece, cap, i);
    const bool isOnPlane = std::ranges::all_of(std::span(cap).subspan(i, 3), [&](uint32_t corner) {
      return std::abs(plane.DistanceTo(piece.Positions()[corner])) < 1e-4f;
    });
    if (!isOnPlane || Length(face) < 1e-7f) continue;
    // Earlier cut faces that the plane cuts leave slivers on it, across it.
    const float along = glm::dot(Normalized(face), outwards);
    wrong += along < -1e-3f;
    facing += along > 0.999f;
  }
  return {wrong, facing};
}

// Of the cut faces: corners less edges plus triangles. A disc gives 1, a ring 0, two discs 2.
int CapEulerNumber(const Mesh& piece, int subMesh = kCap) {
  const Mesh::Indices& cap = piece.Triangles(subMesh);
  std::set<uint32_t> corners(cap.begin(), cap.end());
  std::set<std::pair<uint32_t, uint32_t>> edges;
  for (size_t i = 0; i < cap.size(); i += 3) {
    for (int k = 0; k < 3; ++k) edges.insert(std::minmax(cap[i + k], cap[i + (k + 1) % 3]));
  }
  return int(corners.size()) - int(edges.size()) + int(cap.size() / 3);
}

void ExpectSoundCut(const MeshCut& cut, CutPlane plane, double whole, const std::string& what) {
  plane = {Normalized(plane.normal), plane.offset / Length(plane.normal)};
  ASSERT_EQ(cut.outcome, CutOutcome::Cut) << what;
  const double negative = SignedVolume(*cut.negative), positive = SignedVolume(*cut.positive);
  EXPECT_TRUE(IsClosed(*cut.negative)) << what;
  EXPECT_TRUE(IsClosed(*cut.positive)) << what;
  EXPECT_GT(negative, 0) << what;
  EXPECT_GT(positive, 0) << what;
  EXPECT_NEAR(negative + positive, whole, 1e-3 * whole) << what;
  for (const bool isNegative : {true, false}) {
    const auto [wrong, facing] =
        CapsFacingIn(isNegative ? *cut.negative : *cut.positive, plane, isNegative ? plane.normal : -plane.normal);
    EXPECT_EQ(wrong, 0) << what;
    EXPECT_GT(facing, 0) << what;
  }
}

TEST(MeshCut, SolidsCutAtManyPlanesGiveTwoClosedPiecesThatCutAgain) {
  for (const auto& [name, mesh] : Solids()) {
    const double whole = SignedVolume(*mesh);
    ASSERT_TRUE(IsClosed(*mesh)) << name;
    for (const CutPlane& plane : Planes()) {
      const std::string what = std::string(name) + " at " + std::to_string(plane.normal.x) + " " +
                               std::to_string(plane.normal.y) + " " + std::to_string(plane.normal.z) + " " +
                               std::to_string(plane.offset);
      const MeshCut cut = CutMesh(*mesh, plane);
      ExpectSoundCut(cut, plane, whole, what);
      if (!cut) continue;
      const CutPlane unit{Normalized(plane.normal), plane.offset / Length(plane.normal)};
      for (const Vec3& p : cut.negative->Positions()) ASSERT_LE(unit.DistanceTo(p), 1e-4f) << what;

      // Again, across the first cut through the middle of its largest triangle, so that old and new cut faces meet.
      for (const MeshPtr& piece : {cut.negative, cut.positive}) {
        const Mesh::Indices& cap = piece->Triangles(kCap);
        size_t largest = 0;
        for (size_t i = 0; i < cap.size(); i += 3) {
          if (Length(FaceOf(*piece, cap, i)) > Length(FaceOf(*piece, cap, largest))) largest = i;
        }
        Vec3 middle(0);
        for (int k = 0; k < 3; ++k) middle += piece->Positions()[cap[largest + k]] / 3.f;
        const Vec3 across = Normalized(glm::cross(plane.normal, Vec3(0.3f, 0.5f, 0.81f)));
        const CutPlane again = CutPlane::Through(middle, across);
        ExpectSoundCut(CutMesh(*piece, again, {.capSubMesh = kCap}), again, SignedVolume(*piece), what + ", again");
      }
    }
  }
}

// Where the plane runs along faces of a solid that is not convex, those faces close the piece that they face away
// from, and the cut faces fill only the rest.
TEST(MeshCut, PlanesAlongFacesOfStepsGiveClosedPieces) {
  constexpr float kDepth = 0.5f;
  const MeshPtr ell = Shapes::Extrusion({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, kDepth);
  // A face in the plane on either side: x = 1 bounds the left block below y = 1 and the right one above y = 2.
  const MeshPtr steps = Shapes::Extrusion({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 3}, {1, 3}, {1, 2}, {0, 2}}, kDepth);
  const struct {
    const char* name;
    MeshPtr mesh;
    CutPlane plane;
    double negativeArea;  // of the outline, on the negative side
  } cases[] = {
      {"ell, along its step", ell, {kRight, 1}, 2},
      {"ell, along its step, from the other side", ell, {-kRight, -1}, 1},
      {"ell, along its foot", ell, {kUp, 1}, 2},
      {"ell, along its foot, from above", ell, {-kUp, -1}, 1},
      {"steps", steps, {kRight, 1}, 2},
      {"steps, from the other side", steps, {-kRight, -1}, 2},
  };
  for (const auto& [name, mesh, plane, negativeArea] : cases) {
    const double whole = SignedVolume(*mesh);
    const MeshCut cut = CutMesh(*mesh, plane);
    ExpectSoundCut(cut, plane, whole, name);
    if (!cut) continue;
    EXPECT_NEAR(SignedVolume(*cut.negative), negativeArea * kDepth, 1e-5) << name;
    // The cut faces cover only where the solid goes on across the plane: a length of 1 by the depth on each side.
    for (const MeshPtr& piece : {cut.negative, cut.positive}) {
      const Mesh::Indices& cap = piece->Triangles(kCap);
      double area = 0;
      for (size_t i = 0; i < cap.size(); i += 3) area += Length(FaceOf(*piece, cap, i)) / 2;
      EXPECT_NEAR(area, 1 * kDepth, 1e-5) << name;
      // Cut again, across both the cut faces and the faces on the plane.
      const CutPlane across{kForward, 0.1f};
      ExpectSoundCut(CutMesh(*piece, across, {.capSubMesh = kCap}), across, SignedVolume(*piece),
                     std::string(name) + ", again");
    }
  }
}

// Planes at random through lumpy and holed solids, each piece cut once more: rounding must never open a piece.
TEST(MeshCut, RandomPlanesNeverOpenAPiece) {
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / float(1 << 24) * 2 - 1;
  };
  const Solid solids[] = {{"blob", Shapes::Blob(0.5f, 0.2f, 9, 40)},
                          {"torus", Shapes::Torus(0.35f, 0.15f, 48, 16)},
                          {"star", Shapes::Extrusion(Outline::Star(5, 0.5f, 0.2f), 0.3f)}};
  for (const auto& [name, mesh] : solids) {
    const double whole = SignedVolume(*mesh);
    for (int i = 0; i < 100; ++i) {
      const Vec3 normal(next(), next(), next()), through = Vec3(next(), next(), next()) * 0.3f;
      const MeshCut cut = CutMesh(*mesh, CutPlane::Through(through, normal));
      // A plane that grazes the solid may leave a piece too thin to cut off.
      if (cut.outcome == CutOutcome::Missed || cut.outcome == CutOutcome::Sliver) continue;
      const std::string what = std::string(name) + " #" + std::to_string(i);
      ExpectSoundCut(cut, CutPlane::Through(through, normal), whole, what);
      if (!cut) continue;
      const MeshPtr& larger = SignedVolume(*cut.negative) > SignedVolume(*cut.positive) ? cut.negative : cut.positive;
      const Vec3 again = larger->GetBounds().Center() + Vec3(next(), next(), next()) * 0.05f;
      const Vec3 turned(next(), next(), next());
      const MeshCut second = CutMesh(*larger, CutPlane::Through(again, turned));
      if (second.outcome == CutOutcome::Missed || second.outcome == CutOutcome::Sliver) continue;
      ASSERT_TRUE(second) << what << ": " << ToString(second.outcome);
      EXPECT_TRUE(IsClosed(*second.negative) && IsClosed(*second.positive)) << what;
      EXPECT_NEAR(SignedVolume(*second.negative) + SignedVolume(*second.positive), SignedVolume(*larger),
                  1e-3 * SignedVolume(*larger))
          << what;
    }
  }
}

TEST(MeshCut, CutFacesTakeTheirOwnSlotWithOutlinesAndHoles) {
  const MeshPtr torus = Shapes::Torus(0.35f, 0.15f, 36, 12);
  // Through the axis: two discs on each side. Across the tube, off its middle: a ring with a hole.
  const struct {
    CutPlane plane;
    int euler;
  } cases[] = {{{kRight, 0}, 2}, {{kForward, 0.02f}, 2}, {{kUp, 0.1f}, 0}, {{kUp, -0.05f}, 0}};
  for (const auto& [plane, euler] : cases) {
    const MeshCut cut = CutMesh(*torus, plane, {.capSubMesh = 3, .capUvScale = 2});
    ASSERT_TRUE(cut) << ToString(cut.outcome);
    for (const MeshPtr& piece : {cut.negative, cut.positive}) {
      EXPECT_EQ(piece->SubMeshCount(), 4);
      EXPECT_TRUE(piece->Triangles(1).empty() && piece->Triangles(2).empty());
      const Mesh::Indices& cap = piece->Triangles(3);
      ASSERT_FALSE(cap.empty());
      EXPECT_EQ(CapEulerNumber(*piece, 3), euler) << plane.offset;
      // Mapped flat in the plane, at twice the scale of the positions.
      const uint32_t a = cap[0], b = cap[1];
      EXPECT_NEAR(Distance(piece->Uvs()[a], piece->Uvs()[b]),
                  2 * Distance(piece->Positions()[a], piece->Positions()[b]), 1e-4f);
    }
  }
  EXPECT_EQ(CapEulerNumber(*CutMesh(*Shapes::Sphere(), {kUp, 0.2f}).negative), 1);
}

TEST(MeshCut, PiecesKeepTheMeshsOwnListsAlongTheCut) {
  const MeshPtr box = Shapes::Box();
  box->EditColors().assign(box->VertexCount(), Color{1, 0, 0, 1});
  box->EditExtras().assign(box->VertexCount(), Vec4(0.5f));
  const MeshCut cut = CutMesh(*box, {kUp, 0.25f});
  ASSERT_TRUE(cut);
  const Mesh& upper = *cut.positive;
  ASSERT_EQ(upper.Colors().size(), upper.Positions().size());
  ASSERT_EQ(upper.Extras().size(), upper.Positions().size());
  ASSERT_EQ(upper.Normals().size(), upper.Positions().size());
  ASSERT_EQ(upper.Uvs().size(), upper.Positions().size());
  for (size_t i = 0; i < upper.Positions().size(); ++i) {
    const bool isCap = upper.Normals()[i] == -kUp && upper.Positions()[i].y == 0.25f;
    EXPECT_EQ(upper.Colors()[i], isCap ? kWhite : Color(1, 0, 0, 1));
    EXPECT_NEAR(Length(upper.Normals()[i]), 1, 1e-5f);
  }
  EXPECT_NEAR(SignedVolume(upper), 0.25, 1e-5);
  EXPECT_NEAR(SignedVolume(*cut.negative), 0.75, 1e-5);
  // A side's texture coordinates run on along it: the cut at a quarter from the top is a quarter of the way.
  const auto& uvs = upper.Uvs();
  EXPECT_TRUE(std::ranges::any_of(uvs, [](Vec2 uv) { return std::abs(uv.y - 0.75f) < 1e-5f; }));
}

TEST(MeshCut, DegenerateInputGetsItsOwnAnswer) {
  const MeshPtr box = Shapes::Box();
  const MeshPtr open = box->Clone();
  open->EditTriangles().resize(open->Triangles().size() - 3);
  const MeshPtr doubled = box->Clone();
  doubled->Append(*box);
  const MeshPtr notANumber = box->Clone();
  notANumber->EditPositions()[3].x = NAN;
  const MeshPtr outOfRange = box->Clone();
  outOfRange->EditTriangles()[4] = 999;
  const MeshPtr insideOut = box->Clone();
  for (size_t i = 0; i < insideOut->Triangles().size(); i += 3)
    std::swap(insideOut->EditTriangles()[i + 1], insideOut->EditTriangles()[i + 2]);
  const struct {
    const char* name;
    MeshPtr mesh;
    CutPlane plane;
    CutOutcome outcome;
    CutOptions options = {};
  } cases[] = {
      {"beside the mesh", box, {kUp, 2}, CutOutcome::Missed},
      {"on a face", box, {kUp, 0.5f}, CutOutcome::Missed},
      {"on a face, from below", box, {-kUp, 0.5f}, CutOutcome::Missed},
      {"through an edge only", box, {{1, 1, 0}, 1}, CutOutcome::Missed},
      {"a hair from a face", box, {kUp, 0.4995f}, CutOutcome::Sliver},
      {"a hair from a corner", box, {{1, 1, 1}, 1.499f}, CutOutcome::Sliver},
      {"open", open, {kUp, 0}, CutOutcome::Open},
      {"two faces on one edge", doubled, {kUp, 0}, CutOutcome::Open},
      {"a flat quad", Shapes::Quad(), {kRight, 0}, CutOutcome::Open},
      {"no triangles", std::make_shared<Mesh>(), {kUp, 0}, CutOutcome::Invalid},
      {"not a number", notANumber, {kUp, 0}, CutOutcome::Invalid},
      {"an index out of range", outOfRange, {kUp, 0}, CutOutcome::Invalid},
      {"a plane without a direction", box, {Vec3(0), 0}, CutOutcome::Invalid},
      {"inside out", insideOut, {kUp, 0}, CutOutcome::Invalid},
      {"a slot far beyond the mesh's", box, {kUp, 0}, CutOutcome::Invalid, {.capSubMesh = INT_MAX}},
      {"a scale of the cut's pictures that is not a number", box, {kUp, 0}, CutOutcome::Invalid, {.capUvScale = NAN}},
  };
  for (const auto& [name, mesh, plane, outcome, options] : cases) {
    const MeshCut cut = CutMesh(*mesh, plane, options);
    EXPECT_EQ(cut.outcome, outcome) << name << ": " << ToString(cut.outcome);
    EXPECT_FALSE(cut.negative || cut.positive) << name;
  }
}

// The star's area within a convex polygon, clipped edge by edge: worked out apart from the cutter.
float AreaWithin(std::vector<Vec2> shape, const std::vector<Vec2>& convex) {
  for (size_t i = 0; i < convex.size(); ++i) {
    const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    const auto side = [&](Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<Vec2> kept;
    for (size_t j = 0; j < shape.size(); ++j) {
      const Vec2 p = shape[j], q = shape[(j + 1) % shape.size()];
      if (side(p) >= 0) kept.push_back(p);
      if ((side(p) >= 0) != (side(q) >= 0)) kept.push_back(p + (q - p) * (side(p) / (side(p) - side(q))));
    }
    shape = kept;
  }
  return std::abs(Outline::SignedArea(shape));
}

TEST(MeshCut, BoxAgainstAStarKeepsWhatLiesInBoth) {
  const std::vector<Vec2> star = Outline::Star(5, 0.5f, 0.2f);
  const float depth = 0.3f;
  const MeshPtr prism = Shapes::Extrusion(star, depth);
  const Vec3 away(1, 2, 3);
  const Mat4 meshPlacement = Compose(away, Quat(), Vec3(1));
  // Its centre, turn about z and size in the star's own plane; and along z.
  const struct {
    Vec2 center;
    float degrees;
    Vec2 size;
    float zFrom, zTo;
  } boxes[] = {
      {{0.5f, 0}, 0, {1, 2}, 0, 0.5f},           // the right half, to the back: a quarter of the prism
      {{0.1f, -0.3f}, 20, {0.6f, 0.5f}, -1, 1},  // the lower tips, turned
      {{0, 0}, 45, {0.3f, 0.3f}, -0.1f, 0.05f},  // all inside
      {{0, 0}, 0, {3, 3}, -2, 2},                // all of it
  };
  for (const auto& [center, degrees, size, zFrom, zTo] : boxes) {
    std::vector<Vec2> rectangle;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
      rectangle.push_back(center + Rotated(corner * size / 2.f, degrees));
    const float overlap = std::max(0.f, std::min(zTo, depth / 2) - std::max(zFrom, -depth / 2));
    const double expected = AreaWithin(star, rectangle) * overlap;

    const Mat4 boxPlacement =
        Compose(away + Vec3(center, (zFrom + zTo) / 2), AngleAxis(degrees, kForward), Vec3(size, zTo - zFrom));
    const MeshIntersection within = IntersectBox(*prism, meshPlacement, boxPlacement);
    ASSERT_TRUE(within) << ToString(within.outcome);
    EXPECT_NEAR(SignedVolume(*within.mesh), expected, 1e-3 * expected) << center.x << " " << degrees;
    EXPECT_TRUE(IsClosed(*within.mesh));
    EXPECT_EQ(within.mesh->SubMeshCount() > kCap, size.x < 3) << "the box's faces in their own slot";
  }

  // The box in the star's notch, beside it, and one flat as paper.
  const Mat4 notch = Compose(away + Vec3(0.25f, 0.33f, 0), Quat(), Vec3(0.05f));
  EXPECT_EQ(IntersectBox(*prism, meshPlacement, notch).outcome, CutOutcome::Missed);
  EXPECT_EQ(IntersectBox(*prism, meshPlacement, Compose(Vec3(0), Quat(), Vec3(1))).outcome, CutOutcome::Missed);
  EXPECT_EQ(IntersectBox(*prism, meshPlacement, Compose(away, Quat(), Vec3(1, 1, 0))).outcome, CutOutcome::Invalid);
}

float DistanceToOutline(Vec2 point, const std::vector<Vec2>& outline) {
  float nearest = INFINITY;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    nearest = std::min(nearest, Distance(point, a + (b - a) * t));
  }
  return nearest;
}

// Each face of what lies within comes in the slot of the solid that it belongs to: the prism's ends, its sides, and the
// box's faces after them.
TEST(MeshCut, BoxAgainstAMeshGivesEachFaceItsSlot) {
  const std::vector<Vec2> star = Outline::Star(5, 0.5f, 0.2f);
  constexpr float kDepth = 0.3f;
  const MeshPtr prism = Shapes::Extrusion(star, kDepth);
  Mesh::Indices ends, sides;
  const Mesh::Indices all = prism->AllTriangles();
  for (size_t i = 0; i < all.size(); i += 3) {
    Mesh::Indices& slot = std::abs(Normalized(FaceOf(*prism, all, i)).z) > 0.99f ? ends : sides;
    slot.insert(slot.end(), all.begin() + i, all.begin() + i + 3);
  }
  prism->EditTriangles(0) = ends;
  prism->EditTriangles(1) = sides;
  ASSERT_FALSE(ends.empty() || sides.empty());

  const Vec3 away(1, 2, 3);
  const Mat4 meshPlacement = Compose(away, Quat(), Vec3(1));
  for (const float degrees : {0.f, 20.f}) {
    const Vec3 boxCenter = away + Vec3(0.3f, -0.1f, 0.1f), boxSize(0.6f, 0.7f, 0.4f);
    const Quat boxTurn = AngleAxis(degrees, kForward);
    const MeshIntersection within = IntersectBox(*prism, meshPlacement, Compose(boxCenter, boxTurn, boxSize));
    ASSERT_TRUE(within) << ToString(within.outcome);
    const Mesh& mesh = *within.mesh;
    ASSERT_EQ(mesh.SubMeshCount(), 3);
    for (int slot = 0; slot < 3; ++slot) {
      const Mesh::Indices& triangles = mesh.Triangles(slot);
      EXPECT_FALSE(triangles.empty()) << slot;
      for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 face = FaceOf(mesh, triangles, i);
        if (Length(face) < 1e-5f) continue;  // slivers along a cut have no direction to speak of
        const Vec3 normal = Normalized(face);
        Vec3 middle(0);
        for (int k = 0; k < 3; ++k) middle += mesh.Positions()[triangles[i + k]] / 3.f;
        const Vec3 own = middle - away;
        const std::string what = std::to_string(degrees) + " degrees, slot " + std::to_string(slot);
        if (slot == 0) {
          EXPECT_NEAR(std::abs(own.z), kDepth / 2, 1e-5f) << what;
          EXPECT_NEAR(normal.z, own.z > 0 ? 1 : -1, 1e-4f) << what;
        } else if (slot == 1) {
          EXPECT_NEAR(normal.z, 0, 1e-4f) << what;
          EXPECT_LT(DistanceToOutline(own, star), 1e-4f) << what;
        } else {
          // On a face of the box, facing out of it.
          const Vec3 inBox = glm::inverse(boxTurn) * (middle - boxCenter) / boxSize,
                     along = glm::inverse(boxTurn) * normal;
          int onFaces = 0;
          for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(std::abs(inBox[axis]) - 0.5f) < 1e-4f && std::abs(along[axis]) > 0.999f &&
                along[axis] * inBox[axis] > 0)
              ++onFaces;
          }
          EXPECT_EQ(onFaces, 1) << what;
        }
      }
    }
  }
}

TEST(MeshCut, BoxAgainstAMeshAnswersBadInputPlainly) {
  const MeshPtr prism = Shapes::Extrusion(Outline::Star(5, 0.5f, 0.2f), 0.3f);
  const MeshPtr open = prism->Clone();
  open->EditTriangles().resize(open->Triangles().size() - 3);
  const Mat4 box = Compose({0.2f, 0, 0}, Quat(), Vec3(0.5f));
  const struct {
    const char* name;
    MeshPtr mesh;
    Mat4 meshPlacement, boxPlacement;
    CutOptions options;
    CutOutcome outcome;
  } cases[] = {
      {"a mesh flattened", prism, Compose(Vec3(0), Quat(), {1, 1, 0}), box, {}, CutOutcome::Invalid},
      {"a mesh placed nowhere", prism, Compose({NAN, 0, 0}, Quat(), Vec3(1)), box, {}, CutOutcome::Invalid},
      {"a box flattened", prism, Mat4(1), Compose(Vec3(0), Quat(), {1, 0, 1}), {}, CutOutcome::Invalid},
      {"a box placed nowhere", prism, Mat4(1), Compose({0, INFINITY, 0}, Quat(), Vec3(1)), {}, CutOutcome::Invalid},
      {"an open mesh", open, Mat4(1), box, {}, CutOutcome::Open},
      {"no triangles", std::make_shared<Mesh>(), Mat4(1), box, {}, CutOutcome::Invalid},
      {"a slot below 0", prism, Mat4(1), box, {.capSubMesh = -2}, CutOutcome::Invalid},
      {"a slot far beyond the mesh's", prism, Mat4(1), box, {.capSubMesh = 1 << 20}, CutOutcome::Invalid},
      {"a box beside it", prism, Mat4(1), Compose({2, 0, 0}, Quat(), Vec3(1)), {}, CutOutcome::Missed},
      {"a box a hair into it", prism, Mat4(1), Compose({0, 0, 0.6495f}, Quat(), Vec3(1)), {}, CutOutcome::Sliver},
  };
  for (const auto& [name, mesh, meshPlacement, boxPlacement, options, outcome] : cases) {
    const MeshIntersection within = IntersectBox(*mesh, meshPlacement, boxPlacement, options);
    EXPECT_EQ(within.outcome, outcome) << name << ": " << ToString(within.outcome);
    EXPECT_FALSE(within.mesh) << name;
  }
  // A mirrored placement turns the mesh inside out: what lies within still faces out.
  const MeshIntersection mirrored = IntersectBox(*prism, Compose(Vec3(0), Quat(), {-1, 1, 1}), box);
  const MeshIntersection plain = IntersectBox(*prism, Compose(Vec3(0), AngleAxis(180, kUp), Vec3(1)), box);
  ASSERT_TRUE(mirrored && plain);
  EXPECT_GT(SignedVolume(*mirrored.mesh), 0);
  EXPECT_NEAR(SignedVolume(*mirrored.mesh), SignedVolume(*plain.mesh), 1e-5);
}

// A piece of a rounded block, as a knife leaves it: its cut face in slot 1.
MeshPtr CutRoundedBlock() {
  const MeshCut cut = CutMesh(*Shapes::RoundedBox({1, 0.8f, 0.6f}, 0.22f, 12), {kRight, 0.15f});
  return cut ? cut.negative : nullptr;
}

// The sides of a convex solid hold all of it, its flat faces exactly, and what lies within them keeps close to it.
TEST(MeshCut, ConvexSidesHoldTheSolidClosely) {
  const MeshPtr piece = CutRoundedBlock();
  ASSERT_TRUE(piece);
  ASSERT_GT(piece->AllTriangles().size() / 3, 1000u);
  const Vec3 away(1, -2, 0.5f);
  const Mat4 placement = Compose(away, AngleAxis(30, kUp), Vec3(1));
  for (const int most : {48, 12}) {
    const std::vector<ConvexSide> sides = ConvexSides(*piece, placement, most);
    ASSERT_FALSE(sides.empty());
    EXPECT_LE(static_cast<int>(sides.size()), most);
    for (const Vec3& p : piece->Positions()) {
      const Vec3 placed = placement * Vec4(p, 1);
      for (const ConvexSide& side : sides) ASSERT_LE(side.plane.DistanceTo(placed), 1e-5f) << most;
    }
    // The cut face is a side of its own, in its own slot.
    const Vec3 cutNormal = AngleAxis(30, kUp) * kRight;
    const auto cutSide = std::ranges::find_if(
        sides, [&](const ConvexSide& side) { return glm::dot(side.plane.normal, cutNormal) > 0.9999f; });
    ASSERT_NE(cutSide, sides.end()) << most;
    EXPECT_EQ(cutSide->subMesh, 1);
    EXPECT_NEAR(cutSide->plane.DistanceTo(away + cutNormal * 0.15f), 0, 1e-5f);

    // A block round all of it keeps the solid, a little more at the rounding where the sides are few.
    const MeshIntersection within = IntersectConvex(*Shapes::Box(Vec3(4)), Compose(away, Quat(), Vec3(1)), sides);
    ASSERT_TRUE(within) << ToString(within.outcome);
    EXPECT_TRUE(IsClosed(*within.mesh));
    const double volume = SignedVolume(*piece), kept = SignedVolume(*within.mesh);
    EXPECT_GE(kept, volume * 0.9999) << most;
    EXPECT_LE(kept, volume * (most == 48 ? 1.025 : 1.15)) << most;
  }
  EXPECT_TRUE(ConvexSides(Mesh(), Mat4(1)).empty());
  EXPECT_TRUE(ConvexSides(*piece, Compose(Vec3(0), Quat(), {1, 0, 1})).empty());
}

// A star within a block's sides is the star within the box; within a cut rounded block, each face comes in its slot:
// the star's own, the block's surface, or the block's cut face.
TEST(MeshCut, ConvexAgainstAStarKeepsWhatLiesInBoth) {
  const MeshPtr prism = Shapes::Extrusion(Outline::Star(5, 0.5f, 0.2f), 2);
  const Mat4 box = Compose({0.2f, -0.1f, 0.1f}, AngleAxis(20, kForward), {0.6f, 0.7f, 0.4f});
  const MeshIntersection asBox = IntersectBox(*prism, Mat4(1), box);
  const std::vector<ConvexSide> boxSides = ConvexSides(*Shapes::Box(), box);
  ASSERT_EQ(boxSides.size(), 6u);
  const MeshIntersection asSides = IntersectConvex(*prism, Mat4(1), boxSides);
  ASSERT_TRUE(asBox && asSides);
  EXPECT_NEAR(SignedVolume(*asSides.mesh), SignedVolume(*asBox.mesh), 1e-6);

  const MeshPtr piece = CutRoundedBlock();
  ASSERT_TRUE(piece);
  std::vector<ConvexSide> sides = ConvexSides(*piece, Mat4(1));
  for (ConvexSide& side : sides) side.subMesh += 1;
  const Mat4 standing = Compose({0, 0, 0}, Quat(), Vec3(1.6f, 1.6f, 1));
  const MeshIntersection within = IntersectConvex(*prism, standing, sides);
  ASSERT_TRUE(within) << ToString(within.outcome);
  const Mesh& mesh = *within.mesh;
  EXPECT_TRUE(IsClosed(mesh));
  // Each side that crosses the star splits what it crosses, but none of the block's own faces are cut.
  EXPECT_LT(mesh.AllTriangles().size(), piece->AllTriangles().size() * 3);
  ASSERT_EQ(mesh.SubMeshCount(), 3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(mesh.Triangles(slot).empty()) << slot;
  const Bounds bounds = mesh.GetBounds(), block = piece->GetBounds();
  EXPECT_NEAR(bounds.max.x, 0.15f, 1e-4f) << "as far as the cut";
  EXPECT_GE(bounds.min.z, block.min.z - 1e-4f);
  EXPECT_LE(bounds.max.z, block.max.z + 1e-4f);
  // The block's cut face lies at its cut and faces out.
  const Mesh::Indices& cutFace = mesh.Triangles(2);
  for (size_t i = 0; i < cutFace.size(); i += 3) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(mesh.Positions()[cutFace[i + k]].x, 0.15f, 1e-4f);
    const Vec3 face = FaceOf(mesh, cutFace, i);
    if (Length(face) > 1e-4f) {
      EXPECT_GT(Normalized(face).x, 0.999f);
    }
  }

  EXPECT_EQ(IntersectConvex(*prism, Mat4(1), {}).outcome, CutOutcome::Invalid);
  std::vector<ConvexSide> farSlot = sides;
  farSlot.front().subMesh = 40;
  EXPECT_EQ(IntersectConvex(*prism, Mat4(1), farSlot).outcome, CutOutcome::Invalid);
  EXPECT_EQ(IntersectConvex(*prism, Compose({5, 0, 0}, Quat(), Vec3(1)), sides).outcome, CutOutcome::Missed);
}

// The cut faces go after the mesh's own slots unless a slot is named, and the answer says which.
TEST(MeshCut, CutFacesGoWhereTheMeshHasNoSlot) {
  const MeshPtr box = Shapes::Box();
  Mesh::Indices all = box->AllTriangles();
  box->EditTriangles(0) = Mesh::Indices(all.begin(), all.begin() + all.size() / 2);
  box->EditTriangles(1) = Mesh::Indices(all.begin() + all.size() / 2, all.end());
  const MeshCut cut = CutMesh(*box, {kRight, 0.1f});
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut.capSubMesh, 2);
  for (const MeshPtr& piece : {cut.negative, cut.positive}) {
    ASSERT_EQ(piece->SubMeshCount(), 3);
    const auto onCut = [&](const Mesh::Indices& triangles, size_t i) {
      return std::ranges::all_of(std::span(triangles).subspan(i, 3), [&](uint32_t corner) {
        return std::abs(piece->Positions()[corner].x - 0.1f) < 1e-6f;
      });
    };
    const Mesh::Indices& own = piece->Triangles(1);
    for (size_t i = 0; i < own.size(); i += 3) EXPECT_FALSE(onCut(own, i));
    const Mesh::Indices& cap = piece->Triangles(2);
    double area = 0;
    for (size_t i = 0; i < cap.size(); i += 3) {
      EXPECT_TRUE(onCut(cap, i));
      area += Length(FaceOf(*piece, cap, i)) / 2;
    }
    EXPECT_NEAR(area, 1, 1e-5);
  }
  const MeshCut again = CutMesh(*cut.negative, {kUp, 0}, {.capSubMesh = cut.capSubMesh});
  ASSERT_TRUE(again);
  EXPECT_EQ(again.negative->SubMeshCount(), 3);
}

TEST(MeshCut, CollisionMeshesSplitIntoClosedPieces) {
  const MeshPtr sphere = Shapes::Sphere(0.5f, 24);
  const CollisionMesh whole(sphere->Positions(), sphere->AllTriangles(), sphere->Uvs());
  const CollisionMesh::Split split = whole.SplitBy({{0.2f, 1, 0}, 0.1f});
  ASSERT_TRUE(split) << ToString(split.outcome);
  const Vec3 below(0, -0.2f, 0), above(0, 0.35f, 0);
  EXPECT_TRUE(split.negative->Encloses(below));
  EXPECT_FALSE(split.negative->Encloses(above));
  EXPECT_TRUE(split.positive->Encloses(above));
  EXPECT_FALSE(split.positive->Encloses(below));
  // Rays meet the closed cut face, from either side.
  const auto hit = split.negative->Raycast({0, 1, 0}, -kUp);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->crossing.t, 0.9f, 1e-4f);  // down to y = 0.1
  EXPECT_TRUE(split.positive->Raycast({0, -1, 0}, kUp));
  // And the pieces split again.
  EXPECT_TRUE(split.positive->SplitBy({kRight, 0.05f}));

  const MeshPtr quad = Shapes::Quad();
  EXPECT_EQ(CollisionMesh(quad->Positions(), quad->Triangles(), {}).SplitBy({kRight, 0}).outcome, CutOutcome::Open);
}

TEST(Outline, RegionsWithHolesAreFilledOnceOver) {
  const auto square = [](Vec2 center, float size, bool isHole) {
    std::vector<Vec2> loop = {center + Vec2(-size, -size), center + Vec2(size, -size), center + Vec2(size, size),
                              center + Vec2(-size, size)};
    if (isHole) std::ranges::reverse(loop);
    return loop;
  };
  std::vector<Vec2> comb = {{0, 0}, {10, 0}, {10, 4}, {9, 4}, {9, 1}, {8, 1}, {8, 4}, {7, 4}, {7, 1}, {0, 1}};
  const struct {
    const char* name;
    std::vector<std::vector<Vec2>> loops;
    float area;
  } regions[] = {
      {"two holes", {square({0, 0}, 4, false), square({-2, 0}, 1, true), square({2, 1}, 1, true)}, 64 - 8},
      {"an island in a hole",
       {square({0, 0}, 4, false), square({0, 0}, 2, true), square({0, 0}, 1, false)},
       64 - 16 + 4},
      {"two outlines with a hole each",
       {square({0, 0}, 2, false), square({10, 0}, 2, false), square({10.5f, 0}, 1, true), square({0, 0.5f}, 1, true)},
       32 - 8},
      {"a comb", {comb}, 10 + 6},
      {"a hole that touches its outline", {square({0, 0}, 2, false), {{-2, 0}, {0, 1}, {1, -1}}}, 16 - 2.5f},
      {"a hole in a corner of its outline", {square({0, 0}, 2, false), {{-2, -2}, {-1, 0}, {0, -1}}}, 16 - 1.5f},
      {"outlines corner to corner", {square({0, 0}, 1, false), square({2, 2}, 1, false)}, 8},
      {"nothing", {{}, {{0, 0}, {1, 1}}}, 0},
  };
  for (const auto& [name, loops, area] : regions) {
    std::vector<Vec2> points;
    for (const auto& loop : loops) points.insert(points.end(), loop.begin(), loop.end());
    const std::vector<uint32_t> triangles = Outline::TriangulateRegion(loops);
    float total = 0, covered = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      const float turn =
          Outline::SignedArea({points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]});
      EXPECT_LE(turn, 1e-6f) << name << ": clockwise";
      total += -turn;
      covered += std::abs(turn);
    }
    EXPECT_NEAR(total, area, 1e-3f) << name;
    EXPECT_NEAR(covered, area, 1e-3f) << name << ": no triangle over another";
  }
}

}  // namespace
}  // namespace engine
