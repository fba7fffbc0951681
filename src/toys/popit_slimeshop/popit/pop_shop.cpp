/*
 * Fills the shop's entries from their descriptions, keeps their unlocks in the store and takes
 * payment for them. A tap on a locked entry goes to its plate, which opens a purchase dialog,
 * starts a video or refuses. A payment comes back through one of the plate's BuyFor methods, which
 * calls the entry's Unlock and, except for toys, its Select. The item lists must be filled before
 * OnCreate runs, and Start relies on the unlocks that OnCreate has read back from the store.
 */
#include "toys/popit_slimeshop/popit/pop_shop.hpp"

#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"
#include "toys/popit_slimeshop/popit/pop_painter.hpp"
#include "toys/popit_slimeshop/popit/toy_pictures.hpp"

namespace PopIt {
namespace {

using shell::AnalyticsEventer;

// AddLock gives a plate no vip or daily container, so the null check is what lets UpdateUI walk
// all four handles.
void Show(const Handle<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// The mark stands for where the entry in use is shown, and stays hidden itself: the selector goes beside it, in its
// place, and is drawn over the entry.
void MoveSelector(const Handle<Node>& selector, const Handle<Node>& mark) {
  if (!selector || !mark || !mark->Parent()) return;
  selector->SetParent(mark->Parent(), Node::Keep::LocalPose);
  selector->SetLocalPosition(mark->LocalPosition());
  selector->SetActive(true);
}

}  // namespace

// ---- PopItem

std::string PopItem::GetName() const {
  // The name is the store key of the unlock, the stem of the video counter's key and the name a
  // kept painting is looked up by. Without a prefsName, "PopSkin" with index 3 gives PopSkin_3, a
  // key that depends on the entry's place in its list.
  if (!prefsName.empty()) return prefsName;
  Log::Info("NoName");
  return fmt::format("{}_{}", what, index);
}

void PopItem::ResetStart() {
  if (!isUnlocked && Store::GetInt(GetName(), 0) == 1) isUnlocked = true;
  // A price of 0 frees an entry only when it is sold for coins; a video entry with 0 still waits
  // for its first video.
  const bool free = myLockItem && myLockItem->lockType == PopPriceType::Coins && myLockItem->priceCoins == 0;
  if (!isUnlocked && !free) return;
  // Also runs for entries that were unlocked from the start, so that they are stored and a toy
  // among them gets its unlocked look.
  Unlock();
}

// The flag is set before UpdateUI, which shows the plate according to it.
void PopItem::Unlock() {
  isUnlocked = true;
  Store::SetInt(GetName(), 1);
  if (myLockItem) myLockItem->UpdateUI();
}

void PopItem::OnClick() {
  if (!isUnlocked && myLockItem) return myLockItem->OnClick();
  Select();
}

// ---- PopToyItem

void PopToyItem::Unlock() {
  PopItem::Unlock();
  if (myTextMesh) myTextMesh->node->SetActive(false);
  if (const auto shop = PopShop::Instance) shop->SetCubeMeshAndMaterial(this, PopShop::kUnlockedLook);
  // Empty for a toy found unlocked at startup: MakeInfo makes doors only after ResetStart has run.
  if (myDoor) myDoor->Open();
}

void PopToyItem::Select() {
  PlayTheToy();
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundStartToy);
  if (const auto shop = PopShop::Instance) shop->SetCubeMeshAndMaterial(this, PopShop::kUnlockedLook);
}

// The tutorial calls this directly, and so starts its game without the sound that Select plays.
void PopToyItem::PlayTheToy() {
  if (const auto engine = PopEngine::Instance) engine->StartGame(0, this);
}

void PopToyItem::ShowKeptPicture() {
  const std::string name = GetName();
  if (!std::filesystem::exists(TexturePainter::PicturePath(name))) return;
  // Drawn when first shown, from the file as it stands then; a file that does not decode shows the toy's own look.
  myInfo.shopIcon = Sprite::Lazy({kToyIconSide, kToyIconSide}, [design = myInfo.description.design, name] {
    const auto picture = TexturePainter::LoadTexFromFileByName(name);
    return picture ? ToyIcon(design, *picture) : ToyIcon(design);
  });
  // The shelf's sprite holds its own pointer to the old icon, so it needs the new one too. Only
  // the item's copy of the info changes; the one in toysInfos keeps the plain icon.
  if (myPortrait) myPortrait->sprite = myInfo.shopIcon;
}

// ---- Skins and looks

void PopSkinItem::ApplySkinToCurrentToy() {
  if (const auto shop = PopShop::Instance) MoveSelector(shop->skinSelector, selectedMark);
  // Chosen before any game, a skin has no toy to go on yet.
  const auto engine = PopEngine::Instance;
  if (!engine || !engine->currentToy) return;
  engine->currentToy->ChooseSkin(index, texture);
}

// Paints and stores the look without asking whether it is unlocked; the check belongs to the
// callers, and the purchase methods call Unlock first. The wall's version follows the same rule.
void PopShelfItem::Select() {
  const auto shop = PopShop::Instance;
  if (!shop) return;
  MoveSelector(shop->shelfSelector, selectedMark);
  shop->ApplyShelfSkin(myInfo, index);
}

void PopWallItem::Select() {
  const auto shop = PopShop::Instance;
  if (!shop) return;
  MoveSelector(shop->wallSelector, selectedMark);
  shop->ApplyWallSkin(myInfo, index);
}

// ---- PopLockItem

void PopLockItem::UpdateUI() {
  for (const auto& container : {coinsContainer, adsContainer, vipContainer, dailyContainer}) Show(container, false);
  if (!myItem) return;
  // With nothing stored yet, the count starts at the full price in videos.
  adsLeft = Store::GetInt(myItem->GetName() + "_AdsLeft", priceAds);
  // AddLock hangs the price signs under the plate, so hiding the plate hides them too, whatever
  // the switch below turns on.
  Show(plate, !myItem->isUnlocked);
  switch (lockType) {
    case PopPriceType::Coins:
      Show(coinsContainer, true);
      if (priceCoinsTxt) priceCoinsTxt->SetText(std::to_string(priceCoins));
      break;
    case PopPriceType::Ads:
      Show(adsContainer, true);
      if (priceAdsTxt) priceAdsTxt->SetText("");
      break;
    case PopPriceType::Vip: Show(vipContainer, true); break;
    case PopPriceType::Daily: Show(dailyContainer, true); break;
    case PopPriceType::Crystals: break;
  }
}

void PopLockItem::OnClick() {
  const auto utilities = HeroUtilities::Instance;
  switch (lockType) {
    case PopPriceType::Coins: return TryToBuyByCoins();
    case PopPriceType::Ads: return WatchAds();
    case PopPriceType::Vip:
      if (utilities) utilities->SoundError();
      if (const auto gui = HeroGUI::Instance) gui->ShowNoMoney();
      return;
    case PopPriceType::Daily:
      if (utilities) utilities->SoundError();
      return;
    case PopPriceType::Crystals: return TryToBuyByCrystals();
  }
}

// Charges nothing yet. The plate hands itself to the wallet before the dialog opens, and the price
// is taken in BuyForCoins.
void PopLockItem::TryToBuyByCoins() {
  const auto wallet = economy::RewardedVideoController::Instance;
  if (!wallet) return;
  wallet->SetLockItem(Handle<PopLockItem>(this));
  wallet->ShowShopLockDialog();
}

void PopLockItem::TryToBuyByCrystals() {
  if (const auto crystals = economy::CustomCurrencyController::Instance)
    crystals->ShowBuyDialog(Handle<PopLockItem>(this));
}

// Checks neither the balance nor myItem, so the caller must have settled both.
void PopLockItem::BuyForCoins() {
  if (const auto wallet = economy::RewardedVideoController::Instance) wallet->AddCurrency(-priceCoins, true, true);
  myItem->Unlock();
  AnalyticsEventer::AddLog("Coin_UnlockItem_PopIt");
  // Selecting a toy would start a game at once, so a bought toy just stays open on its shelf,
  // while a skin or a look is put on straight away.
  if (myItem->what != "PopToy") myItem->Select();
}

void PopLockItem::BuyForCrystals() {
  // priceCoins holds the price in crystals as well; lockType says which currency it is in.
  if (const auto crystals = economy::CustomCurrencyController::Instance) crystals->AddCustomCurrency(-priceCoins);
  myItem->Unlock();
  AnalyticsEventer::AddLog("Crystal_UnlockItem_PopIt");
  if (myItem->what != "PopToy") myItem->Select();
}

void PopLockItem::WatchAds() {
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->SoundAds()) {
    PayAfterVideo(this, &PopLockItem::BuyForAds);
  }
}

void PopLockItem::BuyForAds() {
  // Taken off first, so that a later video watched for something else does not count towards this
  // entry.
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &PopLockItem::BuyForAds);
  if (!myItem || myItem->isUnlocked) return;
  --adsLeft;
  // UpdateUI reads adsLeft back from the store, so the new count must be stored before Unlock or
  // UpdateUI is called. At a price of 2, the first video stores 1 and the plate stays; the second
  // stores 0 and unlocks.
  Store::SetInt(myItem->GetName() + "_AdsLeft", adsLeft);
  if (adsLeft <= 0) {
    myItem->Unlock();
    AnalyticsEventer::AddLog("AD_UnlockItem_PopIt");
    if (myItem->what != "PopToy") myItem->Select();
  }
  UpdateUI();
}

// ---- PopShop

void PopShop::OnCreate() {
  MakeInfo();
  // The other entries come whole from the scene; here they read their stored state.
  const auto prepare = [](const auto& items) {
    for (const auto& item : items) {
      // ResetStart refreshes the plate only of an entry it unlocks, so a locked one gets its price
      // shown here.
      if (item->myLockItem) item->myLockItem->UpdateUI();
      item->ResetStart();
    }
  };
  prepare(popSkinsItems);
  prepare(popShelvesItems);
  prepare(popWallsItems);
}

void PopShop::MakeInfo() {
  // Infos and items are paired by index; whatever the longer list has beyond the shorter is left
  // as it is.
  const size_t count = std::min(toysInfos.size(), popToysItems.size());
  for (size_t i = 0; i < count; ++i) {
    const auto e = popToysItems[i];
    const PopToyInfo& d = toysInfos[i];
    const ShopEntry& entry = d.description.entry;
    e->what = "PopToy";
    e->index = static_cast<int>(i);
    e->myInfo = d;
    const auto p = e->myLockItem;
    if (p) {
      p->lockType = entry.priceType;
      p->priceCoins = entry.price;
      p->priceAds = entry.price;
    }
    e->isUnlocked = entry.isUnlocked;
    e->analythicName = entry.analythicName;
    e->prefsName = entry.prefsName;
    e->myCube = i < cubes.size() ? cubes[i] : Handle<UISprite>{};
    e->myTextMesh = i < prices.size() ? prices[i] : Handle<Label>{};
    e->myPortrait = i < portraits.size() ? portraits[i] : Handle<UISprite>{};
    if (e->myTextMesh) {
      const bool shows = entry.priceType == PopPriceType::Coins || entry.priceType == PopPriceType::Crystals;
      e->myTextMesh->SetText(shows ? std::to_string(entry.price) : "");
    }
    // The price type's number serves as the look's index. This comes before ResetStart, which
    // repaints the cube of an unlocked toy.
    if (e->myCube) SetCubeMeshAndMaterial(e, static_cast<int>(entry.priceType));
    if (p) p->UpdateUI();
    e->ResetStart();
    e->ShowKeptPicture();
    if (entry.priceType == PopPriceType::Vip) popToysItemsVip.push_back(e);
    if (entry.priceType == PopPriceType::Daily) popToysItemsDailies.push_back(e);
    // Asked after ResetStart, so that a toy bought on an earlier visit gets no door.
    if (!e->isUnlocked && door && e->myCube) {
      const auto made = Instantiate(door, e->myCube->node->Parent());
      made->SetActive(true);
      if (p && p->plate) made->SetSiblingIndex(p->plate->SiblingIndex());  // under the price
      e->myDoor = made->Get<Door>();
    }
  }
  for (const auto& skin : popSkinsItemsVip) {
    if (skin->myInfo.entry.price == 1 || skin->myInfo.entry.price == 2) skin->Unlock();
  }
  for (const auto& toy : popToysItemsVip) {
    if (toy->myInfo.description.entry.price == 1 || toy->myInfo.description.entry.price == 2) toy->Unlock();
  }
}

// The stored looks of the room, when they are still there to be had.
void PopShop::Start() {
  const int shelf = Store::GetInt("CurrentShelf", -1), wallLook = Store::GetInt("CurrentWall", -1);
  // The stored index may come from a longer list, hence the range check before the entry is
  // touched.
  if (shelf >= 0 && shelf < static_cast<int>(popShelvesItems.size()) && popShelvesItems[shelf]->isUnlocked) {
    popShelvesItems[shelf]->Select();
  } else if (!popShelvesItems.empty()) {
    // The room's own look is the one it wears until another is chosen: it is marked so, and nothing is stored.
    MoveSelector(shelfSelector, popShelvesItems[0]->selectedMark);
  }
  if (wallLook >= 0 && wallLook < static_cast<int>(popWallsItems.size()) && popWallsItems[wallLook]->isUnlocked) {
    popWallsItems[wallLook]->Select();
  } else if (!popWallsItems.empty()) {
    MoveSelector(wallSelector, popWallsItems[0]->selectedMark);
  }
}

void PopShop::SetCubeMeshAndMaterial(Handle<PopToyItem> item, int look) {
  // An empty list has to leave here, since the clamp below would get an upper bound of -1. With
  // seven looks, 9 becomes 6 and -2 becomes 0.
  if (!item || !item->myCube || cubeLooks.empty()) return;
  item->myCube->color = cubeLooks[std::clamp(look, 0, static_cast<int>(cubeLooks.size()) - 1)];
}

void PopShop::ApplyShelfSkin(const RoomLookDescription& look, int i) {
  for (const auto& plank : shelves) {
    if (plank) plank->color = look.color;
  }
  Store::SetInt("CurrentShelf", i);
}

void PopShop::ApplyWallSkin(const RoomLookDescription& look, int i) {
  if (wall) wall->color = look.color;
  if (wallPattern) wallPattern->color = look.accent;
  Store::SetInt("CurrentWall", i);
}

bool PopShop::IsToyForPrize(const PopToyItem& item) {
  const PopPriceType type = item.myInfo.description.entry.priceType;
  return !item.isUnlocked && (type == PopPriceType::Coins || type == PopPriceType::Ads);
}

// Starts at a random toy and walks round the list once, taking the first that qualifies: with 5
// toys and a start of 3, the order is 3, 4, 0, 1, 2. The handle is empty when no toy can be won.
Handle<PopToyItem> PopShop::GetToyPrize() const {
  const int count = static_cast<int>(popToysItems.size());
  if (count == 0) return {};
  const int start = Random::Range(0, count);
  for (int step = 0; step < count; ++step) {
    const auto& item = popToysItems[(start + step) % count];
    if (item && IsToyForPrize(*item)) return item;
  }
  return {};
}

// The pointer leads into toysInfos and holds only until that vector is changed.
const PopToyInfo* PopShop::GetToyInfoByIndex(int i) const {
  return i >= 0 && i < static_cast<int>(toysInfos.size()) ? &toysInfos[i] : nullptr;
}

}  // namespace PopIt
