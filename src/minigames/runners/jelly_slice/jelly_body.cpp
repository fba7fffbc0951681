/*
 * Builds the jelly's mesh and scatters its bubbles in one shared space, centred in x and z with
 * the foot at y = 0.
 */
#include "minigames/runners/jelly_slice/jelly_body.hpp"

#include "engine/core/random.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/mesh.hpp"

namespace jelly_slice {

using namespace engine;

MeshPtr JellyMesh() {
  const MeshPtr mesh = Shapes::RoundedBox(kJellySize, 0.22f, 12);
  mesh->Transform(glm::translate(Mat4(1), Vec3(0, kJellySize.y / 2, 0)));
  mesh->name = "jelly";
  return mesh;
}

// Random spots that collide are dropped; after 40 tries per bubble asked for it stops, so a
// crowded jelly gets fewer than `count`.
std::vector<Bubble> PlaceBubbles(int count, uint32_t seed) {
  RandomSource random(seed);
  std::vector<Bubble> bubbles;
  constexpr float kSkin = 0.08f;
  for (int tries = 0; tries < count * 40 && static_cast<int>(bubbles.size()) < count; ++tries) {
    Bubble bubble{.radius = random.Range(0.04f, 0.09f)};
    // Radius 0.09 leaves 0.17 to every face: y runs from 0.17 to 0.63.
    const Vec3 room = kJellySize / 2.f - Vec3(bubble.radius + kSkin);
    bubble.position = Vec3(random.Range(-room.x, room.x), kJellySize.y / 2 + random.Range(-room.y, room.y),
                           random.Range(-room.z, room.z));
    bool isClear = true;
    for (const Bubble& other : bubbles) {
      isClear = isClear && Length(other.position - bubble.position) > other.radius + bubble.radius + 0.02f;
    }
    if (isClear) bubbles.push_back(bubble);
  }
  return bubbles;
}

}  // namespace jelly_slice
