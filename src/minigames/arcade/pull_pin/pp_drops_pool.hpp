#pragma once

#include <deque>

#include "engine/scene/node.hpp"

namespace Zib {

using namespace engine;

class PP_Drop;

// The scene's drops, which one level after another borrows.
class PP_DropsPool : public Single<PP_DropsPool> {
 public:
  static constexpr int kDefaultSize = 150;

  int maxDrops = kDefaultSize;
  Handle<PP_Drop> dropPrefrab;
  Handle<Node> dropsParent;
  std::deque<Handle<PP_Drop>> dropsPool;  // the idle ones

  void InitPool();
  // Absent when there is none left.
  Handle<PP_Drop> GetItemFromPool();
  void AddItemToPool(Handle<PP_Drop> dropItem);

  void OnCreate() override { InitPool(); }
};

}  // namespace Zib
