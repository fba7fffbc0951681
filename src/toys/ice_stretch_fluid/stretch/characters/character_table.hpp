#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/locks/lock_info.hpp"
#include "engine/core/color.hpp"

namespace stretch {

using namespace engine;

// A ball or a cone, placed from the centre of its part.
struct Piece {
  Vec3 position;
  Quat rotation;
  Vec3 radii;
  Color color;
  bool isCone = false;
};

// An ellipsoid and what is stuck on it.
struct Part {
  Vec3 radii;
  Color color;
  std::vector<Piece> pieces;

  // A ball pressed into the front of the part at that x and y, and turned to lie flat on it.
  Piece Decal(Vec2 at, Vec3 size, Color tint, float turn = 0) const;
};

// A row of assets/stretch/characters.json.
struct Character {
  std::string name;
  economy::LockInfo lock;
  float stretch;
  std::vector<std::string> pullSounds;
  std::string backSound;

  Part head, body, hand, foot;
  Color limbs, stripes;
  Vec2 eyes;                      // of the right one, on the head
  std::optional<float> eyeDepth;  // for eyes that stand off the head's surface
  float eyeSize;
  float mouthY, mouthLift, mouthWidth;  // the lift brings it out onto a muzzle
};

const std::vector<Character>& Characters();

// The same piece on the other side.
Piece Mirrored(Piece piece);

}  // namespace stretch
