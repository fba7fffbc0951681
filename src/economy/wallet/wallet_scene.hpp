#pragma once

#include "economy/fwd.hpp"
#include "look/wallet_bar.hpp"

namespace economy {

inline constexpr int kFreeCoins = 300;  // what an offer without a video pays

// Both wallets, showing on `bar`, with their dialogs on the screen `dialogs`.
void AddWallets(Handle<Node> root, const look::WalletBarView& bar, Handle<Node> dialogs);

}  // namespace economy
