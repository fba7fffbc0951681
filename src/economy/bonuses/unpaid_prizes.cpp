/*
 * Keeps the prizes of a running spin in the store as words, one string for each source. A string
 * that is still there at the next load was never forgotten, so its prizes are paid then, once the
 * locked items are ready.
 */
#include "economy/bonuses/unpaid_prizes.hpp"

#include <optional>
#include <utility>

#include "economy/locked_items/locked_items_assistant.hpp"
#include "engine/core/text.hpp"
#include "engine/store/store.hpp"
#include "look/hints.hpp"

namespace economy {

namespace {

using Source = UnpaidPrizes::Source;

// Each holds words such as "coins:300 crystals:10 item:109".
const char* KeyOf(Source source) { return source == Source::Wheel ? "UnpaidPrizes_Wheel" : "UnpaidPrizes_Slots"; }

// An item is written by its id, the others by their amount. PrizeOf must understand each word made
// here.
std::string WordOf(const BSM_ItemData& prize) {
  if (prize.itemType == BSM_ItemType::Item) return fmt::format("item:{}", prize.id);
  return fmt::format("{}:{}", prize.itemType == BSM_ItemType::Money ? "coins" : "crystals", prize.value);
}

std::optional<BSM_ItemData> PrizeOf(std::string_view word) {
  const std::vector<std::string> halves = Split(word, ':');
  // -1 stands for every misfit: "coins", "coins:x" and "coins:5:5" all end up as no prize, as does
  // a negative number.
  const int number = halves.size() == 2 ? ParseInt(halves[1]).value_or(-1) : -1;
  if (number < 0) return std::nullopt;
  if (halves[0] == "coins") return BSM_ItemData{.itemType = BSM_ItemType::Money, .value = number};
  if (halves[0] == "crystals") return BSM_ItemData{.itemType = BSM_ItemType::Crystals, .value = number};
  if (halves[0] == "item") return BSM_ItemData{.itemType = BSM_ItemType::Item, .id = number};
  return std::nullopt;
}

}  // namespace

// An item gets its badges only once the assistant knows it.
void UnpaidPrizes::OnCreate() { LockedItemsAssistant::OnInitialize.Add(this, &UnpaidPrizes::PayLeftOvers); }

void UnpaidPrizes::Keep(Source source, const std::vector<BSM_ItemData>& prizes) {
  // Older prizes are paid first, since the write below would replace them.
  if (Instance) Instance->PayLeftOvers();
  std::string words;
  for (const BSM_ItemData& prize : prizes) words += WordOf(prize) + ' ';
  Store::SetString(KeyOf(source), Trim(words));
}

void UnpaidPrizes::Forget(Source source) { Store::Delete(KeyOf(source)); }

void UnpaidPrizes::PayLeftOvers() {
  // Set before paying, and never reset. Otherwise OnInitialize, coming after a Keep, would pay the
  // prize of a spin that is still turning.
  if (std::exchange(areLeftOversPaid, true)) return;
  for (const Source source : {Source::Wheel, Source::Slots}) {
    for (const std::string& word : Split(Store::GetString(KeyOf(source)), ' ')) {
      const std::optional<BSM_ItemData> prize = PrizeOf(word);
      // A word that can't be read is skipped, and those after it are still paid.
      if (!prize) continue;
      prize->Pay();
      look::Toast(Phrase("select/bonuses/prize_kept"), look::Icon("gift"));
    }
    Forget(source);
  }
}

}  // namespace economy
