/*
 * Builds the row of stations for a level and gives each wall a rotation program. Init puts knocked
 * walls back, draws a layout only if the level differs from the last one, hides the walls and
 * draws the programs. The number of stations goes to the controller, where the player's Init reads
 * it, so a level has to be laid out before the player is set up for it.
 */
#include "minigames/arcade/paint_pop/level_controller.hpp"

#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"

namespace paint_pop {
namespace {

constexpr int kWallsInUse = 2;
constexpr float kRemovalDelay = 0.01f;

}  // namespace

void PaintPop_LevelController::Init(int level) {
  ResetWalls();
  if (level != lastGeneratedLevel) GenerateLayout(level);
  // After the layout, so that new stations start with their walls hidden too.
  ClearWalls();
  InitRotation(level);
  lastGeneratedLevel = level;
}

void PaintPop_LevelController::GenerateLayout(int level) {
  const int count = GetCountDisksInLevel(level);
  PaintPop_Controller::Instance->countDisksInLevel = count;
  GenerateEmptyDisks(count);
  for (const auto& station : emptydisks) {
    for (int i = 0; i < kWallsInUse; ++i) {
      const int segments = GetCountPartsWall(level);
      GenerateWall(station->walls.at(i), segments, GetMaxWidthWall(level));
    }
    station->SetCountWall(kWallsInUse);
  }
}

void PaintPop_LevelController::GenerateEmptyDisks(int count) {
  for (const auto& station : emptydisks) station->node->Destroy(kRemovalDelay);
  emptydisks.clear();
  // The row starts where the disk stands at this moment, so a disk away from its first place would
  // shift every station. With a spacing of 3, the third station lies 6 further along.
  const Vec3 first = PaintPop_Controller::Instance->disk->node->Position();
  for (int i = 0; i < count; ++i) {
    emptydisks.push_back(
        Instantiate(emptyDiskProtoform, first + kForward * (DISTANCE_BETWEEN_DISKS * i), Quat(), node));
  }
}

void PaintPop_LevelController::GenerateWall(PaintPop_LevelController_WallSettings& wall, int countParts, int maxWidth) {
  wall.wp_active = DrawSegments(std::ssize(wall.wallParts), countParts, maxWidth);
  for (size_t i = 0; i < wall.wallParts.size(); ++i) wall.wallParts[i]->SetActive(wall.wp_active[i]);
}

void PaintPop_LevelController::ResetWalls() {
  for (const auto& station : emptydisks) station->ResetWalls();
}

void PaintPop_LevelController::ClearWalls() {
  for (const auto& station : emptydisks) station->WallSetActive(false);
}

void PaintPop_LevelController::InitRotation(int level) {
  for (const auto& station : emptydisks) {
    // Neighbouring walls get different presets: a number equal to the one before is drawn again.
    // -1 equals none of them, as bands start at 0 or above, and the redraw can end because a band
    // holds two numbers at least.
    int before = -1;
    for (const auto& rotation : station->GetAllWallsRotation()) {
      int num = table.GetRotationPresetIndex(level);
      while (num == before) num = table.GetRotationPresetIndex(level);
      InitRotation(*rotation, num);
      before = num;
    }
  }
  wallsRotation = emptydisks.at(0)->GetAllWallsRotation();
}

void PaintPop_LevelController::InitRotation(PaintPop_WallRotation& wallRotation, int num) const {
  wallRotation.isRotate = true;
  wallRotation.curProgram = minigames::ProgramFor(table.presets, num);
  wallRotation.FullResetRotation();
}

void PaintPop_LevelController::StartDestoryWalls() {
  emptydisks.at(PaintPop_Controller::Instance->CurDiskIndex())->StartDestoryWalls();
}

void PaintPop_LevelController::SetRotating(bool isRotate) {
  for (const auto& rotation : wallsRotation) rotation->isRotate = isRotate;
}

}  // namespace paint_pop
