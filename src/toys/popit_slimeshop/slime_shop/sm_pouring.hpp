/*
 * Declares the aim, the falling stream and the tubes that link them. The aim offers a ray and a
 * progress from 0 to 1; a tube reads both through SM_MainController and passes points to the
 * stream. The base tube pours on touch alone, while the two derived ones also move and wait for
 * their own stage's tilt.
 */
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
class ParticleSystem;
class UISprite;
}  // namespace engine

namespace SlimeMaker_Zr {

using namespace engine;

class SM_MainController;

// The aim: a dot that shrinks and warms while the finger rests on the bench.
class SM_DottedCircle : public Component {
 public:
  Handle<SM_MainController> mc;
  Handle<Node> dot;
  Handle<UISprite> dotSpriteUI;
  Handle<Camera> cam3D;
  float progress = 0;
  float progressSpeed = 1;
  float progressDownSpeed = 3;
  float minSize = 1;
  float maxSize = 5;
  Color color1, color2;
  Gradient grad;
  Vec2 rootUISize;
  // The last ray cast while touching; it is left unchanged once the finger lifts.
  Ray camRay;
  uint32_t layerMaskRaycast = ~0u;

  void PreInit();
  void DotSetActive(bool, Vec3) {}
  void SetAtPos(Vec3) {}
  void Update() override;
};

// The falling stream: pooled tube pieces, each joining one point to the next, which fall together.
class SM_MeshFlow : public Component {
 public:
  MeshPtr cylinderMesh;
  // cylinders, meshes, isMeshBusy, mrs and meshMaterials are parallel: entry i of each describes
  // piece i, so they must grow together.
  std::vector<Handle<Node>> cylinders;
  std::vector<MeshPtr> meshes;
  // True while the piece is falling; a false entry is free for reuse.
  std::vector<bool> isMeshBusy;
  std::vector<Handle<MeshRenderer>> mrs;
  std::vector<MaterialPtr> meshMaterials;
  Handle<Node> protoformsParent;
  float size = 1;
  // Vertex indexes of the lower and upper ends, split by the sign of Y in cylinderMesh.
  std::vector<int> downVertices, upVertices;
  std::vector<Vec3> originalVertices;
  // Starts true, so the very first point merely sets lastPos.
  bool isNeedStartNewList = true;
  MaterialPtr curMaterial;
  float speedDown = 12;
  float destroyHeight = -10;
  // The point where the next piece begins; it falls along with the stream.
  Vec3 lastPos;
  int meshIndex = 0;
  // Set by the first fall step of a frame, which may come from Update or from AddPoint.
  bool isUpdated = false;

  void Editor_SetVertices();
  void AddPoint(Vec3 point);
  void SetMaterial(MaterialPtr mat) { curMaterial = std::move(mat); }
  int GetFreeMeshIndex();
  int InstantiateMesh();
  void SpawnCil(Vec3 point);
  void Update() override { FallStep(); }
  void OnEndOfFrame() override { isUpdated = false; }

 private:
  void FallStep();
};

// Tints the splash's particle systems and passes over empty handles.
class SM_SplashProtoform : public Component {
 public:
  std::vector<Handle<ParticleSystem>> particles;
  void SetColor(Color color);
};

enum class SM_WateringController_State { None, Start, Spawning, End };

// A tube that pours while the aim is held.
class SM_WateringController : public Component {
 public:
  Handle<SM_MainController> mc;
  SM_WateringController_State state = SM_WateringController_State::None;
  bool isNeedSpawn = false;
  Handle<Node> spawnPoint;
  float timeBetweenSpawn = 0.1f;
  // Runs down only while the tube pours, so a pause does not shorten the wait for the next point.
  float timer = 0;
  MaterialPtr basicMaterial;
  Handle<AudioSource> sound;
  // Copied to the stream at Start, so a later change waits for the next Start.
  float meshFlowDestroyHeight = -10;

  Handle<Node> moveObj;
  // The target the tube glides to, not the place where it is.
  Vec3 curPosition;
  uint32_t layerMaskRaycast = ~0u;

  virtual void SetState(SM_WateringController_State newState);
  virtual void UpdateFunc();
  virtual void Spawn();
  void UpdateSpawn();
  void Update() override { UpdateFunc(); }

  // UpdateTube is no member of the class, so it reaches the protected IsSloped and MoveTube
  // through these two.
  bool IsSlopedNow() const { return IsSloped(); }
  void MoveTubeNow() { MoveTube(); }

 protected:
  // The tube's own stage says when it is fully tilted.
  virtual bool IsSloped() const { return false; }
  void MoveTube();
};

class SM_FillingForm_WateringController : public SM_WateringController {
 public:
  void SetState(SM_WateringController_State newState) override;
  void UpdateFunc() override;

 protected:
  bool IsSloped() const override;
};

class SM_Paint_WateringController : public SM_WateringController {
 public:
  // Set by SM_PaintController::SetColor together with basicMaterial.
  int colorIndex = 0;
  std::vector<MaterialPtr> materials;

  void SetState(SM_WateringController_State newState) override;
  void UpdateFunc() override;

 protected:
  bool IsSloped() const override;
};

}  // namespace SlimeMaker_Zr
