#pragma once

#include <string>
#include <vector>

#include "economy/locks/custom_currency_li.hpp"

namespace Zib {

using namespace engine;

// One character in the shop. Its lock sells it; a tap on the entry itself chooses it.
class StretchSelectItem : public Component {
 public:
  static constexpr int kNoneChosen = -1;
  static inline Event<int> OnItemSelect;

  bool defaultItem = false;
  int modelIndex = 0;
  float modelStretch = 0.5f;
  bool lockOnStart = false;
  SpritePtr itemIcon;
  Handle<UISprite> iconSprite;
  int index = 13000;  // of the lock
  economy::TypeOfLock typeLock = economy::TypeOfLock::Simple;
  int price = 0;
  economy::CurrencyType currencyType = economy::CurrencyType::Money;
  Handle<Node> selectedIcon;
  bool useCustomAnalitycs = false;
  std::string customAnalitycs;
  Handle<economy::CustomCurrencyLI> li;
  std::string lastModelSelectedPrefName = "Stretch_LastModelSelected";

  void Init(bool unlock);
  void OnClick() { LoadGameItem(); }
  void LoadGameItem();
  int LoadLastStretchIndex() const;
  void SaveLastStretchIndex(int chosen) const;
  void DisableSelectedIcon(int selected);
  void AddAchievement();

  void OnEnable() override { OnItemSelect.Add(this, &StretchSelectItem::DisableSelectedIcon); }
  void OnDisable() override { OnItemSelect.Remove(this, &StretchSelectItem::DisableSelectedIcon); }
};

// Sits outside the shop's window, so that it starts, and sets up the locks, while that is still hidden.
class StretchShop : public Single<StretchShop> {
 public:
  std::vector<Handle<StretchSelectItem>> shopItems;
  bool unlockAllItems = false;

  void InitItems();

  void Start() override { InitItems(); }
};

}  // namespace Zib
