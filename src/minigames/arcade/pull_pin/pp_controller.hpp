#pragma once

#include "minigames/pouring/pouring_game.hpp"

namespace Zib {

using namespace engine;

// Pull pin. PP_WinController decides the win, and the countdown measures time without progress.
class PP_Controller : public Single<PP_Controller, pouring::PouringGame> {
 public:
  static inline bool isShopOpen = false;
  // The shop's choices, for the pieces of levels yet to be loaded.
  static inline int dropsColorIndex = 0;
  static inline int pinsSkinIndex = 0;

  PP_Controller();

  void Init() override;
  void ResetLevel(bool firstInitLevel) override;
  // In a running attempt: lets the glasses and the level's bodies go, and starts the countdown over.
  void StartGame();
  // For a video, if there is one. It pays nothing.
  void SkipLevel();
  void OnSkipLevelAfterVideo();
  void ShakeCamera();

  void OnCreate() override;

 private:
  Reward WinReward() const override;
  void OnAttemptOver(bool isWin) override;
  void BeforeNextLevel() override;
};

}  // namespace Zib
