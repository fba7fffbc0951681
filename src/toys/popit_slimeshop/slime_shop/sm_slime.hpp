#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class MeshCollider;
class MeshRenderer;
class TweenPosition;
}  // namespace engine
namespace hub {
class Canvas;
}

namespace SlimeMaker_Zr {

using namespace engine;

class SM_MainController;
class SM_SimpleMover;
struct SM_FillingFormController_Circle;

// One part of a slime: a grid whose top rises where glue lands, and springs back when pressed.
class SM_FillingForm_Mesh : public Component {
 public:
  static constexpr float kDeformableZ = 0.3f;

  Handle<SM_MainController> mc;
  int meshIndex = 0;
  Handle<MeshRenderer> renderer;
  Handle<MeshCollider> meshCol;
  MeshPtr sharedMesh;
  MaterialPtr glueMaterial;  // tinted by the part's own canvas
  std::shared_ptr<hub::Canvas> paintCanvas;

  std::vector<Vec3> verticesOrig, vertices;
  std::vector<bool> isCanDeform;
  MeshPtr mesh;
  bool isNeedUpdateMesh = false;
  bool isEnabledStretch = false;
  float stretchForce = 1;
  const std::vector<SM_FillingFormController_Circle>* circles = nullptr;
  float inkDownPerTouch = 1;
  float inkMaxPunch = 1;
  float inkTouchSqrtDist = 1;

  void Init();
  void FillingFormEnd();
  void InkTouch(Vec3 pos);
  // The glue's domes over the flat part.
  void Reshape();
  // The collider takes the surface as it is now.
  void TakeCollider();
  void LateUpdate() override;

 private:
  void ApplyVertices();
};

// The slime of one order, from its form's template.
class SM_Slime : public Component {
 public:
  std::vector<Handle<SM_FillingForm_Mesh>> meshes;
  Handle<Node> form;
  Handle<TweenPosition> formTween;
  Handle<Node> itemsParent;
  Handle<SM_SimpleMover> mover;
  std::vector<SpritePtr> partSprites;
  std::vector<int> currentItems;
  std::vector<int> currentColors;
  bool lookUp = false;

  int countParts() const { return static_cast<int>(meshes.size()); }
  void SetColor(int meshIndex, int colorIndex);
  void RemoveForm();
  void ResetItems();
  void ResetColors();
  void Prepare(int countItemKinds);
  void LateUpdate() override;
};

}  // namespace SlimeMaker_Zr
