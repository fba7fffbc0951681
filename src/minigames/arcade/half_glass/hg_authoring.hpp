// Designers' aids, for the developer scene.
#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace half_glass {

using namespace engine;

// H takes the pointer from the pen, and gives it back. Meanwhile strokes are drawn as hints, and each is logged as a
// step of a level's "solution".
class HG_HintsDrawer : public Component {
 public:
  bool isDrawEnabled = false;
  std::vector<Vec2> curPoints;
  float distance = 0.3f;   // between points, at the least
  Handle<Node> protoform;  // a dash
  Handle<Node> curCurve;
  bool isAuthoring = false;  // without it, it removes its node as it starts

  void Start() override;
  void Update() override;

 private:
  void AddPoint(Vec2 point);
  void EndCurve();
};

// Opens the scene at a level.
class HG_Debug : public Single<HG_Debug> {
 public:
  int LEVEL = 1;

  // Gives every shape of every level template the picture and the colour that its name calls for.
  void FixTriangles();

  void OnCreate() override;
};

class HG_Debug2 : public Component {
 public:
  std::vector<Handle<Node>> levels;

  // After their places in the list.
  void Rename();
};

}  // namespace half_glass
