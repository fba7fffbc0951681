#pragma once

namespace economy {

// The notices for things that cannot be bought.
void TellUnlockInSlotMachine();
void TellReachLevel(float level);

}  // namespace economy
