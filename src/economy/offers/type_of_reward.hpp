/*
 * Tells apart the rewards that an offer can give.
 */
#pragma once

namespace economy {

enum class TypeOfReward { Free, Video, Bonus_Coin, Bonus_Crystal, VipPoint };

}  // namespace economy
