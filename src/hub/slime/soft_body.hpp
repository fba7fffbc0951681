#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace hub {

// What makes one slime feel unlike another. A preset overwrites all of it.
struct SlimeFeel {
  float refractionLevel = 0;    // Texture shift per unit of depth between neighbours; off up to 0.01.
  float velocityDecay = 0.01f;  // Share of a vertex's velocity lost per frame.
  float stretchFactor = 0.49f;  // Spring gain. Keep it at 0.1 or less: stiffer springs ring.
  float physicsSpeed = 1;
  float tightnessFactor = 1;  // Springs aim at their rest length x (2 - this).
  bool isFixedDuringSwipe = true;
  float materialStickiness = 0;  // The kick back towards the viewer when a finger lifts.
  float pokeEffect = 0;
  float relativeMovementConstraint = 0.2f;  // Longest drag of a cell, as a share of the size.
  float fingerPressStrength = 0.5f;
  float fingerStrength = 1;  // Sharpness of the finger's falloff.
  float fingerRadius = 1;
  bool isFlipProtection = false;
};

// One finger's way during one frame, in the slime's own space.
struct SlimeFinger {
  glm::vec3 last{};
  glm::vec3 current{};
  bool up = false;  // It lifted in this frame.
};

struct Constraint {
  int i = 0;  // The other vertex.
  float restDistance = 0;
  float strength = 0;
};

struct VectorData {
  bool isPermanentlyFixed = false;  // On the border.
  bool isCurrentlyFixed = false;
  glm::vec3 velocity{};
  std::vector<Constraint> constraints;  // A spring is kept at its lower vertex and pulls both ends.
};

// The slime's physics: a sheet of springs in the x-y plane, with z the depth (positive is pressed
// in). It advances per frame, not per second, needs no scene, and allocates only in Initialize.
class SoftBody : public SlimeFeel {
 public:
  int slimeMaxX = 50;
  int slimeMaxY = 50;
  float xSize = 10;
  float ySize = 10;
  float xSizeSQR = 100;
  float ySizeSQR = 100;
  int targetFPS = 30;

  std::vector<glm::vec3> posOrig;
  std::vector<glm::vec3> posNew;  // The current positions.
  std::vector<VectorData> vecData;
  std::vector<std::uint8_t> isVertexUnderFinger;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> triangles;
  float curPhysicsSpeed = 1;  // Eases towards physicsSpeed.

  // Builds the sheet at rest.
  void Initialize();
  void Step(std::span<const SlimeFinger> fingers, float deltaTime);
  // Sixty random pokes, so that a freshly chosen slime wobbles.
  void ApplyInitialForces();

  int getIndex_fromXY(int x, int y) const { return x + y * slimeMaxX; }
  // The share of the way that `changeRate` a frame at `refFPS` (-1: targetFPS) covers in
  // `deltaTime` (-1: the last step's).
  float LerpTimeFactor(float changeRate, float refFPS = -1, float deltaTime = -1) const;

 private:
  // A vertex as the springs see it, in a form that moves with one instruction.
  using Lanes = float __attribute__((vector_size(16)));
  struct Knot {
    Lanes position;
    Lanes freedom;  // 0 while it is fixed, else 1
  };
  struct Spring {
    int from;
    Constraint to;
  };

  void AddConstraint(int x1, int y1, int x2, int y2, float strength);
  void ScheduleSprings();
  void Drag(const SlimeFinger& finger);
  void FingerTouch(bool up, int i, float reach, glm::vec2 fingerDistance);
  void Release(int i, float weight);
  bool IsOverstretched(int i, glm::vec2 target) const;
  bool WouldFold(int i, glm::vec2 target) const;
  void Integrate();
  void ApplyStretch();
  void RecalulateNormals();
  void RecalculateRefractions();

  std::vector<glm::vec3> posPrev;
  std::vector<Spring> springs;
  std::vector<Knot> knots;
  float lastDeltaTime = 0;
  bool isRefractionWasChanged = false;
};

}  // namespace hub
