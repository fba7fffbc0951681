/*
 * Runs an attempt from building the tower to its end. Init resets the counters, picks the theme,
 * builds the first rings and dresses the ball. Then Update turns the tower and throws passed
 * rings, and each throw pays, moves the progress bar and asks for one new ring at the bottom. Two
 * flags steer it: isStarted_ lets the tower and ball move, and isOver_ blocks any start until Init
 * or a second chance clears it.
 */
#include "minigames/arcade/helix/helix_game.hpp"

#include <algorithm>

#include "economy/shop/sfg_shop_info.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/guard.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/grid.hpp"
#include "hub/slots/slime_in_game.hpp"
#include "minigames/arcade/helix/block_generator.hpp"
#include "minigames/arcade/helix/colors_settings.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_balls_settings.hpp"
#include "minigames/arcade/helix/helix_block.hpp"
#include "minigames/arcade/helix/helix_camera.hpp"
#include "minigames/arcade/helix/helix_part.hpp"
#include "minigames/arcade/helix/helix_reward.hpp"
#include "minigames/arcade/helix/helix_rules.hpp"
#include "minigames/common/level_track.hpp"
#include "shell/bases/custom_particle.hpp"

namespace helix {
namespace {

// Rings built at the start. Each throw adds at most one, so about this many stay standing until
// the tower is complete.
constexpr int kBlocksAhead = 5;
constexpr int kCrystalFromLevel = 3, kCrystalPercent = 31;
constexpr int kSecondChanceFromLevel = 3, kSecondChanceFromBlock = 6;
constexpr int kSmashedByPickup = 4;
constexpr float kSmashInterval = 0.16f;
constexpr float kOldTowerSeconds = 0.01f;
constexpr float kPitchPerRing = 0.12f;  // each ring of one fall sounds higher

}  // namespace

HelixGame::HelixGame() {
  names = {.levelKey = "HelixGame_CurrentLevel",
           .tag = "Helix",
           .playTime = economy::TimeCounterType::InHelix,
           .levelReached = economy::TypeAchive::HelixLevelReached,
           .dailyWins = economy::TypeAchive::Daily_HelixLevelReached};
  levelToShowReviewDialog = 5;
  bannerOnLooseLevel = 10;
  // AddBall divides the bounce force by the same constant. If the two differed, the ball would
  // miss its bounce height.
  physicsStep = kPhysicsStep;
}

// ---- An attempt

void HelixGame::BtnGame() {
  if (const auto hubCamera = Camera::Main()) hubCamera->clear = Camera::Clear::Depth;
  isNeedUseBasicColor = true;
  PreInit();
  Init();
}

void HelixGame::Init() {
  currentLevel = StoredLevel();
  // Must come before SetStarted(true), which is refused while the attempt is over.
  isOver_ = false;
  SetStarted(true);
  BeginAttempt();
  for (const auto& part : {btnOpenSelect, helixGameObj, helixGameObjUI}) part->SetActive(true);

  rewardPerBlock = rules::RewardPerBlock(currentLevel);
  maxBlockInTower = CalculateMaxBlockInTower(currentLevel);
  howManyBlockWasCreated = blocksWasPassed_ = 0;
  ColorsSettings& colors = *ColorsSettings::Instance;
  // Themes repeat as levels rise: with 4 themes, level 5 gives (5 + 2) % 4 = 3. The saturating sum
  // keeps a huge level from overflowing into a negative index.
  colors.SetSettings(SaturatingAdd(currentLevel, 2) % static_cast<int>(colors.colorSettings.size()));
  // Half the tower's length, as suits a cylinder mesh two units high: 20 rings 3 apart give 30.
  // The column is stretched before rings are attached, or they would stretch with it.
  cylinder->SetLocalScale({1, distanceBetweenBlocks * static_cast<float>(maxBlockInTower) / 2, 1});
  // Needs maxBlockInTower, and must precede the loop, where GenerateBlock looks for the chosen
  // rings.
  PlanPickups();
  for (int i = 0; i < std::min(maxBlockInTower, kBlocksAhead); ++i) GenerateBlock();

  SelectPreparedBall(Store::GetInt(economy::SelectedItemKey(kShopPrefix, "Balls")));
}

void HelixGame::ResetGame() {
  // Waiting routines belong to the old tower and could otherwise add a ring to the new one.
  StopAllRoutines();
  for (const auto& block : std::exchange(blocks, {})) {
    if (!block) continue;
    block->node->SetActive(false);  // or it would stand in the new tower for a frame
    block->node->Destroy(kOldTowerSeconds);
  }
  rotateObject->SetLocalRotation({});
  Guarded([&] { Init(); });
  ball->Reset();
  HelixCamera::Instance->Reset();
}

void HelixGame::SetStarted(bool isStarted) {
  isStarted = isStarted && !isOver_;
  // Without a real change, the ball's physics and the player's drag are left alone.
  if (std::exchange(isStarted_, isStarted) == isStarted) return;
  ball->rb->isKinematic = !isStarted;
  drag.Release();
}

void HelixGame::GameOver(bool isWin) {
  // Set first, so that a later SetStarted(true), from a tap or a ball choice, has no effect.
  isOver_ = true;
  SetStarted(false);
  LevelGame::GameOver(isWin);
  if (!isWin) particleLoose->Play();
}

bool HelixGame::HasEarnedSecondChance() const {
  return currentLevel >= kSecondChanceFromLevel && blocksWasPassed_ >= kSecondChanceFromBlock;
}

void HelixGame::ActivateSecondChance() {
  isOver_ = false;
  SetStarted(true);
  // The ball comes down on the ring that ended the attempt, so its deadly parts must be safe by
  // then.
  if (loseBlock) loseBlock->SecondChanceWasActivated();
  ball->SecondChanceWasActivated();
  LevelGame::ActivateSecondChance();
}

bool HelixGame::IsNeedShowIntBanner() const { return rules::HasInterstitialAfter(currentLevel - 1); }

// ---- Building the tower

int HelixGame::CalculateMaxBlockInTower(int level) const { return rules::TowerHeight(basicCountBlocks, level); }

void HelixGame::PlanPickups() {
  isNeedCrystalInThisLevel = currentLevel >= kCrystalFromLevel && Random::Range(0, 100) < kCrystalPercent;
  // Counted from the end, where the finish is 1. The upper bound is excluded, so the crystal gets
  // 3 to 9.
  numberFromTheEnd_BlockWithCrystal = Random::Range(3, 10);
  // In a tower of 20 this gives 6 to 15, which are rings 14 down to 5, clear of the first five.
  // The inner max keeps the range from turning round in a low tower.
  numberFromTheEnd_BlockWithImmortalBonus = Random::Range(6, std::max(maxBlockInTower - 4, 6));
}

void HelixGame::GenerateBlock() {
  const int number = howManyBlockWasCreated;
  const PositionInfo posInfo = rules::PositionOf(number, maxBlockInTower);
  const PartChances chance = rules::ChancesFor(posInfo, rules::Danger(currentLevel, number));
  const Handle<HelixBlock> block = BlockGenerator::Instance->GenerateBlock(chance, posInfo);
  // The new ring takes on the column's present turn, so it keeps its own angle relative to a tower
  // the player has already rotated.
  block->node->SetRotation(cylinder->Rotation() * block->node->Rotation());
  block->node->SetParent(cylinder);  // keeping its size, though the column is stretched
  block->node->SetPosition(cylinder->Position() - kUp * (static_cast<float>(number) * distanceBetweenBlocks));
  blocks.push_back(block);

  const int fromTheEnd = maxBlockInTower - number;
  if (isNeedCrystalInThisLevel && fromTheEnd == numberFromTheEnd_BlockWithCrystal)
    SpawnProtoformOnBlock(crystalProtoform, *block);
  if (fromTheEnd == numberFromTheEnd_BlockWithImmortalBonus) SpawnProtoformOnBlock(bonusImmortalProtoform, *block);
  // Raised last, because BlockGenerator::GenerateBlock reads it as the number of the ring in hand.
  ++howManyBlockWasCreated;
}

Routine HelixGame::GenerateBlock_Cor() {
  co_await EndOfFrame();
  // Tested only now, since several throws of one frame each ask for a block.
  if (howManyBlockWasCreated < maxBlockInTower) GenerateBlock();
}

void HelixGame::SpawnProtoformOnBlock(Handle<Node> protoform, const HelixBlock& block) {
  // A ring without a safe part gets no pickup.
  if (const auto part = block.RandomSafePart()) Instantiate(protoform, part->pointForCrystal);
}

// ---- Going down

void HelixGame::Update() {
  if (!isStarted_) return;
  UpdateRotation();
  UpdateBlocks();
}

void HelixGame::UpdateRotation() {
  if (const float turn = drag.Step(Time::Delta()); turn != 0) rotateObject->Rotate(kUp * turn);
}

void HelixGame::UpdateBlocks() {
  const float ballHeight = ball->node->Position().y;
  const auto isPassed = [&](const Handle<HelixBlock>& block) {
    // With an offset of 0, a ring at height 6 is passed once the ball is below 6. Rings already
    // destroyed count as passed, so the erase below drops them too.
    return !block || block->node->Position().y + offsetCheckHeight > ballHeight;
  };
  // Throwing does not change the list during this loop, since replacements are built at the end of
  // the frame.
  for (const auto& block : blocks) {
    if (block && isPassed(block)) block->ThrowBlock(false);
  }
  std::erase_if(blocks, isPassed);
}

void HelixGame::BlockWasThrow(bool isImmortalDestroy) {
  // Passing the first ring closes the ball choice, just as a tap does.
  if (blocksWasPassed_ == 0) GameTap();
  ++blocksWasPassed_;
  // The finish is left out, since landing there ends the attempt: with 20 rings, the bar is full
  // at the 19th throw.
  levelTrack->SetValue(static_cast<float>(blocksWasPassed_) / static_cast<float>(maxBlockInTower - 1));

  PayPlayCoins(2 * rewardPerBlock);
  Instantiate(rewardProtoform, rewardsParent)->ChangeText(fmt::format("+ {}", curRewardMoney));

  StartRoutine(GenerateBlock_Cor());
  // With rings 3 apart, a fall of 7 spans two whole gaps and gives 1.24. The cap of 8 gaps holds
  // the pitch at 1.96.
  soundThrowBlock->pitch = 1 + kPitchPerRing * std::min(std::floor(ball->flyDistance / distanceBetweenBlocks), 8.f);
  (isImmortalDestroy ? soundImmortalBallDestroy : soundThrowBlock)->Play();
}

void HelixGame::GameTap() {
  if (!btnOpenSelect->IsActiveSelf()) return;
  SetStarted(true);
  btnOpenSelect->SetActive(false);
}

void HelixGame::TakeBonus_Immortal() {
  ball->TakeBonus_Immortal();
  if (!isStarted_) return;
  // Leaves out the lowest ring standing, which may be the finish. Five rings give 4, smashed at 0,
  // 0.16, 0.32 and 0.48 seconds. An empty list gives -1, and the loop does not run.
  const int count = std::min(kSmashedByPickup, static_cast<int>(blocks.size()) - 1);
  for (int i = 0; i < count; ++i) StartRoutine(DestroyPart_Cor(blocks[i], static_cast<float>(i) * kSmashInterval));
}

Routine HelixGame::DestroyPart_Cor(Handle<HelixBlock> block, float delay) {
  co_await Seconds(delay);
  // Checked after the wait, as the attempt may have ended or the ring gone by then.
  if (isStarted_ && block) block->ThrowBlock(true);
}

// ---- Choosing a ball

void HelixGame::SelectPreparedBall(int index) {
  const HelixBallsSettings_Ball& look = ballsSettings->GetBallSettings(index);
  SelectPreparedBall(look.ballModel, look.material, look.color, look.isNeedUseBasicColor);
}

void HelixGame::SelectPreparedBall(int ballModelIndex, const MaterialPtr& material, Color color, bool useBasicColor) {
  isNeedUseBasicColor = useBasicColor;
  // The model comes first, because material and colour go to the renderer of the model being worn.
  // The slime's tint comes after the theme, so that it wins.
  SetBallModel(ballModelIndex);
  if (material) SetMaterial(material);
  useBasicColor ? ColorsSettings::Instance->ApplyCurrentSettings() : SetColor(color);
  WearSlimeColor();
  SetStarted(true);
  ballSelect->SetActive(false);
}

void HelixGame::SetBallModel(int index) { ball->SetModel(index); }

void HelixGame::SetMaterial(const MaterialPtr& material) {
  if (ball->mr) ball->mr->SetMaterial(material);
}

void HelixGame::SetColor(Color color) { ball->SetBasicColor(color); }

void HelixGame::WearSlimeColor() {
  const auto slime = ball->currentModel ? ball->currentModel->GetInChildren<hub::SlimeInGame>() : nullptr;
  if (!slime || !slime->tint) return;
  // Keeps a later ApplyCurrentSettings from painting the theme's colour over the slime's.
  isNeedUseBasicColor = false;
  SetColor(*slime->tint);
}

void HelixGame::TryInitShopBalls() {
  // Filled once. Later calls find the children and leave the grid as it is.
  if (shopBallsGrid->node->ChildCount() > 0) return;
  for (const std::string& path : shopBallsPaths) {
    Instantiate(Templates::Load(kShopBallsFolder + path), shopBallsGrid->node);
  }
  shopBallsGrid->SetEnabled(true);
}

}  // namespace helix
