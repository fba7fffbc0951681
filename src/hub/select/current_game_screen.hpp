#pragma once

#include <vector>

namespace hub {

// Only the first four are ever assigned.
// clang-format off
enum class GameScreens {
  InitScreen, DefaultGame, MainSelect, MakeFromSelect, MakeFromMinigame, MakePreviewSlime, MakeGift,
  MakeMinigameSelect, PaintGame, PhotoGame, HGGame, HelixGame, MazeGame, SlimeRoadGame, JellySliceGame, PaintPopGame,
  SRGame, PinballGame, SlimeHitGame, VemoGame, PopIt,
};
// clang-format on

// Which screen the hub shows. It outlasts scenes.
struct CurrentGameScreen {
  static inline GameScreens screen = GameScreens::InitScreen;
  static inline std::vector<GameScreens> previewSlimeScreens{GameScreens::MainSelect};

  // Whether a slime's preview would open without interrupting anything.
  static bool CanOpenPreviewSlime();
};

}  // namespace hub
