/*
 * Lays out the select screen from one table of modes: a hidden page and a tab for each. Pages,
 * tabs and containers are written into YoxSelect, which opens and switches them later, while the
 * Hub gets the parents that other code fills. Pages have to exist before the card lists are put
 * into them, and the tab slots before the tabs.
 */
#include "hub/select/select_scene.hpp"

#include "economy/badges/badge_marks.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/select/tab_mode.hpp"
#include "hub/select/yox_select.hpp"
#include "look/screen.hpp"
#include "look/tabs.hpp"
#include "shell/settings_dialog.hpp"
#include "shell/sheets/review_card.hpp"

namespace hub {
namespace {

// One mode's row. `page` and `open` are pointers to members, so the table can be constant and be
// applied to the YoxSelect of the moment.
struct ModeTab {
  const char* name;
  const char* icon;
  YoxSelect::TabIndex index;
  Handle<Node> YoxSelect::*page;
  void (YoxSelect::*open)();
  bool startsNew;
};

// The order here is the order on the bar, while `index` picks the slot in select.tabs, so the two
// may differ.
constexpr ModeTab kModeTabs[] = {
    {"slimes", "shell/mascot_green", YoxSelect::kSlimesTab, &YoxSelect::select_1, &YoxSelect::ShowSelect_01, false},
    {"crystal", "crystal", YoxSelect::kCrystalTab, &YoxSelect::select_10, &YoxSelect::ShowSelect_10, false},
    {"ice", "ice", YoxSelect::kIceTab, &YoxSelect::select_12, &YoxSelect::ShowSelect_12_Ice, true},
    {"collection", "flask", YoxSelect::kCollectionTab, &YoxSelect::select_4, &YoxSelect::ShowSelect_04, false},
    {"paint", "palette", YoxSelect::kPaintTab, &YoxSelect::selectContainer_3, &YoxSelect::OpenSelectContainer_Mode3,
     false},
    {"photo", "photo", YoxSelect::kPhotoTab, &YoxSelect::select_5, &YoxSelect::ShowSelect_05, false},
    {"fluid", "wave", YoxSelect::kFluidTab, &YoxSelect::select_11, &YoxSelect::ShowSelect_11, true},
    {"games", "gamepad", YoxSelect::kGamesTab, &YoxSelect::gamesSelectContainer_9, &YoxSelect::OpenSelectContainer,
     false},
};
constexpr Vec2 kModeTabSize{84, 132};
// Eight tabs take 8 x 86 = 688, which is 32 less than the 720 of a page.
constexpr float kModeTabPitch = 86;  // eight of them leave a lit tab at either end clear of the screen's edge

// Adds a mode's tab to the bar and files it in select.tabs, which must already have a slot for its
// index.
void AddModeTab(Handle<Node> bar, const ModeTab& mode, Handle<YoxSelect> select) {
  const std::string name = mode.name;
  const auto button = look::Tab(bar, "tab/" + name, look::Icon(mode.icon), Phrase("select/tab_" + name))
                          .Size(kModeTabSize.x, kModeTabSize.y);
  button.icon->size = Vec2(70);
  // 86 - 4 leaves 82 for the label, a little less than the tab's own width of 84.
  button.label->size.x = kModeTabPitch - 4;  // the Russian names are long: the whole pitch but a hair
  const auto tab = button->Add<TabMode>();
  tab->oldLogicDeprecated = true;
  tab->spriteOn = look::TabSprite(true);
  tab->spriteOff = look::TabSprite(false);
  tab->useNewSprite = mode.startsNew;
  // Only modes that start as new get a badge. For the others newIcon is left unset.
  if (mode.startsNew) tab->newIcon = look::NewBadge(button).Scale(0.8f).At(0, 74);
  // A tap reaches two listeners: the TabMode, and the YoxSelect method that opens the mode.
  button.OnClick(tab, &TabMode::OnClick).OnClick(select, mode.open);
  select->tabs.at(mode.index) = tab;
}

}  // namespace

// Fills the frame of the select screen. `hub.select`, `hub.screen` and `hub.dialogs` have to be
// set by then, as all three are used here.
void AddSelectScreen(Hub& hub) {
  YoxSelect& select = *hub.select;
  const Handle<Node> container = select.selectContainer = look::Group(hub.screen, "select");
  select.selectBackGround = look::Background(container);
  look::Button(container, "open/settings", look::Violet, look::Icon("settings"))
      .At(look::kLeftX, look::kTopBarY)
      .Opens(shell::SettingsDialog(hub.dialogs));
  hub.entries = look::Group(container, "entries").At(0, 462);
  hub.entries->Add<Grid>([](Grid& row) {
    row.cellWidth = 172;
    // Keeps the row in the middle however many entries are added to it later.
    row.pivot = Pivot::kCenter;
  });
  // Every page starts hidden, and none is opened in this function. The `page` member pointer says
  // which field of YoxSelect receives it.
  for (const ModeTab& mode : kModeTabs) select.*mode.page = look::Group(container, mode.name).Hidden();

  select.tabsParent = look::Group(container, "modes");
  const auto bar = look::TabBar(select.tabsParent, "tabs");
  bar.grid->cellWidth = kModeTabPitch;
  bar.scroll->padding = 0;
  bar.scroll->clipsChildren = false;  // all of the tabs fit, and their badges stand out above
  // Must come before AddModeTab, whose at() throws for a slot that does not exist.
  select.tabs.resize(YoxSelect::kTabCount);
  for (const ModeTab& mode : kModeTabs) AddModeTab(bar, mode, hub.select);
  // The badges hang on tab nodes, so they can only be added once the loop above has made the tabs.
  economy::AddListBadge(select.tabs[YoxSelect::kSlimesTab]->node, economy::LIA_ItemType::Slime);
  economy::AddListBadge(select.tabs[YoxSelect::kCollectionTab]->node, economy::LIA_ItemType::MakeItem);
  economy::AddGamesBadge(select.tabs[YoxSelect::kGamesTab]->node);

  // The games and fluid pages get their card lists here, and the lists stay empty until cards are
  // added through the Hub.
  hub.games = CardList(select.gamesSelectContainer_9);
  hub.fluids = CardList(select.select_11);
  // The position is that of the card's centre, so adding half its height leaves its lower edge 24
  // above the tab bar.
  shell::ReviewCard::Build(container).At(0, look::kTabBarTop + 24 + shell::ReviewCard::kSize.y / 2);
}

}  // namespace hub
