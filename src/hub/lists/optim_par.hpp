#pragma once

#include <string>
#include <vector>

#include "engine/ui/grid.hpp"
#include "hub/lists/optim_item_info.hpp"

namespace economy {
class CustomCurrencyLI;
class LIA_IndicatorItem;
}  // namespace economy

namespace hub {

struct UIGridSettings {
  Vec3 positionGrid{};
  Grid::Arrangement arrangement = Grid::Arrangement::Horizontal;
  float cellWidth = 0;
  float cellHeight = 0;
  int rowLimit = 2;  // cells per line

  // The grid as it is now.
  static UIGridSettings Of(const Grid& grid);
};

// The parts of a cell that its list fills in. Only the icon and the lock are needed.
class OptimPref_Par : public Component {
 public:
  Handle<Node> iconNew;
  Handle<Node> iconIce;
  Handle<UISprite> ui2dSprite;
  Handle<economy::CustomCurrencyLI> lockItem;
  Handle<economy::LIA_IndicatorItem> indicator;
};

// A list of cells in a grid. Cell i always shows record i. Missing cells are made a few to a frame and kept for the
// next build, so a long list never stalls a frame.
//
// The build is a routine: put the list on a node that stays active, not on the page that it fills.
class Optim_Par : public Component {
 public:
  bool analylicsOnlyADS = false;
  bool unlockAdsItems = false;
  std::string categoryName;         // of the locks, for analytics
  std::string resourceSpritesPath;  // the folder of the icons
  std::vector<Handle<OptimPref_Par>> sceneObjects;
  Handle<Node> sceneObjectProtoform;
  std::string cellPrefix = "cell/";  // a cell's name is this and its number
  Handle<Grid> gridItems;
  UIGridSettings gridItemsSettings;
  Handle<ScrollView> itemsScrollView;  // the nearest one above the grid when unset
  int itemsSizeX = 0;                  // of the icons of select and paint cells, unless either is 0
  int itemsSizeY = 0;

  // Fills that grid, laid out as it is now, with copies of the cell.
  void ShowIn(Handle<Grid> grid, Handle<Node> cellTemplate);

  virtual void Load(Callback<> /*callback*/) {}
  Routine Load_Cor();
  void LoadCor() { StartRoutine(Load_Cor()); }
  virtual void FindAllItemsOnScene();
  // They stay hidden until they are given a record.
  virtual void CreateMoreObjects(int count);
  static void SetGridSettings(Handle<Grid> grid, const UIGridSettings& settings);
  void RepositionScrollView();

 protected:
  virtual size_t RecordCount() const = 0;
  virtual const OptimItemInfo_Par& RecordAt(size_t index) const = 0;
  // Gives a cell, which has its icon already, the rest of its record.
  virtual void Fill(size_t index, OptimPref_Par& cell) = 0;

  void HideCells();
  Routine FillCells_Cor();
  // Both of the above, and then the callback.
  Routine Build_Cor(Callback<> callback);

  void SizeIcon(OptimPref_Par& cell) const;
  void SetLock(OptimPref_Par& cell, economy::LockInfo lock) const;
  static void SetIndicator(OptimPref_Par& cell, const economy::LockInfo& lock, economy::LIA_ItemType kind);

 private:
  Routine ResetPositionScrollView_Cor();
};

// A list with its records.
template <class Record>
class Optim_Of : public Optim_Par {
 public:
  std::vector<Record> info;
  std::shared_ptr<const OptimItemInfo_List<Record>> infoSO;  // when set, it replaces `info` at each load

  // Takes the records and the icon folder from a packaged file.
  void UseAsset(const std::string& path) {
    infoSO = OptimItemInfo_List<Record>::Load(path);
    resourceSpritesPath = infoSO->resourceSpritesPath;
  }
  // `callback` runs when every cell is there.
  void Load(Callback<> callback) override {
    TakeAsset();
    StartRoutine(Build_Cor(std::move(callback)));
  }

 protected:
  void TakeAsset() {
    if (infoSO) info = infoSO->list;
  }
  size_t RecordCount() const override { return info.size(); }
  const OptimItemInfo_Par& RecordAt(size_t index) const override { return info.at(index); }
};

}  // namespace hub
