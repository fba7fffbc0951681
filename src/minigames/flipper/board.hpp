// The pieces of a board: the ball and its paint trail, the flippers, slopes, bumpers, colour cells, movers and bricks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace flipper {

using namespace engine;

class ColorCell;
struct Token;
class ValuesIndication;

// Physics layers of the board.
inline constexpr int kLayerBall = 9;
inline constexpr int kLayerSolid = 10;  // a hit on these faster than 5 is a strong one
inline constexpr int kLayerShot = 14;   // the ball for a moment after a slow-motion shot
inline constexpr int kLayerBolt = 16;   // paint splats, found by the ball's query

bool SameColor(Color a, Color b);

// Every board object that reports where its effect took place.
class InterActionObject : public Component {
 public:
  Event<Vec2> eventEffectPoint;
  virtual void ActionEffectPoint();
};

// Marks a slow-motion area.
class ColliderBoost : public Component {};

// The aiming line of the slow-motion boost, drawn just under the ball.
class TargetLine : public Component {
 public:
  void Start() override;
};

// A trigger the ball carries along the walls. The game plays no wall sound: a wall that leaves it only reads whether
// the right flipper is at work.
inline constexpr int kLayerWall = 15;

class DetectionWallSound : public Component, public ContactListener2D {
 public:
  Event<bool> eventDetection;  // never raised
  void EventDetection(bool isOnWall);
  void OnTriggerExit2D(Handle<Collider2D> other) override;
};

// A trigger that tells when the ball enters or leaves it.
class DetectionZone : public Component, public ContactListener2D {
 public:
  Event<bool> eventDetection;
  void OnTriggerEnter2D(Handle<Collider2D> other) override;
  void OnTriggerExit2D(Handle<Collider2D> other) override;
};

// The paint line behind the ball: 8 units at full strength, then 4 fading out.
enum class TypeDrawLine { None, Base, Fade };

class BallController;

class DrawLine : public Component {
 public:
  static constexpr float DISTANCE_FADE_LINE = 4;
  static constexpr float DISTANCE_LIMIT_CONSTANT_ALPHA_LINE = 8;
  std::vector<Handle<LineRenderer>> lines;
  std::vector<Vec3> pointsList;
  Handle<BallController> ballController;
  Event<> eventCompleteDrawLine;
  Color lastColor, currentColor{0, 1, 0, 1};
  float width = 0.09f;
  float Distance = 0;
  Vec3 lastPosition;
  float checkDistanceEpsilon = 0;
  bool isSumEpsilonDistance = false;
  float lastFadeLine = 1;
  bool isNewLineDraw = true;

  TypeDrawLine typeDrawLine() const { return type_; }
  void SetTypeDrawLine(TypeDrawLine type);
  // The travel left in the current mode; taking some off ends the mode as the ball's own travel does.
  float DistanceCounter() const { return Distance; }
  void SetDistanceCounter(float travelled);
  void UpdateStart(BallController& ball);
  void NewPaintOnBall();
  void ActionOnEventUpperOrderPaint();
  void ResetDrawLine();

 private:
  bool IsAreaSmallValues();
  void EndOfDistance();
  void LineContinue();
  void LineNew();
  void SetNewLine();
  void SetFadeLine();
  void AddSegmentLine(Vec3 point);
  // The strip joins its corners itself; cap vertices round its two ends.
  Handle<LineRenderer> CreateLineRenderer(int numCornerVertices, int numCapVertices);
  Handle<LineRenderer> GetLastLine() const;
  int GetLastLineIndex() const { return static_cast<int>(lines.size()) - 1; }
  Vec3 GetLastPointLine(const LineRenderer& strip) const;
  Vec3 GetLastPointLastLine() const;
  // The strip's last point becomes the newest point taken.
  void SetPositionLastPointLine(LineRenderer& strip) const;
  // The ball's point now, added to the last strip, so that a new strip joins it.
  void SetAddSegmentLastLine();
  void SetCurrentColorLine(Color color);
  TypeDrawLine type_ = TypeDrawLine::None;
};

// The ball's turning look: its dress over the three colours of paint it carries, as the material's "_Color_1" to
// "_Color_3" with their "_power" strengths.
class BallLook : public Renderer {
 public:
  SpritePtr sprite;
  float diameter = 1;

  void Draw(Batcher& batcher) override;
  // The shared material of every ball; each look paints on its own copy.
  static const MaterialPtr& PaintMaterial();
};

// The ball: launched by a drag, kept alive by the flippers, painting as it goes.
class BallController : public Component, public ContactListener2D {
 public:
  bool isAreaSlowMotion = false;
  Event<> eventBallAction;
  Event<bool> eventBallIsAreaSlowMotionBoost;
  Event<> eventBallInAreaDeadPit;
  Event<ColorCell*> eventBallInAreaColorCell;
  Event<bool, Color> eventBallInAreaBolt;
  Handle<Rigidbody2D> body;
  Handle<CircleCollider2D> circle;
  Handle<SpriteRenderer> spriteRenderer;  // the ball's picture
  Handle<SpriteRenderer> spriteColor;     // its paint over it
  Handle<SpriteRenderer> spriteOurLine;   // the super ball's outline
  Handle<Node> trans3DView;
  Handle<BallLook> look3D;  // on trans3DView
  Handle<DetectionWallSound> detectionWallSound;
  std::vector<Color> listBolts;
  Color colorBall = kWhite;
  float ABS_FORCE = 250;
  float speed_ball_rotate = 300;
  bool isAreaBolt = false;
  Handle<Node> winEffect;

  bool isPaintBall() const { return isPaintBall_; }
  void SetPaintBall(bool isPaint);
  void SetColorBall(Color color);
  void SetColorByLine(Color color);
  bool IsEnableGravitation() const { return isEnableGravitation_; }
  void SetEnableGravitation(bool isEnabled);
  void SetView(bool isView);
  bool isSlowMotion() const { return isSlowMotion_; }
  bool isSuperBall() const { return isSuperBall_; }
  void SetSuperBall(bool isSuper);
  // On a wall or not, as the ball's wall detector tells; the game plays no wall sound, so nothing hears it.
  bool IsAreaWall() const { return isAreaWall_; }
  void SetIsAreaWall(bool isOnWall);
  void DetectionWallSound_eventDetection(bool isOnWall) { SetIsAreaWall(isOnWall); }
  // Hands the sound player's wall switch whether the ball rolls on a wall in play, outside slow motion.
  void CheckStateForSoundOnTheWall();
  // Listeners of the worn ball and, in neon, of the left boost.
  void callBackFunction(ValuesIndication* ballCurrent);
  void callback_LEFT_BOOST(ValuesIndication* boost);

  void ActionForce(Vec2 direction, float koef);
  void AddActionForce(Vec2 force);
  void AddActionForceSlowMotion(Vec2 force);
  void RestartBall();
  void ShowBall();
  void HideBall();
  void PlayEffectWin();
  void StartSlowMotion();
  void EndSlowMotion();
  void SetSlowMotionMoment();
  void SetBallBridge(bool isOnBridge);
  void DrawCompete() { SetPaintBall(false); }
  // Raisers of the ball's notifications. In a slow-motion area or out of it, the ball remembers which.
  void EventBallAction() { eventBallAction.Raise(); }
  void EventBallInAreaDeadPit() { eventBallInAreaDeadPit.Raise(); }
  void EventColliderBoost(bool isArea);
  void EventAreaBolt(bool isArea) { eventBallInAreaBolt.Raise(isArea, colorBall); }
  // The slow motion's own effect: nothing calls these.
  void StartEffetSlowMotion();
  void EndEffectSlowMotion() {}
  void RotateViewe() {}
  Sequence seqBoostSlowMotion;
  void ApplyMaterial(int ball);
  Vec2 Position() const;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Handle<Collider2D> other) override;
  void OnTriggerExit2D(Handle<Collider2D> other) override;

 private:
  void AddColorTOBoltBall(Color color);
  void SetPowers(float p1, float p2, float p3);
  void PickUpSplat();
  bool isPaintBall_ = false;
  bool isEnableGravitation_ = false;
  bool isSlowMotion_ = false;
  bool isSuperBall_ = false;
  bool isAreaWall_ = false;
  Vec2 pendingForce_;
  bool hasPendingForce_ = false;
  std::vector<Color> slots_{kWhite, kWhite, kWhite};
  std::vector<float> powers_{0, 0, 0};
};

enum class SideFlipper { Left, Right };

// Drives a blade's hinge: up while pressed, down when released.
class Force : public Component {
 public:
  SideFlipper flipperType = SideFlipper::Left;
  Handle<HingeJoint2D> hinge;
  bool isPressKey = false;
  float AbsForce = 1500;
  void FixedUpdate() override;
};

// A blade's two poses about the view axis: a left one rests 15 degrees down and rises to 24 up; a right one mirrors it.
inline constexpr float kBladeRest = 15, kBladeRaised = 24;

enum class PositionFlipper { Start = 0, End = 1 };

class Flipper : public Component {
 public:
  Handle<PolygonCollider2D> polygonCollider2D;
  Handle<Node> nodeScale;
  Handle<MeshRenderer> spriteRendererBase, spriteRendererAdd;
  Handle<Node> nodePivoteRotate;
  SideFlipper sideType = SideFlipper::Left;
  std::vector<Vec2> basePointsCollider, scalePointsCollider;
  float scaleKoef = 1.04f, scaleKoefCollider = 1.04f;
  Handle<Force> force;
  bool isPressKey = false;

  void PressedKey(bool isPressed);
  // Holds the blade still for 2 s. The game never calls it.
  void SetSlowMotionRigidBody();
  void SetScale();
  void SetNormal();
  void SetColor(Color color);
  void Start() override;

  // The poses as Euler angles: resting, raised.
  Vec3 GetStartAngel() const;
  Vec3 GetEndAngel() const;
  // A blade turned by its pose rather than by its motor. The game moves its blades by the motor only.
  void AnimationUp();    // to the raised pose in 0.1 s, the shortest way
  void AnimationDown();  // back to the resting pose
  PositionFlipper positionFlipper() const { return positionFlipper_; }
  // A new pose is taken at once.
  void SetPositionFlipper(PositionFlipper position);
  void SetStartPosition() { SetPositionFlipper(PositionFlipper::Start); }
  void SetEndPosition() { SetPositionFlipper(PositionFlipper::End); }
  void SetIsEnablePhysic(bool isEnabled) { isEnablePhysic_ = isEnabled; }  // kept, never read
  Sequence seqRotate;

 private:
  PositionFlipper positionFlipper_ = PositionFlipper::Start;
  bool isEnablePhysic_ = true;
};

class FlipperZone : public Component {
 public:
  Handle<TargetLine> targetLine;
  Handle<SpriteRenderer> zoneBoost;  // the picture of the slow-motion area
  Handle<Flipper> rightFlipper, leftFlipper;
  std::vector<Handle<Flipper>> listRightFlipper, listLeftFlipper;
  Handle<DetectionZone> detectionZone;
  bool isPressKeyRight = false, isPressKeyLeft = false;

  void PressedKeyLeft(bool isPressed);
  void PressedKeyRight(bool isPressed);
  void AddFlippers(const std::vector<Handle<Flipper>>& flippers);
  void SetFlippersBoost(bool isSetOn);
  void SetSlowMotionBoost(bool isSetOn);
  void IsSetOnSlowMotionBoost(bool isSetOn) { SetSlowMotionBoost(isSetOn); }
  void IsSetOnFlippersBoost(bool isSetOn) { SetFlippersBoost(isSetOn); }
  void IsSetOnSlowMotionBoostProcess(bool isSetOn, Vec3 positionBall, Vec3 direction);
  // Fade the slow-motion area's picture in to half and out. The game never calls them.
  void ShowZoneBoost();
  void HideZoneBoost();
  void Start() override;
};

enum class SloperType { None = 0, Left = 1, Right = 2 };

// A kicker above the flippers: its inner edge pushes the ball away.
class Sloper : public InterActionObject, public ContactListener2D {
 public:
  SloperType typeSloper = SloperType::None;  // a designer's tag; nothing reads it
  Handle<Node> sloperActionPartNodeScale;
  Handle<Node> nodeSlowMotion;
  Handle<SpriteRenderer> glow;
  float force = 60;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void Off();
};

class SloppersZone : public Component {
 public:
  Handle<Sloper> leftSlopper, rightSlopper;
};

class BumperCircle : public InterActionObject, public ContactListener2D {
 public:
  Handle<SpriteRenderer> spriterendererViewAction;  // the flash
  Handle<SpriteRenderer> spriterendererViewBase;
  Handle<SpriteRenderer> rim, cap;  // drawn just under and over the base
  Handle<Node> nodeScale;
  Handle<SpriteRenderer> spriterendererWave;  // the ring, if any
  float force = 40;
  // The flash under the base, and a ring with it, in place of a pulse with the flash over the base.
  bool isViewActionUpper = false;

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void StartAnimation_Type1();
  void StartAnimation_Type2();
  void AnimationWave();

 private:
  Sequence seq_;
};

// A small target with a colour: the ball bursts it by entering it, and takes its colour.
class ClippingGroup;

class ColorCell : public InterActionObject {
 public:
  Event<ColorCell*> eventColorBurst;
  Handle<SpriteRenderer> spriteRendererBoom;  // the hidden splat
  Handle<Node> viewNormal, viewAction;
  Handle<ClippingGroup> clippingGroup;  // the mask that the splat shows inside, if any
  float koef_scale_bolt = 1;
  Color colorSet = kWhite;
  bool isTake = false;
  Handle<Node> nodeDetection;        // where the splat lies when it is not carried
  Handle<Node> transBolts;           // the splat
  Handle<Node> tempEngineTransform;  // the group engine that carries it

  Color color() const { return colorSet; }
  void SetColor(Color) {}
  bool IsBurstsColorCell() const { return isTake; }
  void SetBurstsColorCell(int orderLayerBoom);
  void BurstsColorCell();
  void EventColorBurst() { eventColorBurst.Raise(this); }
  // While an engine carries the cell its splat rides with the engine, and at the burst it is laid where the cell is.
  void TempAttachBolts(Handle<Node> engine);
  void TempAttachBoltsGroup(Handle<Node> engine);
  void RecoveryAttachBolts();
  void RecoveryAttachBoltsGroup();
};

class ColliderDetectionColorCell : public Component {
 public:
  Handle<ColorCell> colorCell;
};

class ColorCellGroup : public Component {
 public:
  std::vector<Handle<ColorCell>> listColorCell;
  Event<> eventCompleteBurstsColorCells;
  void Init(const std::vector<Handle<ColorCell>>& cells);
  void BurstsColorCell(ColorCell& cell);
};

// A paint splat that the ball can roll over and take the colour of.
class Bolt : public Component {
 public:
  Handle<SpriteRenderer> sprite;
  Handle<ClippingGroup> clippingGroup;  // the mask it shows inside, if any
  float width = 1;                      // of the splat's picture at scale one
};

// A mask: the paint of its cells shows only inside it, and a ball outside it cannot take that paint.
inline constexpr int kLayerMask = 17;

class ClippingGroup : public Component {
 public:
  int clippingGroupId = 1;
  bool isSetMask = false;
  Handle<SpriteRenderer> sprite;  // what it writes the mask with; its own sprite when not set

  int ClippingGroupId() const { return clippingGroupId; }
  void SetClippingGroupId(int id) { clippingGroupId = id; }
  // Once: takes its id over to the numbers the masks are drawn with (1 to 7, 2 to 8, 3 to 6), and gives its sprite
  // the mask material of that number.
  void SetMask();
  static int RemapId(int id);
};

// Shards of glass that a glass brick throws out when it breaks.
class BrickGlass : public Component {
 public:
  Handle<ParticleSystem> glass_base, glass1, glass2, glass3, glass4;
  void Start() override;
  void StartGlass();
};

// Takes three hits, or one of the super ball; then the ball passes through where it stood.
class Brick : public InterActionObject, public ContactListener2D {
 public:
  Handle<Node> spriteRenderer_view1, spriteRenderer_view2, spriteRenderer_view3;  // whole, cracked, broken
  Handle<Node> spriteRenderer_view2_glass, spriteRenderer_view3_glass;            // a glass brick's panes over them
  Handle<BoxCollider2D> boxCollider2D;
  Handle<SpriteRenderer> effectWave;
  Handle<BrickGlass> brickGlass;  // glass bricks only
  Event<> eventCompleteDestruct;
  Event<int> eventStepDestruct;  // the hit's number, 1 for the first
  Event<> eventImbaBallDestruct;
  bool isComplete = false;
  static constexpr int STEPS = 3;
  int count_step_fade = STEPS;  // hits left
  float value_fade_1 = 0.66f, value_fade_2 = 0.33f, value_fade_3 = 0;
  bool isBallImbaDestruct = false;

  void OnCollisionEnter2D(const Collision2D& collision) override;
  // Shows the look for the hits left.
  void SwitchStateBrick();
  void CheckComplete();
  void AnimationWave(Vec2 point);

 private:
  Sequence seq_;
};

// A raised lane: while the ball is on it, its rails hold the ball and the walls under it let the ball pass over.
// The ball goes on through the outer zone at its entry and off through the outer zone at its exit; the inner zones
// tell a ball that turns back from one that goes on.
class Bridge : public Component {
 public:
  std::vector<Handle<PolygonCollider2D>> listPolygonCollider2D_wallBungs;   // solid while the ball is off it
  std::vector<Handle<PolygonCollider2D>> listPolygonCollider2D_wallGhosts;  // its rails, solid while the ball is on it
  Handle<SpriteRenderer> spriteRendererBridge;
  Handle<DetectionZone> enter1, enter2, exit1, exit2;
  bool isEnter1 = false, isEnter2 = false, isExit1 = false, isExit2 = false;
  Event<bool> eventBallInAreaBridge;
  bool isInBridge = false;
  bool isAvaiableReturnMove = true;  // the ball may come back onto it from its exit

  void EventBallInAreaBridge(bool isOn) { eventBallInAreaBridge.Raise(isOn); }
  void LogicBridge_enter1(bool isInside);
  void LogicBridge_enter2(bool isInside) { isEnter2 = isInside; }
  void LogicBridge_exit1(bool isInside) { isExit1 = isInside; }
  void LogicBridge_exit2(bool isInside);
  void InBall();
  void OutBall();
  void Start() override;

 private:
  void SetWalls(bool isOn);
};

class Lazer;

// The beam's trigger: it tells of the ball whether or not the beam shows.
class LazerDetection : public Component, public ContactListener2D {
 public:
  Handle<Lazer> lazer;
  Event<> eventDetection;
  void EventDetection(bool);
  void OnTriggerEnter2D(Handle<Collider2D> other) override;
};

// A beam across the board: a ball that runs into it is lost, unless it is the super ball.
class Lazer : public Component {
 public:
  Handle<Node> startNode;                             // grows along its Y axis with the beam
  Handle<SpriteRenderer> lazer_view_1, lazer_view_2;  // the core and its pulsing glow
  Handle<ParticleSystem> start_laser, end_laser;
  Handle<LazerDetection> lazerDetection;
  Event<> eventLazer;
  bool isEnableLazer = false;

  void StartAnimation();
  void EndAnimation();
  void OffLazer();
  void EventLacer() { eventLazer.Raise(); }
  void Start() override;
  void OnDestroy() override;

 private:
  Sequence seq_;
};

// Withdraws its laser's beam for 5 s after every 3 s.
class LazerAuto : public Component {
 public:
  void SetLazerAuto();
  void Start() override;
  void OnDestroy() override;

 private:
  void Step(bool isShow);
  Handle<Lazer> lazer_;
  Sequence seqAuto_;
};

// A button in the floor of the board, pressed once by the ball rolling over it.
class ButtonCircle : public InterActionObject, public ContactListener2D {
 public:
  Handle<SpriteRenderer> spriteRendererViewAction, spriteRendererViewBase;
  Handle<Node> nodeScale;
  Handle<CircleCollider2D> circleCollider2;
  const Token* TypeButtonLevel = nullptr;
  Event<ButtonCircle*> eventPressed;
  bool isButtonWork = true;

  void DisableButton();
  void StartAnimation();
  void ButtonOff();
  void Start() override;
  void OnTriggerEnter2D(Handle<Collider2D> other) override;

 private:
  Sequence seq_;
};

// A clock face on the board, shown while the ball is in play.
class Clock : public Component {
 public:
  Handle<SpriteRenderer> clockBack, clockArrow;
  Handle<Node> transformNodeClockArrow;
  bool IsShow() const { return isShow_; }
  void SetIsShow(bool isShow);
  void SetClock(int second);
  void Start() override;

 private:
  bool isShow_ = true;
};

// A blocking post that bounces a touching ball (the steam clock's plunger).
class DetectionCollider : public InterActionObject, public ContactListener2D {
 public:
  Event<> eventDetection;
  float force = 250;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

// One digit of the steam clock: the old one fades out as the new one fades in.
class SteamTimerNumbers : public Component {
 public:
  std::vector<Handle<Node>> listNumbers;  // the picture of each digit
  Handle<Node> active;
  int index_active = -1;  // none shown yet

  // The first digit shows at once, so that a board's time is there from its first frame.
  void SetNumber(int number);
  static void ShowAnim(Handle<Node> picture);
  static void HideAnim(Handle<Node> picture);
};

// The steam clock: two digits and a plunger.
class SteamTimer : public Component {
 public:
  Handle<SteamTimerNumbers> timerNumbers_0, timerNumbers_1;  // units, tens
  Handle<DetectionCollider> detectionCollider;
  Handle<Node> nodeTolkushka;  // the plunger's moving part
  void Start() override;
  void OnDestroy() override;
  void SetClock(int number2, int number1);
  void AnimTolkushka();
};

}  // namespace flipper
