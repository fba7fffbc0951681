#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class Tween;
}
namespace minigames {
class Blot;
}

namespace runners {

using namespace engine;

class SR_ParticleRingTake;
class SR_Reward;

// A burst of four emitters, each of which takes a colour of its own.
Handle<SR_ParticleRingTake> BurstTemplate(Handle<Node> world, std::string name, int count, float speed, float radius);
// The finish target's board, standing at `height` over `node` and facing back along the road: rings of the tiers'
// colours round a centre, from the outermost in, a rim of `colorMaterial`, a stand, and the paint of the hit.
struct TargetBoardView {
  Handle<Node> board;  // its centre, which sways
  Handle<Tween> sway;
  MaterialPtr colorMaterial;
  Handle<minigames::Blot> blot;  // hidden until the hit
};
TargetBoardView AddTargetBoard(Handle<Node> world, Handle<Node> node, const std::vector<Color>& tierColors,
                               float height);

// A node whose still meshes draw merged, the solid ones and the blended ones apart: for the road's pieces and rings.
// Each merged mesh holds `runLength` of them in the order they came, and is left out where it is out of sight.
Handle<Node> AddBatchedNode(Handle<Node> parent, std::string name, Vec3 position = {}, int runLength = 16);

// A floating label on the screen, at `size` points; with `hasBurst`, with confetti that SR_ParticleRingTake colours.
Handle<SR_Reward> RewardTemplate(Handle<Node> screen, std::string name, float size, bool hasBurst);

}  // namespace runners
