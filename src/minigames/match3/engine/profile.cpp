/*
 * Keeps the player's record in memory and turns it into XML and back. Count and SetCount work on
 * the inventory map, keyed by the item's number, where a missing entry means "never held" and
 * differs from a stored 0. Level and IsEmpty derive their answers from the levels and the
 * inventory at each call. ToXml and FromXml must change together, since each attribute is matched
 * by name; the sum of sessions is not written but counted again on reading.
 */
#include "minigames/match3/engine/profile.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace match3 {

// The switch has no default, so a compiler that warns of unhandled enumerators points here when an
// item is added. A value that is no enumerator gives the empty text.
std::string_view ItemName(ItemID id) {
  switch (id) {
    case ItemID::coin: return "coin";
    case ItemID::life: return "life";
    case ItemID::lifeslot: return "lifeslot";
    case ItemID::extramoves: return "extramoves";
    case ItemID::paint: return "paint";
    case ItemID::surprise: return "surprise";
    case ItemID::pearl: return "pearl";
    case ItemID::spin: return "spin";
    case ItemID::glove: return "glove";
    case ItemID::firework: return "firework";
    case ItemID::tornado: return "tornado";
  }
  return "";
}

// Goes through the known items instead of casting, so a number that matches none of them gives
// nullopt, not an ItemID without a name.
std::optional<ItemID> ItemByValue(int value) {
  for (const ItemID id : kAllItemIDs) {
    if (static_cast<int>(id) == value) return id;
  }
  return std::nullopt;
}

int User::BestScore(int level) const {
  const auto it = levels.find(level);
  return it == levels.end() ? 0 : it->second.bestScore;
}

// Gaps do not matter and attempts without a score do not count: best scores {1: 500, 5: 200, 6: 0}
// give 6. With no levels the answer is 1.
int User::Level() const {
  int highest = 0;
  for (const auto& [number, s] : levels) {
    if (s.bestScore > 0) highest = std::max(highest, number);
  }
  return highest + 1;
}

// Not const, because the first request for an item stores its first-start count; from then on the
// entry decides, even if `firstStart` changes. An item that `firstStart` lacks gives 0 and stores
// nothing.
int User::Count(ItemID item, std::span<const InitialItem> firstStart) {
  const int key = static_cast<int>(item);
  if (const auto it = inventory.find(key); it != inventory.end()) return it->second;
  for (const InitialItem& initial : firstStart) {
    if (initial.type == item) return inventory[key] = initial.initialCount;
  }
  return 0;
}

// Entries that Count stored equal their first-start counts, so having looked at an item does not
// make a player non-empty. An entry for an item outside `firstStart` must be 0, and items with no
// entry are not checked.
bool User::IsEmpty(std::span<const InitialItem> firstStart) const {
  if (Level() >= 2) return false;
  return std::ranges::all_of(inventory, [&](const auto& entry) {
    const auto initial =
        std::ranges::find(firstStart, entry.first, [](const InitialItem& i) { return static_cast<int>(i.type); });
    return entry.second == (initial == firstStart.end() ? 0 : initial->initialCount);
  });
}

// The difference is measured from the stored entry, or from 0 without one; the first-start count
// is not consulted.
void User::SetCount(ItemID item, int value) {
  const auto it = inventory.find(static_cast<int>(item));
  const int before = it == inventory.end() ? 0 : it->second;
  // The listener runs before the write, so reading the inventory from it still finds the old
  // count.
  if (value != before && onCountChanged) onCountChanged(item, value - before, value);
  // Written even when nothing changed: setting 0 on an item never held tells nobody, but leaves an
  // entry that stops Count from giving the first-start count.
  inventory[static_cast<int>(item)] = value;
}

namespace {

// An absent date writes no attribute, which GetTicks reads back as absent.
void PutTicks(pugi::xml_node node, const char* name, const std::optional<int64_t>& ticks) {
  if (ticks) node.append_attribute(name) = std::to_string(*ticks).c_str();
}

std::optional<int64_t> GetTicks(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  try {
    size_t used = 0;
    const std::string text = attribute.value();
    const int64_t value = std::stoll(text, &used);
    // std::stoll stops at the first character it cannot use: "123abc" uses 3 of 6, so the text is
    // rejected. Text without digits or beyond 64 bits throws, and ends as absent too.
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string User::ToXml() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("user");
  PutTicks(root, "lastSave", lastSave);
  root.append_attribute("id") = userID.c_str();
  root.append_attribute("device") = hardwareID.c_str();
  root.append_attribute("name") = name.c_str();
  // Written empty; FromXml does not read it.
  root.append_child("life");
  pugi::xml_node daily = root.append_child("dailyspin");
  PutTicks(daily, "time", dailySpinTime);
  PutTicks(daily, "zone", dailySpinZone);
  PutTicks(root.append_child("rewardedspin"), "time", rewardedSpinTime);
  pugi::xml_node items = root.append_child("inventory");
  for (const auto& [item, count] : inventory) {
    pugi::xml_node node = items.append_child("item");
    node.append_attribute("item") = item;
    node.append_attribute("count") = count;
  }
  // Appended even when there are no levels, because FromXml tells the two forms of the record
  // apart by this element.
  pugi::xml_node sessions = root.append_child("sessions");
  for (const auto& [number, s] : levels) {
    pugi::xml_node session = sessions.append_child("session");
    session.append_attribute("level") = number;
    session.append_attribute("score") = s.bestScore;
    session.append_attribute("total") = s.totalCount;
    session.append_attribute("successed") = s.successedCount;
    session.append_attribute("failed") = s.failedCount;
    session.append_attribute("escaped") = s.escapedCount;
  }
  std::ostringstream out;
  // Raw format adds no indents or line breaks, and the maps iterate in key order, so equal records
  // give equal text.
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

User User::FromXml(std::string_view xml) {
  pugi::xml_document document;
  // A failed parse returns a default User, as does a missing root; nothing read halfway gets out.
  if (!document.load_buffer(xml.data(), xml.size())) return {};
  const pugi::xml_node root = document.child("user");
  if (!root) return {};
  User user;
  if (!root.child("sessions")) {
    // The first form of the record: levels straight under the root, and no items yet.
    for (const pugi::xml_node level : root.children("level")) {
      LevelStatistic& s = user.levels[level.attribute("number").as_int()];
      s.bestScore = level.attribute("bestScore").as_int();
      s.totalCount = level.attribute("totalCount").as_int();
      s.successedCount = level.attribute("successedCount").as_int();
      s.failedCount = level.attribute("failedCount").as_int();
      s.escapedCount = level.attribute("escapedCount").as_int();
    }
  } else {
    user.lastSave = GetTicks(root, "lastSave");
    user.userID = root.attribute("id").as_string();
    user.hardwareID = root.attribute("device").as_string();
    user.name = root.attribute("name").as_string();
    user.dailySpinTime = GetTicks(root.child("dailyspin"), "time");
    user.dailySpinZone = GetTicks(root.child("dailyspin"), "zone");
    user.rewardedSpinTime = GetTicks(root.child("rewardedspin"), "time");
    for (const pugi::xml_node item : root.child("inventory").children("item")) {
      // One item without its number or count drops the whole record, and so does a session without
      // its level. Other missing numbers read as 0.
      if (!item.attribute("item") || !item.attribute("count")) return {};
      user.inventory[item.attribute("item").as_int()] = item.attribute("count").as_int();
    }
    for (const pugi::xml_node session : root.child("sessions").children("session")) {
      if (!session.attribute("level")) return {};
      LevelStatistic& s = user.levels[session.attribute("level").as_int()];
      s.bestScore = session.attribute("score").as_int();
      s.totalCount = session.attribute("total").as_int();
      s.successedCount = session.attribute("successed").as_int();
      s.failedCount = session.attribute("failed").as_int();
      s.escapedCount = session.attribute("escaped").as_int();
    }
  }
  // Done for both forms: levels with totals 3 and 5 give a sessionCount of 8.
  for (const auto& [number, s] : user.levels) user.sessionCount += s.totalCount;
  return user;
}

std::vector<std::string> SessionEventKeys(const User& user, int level, int score) {
  const auto it = user.levels.find(level);
  // A level with no record is reported with zero counts; the copy avoids adding an entry to the
  // user.
  const LevelStatistic statistic = it == user.levels.end() ? LevelStatistic{} : it->second;
  return {fmt::format("Level Number:{}", level),
          fmt::format("Score:{}", score),
          fmt::format("Best Score:{}", user.BestScore(level)),
          fmt::format("Total Session Count:{}", user.sessionCount),
          fmt::format("Session Count:{}", statistic.totalCount),
          fmt::format("Successed Count:{}", statistic.successedCount),
          fmt::format("Failed Count:{}", statistic.failedCount),
          fmt::format("Escaped Count:{}", statistic.escapedCount)};
}

}  // namespace match3
