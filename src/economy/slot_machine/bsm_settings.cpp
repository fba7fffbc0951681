/*
 * Turns data rows into the prizes of a money reel and refuses an empty table.
 */
#include "economy/slot_machine/bsm_settings.hpp"

#include "engine/assets/data.hpp"
#include "look/pictures.hpp"

namespace economy {

BSM_Settings BSM_Settings::Read(const Data& rows) {
  rows.Require(rows.Size() > 0, "a reel needs a prize");
  return {rows.Map([](const Data& row) {
    // Coins take precedence: a row with both keys pays coins, and one without coins must have
    // crystals.
    const bool isMoney = row.Has("coins");
    BSM_ItemData prize;
    prize.itemType = isMoney ? BSM_ItemType::Money : BSM_ItemType::Crystals;
    prize.value = row[isMoney ? "coins" : "crystals"].Int();
    prize.sprite = look::Icon(row["icon"].String()).sprite;
    return prize;
  })};
}

}  // namespace economy
