/*
 * Reads a board's data into a BoardSpec and then carries the rules of a board in play. Input
 * arrives as queued commands, which LoadScriptableLevelAction passes one by one to LevelAction and
 * so to the flippers, the ball and the boosts. Lasers, buttons, cells, bridges and the pit report
 * through handlers, and the losses found here end in EventGameOver, which raises the event. Update
 * does the frame's work: the paint trail, the slow-motion aim, the boss timer and the rule for a
 * ball at rest. Slow motion needs both a held boost and a ball inside a boost area, whichever
 * comes first.
 */
#include "minigames/flipper/level.hpp"

#include <cmath>

#include "engine/assets/data.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {
namespace {

std::string LevelPath(const std::string& style, const std::string& level) {
  return fmt::format("flipper/styles/{}/levels/LEVEL_{}", style, level);
}
// The colour cells live in a file apart from the board, so a board may come without them.
std::string CellsPath(const std::string& style, const std::string& level) {
  return fmt::format("flipper/styles/{}/levels_cells/level{}_cells", style, level);
}

}  // namespace

// ---- Board data

uint64_t BoardSeed(const std::string& style, const std::string& level) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a, the same on every machine
  // The slash keeps the two names apart, so "ab" with "c" and "a" with "bc" hash different text.
  // The cast matters for bytes above 127: where char is signed they would be widened with set high
  // bits and give another seed. Overflow in the multiplication simply wraps, as unsigned
  // arithmetic defines.
  for (const char c : style + "/" + level) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// A cell may not lie in the launch box, widened by 0.2 on each side, nor in the wait zone. The box
// is centred on x = 0 and moves with launchY, while the wait zone is fixed.
bool Layout::IsFreeForCell(Vec2 p, float launchY) {
  const bool inLaunch = std::abs(p.x) < kLaunchHalf.x + 0.2f && std::abs(p.y - launchY) < kLaunchHalf.y + 0.2f;
  const bool inWait = kWaitZone.Contains(p);
  return !inLaunch && !inWait;
}

bool BoardSpec::Exists(const std::string& style, const std::string& level) {
  return Data::Exists(LevelPath(style, level));
}

// Fills the spec list by list, giving absent optional fields a default, such as a bumper radius of
// 0.2. The cells file comes last and is read just when it exists.
BoardSpec BoardSpec::Load(const std::string& style, const std::string& level) {
  BoardSpec spec;
  spec.style = style;
  spec.level = level;
  const Data board = Data::Load(LevelPath(style, level));
  for (const Data& b : board["bumpers"].Items()) {
    spec.bumpers.push_back({b["at"].AsVec2(), b["radius"].Float(0.2f), b["upper"].Bool(false)});
  }
  for (const Data& b : board["bricks"].Items()) {
    spec.bricks.push_back({{b[0].Float(), b[1].Float()}, b[2].Float(0), b[3].Bool(false)});
  }
  for (const Data& l : board["lasers"].Items()) {
    spec.lasers.push_back({l["from"].AsVec2(), l["to"].AsVec2(), l["auto"].Bool(false)});
  }
  for (const Data& b : board["buttons"].Items()) {
    // Just the word "time5" makes a time button; a missing or different kind makes a laser button.
    spec.buttons.push_back({b["at"].AsVec2(), b["kind"].String("lazer") == "time5"});
  }
  // Set only from a list of exactly two numbers; otherwise the spec keeps its initial value for
  // the clock.
  if (board["clock"].Items().size() == 2) spec.clock = board["clock"].AsVec2();
  for (const Data& b : board["blades"].Items()) {
    // A side other than "right", or none, counts as left.
    spec.blades.push_back({b["side"].String() == "right", b["at"].AsVec2(), b["length"].Float(0.6f)});
  }
  for (const Data& p : board["posts"].Items()) spec.posts.push_back({p[0].Float(), p[1].Float(), p[2].Float(0.1f)});
  for (const Data& b : board["bars"].Items()) spec.bars.push_back({b[0].AsVec2(), b[1].AsVec2()});
  for (const Data& b : board["bridges"].Items()) {
    if (b.IsList()) {  // [from, to], as the first boards wrote them
      spec.bridges.push_back({b[0].AsVec2(), b[1].AsVec2()});
      continue;
    }
    BridgeSpec bridge{b["from"].AsVec2(), b["to"].AsVec2()};
    for (const Data& w : b["under"].Items()) bridge.under.push_back({w[0].AsVec2(), w[1].AsVec2()});
    bridge.isReturnMove = b["back"].Bool(true);
    // Bridges of 0.1 or shorter are dropped, as their two ends all but coincide. The older list
    // form above goes in without this test.
    if (Distance(bridge.from, bridge.to) > 0.1f) spec.bridges.push_back(std::move(bridge));
  }
  for (const Data& m : board["masks"].Items()) spec.masks.push_back({m[0].Float(), m[1].Float(), m[2].Float()});
  spec.hasSlopes = board["slopes"].Bool(true);
  const Data solution = board["solution"];
  // The spec's own initial drag serves as the default, so a board without a solution leaves it
  // unchanged.
  spec.solution.drag = solution["drag"].AsVec2(spec.solution.drag);
  for (const Data& h : solution["holds"].Items()) {
    spec.solution.holds.push_back({h[0].String() == "right", h[1].Int(), h[2].Int()});
  }
  if (Data::Exists(CellsPath(style, level))) {
    const Data cells = Data::Load(CellsPath(style, level));
    for (const Data& c : cells["cells"].Items()) spec.cells.push_back({c["at"].AsVec2(), c["color"].IntIn(0, 2)});
    for (const Data& m : cells["movers"].Items()) {
      MoverSpec mover{.cells = m["cells"].Ints(), .speed = m["speed"].Float(0.4f)};
      // Both ends are needed: with just one of them given, the corners stay unset.
      if (m["left"].IsList() && m["right"].IsList()) {
        mover.corners = {{m["left"].AsVec2(), m["right"].AsVec2()}};
      }
      for (const Data& n : m["nodes"].Items()) mover.nodes.push_back(n.AsVec2());
      // Another word, or none, leaves the first direction unset, which stays distinct from
      // choosing left.
      if (const std::string first = m["first"].String(); first == "left" || first == "right") {
        mover.isRightFirst = first == "right";
      }
      // A zero angle is treated like a missing one, so the mover has no rotation set.
      if (const float angle = m["rotate"].Float(0); angle != 0) mover.rotate = angle;
      mover.rotateTime = m["rotateTime"].Float(2);
      mover.isCounted = m["counted"].Bool(false);
      // Indexes refer to the cells read just above, so those must be loaded first. With 5 cells,
      // the list 0, 4, 5, -1 is cut to 0, 4; a mover left with no cells is dropped on the next
      // line.
      std::erase_if(mover.cells, [&](int i) { return i < 0 || i >= std::ssize(spec.cells); });
      if (!mover.cells.empty()) spec.movers.push_back(std::move(mover));
    }
  }
  return spec;
}

Handle<Level> ObjectLoader::GetLevel(Handle<Node> parent) {
  Model& model = Core::M();
  const Handle<Node> node = parent->AddChild(fmt::format("LEVEL_{}", model.current_level()));
  return node->Add<Level>([&](Level& level) {
    // An override replaces what would be read from disk, but the node is still named after the
    // model's current level.
    level.spec = specOverride ? *specOverride : BoardSpec::Load(model.current_style(), model.current_level());
  });
}

namespace {

// Always a clone, so the stencil settings made on it do not leak into the shared source material.
// A missing source falls back to the default sprite material.
MaterialPtr CopyOf(const MaterialPtr& material) { return (material ? material : Material::DefaultSprite())->Clone(); }

}  // namespace

// Made on first use and kept by id. The reference points into the cache, so the assignment below
// fills the slot, and later callers with the same id share one material: a change to it shows on
// all of them.
MaterialPtr ObjectLoader::GetMaterialBolt(int id) {
  MaterialPtr& material = materialsBolts[id];
  if (!material) {
    material = CopyOf(materialClippedSprite);
    material->SetFloat("_ClippingGroup", static_cast<float>(id));
    material->stencil = {Stencil::Mode::Inside, id};
  }
  return material;
}

// Set up like the bolt material but cached separately, so a change to one does not touch the other
// with the same id.
MaterialPtr ObjectLoader::GetMaterialBoltTest(int id) {
  MaterialPtr& material = materialsBoltsTest[id];
  if (!material) {
    material = CopyOf(materialClippedSprite);
    material->SetFloat("_ClippingGroup", static_cast<float>(id));
    material->stencil = {Stencil::Mode::Inside, id};
  }
  return material;
}

// The counterpart of the two above: it writes the id into the stencil, and they draw only where
// that id stands. A mask therefore has to be drawn before the sprites it clips. With colour
// writing off it leaves nothing visible itself.
MaterialPtr ObjectLoader::GetMaterialStencil(int id) {
  MaterialPtr& material = materialsStencil[id];
  if (!material) {
    material = CopyOf(materialStencilSprite);
    material->SetFloat("_ClippingGroup", static_cast<float>(id));
    material->SetFloat("_ShowSprite", 0);
    material->colorWrite = false;
    material->EnableKeyword("ALPHA_CLIP");  // the mask is the picture's outline, not its square
    material->stencil = {Stencil::Mode::Write, id};
  }
  return material;
}

// ---- Commands

void Level::NewBall() {
  // The ball is moved to its starting point before it is restarted, and the rest time is cleared
  // so that the last ball's stillness is not counted against the new one.
  ballController->node->SetPosition(ballPoint->Position());
  ballController->RestartBall();
  restTime_ = 0;
}

void Level::ResetDrawLine() { drawLine->ResetDrawLine(); }

void Level::SetShowBallPoint(bool isShow) {
  if (!ballPoint) return;
  // Stops a scaling still under way, so a quick show and hide do not pull the point both ways.
  // Hiding shrinks it to 0.01 and leaves the node in place, where NewBall still reads its
  // position.
  Sequence::KillAll(ballPoint);
  Animate(ScaleTo(ballPoint, isShow ? 1.f : 0.01f, 0.4f, isShow ? Ease::OutCubic : Ease::InCubic));
}

void Level::SetShowTimer(bool isShow) {
  if (clock) clock->SetIsShow(isShow);
}

// With the boost's text at "use", a hit earns points and turns off the lasers and their buttons
// instead of ending the round, and the early return skips the loss. Otherwise the hit loses the
// ball.
void Level::LazerDetection() {
  if (Core::M().valueLeftBoost().Text() == "use") {
    Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_BALL_DESTRUCT_LAZER);
    ActionLevelLazerOff();
    for (const Handle<ButtonCircle>& button : buttonCirclesList) button->ButtonOff();
    return;
  }
  SoundManager::Play("dead");
  EventGameOver(false);
}

// Button types are matched by address against the entries in Core::D(); a button of another type
// does nothing here.
void Level::ActionOnEventPressLevelButton(ButtonCircle& button) {
  const TypesButtonsLevel& kinds = Core::D().typesButtonsLevel;
  if (button.TypeButtonLevel == &kinds.BUTTON_LEVEL_LAZER) {
    ActionLevelLazerOff();
  } else if (button.TypeButtonLevel == &kinds.BUTTON_LEVEL_TIME_5_SEC) {
    SoundManager::Play("five");
    Core::M().Button5SecPressed();
  }
}

void Level::ActionLevelLazerOff() {
  SoundManager::Play("click1");
  OffLazers();
}

void Level::OffLazers() {
  for (const Handle<Lazer>& lazer : lazersList) {
    lazer->EndAnimation();
    // The animation is ended and the laser disabled as two separate steps; the node itself stays
    // active.
    lazer->isEnableLazer = false;
  }
}

// Activates the pieces and subscribes the level to them. Each call adds handlers, so call it once
// per board, after the lists have been filled.
void Level::ConnectLazersAndButtons() {
  for (const Handle<Lazer>& lazer : lazersList) {
    lazer->node->SetActive(true);
    lazer->eventLazer.Add(this, &Level::LazerDetection);
  }
  for (const Handle<ButtonCircle>& button : buttonCirclesList) {
    button->node->SetActive(true);
    button->eventPressed.Add(this,
                             [](Level& self, ButtonCircle* pressed) { self.ActionOnEventPressLevelButton(*pressed); });
  }
}

void Level::LevelAction(const ScriptableLevelAction& command) {
  const TypesLevelAction& a = Core::D().typesLevelAction;
  const TypeLevelAction* type = command.typeLevelAction;
  const float x = ballController->node->LocalPosition().x;
  if (type == &a.LEVEL_ACTION_FLIPPER_LEFT) {
    // In slow motion, pressing the flipper on the ball's side also fires the aimed shot, before
    // the flipper moves. Releasing does not. A ball at x = 0 belongs to the right, so exactly one
    // side can fire it.
    if (isSlowMotionProcess_ && command.isAction && x < 0) IsSetOnceSlowMotionBoostUse();
    flipperZone->PressedKeyLeft(command.isAction);
  } else if (type == &a.LEVEL_ACTION_FLIPPER_RIGHT) {
    if (isSlowMotionProcess_ && command.isAction && x >= 0) IsSetOnceSlowMotionBoostUse();
    flipperZone->PressedKeyRight(command.isAction);
  } else if (type == &a.LEVEL_ACTION_START_BALL) {
    // The command must carry a direction and a strength; at() throws if either list is empty.
    IsSetOnceStartBall(command.v2List.at(0), command.floatList.at(0));
  } else if (type == &a.LEVEL_ACTION_BOOST_SLOWMOTION) {
    // Stored before the call below, because starting slow motion checks this pointer. It points to
    // the command itself, which must therefore live as long as the boost is held.
    boostSlowMotion = command.isAction ? &command : nullptr;
    IsSetOnSlowMotionBoost(command.isAction);
  } else if (type == &a.LEVEL_ACTION_BOOST_FLIPPERS) {
    boostFlippers = command.isAction ? &command : nullptr;
    IsSetOnFlippersBoost(command.isAction);
  } else if (type == &a.LEVEL_ACTION_BOOST_SUPER_BALL) {
    boostSuperBall = command.isAction ? &command : nullptr;
  }
}

void Level::LoadScriptableLevelAction() {
  // By index: a command carried out here may queue another, which then runs in its turn.
  for (std::size_t i = 0; i < listScriptableLevelAction.size(); ++i) {
    // The pointer is taken out of the list before it is run, so the list may grow during the call.
    // Null entries are skipped, and the list is cleared once the last one is done.
    if (const ScriptableLevelAction* command = listScriptableLevelAction[i]) LevelAction(*command);
  }
  listScriptableLevelAction.clear();
}

// Ends the effects of held boosts before dropping their pointers. The super ball has no effect to
// undo here, so its pointer is just cleared.
void Level::ResetBoost() {
  if (boostSlowMotion) {
    IsSetOnSlowMotionBoost(false);
    boostSlowMotion = nullptr;
  }
  if (boostFlippers) {
    flipperZone->SetFlippersBoost(false);
    boostFlippers = nullptr;
  }
  boostSuperBall = nullptr;
}

// ---- Slow motion

void Level::SetSlowMotionProcess(bool isOn) {
  const DataGameDefines& data = Core::D();
  Physics2D::Settings().gravity = isOn ? data.VALUE_GRAVITY_SLOWMOTION : data.VALUE_GRAVITY_NORM;
  isOn ? ballController->StartSlowMotion() : ballController->EndSlowMotion();
  isSlowMotionProcess_ = isOn;
}

void Level::IsSetOnSlowMotionBoost(bool isOn) {
  // A boost switched on while the ball is already inside an area takes effect at once; outside, it
  // waits for the event of entering one.
  if (ballController->isAreaSlowMotion) ActionOnEventBallInAreaBoostSlowMotion(isOn);
}

void Level::ActionOnEventBallInAreaBoostSlowMotion(bool isArea) {
  if (isArea) {
    if (boostSlowMotion) SetSlowMotionProcess(true);
    return;
  }
  // The aim is taken away whether or not slow motion was running, but the process is ended just if
  // it was, so the ball is not told to end what never began.
  flipperZone->IsSetOnSlowMotionBoostProcess(false, {}, {});
  if (isSlowMotionProcess_) SetSlowMotionProcess(false);
}

void Level::IsSetOnFlippersBoost(bool isOn) { flipperZone->SetFlippersBoost(isOn); }

void Level::IsSetOnceStartBall(Vec2 direction, float koef) { ballController->ActionForce(direction, koef); }

void Level::IsSetOnceSlowMotionBoostUse() {
  ballController->SetSlowMotionMoment();
  // Slow motion ends before the force is added, so the shot flies under normal gravity. The
  // direction is the one Update last worked out: (0.6, 0.8) with a force of 5 gives (3, 4).
  SetSlowMotionProcess(false);
  const float f = Core::D().FORCE_SLOW_MOTION;
  ballController->AddActionForceSlowMotion({vecDirectTargetLine.x * f, vecDirectTargetLine.y * f});
  // The boost stays for the rest of this ball: the next boost area slows it again.
  flipperZone->IsSetOnSlowMotionBoostProcess(false, {}, {});
}

// Finds the aim of the slow-motion shot from two candidates: the line at right angles to the one
// from the flipper's pivot to the ball, and the line from the ball to the slope's point, shifted
// inwards by a scaled ball radius. The result is not always of unit length, so Update normalizes
// it.
Vec3 Level::GetDirectTargetLine() {
  const DataGameDefines& data = Core::D();
  const Vec3 p = ballController->node->Position();
  const float r = data.RADIUS_BALL * 1.5f * data.SCALE_LEVEL;
  const bool isLeft = p.x < 0;
  const Handle<Flipper> flipper = isLeft ? flipperZone->leftFlipper : flipperZone->rightFlipper;
  const Handle<Sloper> slope = isLeft ? sloppersZone->leftSlopper : sloppersZone->rightSlopper;
  const Vec3 q = flipper->nodePivoteRotate->Position();
  // The sign of the axis turns the line upwards on either side: a ball at (1, 0) from the left
  // pivot gives (0, 1), and one at (-1, 0) from the right pivot gives (0, 1) too.
  const Vec3 c = glm::cross(p - q, Vec3(0, 0, isLeft ? -1.f : 1.f));
  const Vec3 n = Length(c) > 0.00001f ? Normalized(c) : Vec3();
  const Vec3 s = slope->nodeSlowMotion->Position();
  const Vec3 m = s + Vec3(isLeft ? r : -r, 0, 0) - p;
  const float mx = Length(m) > 0.00001f ? m.x / Length(m) : 0;
  // The slope line is refused when it leans further outwards than the perpendicular. On the left,
  // with n = (0, 1), a slope line whose unit x is -0.6 is limited and n is used; one with 0.6 is
  // kept.
  isAreaLimit = isLeft ? mx < n.x : mx > n.x;
  direction = isAreaLimit ? n : m;
  return direction;
}

// ---- Events

void Level::ActionOnEventBallInAreaColorCell(ColorCell& cell) {
  // The ball takes the cell's colour first, before the group bursts, and does so even on a board
  // without a cell group.
  ballController->SetColorBall(cell.colorSet);
  EventUpperOrderPaint();
  if (colorCellGroup) colorCellGroup->BurstsColorCell(cell);
  EventUpperOrderPaint();
}

void Level::Item_eventBallInAreaBridge(bool onBridge) {
  ballController->SetBallBridge(onBridge);
  Core::M().SetIsBallOnBridge(onBridge);
  EventUpperOrderPaint();
}

void Level::ActionOnEventBallInAreaDeadPit() {
  SoundManager::Play("gate1");
  // The game-over event goes out before the pit's own event, so listeners of the second run when
  // the round has already been reported lost.
  EventGameOver(false);
  eventActionDeadPit.Raise();
}

void Level::EventGameOver(bool isComplete) {
  // The wall sound is switched off before listeners are told, so it is silent while they react to
  // the end.
  SoundManager::IsPlaySoundBallOnTheWall(false);
  eventGameOver.Raise(isComplete);
}

void Level::BallController_eventBallAction() {
  SoundManager::Play("tap");
  GlowsLevelAnimation();
}

void Level::GlowsLevelAnimation() {
  if (!glow) return;
  // A new hit drops the flash under way and starts again: up to 0.35 in 0.2 s and back to 0 in
  // another 0.2 s.
  Sequence::KillAll(glow);
  Sequence(glow).Then(FadeTo(glow, 0.35f, 0.2f, Ease::OutCubic)).Then(FadeTo(glow, 0, 0.2f, Ease::InCubic));
}

void Level::Update() {
  Model& model = Core::M();
  if (ballController && ballController->isPaintBall() && !isDisableDrawLine) {
    // An error in the trail is logged once and turns the trail off, so the rest of the update goes
    // on and the same failure does not return every frame.
    try {
      EventUpdateDrawLine();
    } catch (const std::exception& error) {
      Log::Info("trail: {}", error.what());
      isDisableDrawLine = true;
    }
  }
  if (boostSlowMotion && isSlowMotionProcess_) {
    const Vec3 d = GetDirectTargetLine();
    // A line of almost no length becomes zero instead of being divided by its length, and a shot
    // fired then adds no force.
    vecDirectTargetLine = Length(d) > 0.00001f ? Normalized(d) : Vec3();
    flipperZone->IsSetOnSlowMotionBoostProcess(true, ballController->node->Position(), vecDirectTargetLine);
  }
  if (model.isOneTouchMode && model.isOneTouchModeUseAction && isBallInAreaWaitBoss) {
    // In slow motion the wait is stretched by the coefficient: with a value of 4, a frame of 0.02
    // s takes off just 0.005 s.
    model.TimerWaitBossGameOver -= Time::Delta() / (model.IsSlowMotionProcess ? Core::D().VALUE_KOEF_SLOWMOTION : 1.f);
    if (model.TimerWaitBossGameOver <= 0) {
      model.TimerWaitBossGameOver = 0;
      EventGameOver(false);
    }
  }
  // A ball at rest where no flipper reaches it would hold the player for ever. The board's own blades reach as far
  // as they are long, and a ball's width more.
  const auto isByABlade = [&] {
    const Vec2 at(ballController->node->Position());
    // A blade of length 0.6 covers a ball within 0.95 of its position. The distance is taken from
    // that one point, in any direction.
    return std::ranges::any_of(spec.blades, [&](const BladeSpec& b) { return Distance(at, b.at) < b.length + 0.35f; });
  };
  // The null check on the ball stands first, and the blade test, which reads the ball's position,
  // comes last and runs only when the rest holds.
  const bool isResting = ballController && ballController->IsEnableGravitation() && model.isPlayRound &&
                         !isSlowMotionProcess_ && !isBallInAreaWaitBoss &&
                         Length(ballController->body->velocity) < 0.05f && !isByABlade();
  // Counts unbroken rest: a single frame of movement sets it back to zero.
  restTime_ = isResting ? restTime_ + Time::Delta() : 0;
  if (isRestRuleOn && !model.IsSteam() && restTime_ >= restSeconds) {
    // Cleared before the loss is reported, so the full time has to pass again before the rule can
    // act once more.
    restTime_ = 0;
    EventGameOver(false);
  }
}

}  // namespace flipper
