/*
 * Runs two ball shops: SFG_TW, built on economy::SFG, and the older TW_Shop with its tabs and
 * cells. In both, a chosen ball is first recorded, then written to the model's INDICATION_BALLS
 * value, then applied with SelectBall. In the older shop a tapped cell calls TW_Shop::SelectItem,
 * which has the tab save the number and mark its cells again. Opening either shop switches the
 * scene's UI and hides the objects in objectsForSetActive, and closing brings them back.
 */
#include "minigames/flipper/sfg_tw.hpp"

#include <fmt/format.h>

#include "economy/exchange/plus_currency.hpp"
#include "economy/optional_parts.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/routine.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/phrase.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"
#include "shell/bases/simple_informer.hpp"
#include "shell/resources_loader.hpp"

namespace flipper {

void SFG_TW::SelectItem(const std::string& type, int index, bool isStartItit) {
  // A choice that StoreSelection turns down changes neither the model nor the state of the shop.
  if (!StoreSelection(type, index)) return;
  if (type == "Balls") {
    Model& model = Core::M();
    // The index is the position in the value's list, and the string is what is written there.
    model.Value(Core::D().typesIndication.INDICATION_BALLS).SetValue(std::string(), index);
    model.SelectBall(index);
  }
  // With isStartItit false the shop is closed in any case. With it true, it is closed only if it
  // is open, so such a call on a closed shop does not run the closing steps.
  if (!isStartItit || IsOpen()) CloseShop();
}

void SFG_TW::ShopSetActive(bool active) {
  SFG::ShopSetActive(active);
  if (const auto scene = TW_GameScene_Helper::Instance) scene->SwitchUI(active);
  SetActiveObjects(!active);
}

void SFG_TW::SetActiveObjects(bool isActive) {
  for (const auto& object : objectsForSetActive) {
    if (object) object->SetActive(isActive);
  }
}

}  // namespace flipper

namespace flipper {

// ---- The older shop

void TW_SelectItem::OnEnable() {
  isLocked = false;
  if (spriteBall) spriteBall->color = colorUnlocked;
}

// A locked cell only explains its lock; the choice goes to the shop alone when the cell is free.
void TW_SelectItem::SelectThis() {
  if (isLocked) return ShowLockText();
  if (const auto shop = TW_Shop::Instance) shop->SelectItem(itemType, itemIndex, false);
}

void TW_SelectItem::ShowLockText() {
  if (type != TW_SelectItem_LockType::LevelReached) return;
  // The fraction is cut off, so an unlockValue of 5.0 or 5.9 gives level 5 and the plain text
  // "Reach 5 Level".
  const int level = static_cast<int>(unlockValue);
  const std::string text =
      economy::Localized(Phrase("common/reach_level", level), fmt::format("Reach {0} Level", level)).Resolve();
  if (const auto informer = shell::SimpleInformer::Instance) informer->ShowInfo(text);
}

void TW_SelectItem::SetIsSelected(bool isSelected) {
  if (selectedObj) selectedObj->SetActive(isSelected);
}

// Takes the number unchecked, so callers keep it in range. It is saved under a key made from the
// tab's name, so two tabs of one name would share one saved choice.
void TW_Shop_Info::SetCurrentItemNum(int number) {
  currentItemNum_ = number;
  Store::SetInt(Key(), number);
  UpdateSelectedItem();
}

void TW_Shop_Info::Init(int tab) {
  // The type is set before the stored number is read because the range check for balls depends on
  // it.
  type = static_cast<TW_SelectItem_Type>(tab);
  int stored = Store::GetInt(Key(), 0);
  // A stored ball that names none of the balls is ball 0, and is saved so.
  if (type == TW_SelectItem_Type::balls && (stored < 0 || stored >= Core::M().BallCount())) stored = 0;
  SetCurrentItemNum(stored);
  // Sends the restored number through the shop as if it had been chosen, which is what applies the
  // ball to the model.
  if (const auto shop = TW_Shop::Instance) shop->SelectItem(type, currentItemNum_, false);
}

void TW_Shop_Info::TrySpawnShopItems() {
  if (isShopItemsSpawned) return;
  for (int k = 0; k < std::ssize(shopItemsNames); ++k) {
    const Handle<Node> made = shell::ResourcesLoader::LoadScenode("TWOptimization/" + shopItemsNames[k]);
    if (!made) continue;
    const Handle<Node> cell = Instantiate(made, objectShop);
    // A cell keeps the position of its name. If the first and third names load and the second does
    // not, items grows to three with an empty second handle, which UpdateSelectedItem skips.
    if (k >= std::ssize(items)) items.resize(k + 1);
    items[k] = cell->GetInChildren<TW_SelectItem>();
  }
  // The new cells were not there when the choice was restored, so they are marked now.
  UpdateSelectedItem();
  isShopItemsSpawned = true;
}

void TW_Shop_Info::UpdateSelectedItem() {
  for (const Handle<TW_SelectItem>& item : items) {
    if (item) item->SetIsSelected(item->itemIndex == currentItemNum_);
  }
}

void TW_Shop_Info::ShopSetActive(bool isShown) {
  if (objectShop) objectShop->SetActive(isShown);
}

void TW_Shop::Start() {
  Init();
  ShopSetActive(false);
}

void TW_Shop::Init() {
  // The position of a tab becomes its TW_SelectItem_Type, so the order of shopsInfos must follow
  // that enum, with the balls first.
  for (int k = 0; k < std::ssize(shopsInfos); ++k) shopsInfos[k].Init(k);
}

void TW_Shop::SelectItem(TW_SelectItem_Type type, int index, bool) {
  const int tab = static_cast<int>(type);
  if (tab < 0 || tab >= std::ssize(shopsInfos)) return;
  Model& model = Core::M();
  // A stored cell that names no ball selects none.
  if (type == TW_SelectItem_Type::balls && (index < 0 || index >= model.BallCount())) return;
  shopsInfos[tab].SetCurrentItemNum(index);
  if (type == TW_SelectItem_Type::balls) {
    model.Value(Core::D().typesIndication.INDICATION_BALLS).SetValue(std::string(), index);
    model.SelectBall(index);
  }
}

void TW_Shop::ShopSetActive(bool active) {
  if (shopContainer) shopContainer->SetActive(active);
  if (const auto scene = TW_GameScene_Helper::Instance) scene->SwitchUI(active);
  // The game's time stands still while the shop is open. Closing sets the scale to 1 whatever it
  // was before, and so does Start.
  Time::SetScale(active ? 0 : 1);
  SetActiveObjects(!active);
  economy::ShowPlusButtons(active);
}

void TW_Shop::SetActiveObjects(bool isActive) {
  for (const auto& object : objectsForSetActive) {
    if (object) object->SetActive(isActive);
  }
}

void TW_Shop::BtnOpenShop() {
  ShopSetActive(true);
  OpenShop(Store::GetInt(kLastShopIndexKey, 0));
}

void TW_Shop::OpenShop(int index) {
  if (shopsInfos.empty()) return;
  // The corrected index is saved below, so a bad stored tab is replaced at the first opening.
  if (index < 0 || index >= std::ssize(shopsInfos)) index = 0;
  for (TW_Shop_Info& info : shopsInfos) info.ShopSetActive(false);
  shopsInfos[index].ShopSetActive(true);
  shopsInfos[index].TrySpawnShopItems();
  Store::SetInt(kLastShopIndexKey, index);
  ResetScrollView();
  // The position is reset at once and again at the end of the frame, after the cells made by this
  // call have been through the frame.
  StartRoutine(ResetScrollViewAtFrameEnd(), "scroll");
}

void TW_Shop::ResetScrollView() {
  if (shopScrollView) shopScrollView->ResetPosition();
}

Routine TW_Shop::ResetScrollViewAtFrameEnd() {
  co_await EndOfFrame();
  ResetScrollView();
}

}  // namespace flipper
