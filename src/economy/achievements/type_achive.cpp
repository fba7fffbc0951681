/*
 * Ties each kind of progress to a fixed text name, in both directions. NameOf gives the text that
 * goes into store keys and node names, and TypeAchiveNamed turns a name from the achievement data
 * back into a kind. Both use one table built at compile time, in which a name's position stands
 * for its kind's value. IsPlayTime does not use the table; it tells which kinds are measured in
 * seconds.
 */
#include "economy/achievements/type_achive.hpp"

#include "engine/core/enum_names.hpp"

namespace economy {
namespace {

// A name must keep its place and its spelling. Achieve builds store keys from it, so a respelled
// name would leave the saved progress behind under the old key. Counted from 0, Daily_MakeSlime is
// entry 30, and the daily names up to Daily_JellySlice_LevelReached stand 30 after their permanent
// twins: CollectMoney is 3, Daily_CollectMoney is 33. The reserved names hold 50 to 52, so that
// Daily_Pinball_LevelReached stays at 53, 30 after Pinball_LevelReached at 23.
constexpr auto kNames = engine::MakeEnumNames<TypeAchive>({"MakeSlime",
                                                           "DrawOnSlime",
                                                           "HelixLevelReached",
                                                           "CollectMoney",
                                                           "VemoLevelReached",
                                                           "TimeInGame",
                                                           "Make_AddItems",
                                                           "OpenChest",
                                                           "SpinWheel",
                                                           "BuySlime_Basic",
                                                           "BuySlime_OldMode6",
                                                           "BuySlime_Cosmic",
                                                           "BuySlime_Other4",
                                                           "BuySlime_3dSlime",
                                                           "PhotoSlime",
                                                           "CollectCrystal",
                                                           "SlimeHit_LevelReached",
                                                           "SlimeRoad_LevelReached",
                                                           "GameHG_LevelReached",
                                                           "AllGames_LevelReached",
                                                           "PaintPop_LevelReached",
                                                           "SR_LevelReached",
                                                           "Maze_LevelReached",
                                                           "Pinball_LevelReached",
                                                           "JellySlice_LevelReached",
                                                           "Match3_LevelReached",
                                                           "MakeGift",
                                                           "SlimeShopUnlock",
                                                           "SlimeShop3Stars",
                                                           "PullPin_LevelReached",
                                                           "Daily_MakeSlime",
                                                           "Daily_DrawOnSlime",
                                                           "Daily_HelixLevelReached",
                                                           "Daily_CollectMoney",
                                                           "Daily_VemoLevelReached",
                                                           "Daily_TimeInGame",
                                                           "Daily_Make_AddItems",
                                                           "Daily_OpenChest",
                                                           "Daily_SpinWheel",
                                                           "Daily_BuySlime_Basic",
                                                           "Daily_BuySlime_OldMode6",
                                                           "Daily_BuySlime_Cosmic",
                                                           "Daily_BuySlime_Other4",
                                                           "Daily_BuySlime_3dSlime",
                                                           "Daily_PhotoSlime",
                                                           "Daily_CollectCrystal",
                                                           "Daily_SlimeHit_LevelReached",
                                                           "Daily_SlimeRoad_LevelReached",
                                                           "Daily_GameHG_LevelReached",
                                                           "Daily_AllGames_LevelReached",
                                                           "reserved_50",
                                                           "reserved_51",
                                                           "reserved_52",
                                                           "Daily_Pinball_LevelReached",
                                                           "Daily_JellySlice_LevelReached",
                                                           "PopIt_TimeInGame",
                                                           "Stretch_UnlockToy",
                                                           "Stretch_TimeInGame",
                                                           "IceSlime_UnlockSlime",
                                                           "IceSlime_TimeInGame",
                                                           "None"});
// None is the last kind, so its value plus one is the number of names: 60 + 1 here. A kind added
// without a name stops the build, and so does a comma lost between two names, which would join
// them into one. The order is not compared, so a new name has to go in at its kind's own place.
static_assert(kNames.All().size() == static_cast<size_t>(TypeAchive::None) + 1);

}  // namespace

// The kind serves as the index, so it must be one of the listed values.
std::string_view NameOf(TypeAchive kind) { return kNames[kind]; }

// An unknown name gives an empty result, on which ReadInfo refuses the entry.
std::optional<TypeAchive> TypeAchiveNamed(std::string_view name) { return kNames.Find(name); }

// Achieve::AmountText writes the progress of these kinds as hours, minutes and seconds. A new
// play-time kind has to be added here, or 3600 would show as a plain number and not as 1:00:00.
bool IsPlayTime(TypeAchive kind) {
  using enum TypeAchive;
  return kind == TimeInGame || kind == Daily_TimeInGame || kind == PopIt_TimeInGame || kind == Stretch_TimeInGame ||
         kind == IceSlime_TimeInGame;
}

}  // namespace economy
