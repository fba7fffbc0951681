#pragma once

#include "minigames/arcade/paint_pop/empty_disk.hpp"
#include "minigames/arcade/paint_pop/level_rules.hpp"

namespace paint_pop {

// Lays a level's stations out, one behind the other, and sets their walls turning. `level` counts from 0.
class PaintPop_LevelController : public Single<PaintPop_LevelController> {
 public:
  float DISTANCE_BETWEEN_DISKS = 3;
  float TIME_MOVE_TO_DISK = 2;
  Handle<PaintPop_EmptyDisk> emptyDiskProtoform;
  WallTable table;

  std::vector<Handle<PaintPop_EmptyDisk>> emptydisks;
  int lastGeneratedLevel = -1;
  std::vector<Handle<PaintPop_WallRotation>> wallsRotation;  // of the first station

  // A retry keeps the layout, and draws only the rotation programs again.
  void Init(int level);
  void GenerateEmptyDisks(int count);
  void GenerateWall(PaintPop_LevelController_WallSettings& wall, int countParts, int maxWidth);
  void ResetWalls();
  void ClearWalls();
  void InitRotation(int level);
  void InitRotation(PaintPop_WallRotation& wallRotation, int num) const;
  // Those of the station that the disk is at.
  void StartDestoryWalls();
  void PauseRotation() { SetRotating(false); }
  void UnPauseRotation() { SetRotating(true); }

 private:
  void GenerateLayout(int level);
  void SetRotating(bool isRotate);
};

}  // namespace paint_pop
