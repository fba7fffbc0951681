#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "minigames/arcade/pull_pin/pp_looks.hpp"

namespace Zib {

class PP_Drop;
class PP_DropsPool;

// A level's group of drops of one type. They all appear at one point, and push each other apart.
class PP_DropsController : public Component {
 public:
  DropsType dropsType = DropsType::Default;
  std::vector<Handle<PP_Drop>> drops;
  Handle<PP_Drop> dropPrefrab;  // for a scene without a pool
  Handle<Node> dropsParent;
  int maxDrop = 0;
  PP_SlimeColorsData slimeColors;
  std::vector<Color> curColors;
  Handle<PP_DropsPool> dp;
  bool usePool = true;

  void SetColor(int index);
  void SetDefaultColor();
  Color GetRandomColor() const;
  void OnDropsColorSet(int index);
  void ApplyColors();

  // Takes as many as the pool has left, `maxDrop` at most.
  void InitWaterFromPool();
  void InstantiateWater();
  void ResetDrops();
  void ReturnDropsToPool();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Adopt(Handle<PP_Drop> drop);
  void PutAtStart(PP_Drop& drop);
  void CountDrops() const;
};

}  // namespace Zib
