#pragma once

#include <array>

#include "engine/render/skinned_mesh_renderer.hpp"
#include "toys/ice_stretch_fluid/stretch/characters/character_table.hpp"

namespace stretch {

// All characters share one build. They face the camera, which looks along z.
inline constexpr Vec3 kBodyCenter{0, -5, 0};
inline constexpr Vec3 kHeadCenter{0, 8.6f, 0};
inline constexpr float kLimbRadius = 1.9f;

struct Limb {
  const char* name;
  Vec3 root, mid, tip;
  bool isLeg;
};

inline constexpr std::array<Limb, 4> kLimbs{{
    {"LeftArm", {-4.6f, -0.8f, 0}, {-10.2f, -3.4f, 0}, {-15.2f, -0.6f, 0}, false},
    {"RightArm", {4.6f, -0.8f, 0}, {10.2f, -3.4f, 0}, {15.2f, -0.6f, 0}, false},
    {"LeftLeg", {-3.2f, -9.6f, 0}, {-5.2f, -15, 0}, {-5.4f, -20.4f, 0}, true},
    {"RightLeg", {3.2f, -9.6f, 0}, {5.2f, -15, 0}, {5.4f, -20.4f, 0}, true},
}};

// The order of the bones. After these come the root, middle and tip of each limb.
enum Bone { kHips, kNeck, kEyes, kMouth, kFirstLimbBone };

struct CharacterMesh {
  MeshPtr mesh;
  std::vector<BoneWeights> weights;
  Vec3 eyes, mouth;  // where those two bones are
};

CharacterMesh MakeCharacterMesh(const Character& character);

// Its picture for the shop.
SpritePtr Portrait(const Character& character);

}  // namespace stretch
