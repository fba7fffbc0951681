#pragma once

#include "hub/lists/optim_par.hpp"

namespace hub {

class SelectLizun;

class OptimPref_Select : public OptimPref_Par {
 public:
  Handle<SelectLizun> selectLizun;
  Handle<UISprite> iconItem;  // of what floats in the slime; optional. Its parent is hidden when nothing does
  std::vector<Handle<UISprite>> iconMiniItems;  // beside it: they stand in for it when the items are a sprinkling
};

// The slimes of one inner tab, standing on shelves. Its cells carry an OptimPref_Select.
class Optim_Select : public Optim_Of<OptimItemInfo_Select> {
 public:
  std::vector<Handle<Node>> listBoards;
  Handle<Grid> gridBoards;
  UIGridSettings gridBoardsSettings;
  Handle<Node> boardProtoform;
  float boardsPerSelectItem = 0.5f;

  // The callback is not used.
  void Load(Callback<> callback) override;
  int GetCountEnableItemsFromOptim() const;
  // Shows as many boards as the enabled records need.
  void CheckBoards();
  void FindAllBoardsOnScene();
  void CreateMoreBoards(int count);

 protected:
  void Fill(size_t index, OptimPref_Par& cell) override;

 private:
  Routine BuildShelves_Cor();
};

}  // namespace hub
