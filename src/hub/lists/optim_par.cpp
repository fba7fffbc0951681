/*
 * Shows a list of records as cells in a grid, reusing the cells already there. ShowIn sets the
 * grid and the cell template; Build_Cor then hides the old cells, fills one for each record and
 * calls back. Record i belongs to cell i throughout, and the derived list's Fill adds what its
 * kind of cell needs. Missing cells are made over several frames, so anything may change at a
 * wait.
 */
#include "hub/lists/optim_par.hpp"

#include "economy/badges/lia_indicators.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace hub {
namespace {

constexpr size_t kCellsPerFrame = 6;

// A list that is still settling must not jump away from under a quick finger.
bool IsScreenTouched() { return !Input::Fingers().empty(); }

}  // namespace

UIGridSettings UIGridSettings::Of(const Grid& grid) {
  return {grid.node->LocalPosition(), grid.arrangement, grid.cellWidth, grid.cellHeight, grid.maxPerLine};
}

void Optim_Par::ShowIn(Handle<Grid> grid, Handle<Node> cellTemplate) {
  gridItems = grid;
  // Remembers the grid's layout as it is now, to be put back before and after each fill.
  gridItemsSettings = UIGridSettings::Of(*grid);
  sceneObjectProtoform = cellTemplate;
}

Routine Optim_Par::Load_Cor() {
  Load({});
  co_await EndOfFrame();
}

void Optim_Par::FindAllItemsOnScene() {
  sceneObjects.clear();
  for (const Handle<Node>& child : gridItems->node->Children()) {
    // Children without an OptimPref_Par are passed over and take no index.
    if (const auto cell = child->Get<OptimPref_Par>()) sceneObjects.push_back(cell);
  }
}

void Optim_Par::CreateMoreObjects(int count) {
  Assemble([&] {
    for (int i = 0; i < count; ++i) {
      const Handle<Node> cell = Instantiate(sceneObjectProtoform, gridItems->node);
      // The number is the cell's coming index: with five cells present, the next one ends in 5.
      cell->name = cellPrefix + std::to_string(sceneObjects.size());
      cell->SetActive(false);
      sceneObjects.push_back(cell->Get<OptimPref_Par>());
    }
  });
}

void Optim_Par::SetGridSettings(Handle<Grid> grid, const UIGridSettings& settings) {
  grid->node->SetLocalPosition(settings.positionGrid);
  grid->arrangement = settings.arrangement;
  grid->cellWidth = settings.cellWidth;
  grid->cellHeight = settings.cellHeight;
  grid->maxPerLine = settings.rowLimit;
  grid->SetEnabled(true);
  grid->Reposition();
}

void Optim_Par::RepositionScrollView() {
  if (!itemsScrollView) itemsScrollView = gridItems->node->GetInParents<ScrollView>();
  if (itemsScrollView) StartRoutine(ResetPositionScrollView_Cor());
}

Routine Optim_Par::ResetPositionScrollView_Cor() {
  itemsScrollView->ResetPosition();
  co_await EndOfFrame();
  // Resets again once the frame has ended; the view may have gone during the wait.
  if (itemsScrollView && !IsScreenTouched()) itemsScrollView->ResetPosition();
}

void Optim_Par::HideCells() {
  FindAllItemsOnScene();
  for (const auto& cell : sceneObjects) cell->node->SetActive(false);
  SetGridSettings(gridItems, gridItemsSettings);
  RepositionScrollView();
}

Routine Optim_Par::FillCells_Cor() {
  for (size_t i = 0; i < RecordCount(); ++i) {
    if (i >= sceneObjects.size()) {
      CreateMoreObjects(1);
      // Waits only when a cell had to be made. Starting from none, that is at cells 1, 7, 13: two
      // in the first frame, then six in each.
      if (i % kCellsPerFrame == 1) co_await EndOfFrame();
      if (!gridItems) co_return;  // a mini-game has taken the page away meanwhile
    }
    const OptimItemInfo_Par& record = RecordAt(i);
    OptimPref_Par& cell = *sceneObjects.at(i);
    cell.node->SetActive(record.IsEnableItem);
    // A disabled record still keeps its hidden cell, so later indices stay in step.
    if (!record.IsEnableItem) continue;

    // Without an icon path the cell keeps the sprite it had.
    if (const std::string icon = record.IconPath(resourceSpritesPath); !icon.empty()) {
      cell.ui2dSprite->sprite = LoadSprite(icon);
    }
    cell.ui2dSprite->color = record.tint;
    Fill(i, cell);
    gridItems->SetEnabled(true);
    // Laid out after each cell, so the page looks right while the rest is still being made.
    gridItems->Reposition();
  }
  SetGridSettings(gridItems, gridItemsSettings);
  if (!IsScreenTouched()) RepositionScrollView();
}

Routine Optim_Par::Build_Cor(Callback<> callback) {
  HideCells();
  co_await FillCells_Cor();
  // Reached also when filling stopped early because the grid was gone, so the callback must not
  // count on a full page.
  callback();
}

void Optim_Par::SizeIcon(OptimPref_Par& cell) const {
  // A zero in either size leaves the template's own size.
  if (itemsSizeX != 0 && itemsSizeY != 0) cell.ui2dSprite->size = Vec2(itemsSizeX, itemsSizeY);
}

void Optim_Par::SetLock(OptimPref_Par& cell, economy::LockInfo lock) const {
  // The lock is a copy, so the record itself keeps its lockOnStart.
  if (lock.IsEnableLockItem && lock.typeLock == economy::TypeOfLock::VIP) lock.lockOnStart = false;
  cell.lockItem->categoryName = categoryName;
  cell.lockItem->analyticsOnlyADS = analylicsOnlyADS;
  cell.lockItem->Configure(lock);
}

void Optim_Par::SetIndicator(OptimPref_Par& cell, const economy::LockInfo& lock, economy::LIA_ItemType kind) {
  if (cell.indicator) cell.indicator->Show(lock.itemIndex, kind, lock.category);
}

}  // namespace hub
