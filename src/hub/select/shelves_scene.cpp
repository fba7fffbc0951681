/*
 * Builds the shelves of slimes for the slime, crystal and ice pages from the "select/shelves"
 * data. AddShelves makes the templates of a cell and a board, then ShelfBuilder gives each page a
 * row of inner tabs, and each tab a scroll view and a list. The results go into
 * YoxSelect::innerTabsSettings, where InnerTabs switches them. Two more functions read the same
 * data without building any shelves: one for the first shelf's pictures, one for the prize lists.
 */
#include "hub/select/shelves_scene.hpp"

#include "economy/badges/badge_marks.hpp"
#include "economy/locks/lock_plate.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/lists/optim_helper.hpp"
#include "hub/lists/optim_select.hpp"
#include "hub/play/slime_assets.hpp"
#include "hub/select/center_when_shown.hpp"
#include "hub/select/select_lizun.hpp"
#include "hub/select/select_scene.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_thumbnails.hpp"
#include "look/cells.hpp"
#include "look/tabs.hpp"

namespace hub {
namespace {

using economy::OptimItemInfo_Category;

constexpr int kColumns = 3;
// Three columns take 3 x 228 = 684 of the page's 720.
constexpr Vec2 kCellPitch{228, 238};
constexpr float kTabRowHeight = 92;
// A long row shows half a tab at its edge, which tells a child that it goes on.
constexpr int kWholeTabsInView = 4;
// Dividing by 4.6 gives four whole tabs and 0.6 of a fifth. On a width of 720 the pitch is about
// 156.
constexpr float kTabPitch = kScreenWidth / (kWholeTabsInView + 0.6f);
constexpr float kRoomyTabPitch = 230;

Data Shelves() { return Data::Load("select/shelves"); }

// A list's slimes share one category.
OptimItemInfo_Category CategoryOf(const OptimItemInfo_Select_List& asset) {
  // Only the first slime is looked at. An empty list counts as None, which also keeps front() from
  // being called on it.
  return asset.list.empty() ? OptimItemInfo_Category::None : asset.list.front().category;
}

// A picture on a disc in the cell's corner. The disc, its parent, starts hidden.
Handle<UISprite> AddSticker(Handle<Node> cell, const look::Icon& icon, look::Hue hue) {
  const auto disc = look::Picture(cell, look::RoundSprite(hue), 76).At(-72, 72).Hidden();
  return look::Picture(disc, icon, 50).At(0, 5).sprite;
}

// Makes the cell that the lists copy, with every part that OptimPref_Select may show, hide or fill
// for a slime.
look::CellView CellTemplate(Handle<Node> root) {
  const auto cell = look::Cell(Templates::Create(root, "slime_cell"), "cell");
  const auto parts = cell->Add<OptimPref_Select>();
  parts->ui2dSprite = cell.picture;
  parts->iconNew = cell.newBadge;
  // iconIce is the disc, so showing it brings the snowflake along. iconItem below is the picture
  // on its disc, because the picture differs between slimes and starts empty.
  parts->iconIce = AddSticker(cell, look::Icon("select/snowflake"), look::Blue)->node->Parent();
  parts->iconItem = AddSticker(cell, {}, look::White);
  // Three small pictures share the item's disc, two side by side and one above them.
  for (const Vec2& place : {Vec2(-13, -3), Vec2(14, -3), Vec2(0, 19)}) {
    parts->iconMiniItems.push_back(look::Picture(parts->iconItem->node->Parent(), look::Icon(), 26).At(place).sprite);
  }
  parts->lockItem = economy::AddLock(cell);
  parts->indicator = economy::AddItemBadge(cell);
  // The lock and the badge are already children of the cell, where SelectLizun::Start looks for
  // them.
  parts->selectLizun = cell->Add<SelectLizun>();
  cell.OnClick(parts->selectLizun, &SelectLizun::OnClick);
  return cell;
}

// The plank lies 114 below the middle of its row, near the lower edge of a row 238 high.
Handle<Node> BoardTemplate(Handle<Node> root) {
  const Handle<Node> board = Templates::Create(root, "board");
  look::Picture(board, look::Icon("select/shelf")).Size(712, 56).At(0, -114);
  return board;
}

// Makes a grid for boards or for cells. Both get the same row height, so each board lines up with
// one row of cells.
Handle<Grid> AddGrid(Handle<Node> content, std::string name, int columns) {
  const auto grid = content->AddChild(std::move(name))->Add<Grid>();
  grid->maxPerLine = columns;
  // The full width of 684 is shared out: one column of boards gets all of it, three columns of
  // cells get 228 each.
  grid->cellWidth = kCellPitch.x * kColumns / columns;
  grid->cellHeight = kCellPitch.y;
  return grid;
}

// Carries what all the pages share: the hub and the two templates.
struct ShelfBuilder {
  const Hub& hub;
  Handle<Node> cell;
  Handle<Node> board;

  // Makes a hidden scroll view on the page and the Optim_Select that fills it from the row's
  // asset.
  Handle<Optim_Select> AddList(Handle<Node> page, const Data& row) const {
    const std::string name = row["name"].String();
    // The view is 92 shorter than the page and its centre 46 lower, so only the top gives way, to
    // the row of tabs.
    const auto view = page->AddChild(name, {0, kPageCenterY - kTabRowHeight / 2, 0})->Add<ScrollView>();
    // Stays hidden until InnerTab::TabSetActive shows it as one of the tab's tabScenodes.
    view->node->SetActive(false);
    view->size = {kPageSize.x, kPageSize.y - kTabRowHeight};
    view->padding = 10;

    // The list lives under the hub's services and not in the view, so hiding the view leaves it
    // active. AddCollections finds it by this "list_" name.
    const auto list = hub.services->AddChild("list_" + name)->Add<Optim_Select>();
    list->UseAsset(row["list"].String());
    list->categoryName = row["categoryName"].String();
    list->gridBoards = AddGrid(view->Content(), "boards", 1);
    list->gridBoardsSettings = UIGridSettings::Of(*list->gridBoards);
    list->boardProtoform = board;
    // Nine slimes give 2.997 and ten give 3.33, so rounding up makes three shelves and four.
    list->boardsPerSelectItem = 0.333f;  // a hair under a third, so that rounding never adds an empty shelf
    list->ShowIn(AddGrid(view->Content(), "cells", kColumns), cell);
    list->itemsScrollView = view;
    return list;
  }

  // `group` is the position in innerTabsSettings.
  void AddPage(Handle<Node> page, int group, const Data& table) const {
    // Centred half a row below the page's top edge, so the tabs fill the strip that AddList leaves
    // free.
    const auto tabRow = look::TabRow(page, "inner_tabs").At(0, kPageTop - kTabRowHeight / 2);
    // From five tabs on, the row uses the narrow pitch that cuts one off at the edge.
    const float pitch = table["innerTab"].Size() > kWholeTabsInView ? kTabPitch : kRoomyTabPitch;
    tabRow.grid->cellWidth = pitch;
    // The group must already exist, since at() throws otherwise. AddShelves sizes the vector
    // before it adds pages.
    InnerTabs& tabs = hub.select->innerTabsSettings.at(group);
    tabs.name = table["name"].String();
    for (const Data& row : table["innerTab"].Items()) {
      // Taken before the new tab is added, so it is the zero-based position that BtnInnerTab
      // passes on.
      const int index = std::ssize(tabs.innerTab);
      // The reference holds only until the next emplace_back may move the tabs, so it must not be
      // kept beyond this round of the loop.
      InnerTab& tab = tabs.innerTab.emplace_back();
      tab.name = row["name"].String();
      // A row may leave out its folder, which then is empty.
      tab.resourceSpritesPath = row["materials"]["folder"].String("");
      tab.materialsName = row["materials"]["names"].Strings();
      const auto list = AddList(page, row);
      tab.optimSelectInfo = list;
      tab.tabScenodes = {list->itemsScrollView->node};

      const auto button = look::Tab(tabRow, fmt::format("inner/{}", index), Phrase("select/shelf_" + tab.name));
      button.Size(pitch - 6, 80);
      button.label->fontSize = 27;  // small enough for most names, so that they match
      // 26 less than the pitch, and so 20 less than the button, which leaves a margin of 10 on
      // each side.
      button.label->size.x = pitch - 26;
      const auto opener = button->Add<BtnInnerTab>();
      opener->mode = group;
      opener->tabIndex = index;
      button.OnClick(opener, &BtnInnerTab::OnClick);
      tab.ui2dSpriteTab = button.sprite;
      tab.spriteOn = look::TabSprite(true);
      tab.spriteOff = look::TabSprite(false);
      // These two nodes have no picture. They only follow the tab's state, which the component on
      // the first one makes use of.
      tab.animationOn = look::Group(button, "on").Hidden();
      // Opening the tab shows this node, and that makes CenterWhenShown scroll the button into
      // view.
      tab.animationOn->Add<CenterWhenShown>()->item = button;
      // Lists without a category, empty ones included, get no badge on their tab.
      if (const auto category = CategoryOf(*list->infoSO); category != OptimItemInfo_Category::None) {
        economy::AddCategoryBadge(button, economy::LIA_ItemType::Slime, category);
      }
    }
  }
};

// Copies the material folders and names of the modes without inner tabs, and of the ice looks,
// into YoxSelect.
void NameMaterials(YoxSelect& select, const Data& table) {
  // Each entry is a folder with the names in it, read into the two fields given.
  const auto read = [&](const char* field, std::string& folder, std::vector<std::string>& names) {
    folder = table[field]["folder"].String();
    names = table[field]["names"].Strings();
  };
  read("mode_4", select.resourcePath_mode_4_Materials, select.materialsNames_WhiteMode4);
  read("mode_4_sprites", select.resourcePath_mode_4_Sprites, select.spritesNames_WhiteMode4);
  read("mode_6", select.resourceMaterialPath_mode_6, select.materialNames_Lizun_mode_6);
  read("mode_7", select.resourceMaterialPath_mode_7, select.materialNames_Lizun_mode_7);
  read("mode_8", select.resourceMaterialPath_mode_8, select.materialNames_Lizun_mode_8);
  read("mode_12", select.resourceMaterialPath_mode_12, select.materialNames_Lizun_mode_12);
  select.materialIndexes_Ice_mode_12 = table["iceLooks"].Ints();
  select.material_Lizun_mode_3 = LoadMaterial(table["mode_3"].String());
}

// Gives OptimHelper the four lists it works with, each named in the data by its inner tab.
void AddCollections(const Hub& hub, const Data& table) {
  const auto listOf = [&](const char* field) {
    const Handle<Node> list = hub.services->Find("list_" + table[field].String());
    // A misspelt name is reported against its own field here, before the missing node is used.
    table[field].Require(static_cast<bool>(list), "no inner tab has this name");
    return list->Get<Optim_Select>();
  };
  const auto helper = hub.services->Add<OptimHelper>();
  helper->fa_basic = listOf("basic");
  helper->fa_other4 = listOf("other4");
  helper->fa_cosmic = listOf("cosmic");
  helper->fa_volume = listOf("volume");
}

}  // namespace

// The order matters: templates before pages, the groups sized before AddPage indexes them, and all
// the pages before AddCollections looks up their lists. Answers the cell template, so that the
// caller can use it too.
look::CellView AddShelves(const Hub& hub) {
  const Data table = Shelves();
  YoxSelect& select = *hub.select;
  const auto cell = CellTemplate(hub.root);
  const ShelfBuilder builder{hub, cell, BoardTemplate(hub.root)};
  // Sized by the ice group's index, so the slime and crystal indexes must be lower, or at() in
  // AddPage throws.
  select.innerTabsSettings.resize(YoxSelect::kIceTabs + 1);
  builder.AddPage(select.select_1, YoxSelect::kSlimeTabs, table["slimes"]);
  builder.AddPage(select.select_10, YoxSelect::kCrystalTabs, table["crystals"]);
  builder.AddPage(select.select_12, YoxSelect::kIceTabs, table["ice"]);
  NameMaterials(select, table);
  AddCollections(hub, table["collections"]);
  return cell;
}

// Gives a thumbnail for each material of the first slime tab, in the order of the data. It needs
// no hub, so it can run before the shelves are built.
std::vector<SpritePtr> FirstShelfPictures() {
  ProvideSlimeAssets();
  const Data materials = Shelves()["slimes"]["innerTab"][0]["materials"];
  // Folder and name are joined with nothing between them, as in InnerTab::Material, so the folder
  // has to end with its own separator.
  return materials["names"].Map(
      [&](const Data& name) { return SlimeThumbnail(materials["folder"].String() + name.String()); });
}

// Turns each slime tab's list into prize data under the tab's name. It loads the assets itself and
// does not depend on AddShelves.
std::vector<economy::LIA_SettingsSlimeData> SlimePrizeLists() {
  std::vector<economy::LIA_SettingsSlimeData> prizes;
  for (const Data& row : Shelves()["slimes"]["innerTab"].Items()) {
    const auto asset = OptimItemInfo_Select_List::Load(row["list"].String());
    // Skips the same lists that get no category badge in AddPage, so badges and prizes cover the
    // same tabs.
    if (CategoryOf(*asset) == OptimItemInfo_Category::None) continue;
    prizes.push_back(
        {row["name"].String(), true, asset->resourceSpritesPath, {asset->list.begin(), asset->list.end()}});
  }
  return prizes;
}

}  // namespace hub
