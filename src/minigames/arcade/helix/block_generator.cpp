/*
 * Turns a planned ring into nodes: the inherited planner lays out the parts, and the mesh
 * generator makes each solid one under a fresh copy of the ring template. HelixGame::GenerateBlock
 * calls this and then places the result on the column.
 */
#include "minigames/arcade/helix/block_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/arcade/helix/helix_block.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_part.hpp"
#include "minigames/arcade/helix/helix_rules.hpp"
#include "minigames/arcade/helix/mesh_generator.hpp"

namespace helix {
namespace {

constexpr float kFirstBlockTurn = 150;

}  // namespace

Handle<HelixBlock> BlockGenerator::GenerateBlock(const PartChances& chance, PositionInfo posInfo) {
  const HelixGame& game = *HelixGame::Instance;
  // The game raises its count only after this call returns, so here the count is still the number
  // of the ring being built.
  PlanRing(chance, posInfo, rules::Danger(game.currentLevel, game.howManyBlockWasCreated));

  const Handle<HelixBlock> block = Instantiate(blockProtoform);
  block->isLast = posInfo == PositionInfo::Last;
  for (const Part& part : partsList) {
    // Gaps get no node, so partsInBlock lists solid parts only.
    if (part.typePart == TypePart::Empty) continue;
    const Handle<HelixPart> made = MeshGenerator::Instance->GenerateMesh(part, block->node);
    made->parentBlock = block;
    block->partsInBlock.push_back(made);
    if (part.isRotate) made->ActivateRotation();
    if (block->isLast) made->mr->SetMaterial(finishMaterial);
  }
  // The first ring has a fixed turn, so the ball starts over the same spot of its layout. Other
  // rings may face any way.
  const float turn = posInfo == PositionInfo::First ? kFirstBlockTurn : Random::Range(0.f, 360.f);
  block->node->SetLocalEulerAngles({0, turn, 0});
  return block;
}

}  // namespace helix
