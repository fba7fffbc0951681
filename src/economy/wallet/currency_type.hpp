#pragma once

namespace economy {

enum class CurrencyType { Money, Crystals };

}  // namespace economy
