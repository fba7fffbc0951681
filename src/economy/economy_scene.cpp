#include "economy/economy_scene.hpp"

#include "economy/achievements/achievements_scene.hpp"
#include "economy/badges/lia_indicator_controller.hpp"
#include "economy/exchange/exchange_scene.hpp"
#include "economy/locked_items/shop_prizes.hpp"
#include "economy/play_time/time_counter.hpp"
#include "economy/wallet/wallet_scene.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

constexpr float kPlayTimeReport = 10;  // seconds

void AddLockedItems(Handle<Node> root, HubLinks& links) {
  const Handle<Node> node = root->AddChild("locked_items");
  node->Add<LIA_IndicatorController>();
  // Gathered anew with each load of the hub, which drops what the player has bought meanwhile.
  const auto assistant = node->Add<LockedItemsAssistant>();
  assistant->initDelayValue = 0;  // a source a frame: the pictures are not decoded until they are drawn
  assistant->slimeSettingsData = std::move(links.slimeLists);
  assistant->makeSettingsData = std::move(links.makeLists);
  assistant->useMode3Items = !links.paintLists.empty();
  assistant->mode3Settings = std::move(links.paintLists);
  assistant->minigamesSettings = ReadShopPrizes();
}

}  // namespace

EconomyNodes AddEconomy(Handle<Node> root, HubLinks links) {
  const Handle<Node> economy = root->AddChild("economy");
  // Windows that pay lie under the wallets, so that the player sees them fill.
  const auto windows = look::Screen(economy, "windows", look::Layer::Wallet, -1);
  const auto bar = look::WalletBar(look::Screen(economy, "wallet_bar", look::Layer::Wallet));
  const auto dialogs = look::Screen(economy, "dialogs", look::Layer::Dialogs);

  AddWallets(economy, bar, dialogs);
  AddPlusWindow(windows, bar, std::move(links.swapCanDeform));
  AddAchievements(windows)->countSlimeList = std::move(links.countSlimeList);
  AddLockedItems(economy, links);
  economy->Add<TimeCounter>()->saveTime = kPlayTimeReport;
  return {bar, windows, dialogs};
}

}  // namespace economy
