#pragma once

#include "hub/slime/cloth/additional_settings.hpp"
#include "hub/slime/cloth/cloth_settings.hpp"

namespace Zib {

struct VertexNeighbors {
  std::vector<int> neighborsIndexes;
};

// The cloth body's springs: a finger holds the vertices near it and presses them along z; the rest spring home.
class MeshDeformer : public Single<MeshDeformer> {
 public:
  float springForce = 20;
  float damping = 5;
  float uniformScale = 1;
  float sqrMagn_FingerRadius = 2;
  float sqrMagn_stopFollowToFingerLength = 4;
  bool isActiveMove = false;
  bool isWater = false;
  float waterFactor = 0;
  bool isWater2 = false;
  float waterFactor2 = 0;
  float repulsionSqrDist = 0;
  float repulsionFactor = 0;
  bool is3d = false;  // fingers work in the space of `tr`
  Handle<Node> tr;
  Handle<AdditionalSettings> adds;
  bool isSmoothnessFix = false;  // a deformed slime shines less

  // One entry a vertex in each. The neighbours are its first and its second ring.
  std::vector<bool> isVertexBorder;
  std::vector<VertexNeighbors> vertexNeighbors, vertexNeighbors_2;
  std::vector<Vec3> originalVertices, displacedVertices, vertexVelocities;
  std::vector<bool> isVertexUnderFinger;
  std::vector<int> fingerId;  // -1 for none

  void Init();
  void SetSettings(const SlimeSetting& _settings);
  void AddDeformingForce(Vec3 worldPoint, float force, int finger);
  bool MeshTouched() const;
  void CalculateDistanceForWave();

  void OnCreate() override { Init(); }
  void Update() override;
  void LateUpdate() override;

 private:
  int Count() const { return static_cast<int>(displacedVertices.size()); }
  bool IsFree(int i) const { return !isVertexBorder.at(i) && !isVertexUnderFinger.at(i); }
  // The vertex, its rest position and the point are in one space, the body's or that of `tr`.
  void AddForceToVertex(int i, Vec3& vertex, Vec3 rest, Vec3 point, int finger);
  void AddForceToVertex_3d(int i, Vec3 worldPoint, int finger);
  void LetGo(int i);

  void FingerUpUpdate();
  void FixFingerId();
  void WaveUpdate();
  void WormsUpdate();
  void Worms();
  void BubblesUpdate();
  void Bubbles();
  void AddVelocityForNeighbors(int vertexIndex, Vec3 velocity) { Push(vertexNeighbors.at(vertexIndex), velocity); }
  void AddVelocityForNeighbors_2(int vertexIndex, Vec3 velocity) { Push(vertexNeighbors_2.at(vertexIndex), velocity); }
  void Push(const VertexNeighbors& ring, Vec3 velocity);

  void SharePositions();
  void ShareVelocities();
  void Repel(int i);
  void UpdateVertex(int i);
  void UpdateGloss();

  MeshPtr deformingMesh;
  std::vector<Vec3> local_originalVertices;
  std::vector<Vec3> fingerDelta;  // from its finger to a held vertex; z is its depth
  std::vector<int> repulsionValues;
  float worms_Timer = 0;
  float bubbles_Timer = 0;
};

}  // namespace Zib
