#pragma once

#include "economy/wallet/currency_type.hpp"

// Why the player cannot have something.
namespace economy {

// For things that cannot be bought.
void TellUnlockInSlotMachine();
void TellReachLevel(float level);

// The wallet's "no", and a passing line.
void TellNotEnough(CurrencyType currency);
void TellNoVideo();

}  // namespace economy
