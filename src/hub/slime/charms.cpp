/*
 * Builds the meshes, icons and materials of the floating charms from a data table. Mesh turns each
 * row of a charm into a coloured piece through Piece and Shape and combines the pieces into one
 * mesh. Icon photographs that same mesh, so picture and charm cannot differ. Results are kept in
 * static storage and shared by later callers.
 */
#include "hub/slime/charms.hpp"

#include <map>

#include "engine/assets/data.hpp"
#include "engine/mesh/outline.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite.hpp"

namespace hub::Charms {
using namespace engine;
namespace {

constexpr int kIconSide = 136;
constexpr int kSegments = 14;  // Dozens float at once, each the size of a fingertip.

Data Table() { return Data::Load("slime/charms"); }

// Samples a heart curve at 19 points, 18 degrees apart, clockwise from the right of the notch; the
// tenth is the tip. The notch is added last by hand. Adding 2.5 centres the height and dividing by
// 32 brings it to about one unit: the tip's y of -17 becomes -0.45.
std::vector<Vec2> HeartOutline() {
  std::vector<Vec2> outline;
  for (int i = 1; i < 20; ++i) {
    const float t = i * kPi / 10;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    const float x = 13 * std::sin(t) - 3.3f * std::sin(3 * t);
    outline.push_back(Vec2(x, y + 2.5f) / 32.0f);
  }
  outline.emplace_back(0, 0.25f);
  return outline;
}

// Every face flat, as a cut stone has them.
MeshPtr Faceted(const MeshPtr& smooth) {
  // Qualified, because plain Mesh is a function in this namespace.
  const MeshPtr cut = std::make_shared<engine::Mesh>();
  for (const uint32_t index : smooth->Triangles()) {
    // Each corner gets a vertex of its own, so a normal is never averaged with a neighbouring
    // face; 12 indices make 12 vertices.
    cut->EditTriangles().push_back(cut->AddVertex(smooth->Positions()[index]));
  }
  cut->RecalculateNormals();
  return cut;
}

// Each shape fills the unit cube, roughly. The flat ones face along z; the round ones stand along y.
MeshPtr Shape(const Data& name) {
  // The case numbers are positions in this list, so a new name belongs at the end, with the gem
  // given its own case.
  switch (name.OneOf({"ball", "bead", "box", "rod", "cone", "ring", "star", "heart", "gem"})) {
    case 0: return Shapes::Sphere(0.5f, kSegments + 2);
    case 1: return Shapes::Sphere(0.5f, 8);
    case 2: return Shapes::RoundedBox(Vec3(1), 0.18f, 2);
    case 3: return Shapes::Cylinder(0.5f, 1, 0.1f, kSegments + 4);
    case 4: return Shapes::Cone(0.5f, 1, kSegments);
    case 5: return Shapes::Torus(0.34f, 0.16f, kSegments + 2, 7);
    case 6: return Shapes::Extrusion(Outline::Rounded(Outline::Star(5, 0.6f, 0.3f), 0.1f, 2), 0.3f, 0.07f);
    case 7: return Shapes::Extrusion(HeartOutline(), 0.34f, 0.08f);
    default: return Faceted(Shapes::Lathe({{0, -0.5f}, {0.5f, 0.12f}, {0.3f, 0.38f}, {0, 0.38f}}, 8));
  }
}

// A row is [shape, colour, size, place, turn]; the last three may be left out, and a size may be one number.
Shapes::Piece Piece(const Data& row) {
  const auto vector = [&](int index, Vec3 fallback) {
    // A row of three entries with size 0.5 gives a size of (0.5, 0.5, 0.5), no offset and no turn.
    if (index >= row.Size()) return fallback;
    return row[index].IsNumber() ? Vec3(row[index].Float()) : row[index].AsVec3();
  };
  return {Shape(row[0]), vector(3, {}), row[1].AsColor(), vector(4, {}), vector(2, Vec3(1))};
}

Image Portrait(const MeshPtr& mesh) {
  // Drawn at 408 pixels a side and shrunk to 136, which smooths the edges.
  RenderTexture target(3 * kIconSide, 3 * kIconSide);
  Graphics::Draw(target, View::Perspective({1.2f, 1.7f, -3.6f}, {}, 20), kClear,
                 [&](Batcher& batcher) { batcher.DrawMesh(mesh, 0, Mat4(1), Material(false)); });
  Image image = target.Read();
  // Comes before the shrinking, which would otherwise mix the background's colour into the rim.
  image.BleedEdges();
  return image.Resized(kIconSide, kIconSide);
}

}  // namespace

std::vector<std::string> ItemNames() {
  std::vector<std::string> names;
  for (const auto& [name, pieces] : Table().Fields()) names.push_back(name);
  return names;
}

MeshPtr Mesh(std::string_view name) {
  static std::map<std::string, MeshPtr> meshes;
  MeshPtr& mesh = meshes[std::string(name)];
  // An unknown name leaves an empty entry, so the table is asked again on the next call.
  if (!mesh && Table().Has(name)) mesh = Shapes::Combine(Table()[name].Map(Piece));
  return mesh;
}

SpritePtr Icon(std::string_view name) {
  static std::map<MeshPtr, SpritePtr> icons;
  const MeshPtr mesh = Mesh(name);
  if (!mesh) return {};
  SpritePtr& icon = icons[mesh];
  if (!icon) {
    // The lambda holds its own pointer to the mesh, which therefore lives until the picture is
    // made.
    icon = Sprite::Lazy(Vec2(kIconSide), [mesh] { return Portrait(mesh); });
    icon->name = name;
  }
  return icon;
}

MaterialPtr Material(bool isSunk) {
  static const MaterialPtr solid = engine::Material::Create("charm");
  static const MaterialPtr sunk = [] {
    const MaterialPtr material = engine::Material::Create("charm", Blend::Alpha);
    material->EnableKeyword("SUNK");
    // Depth is written despite the blending, so a charm's near faces can hide those behind them.
    material->depthWrite = true;
    return material;
  }();
  return isSunk ? sunk : solid;
}

}  // namespace hub::Charms
