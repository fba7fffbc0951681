/*
 * Declares the glue stage: its states, the growing domes, the nozzle's landing ray and the
 * controller that joins them. The ray reports to SM_FillingFormController, which passes landings
 * on to the circles controller and drives it through the same states. The components reach each
 * other through mc, so it must be set before any of them updates.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"

namespace SlimeMaker_Zr {

using namespace engine;

class SM_FillingForm_WateringController;
class SM_MainController;
class SM_Slime;

// Start sets the stage up, Update lets glue flow and domes grow, and End hands over to painting.
enum class SM_FillingFormController_State { None, Start, Update, End };

// One dome of glue, in the parts' shared frame.
struct SM_FillingFormController_Circle {
  bool isActive = false;
  Vec3 start;
  bool isBig = false;
  float size = 1;
  // Kept equal to size * size wherever size changes; code that sets size must set this too.
  float sqrSize = 1;
  float maxSize = 0;
  float speedSize = 1;
  float height = 0;
  float maxHeight = 0;
  float speedheight = 1;

  void Init(Vec3 startPoint, int index);
  void Grow(float deltaTime);
  void Reset();
};

// Also the divisor for starting sizes and height limits; BuildCircles picks its big domes and
// tapering steps by index within this count.
inline constexpr int kCirclesCount = 40;

// The 40 domes of one glue stage, sized as the stage goes on.
std::vector<SM_FillingFormController_Circle> BuildCircles(float maxSize, float speedSize, float maxHeight,
                                                          float speedHeight, RandomSource& random);

class SM_FillingForm_CirclesController : public Component {
 public:
  Handle<SM_MainController> mc;
  std::vector<SM_FillingFormController_Circle> circles;
  // The next dome to wake; those before it have already been placed.
  int curCircleIndex = 0;
  // Least time in seconds between two new domes.
  float addCircleTime = 0.2f;
  float addCircleTimer = 0;
  float circles_maxSize = 3;
  float circles_speedSize = 2;
  float circles_maxHeight = 4;
  float circles_speedHeight = 2;

  void SetState(SM_FillingFormController_State state);
  void OnGlueContact(Vec3 pos);
  void Restart();
  void Update() override;
};

// The glue's landing ray, on the nozzle.
class SM_ForwardFiller : public Component {
 public:
  Handle<SM_MainController> mc;
  uint32_t layerRaycast = ~0u;
  // Seconds between the ray's hit and the landing or splash that it causes.
  float delay = 1;
  float splashTime = 0.1666f;
  float splashTimer = 0;
  Handle<Node> splashProtoform, splashesParent;
  float splashTimeDestroy = 1.5f;
  float splashOffsetY = 0.05f;

  void Update() override;

 private:
  Routine Contact_Cor(Vec3 point);
  Routine Splash_Cor(Vec3 point);
};

class SM_FillingFormController : public Component {
 public:
  static constexpr const char* kTutorialKey = "SM_FillingFormController_IsTutorialShowed";

  Handle<SM_MainController> mc;
  Handle<SM_FillingForm_WateringController> wateringController;
  Handle<SM_ForwardFiller> forwardFiller;
  Handle<SM_FillingForm_CirclesController> circlesController;
  std::vector<Handle<Node>> slimesProtoforms;  // filled as they are first needed
  std::string slimeProtoformsPath;
  std::vector<std::string> slimeProtoformsNames;
  Handle<Node> slimeParent;
  SM_FillingFormController_State state = SM_FillingFormController_State::None;
  // tutorialUI and btnRestart may be empty and are checked before use; tube and widgetUI must be
  // set.
  Handle<Node> tube, widgetUI, tutorialUI, btnRestart;
  std::vector<Handle<Node>> meshes;  // of the current slime
  // Recomputed each frame in State::Update only; in other states it keeps its last value.
  bool isSloped = false;
  Handle<Node> slopeRotationPoint;
  bool inkTouchOn = true;

  Handle<SM_Slime> GetSlime(int index);
  Handle<Node> GetSlimeProtoform(int index);
  void PreInit();
  void Init() { SetState(SM_FillingFormController_State::Start); }
  void SetState(SM_FillingFormController_State newState);
  void OnGlueContact(Vec3 pos);
  void Restart();
  void BtnCloseTutorial();
  void InkTouch(Vec3 pos);
  void Update() override;
};

}  // namespace SlimeMaker_Zr
