#pragma once

#include "minigames/arcade/paint_pop/fwd.hpp"
#include "minigames/common/level_game.hpp"

namespace paint_pop {

// Paint pop: hold to paint a disk part by part, and let go while a wall passes.
class PaintPop_Controller : public Single<PaintPop_Controller, minigames::LevelGame> {
 public:
  State state = State::S0_BeforeStart;
  Mode mode = Mode::Basic;
  Handle<PaintPop_Player> player;
  Handle<PaintPop_Disk> disk;
  int countDisksInLevel = 1;
  int moneyRewardValue = 1;

  bool isPress = false;
  float timeShootDelta = 0.1f;
  float curTimeShootDelta = 0;

  // Shots that graze a wall charge the rainbow attack.
  int curNearValue = 0;
  int maxNearValue = 5;
  Handle<Node> btnNearMiss;
  Handle<Label> nearValueLabelUI;
  Handle<UISprite> nearProgressBarUI;
  Handle<Node> nearButtonActive;

  Handle<Node> startContainer;
  Handle<AudioSource> soundMoveToDisk, soundRainbowAttackWasFilled, soundRainbowAttackActivated, soundDiskCreated;

  // For the scene's effects.
  Event<Vec3> onNearMiss;  // where, while the meter has room
  Event<> onWallHit, onDiskPainted, onRainbowAttack;
  Event<int> onDiskQuarter;   // 1, 2 and 3 as a quarter, a half and three quarters of the disk are painted
  Event<> onRainbowNotReady;  // the rainbow was pressed before the meter was full

  PaintPop_Controller();

  void PreInit() override;
  void Init() override;
  void ChangeState(State newState);
  void NextDisk() { ChangeState(State::S2_GoToNextDisk); }
  int CurDiskIndex() const { return curDiskIndex; }
  void UpdateProgressBarUI();

  void Press() { isPress = true; }
  void Release() { isPress = false; }
  void Shoot();
  void OnRaycast_Ok();
  void OnRaycast_Near(Vec3 point);
  void OnRaycast_Lose();
  void SetNearValue(int value);
  void BtnNearMiss();

  void GameOver(bool isWin) override;
  // The level is stored only now: leaving on the win window plays it again.
  void BtnNextLevelAfterWin();
  void BtnResetGame();
  void ResetGameAfterWin() override { BtnNextLevelAfterWin(); }
  void BtnReset() override { BtnResetGame(); }
  bool IsNeedShowSecondChanceWindow() override;
  void ActivateSecondChance() override;
  bool IsNeedShowIntBanner() const override;
  void ShowBanner() { ShowIntBanner(); }

  void Update() override { UpdateShooting(); }

 private:
  void UpdateShooting();
  void SetCurDiskIndex(int index);
  void FinishDisk();
  Routine GameOver_Win_Cor();

  int curDiskIndex = 0;
};

}  // namespace paint_pop
