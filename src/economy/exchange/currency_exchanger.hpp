/*
 * Declares the exchanger, the button that closes its window and the rows that trade through it.
 * The exchanger owns the checks and the balance changes, while a row holds one fixed rate and the
 * widgets that display it.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/fwd.hpp"
#include "economy/wallet/currency_type.hpp"
#include "engine/scene/component.hpp"

namespace economy {

using CurrencyExchange_CurrencyType = CurrencyType;

// Trades one currency for the other. Its window is made from a template when it is first opened.
class CurrencyExchanger : public Single<CurrencyExchanger> {
 public:
  Handle<Node> exchangeWindow;
  Handle<Node> protoformParent;
  std::string protoformPath;
  bool isProtoformSpawned = false;
  std::vector<SpritePtr> currencySprites;  // by CurrencyType

  void OpenExchanger();
  void CloseExchanger();
  void Exchange(CurrencyType currencyFrom, CurrencyType currencyTo, int value_from, int value_to);
  bool CheckIsCanSubtract(CurrencyType currencyType, int value) const;
  // Asks only whether that wallet exists; the value plays no part.
  bool CheckIsCanAdd(CurrencyType currencyType, int value) const;
  // A negative value takes from the wallet.
  void ChangeCurrencyValue(CurrencyType currencyType, int value);
  SpritePtr GetCurrencyIcon(CurrencyType currencyType) const;
};

// Looks the exchanger up at each click, so it needs no handle to it.
class CurrencyExchanger_BtnClose : public Component {
 public:
  void OnClick();
};

// One row of the exchange window.
class CurrencyExchanger_Pref : public Component {
 public:
  CurrencyType currencyFrom = CurrencyType::Money;
  CurrencyType currencyTo = CurrencyType::Money;
  int value_from = 1000;
  int value_to = 1;
  Handle<Label> label_from;
  Handle<Label> label_to;
  Handle<UISprite> icon_from;
  Handle<UISprite> icon_to;
  Handle<Button> btnExchange;
  Handle<Label> labelBtn;
  // Looked up in OnEnable, and null when there is no exchanger.
  Handle<CurrencyExchanger> CE;

  void BtnExchange();
  bool IsCanExchange() const;
  void UpdateChanger();

  void OnEnable() override;
};

}  // namespace economy
