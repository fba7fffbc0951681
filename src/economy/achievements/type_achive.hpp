/*
 * The numbers follow from the order alone, starting at MakeSlime = 0, so a kind put in the middle
 * would renumber all those after it.
 */
#pragma once

#include <optional>
#include <string_view>

namespace economy {

// A kind of progress. Names are part of stored keys and numbers are part of phrase keys.
enum class TypeAchive {
  MakeSlime,
  DrawOnSlime,
  HelixLevelReached,
  CollectMoney,
  VemoLevelReached,
  TimeInGame,
  Make_AddItems,
  OpenChest,
  SpinWheel,
  BuySlime_Basic,
  BuySlime_OldMode6,
  BuySlime_Cosmic,
  BuySlime_Other4,
  BuySlime_3dSlime,
  PhotoSlime,
  CollectCrystal,
  SlimeHit_LevelReached,
  SlimeRoad_LevelReached,
  GameHG_LevelReached,
  AllGames_LevelReached,
  PaintPop_LevelReached,
  SR_LevelReached,
  Maze_LevelReached,
  Pinball_LevelReached,
  JellySlice_LevelReached,
  Match3_LevelReached,
  MakeGift,
  SlimeShopUnlock,
  SlimeShop3Stars,
  PullPin_LevelReached,
  // A daily kind lies 30 above its lasting counterpart: MakeSlime is 0 and this is 30,
  // Pinball_LevelReached is 23 and its daily kind 53.
  Daily_MakeSlime,
  Daily_DrawOnSlime,
  Daily_HelixLevelReached,
  Daily_CollectMoney,
  Daily_VemoLevelReached,
  Daily_TimeInGame,
  Daily_Make_AddItems,
  Daily_OpenChest,
  Daily_SpinWheel,
  Daily_BuySlime_Basic,
  Daily_BuySlime_OldMode6,
  Daily_BuySlime_Cosmic,
  Daily_BuySlime_Other4,
  Daily_BuySlime_3dSlime,
  Daily_PhotoSlime,
  Daily_CollectCrystal,
  Daily_SlimeHit_LevelReached,
  Daily_SlimeRoad_LevelReached,
  Daily_GameHG_LevelReached,
  Daily_AllGames_LevelReached,
  // These three fill 50 to 52, the places 30 above PaintPop, SR and Maze. Without them the daily
  // kinds below would lose their distance of 30.
  reserved_50,
  reserved_51,
  reserved_52,
  Daily_Pinball_LevelReached,
  Daily_JellySlice_LevelReached,
  PopIt_TimeInGame,
  Stretch_UnlockToy,
  Stretch_TimeInGame,
  IceSlime_UnlockSlime,
  IceSlime_TimeInGame,
  None,
};

std::string_view NameOf(TypeAchive kind);
std::optional<TypeAchive> TypeAchiveNamed(std::string_view name);

// Whether the kind is measured in seconds.
bool IsPlayTime(TypeAchive kind);

}  // namespace economy
