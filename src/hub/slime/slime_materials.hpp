#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hub {

// Every slime's material comes from the table assets/slime/materials.json, and is loaded by path:
// LoadMaterial("Slimes/galaxy/3"). It suits any mesh that has normals and texture coordinates.
//
//   the slime list    glitter (recolourable) swirl galaxy butter foam lava metal jelly neon wild crystal
//   modes 6, 7, 8, 12 candy pearl halloween ice
//   maker             the white textures of the player's own slimes
//   canvas            the one material of painted and photographed slimes
//
// Each is tinted by "_Color" and "_MainTex", shows "_DissolveColor" where "_DissolveMap" is black, and glows by
// "_EmissionColor". Its relief is "_BumpMap", which may be swapped for any other material's "_NormalMap".
struct SlimeShelf {
  std::string name;
  std::string folder;                  // "Slimes/galaxy/"
  std::vector<std::string> materials;  // "0", "1", ...
  int preset = 0;                      // the hand-tuned preset that feels as this shelf looks
};

inline constexpr std::string_view kSlimeFolder = "Slimes/";
inline constexpr std::string_view kCanvasSlime = "Slimes/canvas/0";

const std::vector<SlimeShelf>& SlimeShelves();
// Throws for an unknown name.
const SlimeShelf& SlimeShelfNamed(std::string_view name);

void ProvideSlimeMaterials();

}  // namespace hub
