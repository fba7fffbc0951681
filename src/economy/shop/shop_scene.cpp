/*
 * Builds a shop's button, window, tabs and pages from its table. Cells are not built along with
 * them: each page registers a provider under its path prefix, and SFG_Shop_Info later loads "0",
 * "1" and so on from it, which ends in BuildCell. The provider shares ownership of a private copy
 * of the table, so it does not depend on the caller's.
 */
#include "economy/shop/shop_scene.hpp"

#include "economy/badges/badge_marks.hpp"
#include "economy/locks/lock_plate.hpp"
#include "economy/shop/sfg_button_set_active_shop.hpp"
#include "economy/shop/sfg_select_item.hpp"
#include "economy/shop/slime_slot_view.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

constexpr float kWindowWidth = 680;
// The pitch is 8 more than the size both ways, which is the gap between cells. Three columns take
// 624, within the scroll view's 680 - 32 = 648.
constexpr Vec2 kCellPitch{208, 212};
constexpr Vec2 kCellSize{200, 204};
constexpr int kColumns = 3;
constexpr float kMostRowsInView = 3.4f;  // a row cut through its pictures, above their prices, shows there is more
constexpr float kHeaderHeight = 72, kTabsHeight = 100, kFooterHeight = 28;
constexpr Color kOutOfReach = Color::Hex(0xb3accf, 0.6f);

Handle<SFG_SelectItem> AddSelectItem(Handle<Node> cell, const ShopTable& table, const ShopOptions& options) {
  // The table's levelKey reaches only the default component; one made by addItem has to get its
  // level from elsewhere.
  if (options.addItem) return options.addItem(cell);
  return cell->Add<SFG_LevelSelectItem>([&](SFG_LevelSelectItem& item) { item.levelKey = table.levelKey; });
}

void BuildCell(Handle<Node> protoform, const ShopTable& table, const ShopTab& tab, int position,
               const ShopOptions& options) {
  // The position picks the row; the item's index, which may differ, is what gets selected and
  // stored.
  const ShopItem& item = tab.items.at(position);
  const auto cell = look::Cell(protoform, fmt::format("cell/{}", position)).Size(kCellSize.x, kCellSize.y);
  cell.Holds(item.Picture()).picture->color = item.tint;
  if (options.decorate) options.decorate(cell, tab, item);

  const Handle<SFG_SelectItem> select = AddSelectItem(cell, table, options);
  select->itemType = tab.type;
  select->itemIndex = item.index;
  select->gameType = table.game;
  select->spriteItem = cell.picture;
  select->selectedObj = cell.selected;
  cell.OnClick(select, &SFG_SelectItem::SelectThis);

  // The first matching case wins: a slime slot gets neither lock, and an item with both a level
  // and a price gets the level lock alone.
  if (item.isSlimeSlot) {
    cell->Add<SFG_SelectItem_Slime>();
    // Called without a check, because BuildShop drops the slots when there is no addSlotView.
    select->slimeSlot = options.addSlotView(cell);
  } else if (item.level > 0) {
    select->typeLock = SFG_SelectItem::SFG_SelectItem_LockType::LevelReached;
    select->unlockValue = static_cast<float>(item.level);
    select->lockedObj = cell.Locked(look::Lock::Level, std::to_string(item.level)).lock;
    select->isUseColorForItem = true;
    // Read after the tint and the decoration, so that unlocking brings back the item's own colour.
    select->colorUnlocked = cell.picture->color;
    select->colorLocked = cell.picture->color * kOutOfReach;
  } else if (item.lock.IsEnableLockItem) {
    select->lockItem = AddLock(cell, item.lock, "UnlockObject_" + table.prefix);
    select->lockItem->cellPicture = cell.picture;  // a decoration may stand before it, such as a glass's water
    select->indicator = AddItemBadge(cell);
  }
}

// Must run before the pages are made, as they name cells by position. Item numbers were fixed when
// the table was read, so removing slots does not shift saved choices.
void DropSlots(ShopTable& table) {
  for (ShopTab& tab : table.tabs) std::erase_if(tab.items, [](const ShopItem& item) { return item.isSlimeSlot; });
}

// The longest tab sets the height for all of them. Tabs of 7 and 12 items give (12 + 2) / 3 = 4
// rows, cut to 3.4, so 3.4 * 212 + 20 = 740.8. An empty table still gets one row, 232 high.
float ListHeight(const ShopTable& table) {
  size_t most = 1;
  for (const ShopTab& tab : table.tabs) most = std::max(most, tab.items.size());
  const float rows = static_cast<float>((most + kColumns - 1) / kColumns);
  return std::min(rows, kMostRowsInView) * kCellPitch.y + 20;
}

Handle<SFG_ButtonSetActiveShop> AddTab(Handle<Node> row, const ShopTable& table, int number) {
  const ShopTab& tab = table.tabs[number];
  // Two tabs get 624 / 2 - 8 = 304 each; the 8 is the spacing of the row they stand in.
  const float width = (kWindowWidth - 56) / static_cast<float>(table.tabs.size()) - 8;
  const auto button = look::Tab(row, fmt::format("inner/{}", number), Phrase(tab.title)).Size(width, 80);
  if (HasCategories(table.game)) AddCategoryBadge(button, table.game, tab.category);
  return button->Add<SFG_ButtonSetActiveShop>([&](SFG_ButtonSetActiveShop& opener) {
    opener.shopType = tab.type;
    opener.isTab = true;
    opener.spriteOn = look::TabSprite(true);
    opener.spriteOff = look::TabSprite(false);
    button.OnClick(&opener, &SFG_ButtonSetActiveShop::OnClick);
  });
}

SFG_Shop_Info AddPage(Handle<Node> list, std::shared_ptr<const ShopTable> table, int number,
                      const ShopOptions& options) {
  const ShopTab& tab = table->tabs[number];
  SFG_Shop_Info page;
  page.shopType = tab.type;
  page.analylicsOnlyADS = table->analyticsOnlyAds;
  page.objectShop = look::Group(list, tab.type).Hidden();
  page.objectShop->Add<Grid>([](Grid& grid) {
    grid.cellWidth = kCellPitch.x;
    grid.cellHeight = kCellPitch.y;
    grid.maxPerLine = kColumns;
  });
  // The made-up path contains the tab's type, which keeps the tabs' providers apart, and ends in a
  // slash because the cell's name is appended directly. A given cellsFolder is used unchanged.
  page.pathPrefix =
      options.cellsFolder.empty() ? fmt::format("Shops/{}/{}/", table->prefix, tab.type) : options.cellsFolder;
  // Names are positions and indices are item numbers: items numbered 0, 1 and 20 give the names
  // "0", "1", "2" and the indices 0, 1, 20.
  for (const ShopItem& item : tab.items) {
    page.shopItemsNames.push_back(std::to_string(page.shopItemsNames.size()));
    page.itemIndices.push_back(item.index);
  }
  // Captures by value, since cells are requested after this function has returned: the shared
  // table, the tab's number and a copy of the options. The local reference to the tab is
  // deliberately looked up afresh inside.
  Templates::Provide(page.pathPrefix, [=](std::string_view name, Handle<Node> protoform) {
    const std::optional<int> position = ParseInt(name);
    if (position) BuildCell(protoform, *table, table->tabs[number], *position, options);
    // A name that is not a number is turned down, and no cell is built for it.
    return position.has_value();
  });
  return page;
}

}  // namespace

void BuildShop(SFG& shop, Handle<Node> screen, const ShopTable& wholeTable, const ShopOptions& options) {
  const auto table = std::make_shared<ShopTable>(wholeTable);
  // Edits the copy, so the caller's table keeps its slots.
  if (!options.addSlotView) DropSlots(*table);
  shop.shopPrefix = table->prefix;

  const auto open = look::Button(screen, "open/shop", look::Amber, look::Icon("shop")).At(options.buttonPosition);
  shop.shopButton = open.OnClick(&shop, &SFG::BtnOpenShop).Hidden();
  AddListBadge(open, table->game);

  const bool hasTabs = table->tabs.size() > 1;
  const float listHeight = ListHeight(*table);
  // The height is the sum of the parts placed below: two tabs with two rows need 72 + 100 + 444 +
  // 28 = 644. A single tab has no tab bar and saves its 100.
  const auto window = look::Dialog(screen, "shop_window", Phrase("common/shop"))
                          .Size(kWindowWidth, kHeaderHeight + (hasTabs ? kTabsHeight : 0) + listHeight + kFooterHeight)
                          .At(0, -64)
                          .OnClose(&shop, &SFG::CloseShop);
  shop.shopContainer = window;

  const auto tabBed = look::Plate(window, {kWindowWidth - 48, kTabsHeight - 4}).Corners(36).Shown(hasTabs);
  const auto tabs = look::Row(tabBed.At(0, window.Top() - kHeaderHeight - kTabsHeight / 2), 8);
  // Measured from the bottom edge, so the list sits right whether or not there is a tab bar.
  const auto list = look::Group(window, "list").At(0, window.Bottom() + kFooterHeight + listHeight / 2);
  shop.shopScrollView = list->Add<ScrollView>([&](ScrollView& view) {
    view.size = {kWindowWidth - 32, listHeight};
    view.padding = 10;
  });
  look::ScrollCue(shop.shopScrollView);
  // Adding a page can move the earlier ones in memory. Init must not run before this loop is done,
  // because its routine keeps a pointer to its page.
  for (int number = 0; number < std::ssize(table->tabs); ++number) {
    shop.shopsInfos.push_back(AddPage(list, table, number, options));
    if (hasTabs) shop.shopsInfos.back().button = AddTab(tabs, *table, number);
  }
}

}  // namespace economy
