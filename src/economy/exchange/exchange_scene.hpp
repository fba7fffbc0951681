#pragma once

#include <functional>

#include "economy/fwd.hpp"
#include "look/wallet_bar.hpp"

namespace economy {

// The window behind the bar's "+" buttons, and the exchange behind that.
void AddPlusWindow(Handle<Node> screen, const look::WalletBarView& bar, std::function<bool(bool)> swapCanDeform);

}  // namespace economy
