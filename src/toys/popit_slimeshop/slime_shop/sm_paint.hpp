/*
 * Declares the colour button, the landing ray and the controller of the painting stage. They reach
 * one another through the SM_MainController handle. The controller holds the chosen colour and the
 * tilt flag, and the ray reads both the flag and the colour index from it. PreInit hides the stage
 * until Init opens it.
 */
#pragma once

#include <vector>

#include "engine/physics3d/collider.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "hub/paint/canvas.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_stage_lesson.hpp"

namespace engine {
class UISprite;
}

namespace SlimeMaker_Zr {

using namespace engine;

class SM_MainController;
class SM_Paint_WateringController;
class SM_FillingForm_Mesh;

enum class SM_PaintController_State { None, Start, Update, End };

class SM_BtnSetColor : public Component {
 public:
  Handle<SM_MainController> mc;
  Handle<UISprite> spriteColorUI;
  Handle<Node> lockIcon, selectedIcon;
  // Index into the controller's allColors; it is also compared with curColorIndex to mark the
  // selected button.
  int colorIndex = 0;
  bool isLocked = false;
  bool isSelected = false;
  Color color;

  void SetColorIndex(int index, Color value);
  void SetLocked(bool locked);
  void SetSelected(bool selected);
  void Click();
};

// The paint's landing ray, on the nozzle.
class SM_ForwardPainter : public Component {
 public:
  Handle<SM_MainController> mc;
  hub::Brush brush;
  // All bits set: the ray meets colliders on every layer unless this is narrowed.
  uint32_t layerRaycast = ~0u;
  // Seconds from the ray's hit to the stamp or splash it causes.
  float delay = 1;
  Color curBrushColor;
  float paintTime = 0.1666f;
  // Falls below 0 while idle; a stamp sets it back to paintTime.
  float paintTimer = 0;
  float splashTime = 0.1666f;
  float splashTimer = 0;
  Handle<Node> splashProtoform, splashesParent;
  float splashTimeDestroy = 1.5f;
  float splashOffsetY = 0.05f;

  void Update() override;

 private:
  Routine Paint_Cor(Handle<SM_FillingForm_Mesh> part, RaycastHit hit, Color color);
  Routine Splash_Cor(Vec3 point, Color color);
};

// Stamps a part's canvas where the ray hit it.
void StampPart(SM_FillingForm_Mesh& part, const RaycastHit& hit, const hub::Brush& brush);

class SM_PaintController : public Component {
 public:
  Handle<SM_MainController> mc;
  Handle<SM_Paint_WateringController> wateringController;
  Handle<SM_ForwardPainter> forwardPainter;
  SM_PaintController_State state = SM_PaintController_State::None;
  Handle<Node> tube;
  MaterialPtr tubeMaterial;
  Handle<Node> widgetUI;
  std::vector<Handle<SM_BtnSetColor>> colorButtons;
  Handle<Node> btnRestart, btnDone;
  SM_StageLesson lesson{"SM_PaintController_IsTutorialShowed"};
  // Must hold an entry for each colour button, and at least one, as the stage opens with colour 0.
  std::vector<Color> allColors;
  int curColorIndex = 0;
  Color curColor;
  // True at full aim progress; the ray and the paint tube both wait for it.
  bool isSloped = false;
  Handle<Node> slopeRotationPoint;
  MaterialPtr dottedLineMat;
  Handle<Node> dottedLine;  // drawn with dottedLineMat, and hidden while that is clear
  // One outline for each form, indexed by the order's slimeIndex.
  std::vector<TexturePtr> dottedSprites;

  float dottedLineAlpha() const { return dottedLineAlpha_; }
  void SetDottedLineAlpha(float alpha);
  void PreInit();
  // Draws the form's outline ahead of the stage, so that the stage opens without a pause.
  void PrepareOutline(int form);
  void Init() { SetState(SM_PaintController_State::Start); }
  void SetState(SM_PaintController_State newState);
  void SetColor(int colorIndex);
  void Restart();
  void BtnDone() { SetState(SM_PaintController_State::End); }
  void Update() override;

 private:
  // Change it through SetDottedLineAlpha, which keeps the material and the node's visibility in
  // step with it.
  float dottedLineAlpha_ = 0;
};

}  // namespace SlimeMaker_Zr
