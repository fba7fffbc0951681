/*
 * Keeps a player's gains between orders: a saved bar that fills as slimes are made and then offers
 * a locked item, and a room that fills with objects. In SM_LockController, SlimeMade starts the
 * bar and OnTweenFillEnd either returns to GiveOrder or opens the unlock window, whose two
 * handlers return there. SM_RoomUpgrader keeps two separate saved records: a level, which picks
 * the next price, and a list of object indexes, which decides what is shown. SM_StoreItem adds to
 * that list through the shared Instance, so the list has to be loaded before shop items start.
 */
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "economy/locks/lock_info.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/vibration/vibration.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_game_over.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progress_rules.hpp"

namespace SlimeMaker_Zr {

// ---- Unlocks

float SM_LockController::progressUnlock() const { return Store::GetFloat(kProgressKey, 0); }
void SM_LockController::set_progressUnlock(float value) { Store::SetFloat(kProgressKey, value); }

bool SM_LockController::IsHaveLocked() const {
  return std::any_of(lockLists.begin(), lockLists.end(), [](const SM_LockList& list) { return list.IsHaveLocked(); });
}

void SM_LockController::SlimeMade() {
  // With nothing left to win the bar is skipped, and the next order starts without waiting for a
  // tween.
  if (!IsHaveLocked()) {
    mc->SetState(SM_MainController_State::GiveOrder);
    return;
  }
  windowProgress->SetActive(true);
  const SM_BarStep step = NextUnlockBar(progressUnlock(), addPerSlime);
  // Saved before the animation starts, because OnTweenFillEnd reads the stored value, not the
  // tween's, to decide whether the bar is full.
  set_progressUnlock(step.to);
  progressTween->from = step.from;
  progressTween->to = step.to;
  progressTween->Restart();
  progressTween->PlayForward();
  // The cast cuts the fraction off: 0.5 shows as 50%, and 0.999 as 99%, so 100% appears only once
  // the bar is really full.
  progressLabel->SetText(fmt::format("{}%", static_cast<int>(step.to * 100)));
  SoundsController_Zr::SoundsController::Play(mc->soundsController->progressBarFilling);
  shell::Vibration::Vibrate(30, shell::VibrateAmplitude::Short);
}

void SM_LockController::OnTweenFillEnd() {
  windowProgress->SetActive(false);
  if (progressUnlock() >= 1) {
    // The bar is emptied before the window opens, so closing that window without taking the item
    // still costs the whole bar. Anything above 1 is dropped too.
    set_progressUnlock(0);
    OpenWindowUnlock();
  } else {
    mc->SetState(SM_MainController_State::GiveOrder);
  }
  SoundsController_Zr::SoundsController::Stop(mc->soundsController->progressBarFilling);
}

// Draws a list first and then an item in it. Only lists that still hold a locked item enter the
// draw, each once, however many locked items it has. When there are none, both indexes become -1
// and the result is false.
bool SM_LockController::TryGetRandomLockedItem(int& listIndex, int& itemIndex) const {
  std::vector<int> withLocked;
  for (size_t i = 0; i < lockLists.size(); ++i)
    if (lockLists[i].IsHaveLocked()) withLocked.push_back(static_cast<int>(i));
  if (withLocked.empty()) {
    listIndex = itemIndex = -1;
    return false;
  }
  listIndex = Random::Source().Pick(withLocked);
  itemIndex = lockLists[listIndex].GetRandomLockedIndex(Random::Source());
  return true;
}

// A list or an index without a tint gives white, so colors may be shorter than sprites. The sprite
// lookup in OpenWindowUnlock has no such fallback: at() throws when the entry is missing.
Color SM_LockController::GetColor(int list, int index) const {
  if (list < 0 || list >= static_cast<int>(colors.size())) return kWhite;
  const auto& tints = colors[list];
  return index >= 0 && index < static_cast<int>(tints.size()) ? tints[index] : kWhite;
}

void SM_LockController::OpenWindowUnlock() {
  // The drawn pair stays in the members while the window is open. The item is still locked at this
  // point; UnlockAfterAds opens it later from the same two indexes.
  if (!TryGetRandomLockedItem(unlock_listIndex, unlock_itemindex)) {
    Log::Error("Dont Have Locked Items");
    mc->SetState(SM_MainController_State::GiveOrder);
    return;
  }
  windowUnlock->SetActive(true);
  unlockedItemUI->sprite = sprites.at(unlock_listIndex).at(unlock_itemindex);
  unlockedItemUI->color = GetColor(unlock_listIndex, unlock_itemindex);
  SoundsController_Zr::SoundsController::Play(mc->soundsController->openGift);
  shell::Vibration::Vibrate(40, shell::VibrateAmplitude::Short);
}

void SM_LockController::UnlockAfterAds() {
  // A failed draw leaves -1 here, and then there is no item to open.
  if (unlock_listIndex >= 0) lockLists.at(unlock_listIndex).Set_IsLocked(unlock_itemindex, false);
  windowUnlock->SetActive(false);
  mc->SetState(SM_MainController_State::GiveOrder);
  economy::AddProgress(economy::TypeAchive::SlimeShopUnlock, 1);
}

void SM_LockController::BtnCloseUnlockWindow() {
  windowUnlock->SetActive(false);
  mc->SetState(SM_MainController_State::GiveOrder);
}

// ---- The room

int SM_RoomUpgrader::curLevelUpgrade() const {
  // Clamped on reading as well as on writing, since the stored level may come from a time when the
  // list of costs had another length.
  return ClampUpgradeLevel(Store::GetInt(kLevelKey, 0), static_cast<int>(costsUpgrade.size()));
}

void SM_RoomUpgrader::set_curLevelUpgrade(int value) {
  // The level is stored first because ApplyUI reads it back from the store to find the next price.
  Store::SetInt(kLevelKey, ClampUpgradeLevel(value, static_cast<int>(costsUpgrade.size())));
  Apply3d();
  ApplyUI();
}

// The level counts the upgrades already made, so with three costs it runs from 0 to 3, and 3 means
// that none is left.
bool SM_RoomUpgrader::isMaxLevel() const { return curLevelUpgrade() >= static_cast<int>(costsUpgrade.size()); }

void SM_RoomUpgrader::LoadRoomData() { unlockedIndexes = ParseIndexes(Store::GetString(kIndexesKey, "")); }

void SM_RoomUpgrader::SaveRoomData() const { Store::SetString(kIndexesKey, JoinIndexes(unlockedIndexes)); }

void SM_RoomUpgrader::Apply3d() {
  // A saved index is a position in upgradeObjects. Empty slots are skipped but still counted, and
  // reordering the objects would change what stands in a saved room.
  for (size_t i = 0; i < upgradeObjects.size(); ++i) {
    if (!upgradeObjects[i]) continue;
    const bool shown =
        std::find(unlockedIndexes.begin(), unlockedIndexes.end(), static_cast<int>(i)) != unlockedIndexes.end();
    upgradeObjects[i]->SetActive(shown);
  }
}

void SM_RoomUpgrader::ApplyUI() {
  // Must come before the price lookup: at the top level there is no further cost, and at() would
  // throw.
  if (isMaxLevel()) {
    btnUpgrade->SetActive(false);
    return;
  }
  btnUpgrade->SetActive(true);
  currentCost = costsUpgrade.at(curLevelUpgrade());
  costLabelUI->SetText(fmt::format("{}", currentCost));
  if (levelLabelUI) levelLabelUI->SetText(fmt::format("{}/{}", curLevelUpgrade(), costsUpgrade.size()));
  const bool covered = mc && mc->money() >= currentCost;
  for (const auto& tab : tabs)
    if (tab) tab->SetActive(covered);
}

void SM_RoomUpgrader::BtnUpgrade() {
  // The flag turns presses away while OpenWindow_Cor waits out its second, so a second purchase
  // can't slip in before the window appears.
  if (isOpeningWindow || isMaxLevel()) return;
  if (mc->money() < currentCost) {
    Log::Error("Open Window NO MONEY Here");
    return;
  }
  // Paid before the level rises, because set_curLevelUpgrade runs ApplyUI, which replaces
  // currentCost with the next price and compares it with the coins that are left.
  mc->SpendMoney(currentCost);
  // Queued before the level changes, so the effect belongs to the step just bought: going from
  // level 2 to 3 queues index 2.
  playAnimationsList.push_back(curLevelUpgrade());
  set_curLevelUpgrade(curLevelUpgrade() + 1);
  PlayAnimations();
  if (!isMaxLevel()) StartRoutine(OpenWindow_Cor());
}

Routine SM_RoomUpgrader::OpenWindow_Cor() {
  isOpeningWindow = true;
  co_await Seconds(1);
  roomUpgradeForAdsWindow->SetActive(true);
  isOpeningWindow = false;
}

void SM_RoomUpgrader::UpgradeAfterAds() {
  if (isMaxLevel()) {
    CloseRoomUpgrade();
    return;
  }
  // Only queued here. CloseRoomUpgrade hides the window first and then plays the queue, so the
  // effect isn't started behind it. Closing without an upgrade finds the queue empty.
  playAnimationsList.push_back(curLevelUpgrade());
  set_curLevelUpgrade(curLevelUpgrade() + 1);
  CloseRoomUpgrade();
}

void SM_RoomUpgrader::CloseRoomUpgrade() {
  roomUpgradeForAdsWindow->SetActive(false);
  PlayAnimations();
}

// Adds the index without looking for a duplicate; UnlockShopItem makes that check before calling.
// Saving and Apply3d both read unlockedIndexes, so they come after the push.
void SM_RoomUpgrader::UpgradeByIndex(int newItemIndex) {
  playAnimationsList.push_back(newItemIndex);
  PlayAnimations();
  unlockedIndexes.push_back(newItemIndex);
  SaveRoomData();
  Apply3d();
}

// An index without an entry of its own borrows the points of the first entry. The empty vector is
// static because the result is a reference and must outlive the call.
const std::vector<Handle<Node>>& SM_RoomUpgrader::FindAnimPointsByIndex(int index) const {
  static const std::vector<Handle<Node>> none;
  if (anims.empty()) return none;
  for (const auto& anim : anims)
    if (anim.itemIndex == index) return anim.points;
  return anims.front().points;
}

void SM_RoomUpgrader::PlayAnimations() {
  for (int index : playAnimationsList) {
    for (const Handle<Node>& point : FindAnimPointsByIndex(index)) {
      if (!point || !animProtoform) continue;
      const Handle<Node> effect = Instantiate(animProtoform, point);
      effect->SetLocalPosition({});
      effect->SetLocalScale(1);
      effect->Destroy(destroyTime);
    }
  }
  // Without this, the next call would play the old effects again.
  playAnimationsList.clear();
}

void SM_RoomUpgrader::AddMissingOpenItems(const std::vector<int>& openItems) {
  bool added = false;
  for (int index : openItems) {
    // The search also sees what this loop has just added, so an index given twice is placed once.
    if (std::find(unlockedIndexes.begin(), unlockedIndexes.end(), index) != unlockedIndexes.end()) continue;
    unlockedIndexes.push_back(index);
    added = true;
  }
  if (added) SaveRoomData();
  // Runs even when nothing was added, since OnCreate relies on it to lay out the loaded room.
  Apply3d();
}

void SM_RoomUpgrader::OnCreate() {
  // Loaded first, or the save in AddMissingOpenItems would overwrite the stored list with just the
  // objects whose locks are open.
  LoadRoomData();
  std::vector<int> open;
  for (const auto& [objectIndex, lockIndex] : shopLocks)
    if (economy::IsUnlocked(lockIndex)) open.push_back(objectIndex);
  AddMissingOpenItems(open);
}

void SM_RoomUpgrader::Init() { ApplyUI(); }

// ---- The room's shop

bool SM_StoreItem::CheckIsLock() {
  // With unlockValue 5 the item stays locked at 3 slimes made (4 > 3) and opens at 4. Other lock
  // types are never reported as locked here.
  return typeLock == SFG_SelectItem_LockType::LevelReached && unlockValue - 1 > SM_GameOver::countMadeSlimes();
}

void SM_StoreItem::SelectThis() {
  // Reaching a level raises no event here, so an item opened that way joins the room when it is
  // selected.
  if (typeLock == SFG_SelectItem_LockType::LevelReached && !CheckIsLock()) UnlockShopItem();
  SFG_LevelSelectItem::SelectThis();
}

void SM_StoreItem::UnlockShopItem() {
  const auto room = SM_RoomUpgrader::Instance;
  if (!room) return;
  const auto& placed = room->unlockedIndexes;
  // Selecting the item again, or a lock event after it was placed, changes nothing and plays no
  // second effect.
  if (std::find(placed.begin(), placed.end(), unlockItemIndex) == placed.end()) room->UpgradeByIndex(unlockItemIndex);
}

void SM_StoreItem::Start() {
  // Set before the subscription below, because UnlockShopItem places whatever index this field
  // holds.
  unlockItemIndex = itemIndex;
  // A room object is bought, not worn: no cell of this shop is ever the chosen one.
  if (selectedObj) selectedObj->SetActive(false);
  selectedObj = {};
  SFG_LevelSelectItem::Start();
  if (!lockItem) return;
  lockItem->onUnlockLocal.Add(this, &SM_StoreItem::UnlockShopItem);
  // Won elsewhere, such as in the slot machine: it joins the room without an effect.
  if (lockItem->IsOpen() && lockItem->lockOnStart && SM_RoomUpgrader::Instance)
    SM_RoomUpgrader::Instance->AddMissingOpenItems({unlockItemIndex});
}

void SFG_SlimeShop::ShopSetActive(bool active) {
  SFG::ShopSetActive(active);
  // The listed objects are the shop's opposite: hidden while it is open and shown again when it
  // closes.
  SetActiveObjects(!active);
}

void SFG_SlimeShop::SetActiveObjects(bool isActive) {
  for (const auto& object : objectsForSetActive)
    if (object) object->SetActive(isActive);
}

void SFG_SlimeShop::OnDestroy() {
  // Touches the time scale only if the shop is open, so a scale set elsewhere survives the end of
  // a closed shop.
  if (IsOpen()) Time::SetScale(1);
}

}  // namespace SlimeMaker_Zr
