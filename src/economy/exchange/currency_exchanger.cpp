/*
 * Moves amounts between the coin and crystal wallets and fills the rows that offer such trades. A
 * row's button asks IsCanExchange first, then calls Exchange, which repeats both checks before
 * ChangeCurrencyValue touches a balance. Either wallet may be absent: its balance then reads as
 * nothing, and trades with it are refused.
 */
#include "economy/exchange/currency_exchanger.hpp"

#include "economy/notices.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

namespace {

// Nothing without that wallet.
std::optional<int> BalanceOf(CurrencyType currency) {
  if (currency == CurrencyType::Money) {
    if (const auto wallet = RewardedVideoController::Instance) return wallet->currency;
  } else if (const auto wallet = CustomCurrencyData::Instance) {
    return wallet->currentValue;
  }
  return std::nullopt;
}

}  // namespace

void CurrencyExchanger::OpenExchanger() {
  // The template is instantiated on the first call only; later calls show the node kept in
  // exchangeWindow, which closing merely hides.
  if (!isProtoformSpawned) {
    exchangeWindow = Instantiate(Templates::Load(protoformPath), protoformParent);
    isProtoformSpawned = true;
  }
  Show(exchangeWindow, true);
}

void CurrencyExchanger::CloseExchanger() { Show(exchangeWindow, false); }

bool CurrencyExchanger::CheckIsCanSubtract(CurrencyType currencyType, int value) const {
  const std::optional<int> balance = BalanceOf(currencyType);
  // A missing wallet fails the test, and a balance equal to the value passes: 1000 coins cover a
  // price of 1000.
  return balance && *balance >= value;
}

bool CurrencyExchanger::CheckIsCanAdd(CurrencyType currencyType, int) const {
  return BalanceOf(currencyType).has_value();
}

void CurrencyExchanger::ChangeCurrencyValue(CurrencyType currencyType, int value) {
  // Past this line the wallet exists, so Instance is followed without another check.
  if (!BalanceOf(currencyType)) return;
  if (currencyType == CurrencyType::Money) {
    RewardedVideoController::Instance->AddCurrency(value, false, true);
  } else {
    CustomCurrencyData::Instance->AddCustomCurrency(value, false);
  }
  if (BalanceOf(currencyType) < 0) Log::Error("Error");
}

void CurrencyExchanger::Exchange(CurrencyType currencyFrom, CurrencyType currencyTo, int value_from, int value_to) {
  if (!CheckIsCanSubtract(currencyFrom, value_from)) return;
  if (!CheckIsCanAdd(currencyTo, value_to)) return Log::Info("Can`t Add");
  // Both checks come before the first change, so a missing target wallet cannot cost the player
  // the payment. The payment goes in as a negative amount.
  ChangeCurrencyValue(currencyFrom, -value_from);
  ChangeCurrencyValue(currencyTo, value_to);
  AnalyticsEventer::AddLog("Crystal_To_Coin");
}

SpritePtr CurrencyExchanger::GetCurrencyIcon(CurrencyType currencyType) const {
  return currencySprites.at(static_cast<size_t>(currencyType));
}

void CurrencyExchanger_BtnClose::OnClick() {
  if (const auto exchanger = CurrencyExchanger::Instance) exchanger->CloseExchanger();
}

void CurrencyExchanger_Pref::OnEnable() {
  CE = CurrencyExchanger::Instance;
  // UpdateChanger follows CE unchecked to fetch the icons, so it runs only when an exchanger was
  // found; otherwise the row switches itself off.
  if (CE) return UpdateChanger();
  Log::Info("CurrencyExchange.Instance == null");
  SetEnabled(false);
}

void CurrencyExchanger_Pref::UpdateChanger() {
  Write(label_from, value_from);
  Write(label_to, value_to);
  if (icon_from) icon_from->sprite = CE->GetCurrencyIcon(currencyFrom);
  if (icon_to) icon_to->sprite = CE->GetCurrencyIcon(currencyTo);
  Write(labelBtn, Localized(Phrase("select/dialogs/change"), "Change"));
}

bool CurrencyExchanger_Pref::IsCanExchange() const {
  return CE && CE->CheckIsCanSubtract(currencyFrom, value_from) && CE->CheckIsCanAdd(currencyTo, value_to);
}

void CurrencyExchanger_Pref::BtnExchange() {
  if (IsCanExchange()) {
    CE->Exchange(currencyFrom, currencyTo, value_from, value_to);
  } else {
    TellNotEnough(currencyFrom);
  }
  if (CE) UpdateChanger();
}

}  // namespace economy
