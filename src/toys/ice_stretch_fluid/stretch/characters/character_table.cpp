/*
 * Reads the characters from their table on first use and keeps them for the rest of the run. Each
 * row becomes a Character whose pieces are already placed, laid on the surface or mirrored. The
 * order of the rows matters: a row's index picks its lock, and the first one must not be lockable.
 */
#include "toys/ice_stretch_fluid/stretch/characters/character_table.hpp"

#include "economy/locks/lock_indices.hpp"
#include "engine/assets/data.hpp"

namespace stretch {
namespace {

// A single number stands for a round piece: 2 gives radii of 2, 2 and 2.
Vec3 ReadRadii(const Data& value) { return value.IsNumber() ? Vec3(value.Float()) : value.AsVec3(); }

Part ReadPart(const Data& row, Vec3 usualRadii) {
  // The radii have to be known before the pieces are read, as Decal works from them.
  Part part{row["radii"].AsVec3(usualRadii), row["color"].AsColor()};
  for (const Data& entry : row["pieces"].Items()) {
    const Vec3 radii = ReadRadii(entry["size"]);
    const Color color = entry["color"].AsColor();
    const float turn = entry["turn"].Float(0);
    Piece piece = entry.Has("on") ? part.Decal(entry["on"].AsVec2(), radii, color, turn)
                                  : Piece{entry["at"].AsVec3(), Euler(0, 0, turn), radii, color};
    // Set before the pair is made, so that the twin of a cone is a cone too.
    piece.isCone = entry.Has("shape") && entry["shape"].OneOf({"ball", "cone"}) == 1;
    part.pieces.push_back(piece);
    if (entry["pair"].Bool(false)) part.pieces.push_back(Mirrored(piece));
  }
  return part;
}

Character ReadCharacter(const Data& row, int index) {
  row["pull"].Require(row["pull"].Size() > 0, "expected at least one sound");
  const Color limbs = row["limbs"].AsColor();
  // These two are the height and the lift, not a place in x and y.
  const Vec2 mouth = row["mouth"].AsVec2();
  return {.name = row["name"].String(),
          .lock = economy::ReadLock(row, economy::locks::kStretch[index]),
          .stretch = row["stretch"].FloatIn(0.1f, 10.1f),
          .pullSounds = row["pull"].Strings(),
          .backSound = row["back"].String(),
          .head = ReadPart(row["head"], {9, 7.8f, 7}),
          .body = ReadPart(row["body"], {7, 8, 5.5f}),
          .hand = ReadPart(row["hand"], {2.8f, 2.8f, 2.4f}),
          .foot = ReadPart(row["foot"], {3.4f, 2.6f, 3}),
          .limbs = limbs,
          .stripes = row["stripes"].AsColor(limbs),
          .eyes = row["eyes"].AsVec2(),
          .eyeDepth = row.Has("eyeDepth") ? std::optional(row["eyeDepth"].Float()) : std::nullopt,
          .eyeSize = row["eyeSize"].Float(1),
          .mouthY = mouth.x,
          .mouthLift = mouth.y,
          .mouthWidth = row["mouthWidth"].Float(1)};
}

std::vector<Character> ReadCharacters() {
  const Data table = Data::Load("stretch/characters");
  std::vector<Character> all;
  for (const Data& row : table.Items()) all.push_back(ReadCharacter(row, static_cast<int>(all.size())));
  table.Require(!all.empty() && !all.front().lock.IsLockable(), "the first character must be free");
  return all;
}

}  // namespace

Piece Part::Decal(Vec2 at, Vec3 size, Color tint, float turn) const {
  // Solves the ellipsoid for its front, where z is negative. On radii of 9, 7.8 and 7, x = 4.5 and
  // y = 0 give z = -6.06. Outside the outline the root would be of a negative number, so the point
  // is put at z = 0.
  const Vec3 point(at, -radii.z * std::sqrt(std::max(0.f, 1 - SqrLength(at / Vec2(radii)))));
  // The gradient of the ellipsoid. The direction from the centre would be square to the surface
  // only on a ball.
  const Vec3 normal = Normalized(point / (radii * radii));
  // A wide one is sunk by how far the part curves away under its rim, and thickened as much, or the rim would float.
  const float sink = std::max(size.x * size.x / radii.x, size.y * size.y / radii.y) * 0.45f;
  return {point - normal * sink, LookRotation(-normal) * Euler(0, 0, turn), size + Vec3(0, 0, sink), tint};
}

Piece Mirrored(Piece piece) {
  piece.position.x = -piece.position.x;
  // A mirror across x keeps turns about x and reverses those about y and z.
  piece.rotation = Quat(piece.rotation.w, piece.rotation.x, -piece.rotation.y, -piece.rotation.z);
  return piece;
}

const std::vector<Character>& Characters() {
  static const std::vector<Character> all = ReadCharacters();
  return all;
}

}  // namespace stretch
