/*
 * Checks which locked items may be given as prizes and how the badges for new items light up and
 * go out. The hub's lists reach LockedItemsAssistant through the HubLinks built by Listing, and
 * each test clears the shops' own items so that only its own cells count. UnlockItemByIndex gives
 * a prize and lights its badges; clearing an item's badge puts out those of its tab, list or game
 * once nothing new is left there.
 */
#include <gmock/gmock.h>

#include "economy/badges/badge_marks.hpp"
#include "economy_test.hpp"

namespace economy {

using enum OptimItemInfo_Category;
using testing::ElementsAre;

class PrizeTest : public EconomyTest {
 protected:
  // The defaults describe an enabled item in Category2 that is sold for coins; tests change one
  // property at a time.
  static LockableCell Cell(int index, TypeOfLock lock = TypeOfLock::Shop, CurrencyType currency = CurrencyType::Money) {
    LockableCell cell;
    cell.IsEnableItem = true;
    cell.itemIndex = index;
    cell.typeLock = lock;
    cell.currencyType = currency;
    cell.category = Category2;
    return cell;
  }

  static HubLinks Listing(std::vector<LockableCell> cells) {
    HubLinks links;
    links.slimeLists.emplace_back().data = std::move(cells);
    return links;
  }

  static std::vector<int> Indices(const std::vector<LIA_ItemData>& items) {
    std::vector<int> indices;
    for (const LIA_ItemData& item : items) indices.push_back(item.liIndex);
    return indices;
  }

  // Works only inside the `add` of Load, where the assistant exists but has not yet woken and read
  // these settings.
  void WithoutShops() { Unborn<LockedItemsAssistant>()->minigamesSettings.clear(); }
  static LockedItemsAssistant& Assistant() { return *LockedItemsAssistant::Instance; }
  static bool IsLit(Handle<LIA_Indicator> badge) { return badge->indicatorIcon->IsActiveSelf(); }
};

TEST_F(PrizeTest, OnlyWhatIsStillLockedAndWantedIsAPrize) {
  std::vector cells{Cell(1),
                    Cell(2),
                    Cell(3),
                    Cell(4),
                    Cell(5, TypeOfLock::Simple),
                    Cell(6, TypeOfLock::VIP),
                    Cell(7, TypeOfLock::LevelRached),
                    Cell(8, TypeOfLock::Shop, CurrencyType::Crystals)};
  // Each cell but 1 and 5 has one reason to be left out: 2 is disabled, 3 is not locked at the
  // start, 4 is already unlocked in the store, 6 is for VIPs, 7 opens by level and 8 costs
  // crystals, which are switched off here.
  cells[1].IsEnableItem = false;
  cells[2].lockOnStart = false;
  StoreUnlocked(4);
  Load(
      [&] {
        WithoutShops();
        Unborn<LockedItemsAssistant>()->useCrystalsItems = false;
      },
      Listing(cells));
  EXPECT_THAT(Indices(Assistant().lockedItems), ElementsAre(1, 5));
  // The VIP slot wants three items and there is one, so it is repeated. Once it is unlocked, the
  // result is empty rather than padded with something else.
  EXPECT_THAT(Indices(Assistant().GetItemsForVIPSlot(3)), ElementsAre(6, 6, 6));
  Assistant().UnlockItemByIndex(6);
  EXPECT_TRUE(Assistant().GetItemsForVIPSlot(3).empty());
}

TEST_F(PrizeTest, APrizeWearsItsBadgesUntilTheLastOneOfItsTabIsUsed) {
  Load([&] { WithoutShops(); }, Listing({Cell(1), Cell(2), Cell(3)}));
  const auto control = [&] { return look::Cell(screen, "control"); };
  const auto lock = Locked(Cell(1));
  const auto first = AddItemBadge(control()), second = AddItemBadge(control());
  first->Show(1, LIA_ItemType::Slime, Category2);
  second->Show(2, LIA_ItemType::Slime, Category2);
  const auto tab = AddCategoryBadge(control(), LIA_ItemType::Slime, Category2);
  const auto otherTab = AddCategoryBadge(control(), LIA_ItemType::Slime, Category1);
  const auto list = AddListBadge(control(), LIA_ItemType::Slime);
  RunFrames();

  // Buying lights nothing; the two prizes that follow do. They are counted per tab, so the stored
  // number becomes 2 and the tab of Category1 stays dark.
  Locked(Cell(3))->Buy();
  EXPECT_FALSE(IsLit(list)) << "what the player bought is no news";
  Assistant().UnlockItemByIndex(1);
  Assistant().UnlockItemByIndex(2);
  EXPECT_TRUE(lock->available);
  EXPECT_EQ(Store::GetInt("LIA_Indicator_Slime_Category2"), 2);
  EXPECT_TRUE(IsLit(first) && IsLit(tab) && IsLit(list) && !IsLit(otherTab));
  first->Clear();
  // Clearing the same badge twice may take only one off the count of 2; otherwise the tab would go
  // dark while the second item is still new.
  first->Clear();
  EXPECT_TRUE(!IsLit(first) && IsLit(second) && IsLit(tab) && IsLit(list));
  second->Clear();
  EXPECT_FALSE(IsLit(tab) || IsLit(list));
}

TEST_F(PrizeTest, TheGamesBadgeGoesDarkWithItsLastItem) {
  Load([&] { WithoutShops(); });
  const auto games = AddGamesBadge(look::Cell(screen, "games"));
  const auto item = AddItemBadge(look::Cell(screen, "cell"));
  // Both rounds use index 9 and the same item badge, so the badge has to follow the kind and
  // category given to Show. Helix items have no category, HG items do.
  for (const auto& [kind, category] : {std::pair{LIA_ItemType::Helix, None}, {LIA_ItemType::HG, Category3}}) {
    LIA_ItemData prize;
    prize.liIndex = 9;
    prize.gameItemType = kind;
    prize.category = category;
    // The shops were cleared, so the prize is put on the list by hand before it can be unlocked.
    Assistant().AddItemToList(prize);
    Assistant().UnlockItemByIndex(9);
    EXPECT_TRUE(IsLit(games));
    item->Show(9, kind, category);
    item->Clear();
    EXPECT_FALSE(IsLit(games));
  }
}

}  // namespace economy
