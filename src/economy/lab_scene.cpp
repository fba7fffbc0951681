/*
 * Builds a developer scene that puts plain, counted and VIP locks, a bonus offer, a shop and the
 * prize draw on one screen. BuildLabScene first adds the economy, because the later steps look up
 * its wallet and its LockedItemsAssistant below the root. One shop table serves both the shop and
 * the list of prizes.
 */
#include "economy/lab_scene.hpp"

#include "economy/economy_scene.hpp"
#include "economy/locks/custom_video_count_li.hpp"
#include "economy/locks/lock_indices.hpp"
#include "economy/locks/lock_plate.hpp"
#include "economy/offers/offer_indices.hpp"
#include "economy/offers/time_based_item.hpp"
#include "economy/shop/shop_scene.hpp"
#include "economy/wallet/pay.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

using look::Icon;

constexpr const char* kShopTable = "economy/lab_shop";

// A plain lock, which goes through the wallet's dialogs.
template <class T = LockItem>
Handle<T> AddPlainLock(Handle<Node> list, std::string name, const char* picture, TypeOfLock type) {
  const auto cell = look::Cell(list, std::move(name)).Holds(Icon(picture));
  const auto lock = cell->Add<T>();
  lock->typeLock = type;
  lock->lockOnStart = true;
  lock->protoformPrefix = "lab_";
  lock->categoryName = "Lab";
  // A shop lock writes its price on the cell's sign, while the other kind writes its count of ads
  // there.
  lock->localLockUI = cell.Locked(type == TypeOfLock::Shop ? look::Lock::Coins : look::Lock::Video).lock;
  (type == TypeOfLock::Shop ? lock->priceLabel : lock->currentCountAdsLabelUI) = cell.sign->label;
  // The handler takes the base class, so it also serves locks made with a derived T. A tap on an
  // open lock does nothing.
  cell.OnClick(lock, [](LockItem& self) {
    if (!self.IsOpen()) self.ShowLockDialog();
  });
  return lock;
}

void AddRegistry(Handle<Node> list, Handle<RewardedVideoController> wallet) {
  wallet->noLockItems = wallet->dontUseMultipliers = false;
  wallet->autogenerateShopPrices = true;
  // The badge is a child of the wallet's shop dialog, so that dialog must exist before this runs.
  const auto multiplier = look::Badge(wallet->shopLockDialogUI, look::Pink, {}, Icon("star")).At(190, 190).Hidden();
  wallet->multiplierLabel = multiplier.label;
  // The key repeats the categoryName that AddPlainLock gives its locks. The category has three
  // groups of one lock each, in the order in which the cells appear.
  wallet->lockItems = {{"Lab",
                        {{AddPlainLock(list, "lab/first", "candy", TypeOfLock::Shop)},
                         {AddPlainLock(list, "lab/video", "lollipop", TypeOfLock::Simple)},
                         {AddPlainLock(list, "lab/second", "doughnut", TypeOfLock::Shop)}}}};
}

void AddCountedLock(Handle<Node> list) {
  const auto lock = AddPlainLock<CustomVideoCountLI>(list, "lab/counted", "balloon", TypeOfLock::Simple);
  // The lab's locks take their own slots of the developer range, 300 here and 301 for the VIP
  // item, so that opening one does not open the other.
  lock->itemIndex = locks::kDeveloper[300];
  // The target and the starting count are set together and must agree: three videos from the
  // start.
  lock->videosToUnlock = lock->startCountAds = 3;
  lock->videosLeftLabel = look::Badge(lock->localLockUI, look::Pink, {}).Size(80, 52).At(60, 76).label;
}

void AddVipItem(Handle<Node> list) {
  const auto cell = look::Cell(list, "lab/vip").Holds(Icon("unicorn"));
  AddLock(cell, {.typeLock = TypeOfLock::VIP, .itemIndex = locks::kDeveloper[301]}, "Lab");
}

void AddBonusOffer(Handle<Node> list) {
  const auto cell = look::Cell(list, "lab/bonus").Holds(Icon("star"));
  const auto offer = cell->Add<TimeBasedItem>();
  offer->itemIndex = offers::kDeveloper;
  offer->rewardType = TypeOfReward::Bonus_Coin;
  cell.OnClick(offer, &TimeBasedItem::ShowUserDialog);
}

void WinPrize() {
  const auto assistant = LockedItemsAssistant::Instance;
  // Takes the front item instead of a random one, so repeated taps walk through the list in order.
  // VIP items are kept in another list and are never given here, and an empty list makes the tap
  // do nothing.
  if (!assistant->lockedItems.empty()) assistant->UnlockItemByIndex(assistant->lockedItems.front().liIndex);
}

}  // namespace

void BuildLabScene(Handle<Node> root) {
  AddEconomy(root);
  LIA_SettingsData prizes{.name = "Lab", .data = {LIA_ItemType::HG, kShopTable, {}}};
  // Gathering reads itemsData as it stands and does not load the table itself, so the data has to
  // be filled before it is handed over.
  prizes.data.PopulateData();
  // Inactive nodes are searched too, so the assistant is found even if its node is switched off.
  root->GetInChildren<LockedItemsAssistant>(Inactive::Include)->minigamesSettings = {prizes};

  const auto screen = look::Screen(root, "lab", look::Layer::Hub);
  look::Background(screen);
  CoinChest(screen).At(-256, 456);
  CrystalChest(screen).At(-84, 456);
  AchievementsButton(screen).At(88, 456);
  AddShop(screen, kShopTable);

  const auto list = look::List(screen, "locks", {720, 500}).At(0, 110);
  AddRegistry(list, root->GetInChildren<RewardedVideoController>(Inactive::Include));
  AddCountedLock(list);
  AddVipItem(list);
  AddBonusOffer(list);

  const auto buttons = look::Row(screen).At(0, -240);
  look::Button(buttons, "lab/coins", look::Amber, Icon("coins")).OnClick([] { PayCoins(5000); });
  look::Button(buttons, "lab/crystals", look::Violet, Icon("crystals")).OnClick([] { PayCrystals(100); });
  look::Button(buttons, "lab/prize", look::Pink, Icon("slots")).OnClick(&WinPrize);
}

}  // namespace economy
