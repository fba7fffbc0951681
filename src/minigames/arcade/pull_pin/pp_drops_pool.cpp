/*
 * Creates a fixed stock of inactive drops up front, then lends them from the front of the queue
 * and takes them back at its end.
 */
#include "minigames/arcade/pull_pin/pp_drops_pool.hpp"

#include "minigames/arcade/pull_pin/pp_drop.hpp"

namespace Zib {

void PP_DropsPool::InitPool() {
  Assemble([&] {
    for (int i = 0; i < maxDrops; ++i) {
      dropsPool.push_back(Instantiate(dropPrefrab, dropsParent));
      dropsPool.back()->node->SetActive(false);
    }
  });
}

Handle<PP_Drop> PP_DropsPool::GetItemFromPool() {
  if (dropsPool.empty()) return {};
  const Handle<PP_Drop> drop = dropsPool.front();
  dropsPool.pop_front();
  drop->node->SetActive(true);
  return drop;
}

void PP_DropsPool::AddItemToPool(Handle<PP_Drop> dropItem) {
  dropItem->ResetDrop();
  dropItem->isInUse = dropItem->isInited = false;
  dropItem->checkCollisionRadius = dropItem->startCollisionRadius;
  dropItem->node->SetParent(dropsParent, Node::Keep::LocalPose);
  // LocalPose keeps the offset that the drop had in the level, so it has to be cleared.
  dropItem->node->SetLocalPosition({});
  dropItem->node->SetActive(false);
  dropsPool.push_back(dropItem);
}

}  // namespace Zib
