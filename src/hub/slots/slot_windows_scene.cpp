// The hub's side of the slots.

#include "economy/shop/shop_table.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/panel.hpp"
#include "hub/hub_scene.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slots/mssc.hpp"
#include "hub/slots/slots_scene.hpp"
#include "hub/tutorials/one_time_tutorial.hpp"
#include "look/look.hpp"
#include "shell/loading/load_level_on_click_async.hpp"

namespace hub {
namespace {

constexpr Vec2 kCardPitch{344, 356};
constexpr float kCardScale = 0.88f;
constexpr int kOverEveryDialog = 1'000'000;

// The result has no slotsInfo yet, so nothing may go to or from the store through it until
// MSSC_GameSlotsInfo::Init has run.
MSSC_Slot ReadSlot(const economy::ShopItem& item) {
  const economy::LockInfo lock = economy::ReadLock(item.row["slotLock"], 0);
  MSSC_Slot slot;
  slot.indexItemInGame = item.index;
  slot.IsEnableLockItem = lock.IsLockable();
  slot.typeLock = lock.typeLock;
  slot.currencyType = lock.currencyType;
  // A simple lock states its cost as a count of ads, the others as a price; the slot keeps the one
  // that applies.
  slot.price = lock.typeLock == economy::TypeOfLock::Simple ? lock.startCountAds : lock.price;
  return slot;
}

Handle<MSSC_GameSlotsInfo> AddSlotSet(Handle<Node> holder, const SlimeGame& game) {
  const economy::ShopTable shop = economy::ShopTable::Load(game.shop);
  const auto info = holder->Add<MSSC_GameSlotsInfo>();
  info->gameName = shop.prefix;
  info->gameScene = game.scene;
  // Slot indices follow the order of the tabs and their items, and the store keys contain them.
  // Moving a slime slot within the shop's table would therefore give its stored slime to another
  // slot.
  for (const economy::ShopTab& tab : shop.tabs) {
    for (const economy::ShopItem& item : tab.items) {
      if (item.isSlimeSlot) info->slots.push_back(ReadSlot(item));
    }
  }
  return info;
}

Handle<shell::LoadLevelOnClickAsync> AddLoader(Handle<Node> holder, std::string scene, bool isAdditive) {
  const auto loader = holder->Add<shell::LoadLevelOnClickAsync>();
  loader->levelName = std::move(scene);
  loader->isAdditive = isAdditive;
  return loader;
}

Handle<Node> AddColumns(Handle<Node> dialog, int columns, Vec2 pitch) {
  const Handle<Node> items = look::Group(dialog, "items");
  items->Add<Grid>([&](Grid& grid) {
    grid.maxPerLine = columns;
    grid.cellWidth = pitch.x;
    grid.cellHeight = pitch.y;
    grid.pivot = Pivot::kCenter;
  });
  return items;
}

void AddGamesWindow(Handle<Node> screen, MSSC& service, const std::vector<SlimeGame>& games) {
  // Two cards stand in a row, and an odd last one takes a row of its own: 5 games make 3 rows, 3 x
  // 356 x 0.88 = 939.84 high, to which the dialog adds 190.
  const float height = std::ceil(static_cast<float>(games.size()) / 2) * kCardPitch.y * kCardScale;
  const auto dialog = look::Dialog(screen, "window/games", Phrase("slots/games")).Size(680, height + 190);
  service.gamesContainer = dialog;
  dialog.OnClose(dialog->Add<MSSC_BtnCloseGamesWindow>(), &MSSC_BtnCloseGamesWindow::OnClick);
  look::Label(dialog, Phrase("slots/games_hint")).Font(28).Size(600, 50).At(0, dialog.Top() - 104);
  const Handle<Node> cards = AddColumns(dialog, 2, kCardPitch);
  cards->SetLocalPosition({0, -54, 0});
  cards->SetLocalScale(kCardScale);
  for (size_t i = 0; i < games.size(); ++i) {
    // The games and the slot sets run in step, because AddSlots adds one set for each game in the
    // same order.
    const std::string gameName = service.gamesSlots[i]->gameName;
    const auto opener = [&](const look::ButtonView& card) {
      const auto button = card->Add<MSSC_BtnPlayGame>();
      button->gameName = gameName;
      card.OnClick(button, &MSSC_BtnPlayGame::OnClick);
    };
    AddCard(cards, {"play/" + gameName, games[i].title, games[i].picture, opener});
  }
}

void AddSlotPanel(const Hub& hub, MSSC& service) {
  size_t mostSlots = 0;
  // One panel serves all the games, so it must have room for the one with the most slots.
  for (const auto& game : service.gamesSlots) mostSlots = std::max(mostSlots, game->slots.size());
  // In three columns, four slots would leave one alone in the second row, so they stand 2 by 2.
  // Seven slots take 3 rows, 3 x 232 = 696 high.
  const int columns = mostSlots == 4 ? 2 : 3;
  const Vec2 pitch{214, 232};
  const float height = std::ceil(static_cast<float>(mostSlots) / static_cast<float>(columns)) * pitch.y;
  const auto dialog = look::Dialog(hub.dialogs, "window/slots", Phrase("slots/title")).Size(680, height + 220);
  service.mainSceneSlots = dialog;
  const auto closer = dialog->Add<ClosePopup>();
  closer->popup = dialog;
  dialog.OnClose(closer, &ClosePopup::OnClick);
  look::Label(dialog, Phrase("slots/hint")).Font(28).Size(580, 84).At(0, dialog.Top() - 116);
  service.mainSceneSlotsParent = AddColumns(dialog, columns, pitch);
  service.mainSceneSlotsParent->SetLocalPosition({0, -70, 0});
  service.slotUIProtoform = AddSlotView(look::Cell(Templates::Create(hub.root, "slot"), "slot").Size(208, 214))->node;
}

}  // namespace

void AddSlots(const Hub& hub, const std::vector<SlimeGame>& games) {
  const Handle<Node> holder = hub.services->AddChild("slots");
  MSSC& service = *holder->Add<MSSC>();
  service.startOrder = kSlotsStart;
  service.yoxSelect = hub.select;
  // This loader starts without a scene; LoadCurrentGame names the chosen game's before each click.
  // It adds the game to the hub, while the next loader does not load additively.
  service.loadLevelAsync = AddLoader(holder, {}, true);
  service.loadLevelSlimeAsync = AddLoader(holder, shell::HubLink::kHubScene, false);
  // The sets come before both windows, which read the games' names and numbers of slots from them.
  for (const SlimeGame& game : games) service.gamesSlots.push_back(AddSlotSet(holder, game));
  AddGamesWindow(hub.dialogs, service, games);
  AddSlotPanel(hub, service);

  // The blocker is clear but still takes touches, and its lift puts it over the dialogs, so their
  // buttons are out of reach while it is shown. It starts hidden.
  const auto blocker = look::Shape(hub.dialogs, "solid", kScreenSize, kClear).Named("blocker").Hidden();
  blocker.sprite->takesPointer = true;
  blocker->Add<Panel>()->lift = kOverEveryDialog;
  service.blockUIObject = blocker;
}

}  // namespace hub
