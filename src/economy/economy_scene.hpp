#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/locked_items/locked_items_assistant.hpp"
#include "look/buttons.hpp"

namespace economy {

// What the economy needs of the hub. Any of it may be left out.
struct HubLinks {
  // Sets whether the slime can be squeezed, and answers whether it could.
  std::function<bool(bool)> swapCanDeform;
  // Counts the slime list of BuySlime_Basic, _OldMode6, _Cosmic or _Other4.
  std::function<std::optional<UnlockCount>(TypeAchive)> countSlimeList;
  // The lists whose locked cells the slot machine gives away. The games' shops are found by themselves.
  std::vector<LIA_SettingsSlimeData> slimeLists;
  std::vector<LIA_SettingsMakeData> makeLists;
  std::vector<LIA_SettingsMode3Data> paintLists;
};

struct EconomyNodes {
  Handle<Node> walletBar;  // stays on top of the games
  Handle<Node> windows;    // a screen just under it, for windows that pay
  Handle<Node> dialogs;    // a screen over it
};

// The wallets with their bar and dialogs, the "+" window, the exchange, achievements, play time and badges.
// Call it first in the scene's builder.
EconomyNodes AddEconomy(Handle<Node> root, HubLinks links = {});

// Entry buttons, to be placed with At. A scene has one of each at most.
inline constexpr Vec2 kEntrySize{160, 104};
look::ButtonView CoinChest(Handle<Node> parent);           // "chest/coins"
look::ButtonView CrystalChest(Handle<Node> parent);        // "chest/crystals"
look::ButtonView AchievementsButton(Handle<Node> parent);  // "open/achievements"

}  // namespace economy
