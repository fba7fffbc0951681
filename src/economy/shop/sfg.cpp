/*
 * Runs a mini-game's item shop, whose tabs in shopsInfos each have a type, items and a current
 * selection. Start hides the shop button and initialises the tabs, and the callback in
 * InitShopItems brings the button back once cells are spawned. A selection goes from a type name
 * through GetShopIndex to its tab. The last open tab is stored under a key that begins with
 * shopPrefix, so each shop needs its own prefix, set before use.
 */
#include "economy/shop/sfg.hpp"

#include <algorithm>

#include "economy/exchange/plus_currency.hpp"
#include "economy/optional_parts.hpp"
#include "economy/shop/sfg_select_item.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/scroll_view.hpp"

namespace economy {

std::string SlimeRemovedKey(std::string_view shopPrefix) { return fmt::format("USER_SLIME_REMOVED_{}", shopPrefix); }

void SFG::Start() {
  Show(shopButton, false);
  Init();
}

void SFG::Init() {
  // The last tab is recognised by its address, so the loop variable must stay a reference.
  for (SFG_Shop_Info& tab : shopsInfos) tab.Init(*this, CategoryName(), &tab == &shopsInfos.back());
}

void SFG::InitShopItems(int index) {
  // `at` checks the index before the routine starts. The callback runs later without a check and
  // relies on shopsInfos not having shrunk.
  StartRoutine(shopsInfos.at(index).TrySpawnShopItems({this, [this, index] {
                                                         shopsInfos[index].InitLockitems(CategoryName());
                                                         Log::Info("ShowShopButton SFG InitShopItems!");
                                                         ShowShopButton();
                                                       }}));
}

void SFG::ShowShopButton() { Show(shopButton, true); }

// ---- Selecting

int SFG::GetShopIndex(std::string_view type) const {
  const auto found = std::ranges::find(shopsInfos, type, &SFG_Shop_Info::shopType);
  if (found != shopsInfos.end()) return static_cast<int>(found - shopsInfos.begin());
  // The message appears only with isDebug on, so callers have to test for -1 themselves.
  DebugLog("WrongType", LogLevel::Error);
  return -1;
}

int SFG::GetCurrentItemNumByItemType(std::string_view type) const {
  const int tab = GetShopIndex(type);
  return tab < 0 ? -1 : shopsInfos[tab].CurrentItemNum();
}

bool SFG::StoreSelection(std::string_view type, int index) {
  const int tab = GetShopIndex(type);
  if (tab >= 0) shopsInfos[tab].SetCurrentItemNum(index);
  return tab >= 0;
}

// The base only stores the choice, at start and on a tap alike, so it leaves the flag unnamed.
void SFG::SelectItem(const std::string& type, int index, bool) { StoreSelection(type, index); }

void SFG::SelectDefaultItem() {
  // Calling front() on an empty vector is undefined, so both levels are tested.
  if (shopsInfos.empty() || shopsInfos.front().items.empty()) return;
  try {
    shopsInfos.front().items.front()->SelectThis();
  } catch (const std::exception& error) {
    // A failed selection is logged and goes no further, so OpenShop can still finish.
    Log::Error("{}", error.what());
  }
}

// ---- The window

void SFG::OpenShop(const std::string& type, bool initOnly) {
  // The empty type is sorted out first, so that an ordinary opening does not log "WrongType".
  const int tab = type.empty() ? -1 : GetShopIndex(type);
  OpenShop(tab >= 0 ? tab : Store::GetInt(LastTabKey()), initOnly);
}

void SFG::OpenShop(int index, bool initOnly) {
  // The stored index may come from a time when there were more tabs; anything out of range becomes
  // the first tab.
  if (index < 0 || index >= std::ssize(shopsInfos)) index = 0;
  Store::SetInt(LastTabKey(), index);
  ResetScrollView();
  if (Store::GetInt(SlimeRemovedKey(shopPrefix)) == 1) {
    // The mark is cleared before selecting, so the fallback happens once for each removal.
    Store::SetInt(SlimeRemovedKey(shopPrefix), -1);
    SelectDefaultItem();
  }
  // With initOnly the tab is remembered and the fallback done, but the window ends up closed.
  if (initOnly) return CloseShop();
  for (int tab = 0; tab < std::ssize(shopsInfos); ++tab) shopsInfos[tab].ShopSetActive(tab == index);
  ShopSetActive(true);
}

void SFG::ShopSetActive(bool active) {
  Show(shopContainer, active);
  // Closing sets the scale to 1 whatever it was before, also on the initOnly path.
  Time::SetScale(active ? 0 : 1);
  ShowPlusButtons(active);
}

bool SFG::IsOpen() const { return shopContainer && shopContainer->IsActiveSelf(); }

void SFG::ResetScrollView() {
  if (shopScrollView) shopScrollView->ResetPosition();
}

Routine SFG::ResetScrollView_Cor() {
  co_await EndOfFrame();
  ResetScrollView();
}

void SFG::DebugLog(std::string log, LogLevel level) const {
  if (isDebug) Log::Write(level, std::move(log));
}

}  // namespace economy
