#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "minigames/common/level_game.hpp"
#include "minigames/common/sideways_drag.hpp"

namespace engine {
class Grid;
}

namespace helix {

using namespace engine;

class HelixBall;
class HelixBallsSettings;
class HelixBlock;
class HelixReward;

// Builds the tower ahead of the ball, turns it under the finger, and pays for each ring that is left behind.
class HelixGame : public Single<HelixGame, minigames::LevelGame> {
 public:
  // The ball's forces last one step, and are tuned to this one.
  static constexpr float kPhysicsStep = 1 / 120.f;
  static constexpr const char* kShopPrefix = "Helix";
  static constexpr const char* kShopBallsFolder = "HelixOptimization/ShopBalls/";

  Handle<Node> helixGameObj;
  Handle<Node> helixGameObjUI;

  // ---- The tower
  Handle<Node> rotateObject;
  Handle<Node> cylinder;  // its child, and the parent of the blocks
  minigames::SidewaysDrag drag;
  float distanceBetweenBlocks = 0;
  float offsetCheckHeight = 0;  // a block is passed when the ball is below this height over it
  int basicCountBlocks = 15;
  int maxBlockInTower = 0;
  int howManyBlockWasCreated = 0;
  std::vector<Handle<HelixBlock>> blocks;  // that the ball is still above
  Handle<HelixBlock> loseBlock;

  // ---- The pickups. Counted from the end, the last block is 1.
  Handle<Node> crystalProtoform;
  Handle<Node> bonusImmortalProtoform;
  bool isNeedCrystalInThisLevel = false;
  int numberFromTheEnd_BlockWithCrystal = 0;
  int numberFromTheEnd_BlockWithImmortalBonus = 0;

  // ---- Rewards and effects
  int rewardPerBlock = 0;
  Handle<HelixReward> rewardProtoform;
  Handle<Node> rewardsParent;
  Handle<AudioSource> soundImmortalBallDestroy;
  Handle<AudioSource> soundThrowBlock;
  Handle<shell::CustomParticle> particleLoose;

  // ---- The ball and its shop
  Handle<HelixBall> ball;
  Handle<HelixBallsSettings> ballsSettings;
  bool isNeedUseBasicColor = true;          // the ball takes the theme's colour
  Handle<Node> btnOpenSelect;               // what shows until the first ring is passed: the shop's button and the hint
  Handle<Node> ballSelect;                  // the shop's window
  std::vector<std::string> shopBallsPaths;  // of its cells, below kShopBallsFolder
  Handle<Grid> shopBallsGrid;

  HelixGame();

  bool IsStarted() const { return isStarted_; }
  // The ball is frozen while the game is stopped. An attempt that has ended does not start again this way.
  void SetStarted(bool isStarted);
  int BlocksWasPassed() const { return blocksWasPassed_; }
  int CalculateMaxBlockInTower(int level) const;

  void BtnGame();
  void Init() override;
  void ResetGame() override;
  void GameOver(bool isWin) override;
  void ActivateSecondChance() override;
  bool IsNeedShowIntBanner() const override;

  void BlockWasThrow(bool isImmortalDestroy);
  // Heats the ball and smashes the next few rings.
  void TakeBonus_Immortal();

  // An item of the shop.
  void SelectPreparedBall(int index);
  void SelectPreparedBall(int ballModelIndex, const MaterialPtr& material, Color color, bool useBasicColor);
  void SetBallModel(int index);
  void SetMaterial(const MaterialPtr& material);
  void SetColor(Color color);
  // A ball dressed as one of the player's slimes splashes and trails in that slime's colour, whatever the theme.
  void WearSlimeColor();
  // Fills the shop's grid if it is empty.
  void TryInitShopBalls();
  void CloseMakeAndSelect() { btnOpenSelect->SetActive(true); }

  void Start() override { BtnGame(); }
  void Update() override;

 private:
  bool HasEarnedSecondChance() const override;

  void PlanPickups();
  void GenerateBlock();
  Routine GenerateBlock_Cor();
  void SpawnProtoformOnBlock(Handle<Node> protoform, const HelixBlock& block);
  Routine DestroyPart_Cor(Handle<HelixBlock> block, float delay);
  void UpdateRotation();
  void UpdateBlocks();
  void GameTap();

  bool isStarted_ = false;
  bool isOver_ = false;  // the attempt is won or lost
  int blocksWasPassed_ = 0;
};

}  // namespace helix
