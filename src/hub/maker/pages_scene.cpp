/*
 * Fills the maker's trays from data: a stage has a tray of tabs, a tab has a strip, and a strip
 * has a list of cells read from a packaged file. A table of stages holds pointers to SlimeMaker
 * members, so that one `AddTray` serves textures, colours and items. The relief picker in the
 * game's settings uses the same list and cell code for one page of textures. `MakerPrizeLists`
 * reads the same files without building a scene.
 */
#include "hub/maker/pages_scene.hpp"

#include "economy/badges/badge_marks.hpp"
#include "economy/locks/lock_plate.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "hub/lists/optim_make.hpp"
#include "hub/maker/jar_scene.hpp"
#include "hub/maker/mode4_button.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/make_tab.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

using economy::OptimItemInfo_Category;
using Type = MakeTab::TypeMakeTab;

constexpr Vec2 kCellPitch{134, 138};
constexpr float kTrayTop = -236;

// `name` does several jobs: it is the key of the page names in the data, the name of the tray's
// node and the end of a phrase such as maker/pick_textures.
struct Stage {
  const char* name;
  Type type;
  Handle<Node> SlimeMaker::*container;
  std::vector<Handle<MakeTab>> SlimeMaker::*tabs;
  void (SlimeMaker::*changeTab)(int);
  const char* pickSound;
};

// `AddReliefs` takes entry 0 as the textures, and the prize lists come out in this order.
constexpr Stage kStages[] = {
    {"textures", Type::textures, &SlimeMaker::S1_container, &SlimeMaker::tabs_textures, &SlimeMaker::ChangeTab_Textures,
     "splat"},
    {"colors", Type::colors, &SlimeMaker::S2_container, &SlimeMaker::tabs_colors, &SlimeMaker::ChangeTab_Colors,
     "PaintNewAddColor"},
    {"items", Type::items, &SlimeMaker::S3_container, &SlimeMaker::tabs_items, &SlimeMaker::ChangeTab_Items, "pop"},
};

std::vector<std::string> PagesOf(const Stage& stage) { return Data::Load("maker/maker")[stage.name].Strings(); }

std::string ListPath(const std::string& page) { return "lists/maker/" + page; }

// Builds a list's cells when its node is first shown.
class LoadWhenShown : public Component {
 public:
  Handle<Optim_Make> list;

  void Start() override {
    // By now `Fill` has put the mark on the first cell. The event makes the listening cells mark
    // the last pick instead.
    list->Load([] { MakeTab::OnTabClick(); });
  }
};

// Makes all of a strip's cells as it is first shown. It is centred, so it would jump about if it grew over frames.
class MakeCellsWhenShown : public Component {
 public:
  Handle<Optim_Make> list;

  // Counts the asset's records, since `info` is not filled from them until the list loads.
  void OnCreate() override { list->CreateMoreObjects(static_cast<int>(list->infoSO->list.size())); }
};

Handle<Node> CellTemplate(Handle<Node> root, const Stage& stage) {
  const auto cell = look::Cell(Templates::Create(root, "pick_cell"), "cell").Size(kCellPitch.x, kCellPitch.y);
  if (stage.type == Type::items) cell.Holds({});
  const auto button = cell->Add<Mode4_Button>();
  const auto parts = cell->Add<OptimPref_Make>();
  parts->ui2dSprite = cell.picture;
  parts->lockItem = economy::AddLock(cell);
  button->indicator = parts->indicator = economy::AddItemBadge(cell);
  button->activeObject = cell.selected;
  parts->onFilled.Add(button, &Mode4_Button::Fill);
  parts->onFilled.Add(cell.picture, [](UISprite& picture) {
    // A sprite from the slime folder gets the material that dyes it. Otherwise the material is
    // cleared, so that a refilled cell doesn't keep the dye.
    const bool isThumbnail = picture.sprite && picture.sprite->name.starts_with(kSlimeFolder);
    picture.material = isThumbnail ? SlimeTint() : nullptr;
  });
  return cell.Sound(stage.pickSound).OnClick(button, &Mode4_Button::OnClick);
}

Handle<Optim_Make> AddList(const Hub& hub, const std::string& page, const look::ListView& strip, Handle<Node> cell) {
  // On the services node and not on the strip: the strip starts out of sight, and the build needs
  // an active node.
  const auto list = hub.services->AddChild("list_maker_" + page)->Add<Optim_Make>();
  // Sets `infoSO`, which MakeCellsWhenShown needs later and `AddTray` reads for the category.
  list->UseAsset(ListPath(page));
  list->categoryName = "Make_" + page;
  list->ShowIn(strip.grid, cell);
  list->itemsScrollView = strip.scroll;
  strip->Add<MakeCellsWhenShown>([&](MakeCellsWhenShown& cells) { cells.list = list; });
  return list;
}

void AddTray(const Hub& hub, Handle<SlimeMaker> maker, const Stage& stage) {
  const Handle<Node> tray = (*maker).*stage.container = look::Group(maker->globalContainer, stage.name).Hidden();
  const Handle<Node> sheet = look::Group(tray, "tray");
  // The sheet rises by 440 in 0.4 seconds, and restarting on enable repeats this whenever the tray
  // is shown again.
  AddTween<TweenPosition>(sheet, {0, -440, 0}, {}, 0.4f, Ease::OutCubic);
  sheet->Add<RestartTweensOnEnable>();
  look::Card(sheet, {736, 480}).Tint(look::kWell).At(0, kTrayTop - 240);
  look::Badge(sheet, look::Violet, Phrase(fmt::format("maker/pick_{}", stage.name))).Size(420, 76).At(0, kTrayTop + 2);
  const auto tabRow = look::TabRow(sheet, "tabs").At(0, kTrayTop - 78);
  const Handle<Node> cell = CellTemplate(hub.root, stage);

  std::vector<Handle<MakeTab>>& tabs = (*maker).*stage.tabs;
  for (const std::string& page : PagesOf(stage)) {
    const auto strip = look::Strip(sheet, page, {kScreenWidth, 288}, kCellPitch, 2).At(0, kTrayTop - 258).Hidden();
    const auto button = look::Tab(tabRow, fmt::format("inner/{}", tabs.size()), Phrase("maker/page_" + page));
    const auto tab = button->Add<MakeTab>();
    tab->tabIndex = static_cast<int>(tabs.size());
    tab->type = stage.type;
    tab->spriteOn = look::TabSprite(true);
    tab->spriteOff = look::TabSprite(false);
    tab->container = strip;
    tab->optim_Make = AddList(hub, page, strip, cell);
    tab->changeTab = {maker, [change = stage.changeTab](SlimeMaker& self, Type, int index) { (self.*change)(index); }};
    button.Sound("").OnClick(tab, &MakeTab::OnClick);
    // The first record speaks for the whole page. `at(0)` throws on an empty list, so a page needs
    // at least one record.
    if (const auto category = tab->optim_Make->infoSO->list.at(0).category; category != OptimItemInfo_Category::None) {
      economy::AddCategoryBadge(button, economy::LIA_ItemType::MakeItem, category);
    }
    tabs.push_back(tab);
  }
}

void AddReliefs(const Hub& hub) {
  const Stage& textures = kStages[0];
  // The list squeezes its cells to its height, which makes them this wide; the strip ends on a whole one.
  constexpr float kShownCells = 4, kSqueezedPitch = 134, kPadding = 10;
  // 4 * 134 + 2 * 10 = 556, and the card around it is 40 wider, 596.
  constexpr float kStripWidth = kShownCells * kSqueezedPitch + 2 * kPadding;
  const auto card = look::Card(hub.game->windowSettings, {kStripWidth + 40, 220}).Named("reliefs").At(0, -468).Hidden();
  hub.select->windowChangeTextureInSettings = card;
  look::Badge(card, look::Violet, Phrase("maker/page_relief")).Size(280, 64).At(0, 106);
  const auto strip = look::Strip(card, "cells", {kStripWidth, 160}, kCellPitch).At(0, -12);
  // This page gets a second list of its own, apart from the one in the maker's tab. `at` throws if
  // the data names too few texture pages.
  card->Add<LoadWhenShown>()->list =
      AddList(hub, PagesOf(textures).at(SlimeMaker::kReliefTab), strip, CellTemplate(hub.root, textures));
}

}  // namespace

void AddPages(const Hub& hub, Handle<Node> table, Handle<SlimeMaker> maker) {
  // The trays hang from this node, so it has to exist before the loop.
  maker->globalContainer = look::Group(table, "trays");
  for (const Stage& stage : kStages) AddTray(hub, maker, stage);
  AddReliefs(hub);
}

std::vector<economy::LIA_SettingsMakeData> MakerPrizeLists() {
  std::vector<economy::LIA_SettingsMakeData> prizes;
  for (const Stage& stage : kStages) {
    for (const std::string& page : PagesOf(stage)) {
      const auto asset = OptimItemInfo_Make_List::Load(ListPath(page));
      // One entry for each page of a stage, so a page named under two stages would come twice.
      prizes.push_back({page, true, asset->resourceSpritesPath, {asset->list.begin(), asset->list.end()}});
    }
  }
  return prizes;
}

}  // namespace hub
