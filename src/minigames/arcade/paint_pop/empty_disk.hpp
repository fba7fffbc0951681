#pragma once

#include <vector>

#include "minigames/common/spinner.hpp"

namespace engine {
class Rigidbody;
}

namespace paint_pop {

using namespace engine;

// Turns one wall about the world's axes.
class PaintPop_WallRotation : public minigames::Spinner {
 public:
  bool isRotate = false;

  void FullResetRotation();

  void OnCreate() override { startRotation = rotateObject->Rotation(); }
  void Update() override;

 private:
  Quat startRotation;
};

struct PaintPop_LevelController_WallSettings {
  Handle<Node> wallParent;
  Handle<Node> justMesh;  // the body; inactive when the wall is not used
  Handle<Rigidbody> rb;
  Handle<PaintPop_WallRotation> wallRotation;
  std::vector<bool> wp_active;
  std::vector<Handle<Node>> wallParts;  // in a row around the wall, each facing outwards
};

// A station: a place for the disk, with the walls that circle it.
class PaintPop_EmptyDisk : public Component {
 public:
  std::vector<PaintPop_LevelController_WallSettings> walls;
  int countWalls = 0;

  void SetCountWall(int count);
  void WallSetActive(bool active);
  // Knocks them into the air.
  void StartDestoryWalls();
  void ResetWalls();
  std::vector<Handle<PaintPop_WallRotation>> GetAllWallsRotation() const;
};

}  // namespace paint_pop
