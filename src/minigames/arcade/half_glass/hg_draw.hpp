#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/node.hpp"
#include "minigames/pouring/hg_colors.hpp"

namespace engine {
class AudioSource;
class Label;
class UISprite;
}  // namespace engine

namespace half_glass {

using namespace engine;

// Where the pointer is in a view of that size around the origin.
Vec2 PointerInWorld(Vec2 worldSize);

// The player's pen. A stroke is a chain of boxes that avoids everything solid and costs ink; when it ends, it becomes a
// body and falls.
class HG_Draw : public Single<HG_Draw> {
 public:
  static constexpr const char* kCurveTag = "HG_Curve";
  static constexpr float kTopOfPaper = 3.5f;  // no ink above this y

  bool isDrawEnabled = false;
  std::vector<Vec2> curPoints;
  Vec2 mouse;
  Vec2 oldMouse;  // (0, 0): none
  Vec2 worldSize{10};
  Handle<Node> colliderProtoform;      // a line: a body, and a composite that takes shape on request
  Handle<Node> boxcColliderProtoform;  // a segment: a box and an HG_Mel
  std::vector<Handle<Node>> curves;    // of this attempt
  Handle<Node> curCurve;
  Handle<CompositeCollider2D> curColl;
  std::vector<Handle<Node>> boxColliders;
  float maxDistance = 20;  // the ink, as length of line
  float curDistance = 0;
  Handle<UISprite> distanceBar;
  Handle<Label> percentLabel;
  Handle<Node> pen;
  float tempRotation = 0;
  Handle<Node> grayLine;  // over a segment that is blocked
  uint32_t raycastMask = 0;
  RaycastHit2D raycastHit2D;
  std::vector<pouring::HG_Colors> colorsPresets;
  std::vector<Color> curColors{kBlack};
  int currentColorNum = 0;
  Handle<AudioSource> soundMel;
  Event<> onOutOfInk;  // the ink ran out in a stroke, or a stroke was begun with none

  // No lines, and all of the ink.
  void ResetDraw();
  void DrawSetEnable(bool isEnable);
  void SetColor(int index);
  Color GetNextColor();
  // Of the ink, 0..100.
  int GetPercent() const;
  void UpdateDistance();
  void ReduceDistance(float value);

  void Start() override { ResetDraw(); }
  void Update() override;

 private:
  void UpdateDraw();
  void UpdateSound(bool hasMoved);
  void UpdatePen(Vec3 newPos, float deltaRotation);
  void NewCurve();
  void TryAddNewPoint(Vec2 vec);
  bool IsInsideSolid(Vec2 point) const;
  bool CheckGrayLine(Vec2 from, Vec2 to);
  bool RayCast(Vec2 from, Vec2 to);
  void UpdateGrayLine(Vec2 from, Vec2 to);
  void SetActiveGrayLine(bool active) { grayLine->SetActive(active); }
  void Add2DCollider(Vec2 from, Vec2 to);
  void EndCurve();
  void PutPenAway();
  // Joins the new line to an earlier one that has fallen across it.
  bool CheckEndCurve();
  void ActivateCollider();
};

}  // namespace half_glass
