/*
 * Builds a list of slimes on shelves. `Load` takes the records and starts a routine that hides the
 * old cells, counts and lays out the boards, and then has the cells filled over several frames.
 * `Fill` passes a record's numbers to the cell's SelectLizun and sets its picture, badges and
 * lock.
 */
#include "hub/lists/optim_select.hpp"

#include <algorithm>
#include <cmath>

#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/select/select_lizun.hpp"
#include "hub/select/yox_select.hpp"

namespace hub {
namespace {

void ShowNewBadge(const OptimItemInfo_Select& record, OptimPref_Par& cell) {
  if (!cell.iconNew) return;
  const std::string seenKey = SelectLizun::SeenKey(record.mode, record.NUM, record.settingsNum, record.itemsNum);
  cell.iconNew->SetActive(record.isNew && !Store::Has(seenKey));
}

// With nothing that floats, or without the controller, the icon's parent is hidden and the rest is
// left alone. Otherwise either the one icon shows or the minis do.
void ShowItem(const OptimPref_Select& cell, int itemsNum) {
  const auto soc = SwimmingObjectsController::Instance;
  const FloatingItems items = ItemsOfListCell(itemsNum, {});
  const bool hasItems = soc && !items.batches.empty();
  cell.iconItem->node->Parent()->SetActive(hasItems);
  if (!hasItems) return;
  const SpritePtr picture = items.is2d ? soc->Get2dSprite(items.num, false) : soc->Get3dSprite(items.num);
  const bool isMini = soc->IsNewMiniItems(itemsNum, true);
  cell.iconItem->sprite = picture;
  cell.iconItem->node->SetActive(!isMini);
  size_t tint = 0;
  for (const Handle<UISprite>& mini : cell.iconMiniItems) {
    mini->node->SetActive(isMini);
    mini->sprite = picture;
    // Goes through the colours by twos and wraps: with five colours, four minis take 0, 2, 4 and
    // 1.
    mini->color = soc->randomColors.at(tint % soc->randomColors.size());
    tint += 2;  // neighbours in that list look alike
  }
}

}  // namespace

void Optim_Select::Load(Callback<>) {
  TakeAsset();
  StartRoutine(BuildShelves_Cor());
}

Routine Optim_Select::BuildShelves_Cor() {
  HideCells();
  CheckBoards();
  // Has to be settled before the cells are filled, since `Fill` reads it. Without a YoxSelect the
  // list keeps its own value.
  if (const auto select = YoxSelect::Instance) unlockAdsItems = select->unlockAdsItems;
  co_await FillCells_Cor();
  if (!gridItems) co_return;
  // Filling takes several frames, so a slime may have been marked as seen since its cell was
  // filled. The badges are worked out again.
  for (size_t i = 0; i < info.size(); ++i) ShowNewBadge(info[i], *sceneObjects.at(i));
  co_await EndOfFrame();
}

void Optim_Select::Fill(size_t index, OptimPref_Par& cell) {
  const OptimItemInfo_Select& record = info.at(index);
  if (record.isFrostItem && cell.iconIce) cell.iconIce->SetActive(true);
  ShowNewBadge(record, cell);
  SizeIcon(cell);

  auto& parts = dynamic_cast<OptimPref_Select&>(cell);
  if (parts.iconItem) ShowItem(parts, record.itemsNum);
  SelectLizun& slime = *parts.selectLizun;
  slime.mode = record.mode;
  slime.NUM = record.NUM;
  slime.settingsNum = record.settingsNum;
  slime.itemsNum = record.itemsNum;
  slime.useEmission = record.useEmissionScript;

  // A copy, so that unlocking it below leaves the record as it was. The lock and the indicator
  // both get the same answer.
  economy::LockInfo lock = record;
  if (unlockAdsItems && lock.typeLock == economy::TypeOfLock::Simple) lock.lockOnStart = false;
  SetLock(cell, lock);
  SetIndicator(cell, lock, economy::LIA_ItemType::Slime);
}

int Optim_Select::GetCountEnableItemsFromOptim() const {
  return static_cast<int>(std::ranges::count_if(info, &OptimItemInfo_Select::IsEnableItem));
}

void Optim_Select::CheckBoards() {
  FindAllBoardsOnScene();
  // Rounds up: five enabled records at 0.5 need 3 boards. When there are more boards already, the
  // count below is negative and none are made.
  const int needed = static_cast<int>(std::ceil(boardsPerSelectItem * GetCountEnableItemsFromOptim()));
  CreateMoreBoards(needed - std::ssize(listBoards));
  for (int i = 0; i < std::ssize(listBoards); ++i) listBoards[i]->SetActive(i < needed);
  SetGridSettings(gridBoards, gridBoardsSettings);
}

void Optim_Select::FindAllBoardsOnScene() { listBoards = gridBoards->node->Children(); }

void Optim_Select::CreateMoreBoards(int count) {
  for (int i = 0; i < count; ++i) listBoards.push_back(Instantiate(boardProtoform, gridBoards->node));
}

}  // namespace hub
