/*
 * Runs the tracing game on the hub's slime. BtnGame starts and stops it; in between, Update counts
 * down the level timer, compares the finger with the dots of the current shape and moves that
 * shape through forming, living and fading. Shapes are painted into one texture laid over the
 * slime, and a single material alpha fades them, so there is one shape at a time. A finished shape
 * pays coins and counts towards the next level, while slips and an empty timer set the player
 * back.
 */
#include "hub/tracing/vemo_controller.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/play/play_scene.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/tracing/vemo_effect.hpp"
#include "shell/resources_loader.hpp"

namespace hub {
namespace {

constexpr const char* kTutorialKey = "VemoGameWasTutorialShow";
constexpr const char* kLoadingRoutine = "InitProtoforms";
// An index from 0 into the loaded templates, so the second of them.
constexpr size_t kTutorialShape = 1;
constexpr float kTutorialLifeTime = 10;
constexpr int kPreset = 13;
constexpr int kFirstCrystalLevel = 7;
constexpr float kSlimeSide = 10;

// Counts down, and answers whether the time is up.
bool RunsOut(float& timer) { return (timer -= Time::Delta()) <= 0; }

}  // namespace

// ---- Starting and stopping

void VemoController::Start() { gameWidgetUI->SetActive(false); }

void VemoController::BtnGame() {
  if (isStarted) {
    Stop();
  } else {
    // The flag is shared with the other mini-games, and a start is refused while one of them holds
    // it. Stop gives it back.
    if (YoxGame::minigameLoaded) return;
    YoxGame::minigameLoaded = true;
    Init();
    // The old volume is kept for Stop to restore.
    basicCoinVolume = std::exchange(soc->coinSound->volume, coinVolumeInGame);
  }
  gameWidgetUI->SetActive(isStarted);
  yoxGame->btnSettingsUI->SetActive(!isStarted);
}

void VemoController::Init() {
  // The templates are loaded once. The second check keeps a quick restart from launching another
  // loader, which would clear the list while the first is still filling it.
  if (!isProtoformsInit && !IsRoutineRunning(kLoadingRoutine)) StartRoutine(InitProtoforms(), kLoadingRoutine);
  SetStarted(true);
  yoxSelect->LoadGame(Mode::kSlimes, 0, 0, false, kNoItems);
  // The texture must span the screen's height exactly, or the dots would not be where they are seen.
  Camera::Main()->fieldOfView = 2 * std::atan(kSlimeSide / 2 / kCameraHeight) * kRadToDeg;
  // The whole list is set, so starting again does not pile up overlays.
  yoxGame->slimeRenderer->SetMaterials({yoxGame->slimeRenderer->SharedMaterial(), vemoMat});
  SlimeSettings::Instance()->SetSettings(kPreset);
  yoxGame->SettingsWasChanged();
  // This also gives the texture its full size, which painting a shape relies on.
  ClearVemoTex();
  ChangeMaterialAlpha(0);
  elements.clear();
  StartRoutine(AddVemoElement_Cor());
  effectsParent->SetPosition(slime->Position());
  effectsParent->SetRotation(slime->Rotation());
  SetCurrentLevel(1);
  SetCurrentTimer(maxTimer);
  // The bar starts empty instead of sliding back from where the last game left it.
  currentFillAmountCountElementsBar = 0;
  isInit = true;
}

void VemoController::Stop() {
  // This comes first so that a shape still waiting in AddVemoElement_Cor is not added after the
  // stop.
  SetStarted(false);
  SetTutorial(false);
  ClearVemoTex();
  elements.clear();
  // The overlay stays among the slime's materials and is merely faded out.
  ChangeMaterialAlpha(0);
  soc->coinSound->volume = basicCoinVolume;
  YoxGame::minigameLoaded = false;
}

void VemoController::SetStarted(bool isRunning) { yoxGame->isTracing = isStarted = isRunning; }

void VemoController::SetTutorial(bool isOn) { tutorialObject->SetActive(isTutorial = isOn); }

Routine VemoController::InitProtoforms() {
  vemoElementsProtoforms.clear();
  // The names count from 1. A shape that fails to load is skipped, which moves the later ones down
  // in the list.
  for (int i = 1; i <= elementsCount; ++i) {
    const std::string path = fmt::format("{}VemoElement ({})", protoformsPathPrefix, i);
    if (const auto shape = shell::ResourcesLoader::LoadScenode(path)) {
      vemoElementsProtoforms.push_back(shape->Get<VemoElement>());
    }
    // One shape per frame spreads the loading out.
    co_await EndOfFrame();
  }
  isProtoformsInit = true;
}

// ---- Each frame

void VemoController::Update() {
  if (!isStarted) return;
  UpdateTimerToReview();
  // The pace rises with the level: a full timer of 2.5 lasts about 31 seconds at level 1 and 1.25
  // seconds at level 25.
  SetCurrentTimer(currentTimer - Time::Delta() / (13 - 0.5f * currentLevel));
  if (currentTimer <= 0) {
    // At level 1 this does nothing, and the timer simply fills up again.
    LevelDown();
    SetCurrentTimer(maxTimer);
  }
  if (failTimer > 0) failTimer -= Time::Delta();
  UpdateLevelBar();
  UpdateGame();
  UpdateElements();
}

void VemoController::UpdateLevelBar() {
  float& shown = currentFillAmountCountElementsBar;
  const float target = fillAmountCountElementsBar;
  // Close to the target it snaps, so a full level ends on a whole number; a value stuck at 1.999
  // would show a full bar instead of an empty one.
  shown = std::abs(target - shown) < 0.01f ? target : MoveTowards(shown, target, fillAmountBasicSpeed * Time::Delta());
  // The value counts levels and the bar shows its fraction: level 3 with 2 of 4 shapes is 2.5,
  // half a bar.
  bar_CountElementsUI->fillAmount = shown - std::floor(shown);
}

void VemoController::UpdateGame() {
  // With two fingers down nothing is traced, and nothing counts as a slip.
  if (Input::Fingers().size() != 1) return;
  const Finger& finger = Input::Fingers().front();
  if (UIInput::HasTaken(finger.id)) return;  // pressing a button is no slip
  const Vec2 pointer = ScreenToTexture(finger.position);
  for (VemoElementInGame& shape : elements) {
    bool isTouched = false;
    for (size_t i = 0; i < shape.points.size(); ++i) {
      if (SqrLength(Vec2(shape.points[i]) - pointer) > maxSqrDistanceSuccess) continue;
      // Set before the next check, so resting on a dot that is already passed is no slip.
      isTouched = true;
      if (shape.pointsIsPassed[i]) continue;
      shape.pointsIsPassed[i] = true;
      // A float, so that the share below is not cut down to a whole number.
      const float passed = std::count(shape.pointsIsPassed.begin(), shape.pointsIsPassed.end(), true);
      onDotPassed(TextureToScreen(shape.points[i]), passed / shape.points.size());
      if (!shape.CheckIsAllPointsPassed()) continue;
      ElementSuccess();
      StartDestroyElement(shape, true);
    }
    // failTimer is a pause between slips; without it a finger off the line would cost a level or
    // its shapes in every frame.
    if (!isTouched && failTimer <= 0) {
      failTimer = failTime;
      LevelDown();
    }
  }
}

void VemoController::UpdateElements() {
  for (VemoElementInGame& shape : elements) {
    switch (shape.state) {
      case VemoElementState::S0_None: break;
      case VemoElementState::S1_Formation:
        if (RunsOut(shape.curFormationTimer)) shape.state = VemoElementState::S2_Life;
        // The timer may have fallen below 0 in this frame, which the clamp turns into full alpha.
        ChangeMaterialAlpha(Clamp01(1 - shape.curFormationTimer / formationTime));
        break;
      case VemoElementState::S2_Life:
        if (RunsOut(shape.curLifeTimer)) StartDestroyElement(shape, false);
        break;
      case VemoElementState::S3_Destroy:
        const bool isGone = RunsOut(shape.curDestroyTimer);
        ChangeMaterialAlpha(Clamp01(shape.curDestroyTimer / destroyTime));
        if (!isGone) break;
        DestroyElement(shape);
        // DestroyElement has erased from the list this loop walks and a new shape may be appended,
        // so the loop must end here.
        return AddVemoElement();
    }
  }
}

// ---- Levels

void VemoController::SetCurrentLevel(int level) {
  // The level goes first because SetCurrentElements looks up its needed count by it.
  currentLevel = level;
  currentRewardLabelUI->SetText(fmt::format("+ {}", rewardForOneElement.at(level)));
  SetCurrentElements(0);
  if (level > 1) economy::SetProgress(economy::TypeAchive::VemoLevelReached, level);
  onLevelSet(level);
}

void VemoController::SetCurrentElements(int count) {
  currentElements = count;
  const int needed = countElementsForNextLevel.at(currentLevel);
  fillAmountCountElementsBar = currentLevel - 1 + static_cast<float>(count) / needed;
  // LevelUp comes back here with a count of 0. The needed count is at least 1, so it goes no
  // deeper.
  if (count == needed) LevelUp();
}

void VemoController::SetCurrentTimer(float seconds) {
  currentTimer = Clamp(seconds, 0, maxTimer);
  // The bar closes a part of the gap at each call, about a twelfth at 60 frames a second, so jumps
  // of the timer look smooth.
  bar_Timer->fillAmount = Lerp(bar_Timer->fillAmount, currentTimer / maxTimer, 5 * Time::Delta());
}

void VemoController::LevelUp() {
  // Index 0 is no level: 25 levels make a table of 26 entries, and 25 is the last level reached.
  if (currentLevel + 1 >= std::ssize(rewardForOneElement)) return;
  SetCurrentLevel(currentLevel + 1);
  // This looks at the new level, so the first crystals come on reaching level 7.
  if (currentLevel >= kFirstCrystalLevel) economy::PayCrystals(2 * crystalRewardValue);
  onLevelUp();
}

void VemoController::LevelDown() {
  if (currentLevel == 1) return;
  // The first setback takes the shapes gathered on this level and the next one the level itself:
  // level 4 with 2 shapes falls to level 4 with none, then to level 3.
  currentElements > 0 ? SetCurrentElements(0) : SetCurrentLevel(currentLevel - 1);
  onSetback();
}

// ---- Shapes

Routine VemoController::AddVemoElement_Cor() {
  co_await Seconds(0.5f);
  AddVemoElement();
}

void VemoController::AddVemoElement() {
  // Stopping and starting within half a second leaves two routines waiting; the second one finds a
  // shape and adds nothing.
  if (!isStarted || !elements.empty()) return;
  if (Store::GetInt(kTutorialKey) != 0) return AddVemoElement(*Random::Pick(vemoElementsProtoforms));
  // Stored before the tutorial is seen through, so it is not repeated even if the player stops
  // halfway.
  Store::SetInt(kTutorialKey, 1);
  SetTutorial(true);
  AddVemoElement(*vemoElementsProtoforms.at(kTutorialShape));
}

void VemoController::AddVemoElement(const VemoElement& elem) {
  const Vec2i size(elem.texture2D->Size());
  // The tutorial's shape sits in the middle; others land at random inside the indents.
  const Vec2i corner = isTutorial ? Vec2i(SizeX, SizeY) / 2 - size / 2
                                  : Vec2i{Random::Range(indent.left, SizeX - size.x - indent.right),
                                          Random::Range(indent.down, SizeY - size.y - indent.up)};
  vemoTex->Edit(corner.x, corner.y, size.x, size.y).Paste(elem.texture2D->Pixels(), corner.x, corner.y);
  currentColor = randomColors.at(0);
  // It starts invisible, and the formation in UpdateElements brings it up.
  ChangeMaterialColor(currentColor.WithAlpha(0), false);

  VemoElementInGame& shape = elements.emplace_back();
  shape.state = VemoElementState::S1_Formation;
  shape.spriteRect = Rect::FromCorners(corner, corner + size);
  // A template's points are relative to its own picture, so the corner moves them to where it was
  // pasted.
  for (const Vec3& point : elem.points) shape.points.push_back(point + Vec3(corner, 0));
  shape.pointsIsPassed.resize(shape.points.size());
  shape.curFormationTimer = formationTime;
  shape.curLifeTimer = isTutorial ? kTutorialLifeTime : lifeTime;
}

void VemoController::StartDestroyElement(VemoElementInGame& elem, bool _isSuccess) {
  SetTutorial(false);
  onShapeEnded(_isSuccess);
  // A shape that is already fading can still be finished; this keeps its fade from starting over.
  if (elem.state == VemoElementState::S3_Destroy) return;
  elem.state = VemoElementState::S3_Destroy;
  elem.curDestroyTimer = destroyTime;
}

void VemoController::DestroyElement(const VemoElementInGame& elem) {
  // The search goes by address, so elem must be a member of the list and not a copy.
  const auto found = std::ranges::find_if(elements, [&](const VemoElementInGame& each) { return &each == &elem; });
  if (found == elements.end()) return Log::Error("Element Not Find");
  const Vec2i corner(elem.spriteRect.Min()), size(elem.spriteRect.Size());
  // Blank pixels go over the same rectangle that was painted. This has to come before the erase,
  // after which elem is no longer valid.
  vemoTex->Edit(corner.x, corner.y, size.x, size.y).Paste(Image(size.x, size.y), corner.x, corner.y);
  elements.erase(found);
}

// ---- Pay

void VemoController::ElementSuccess() {
  // Read before SetCurrentElements, which may raise the level, so a shape pays by the level on
  // which it was traced.
  const int reward = rewardForOneElement.at(currentLevel);
  if (isEnablePassEffect) {
    const float flight = passEffectProtoform->tweenPos->duration;
    for (const Vec3& dot : elements.at(0).points) {
      // From texture pixels to the slime's space: the middle of the texture becomes 0 and its
      // edges -5 and 5.
      const Vec2 place = (Vec2(dot) / vemoTex->Size() - 0.5f) * kSlimeSide;
      const Handle<VemoEffect> effect =
          Instantiate(passEffectProtoform, slime->TransformPoint({place, 0}), slime->Rotation(), effectsParent);
      effect->ChangeColor(currentColor);
      effect->SetTweenPosition(endPositionEffect->Position());
      effect->node->Destroy(flight);
    }
    StartRoutine(AddCurrency_Cor(reward, flight));
  } else {
    economy::PayCoins(2 * reward);
    soc->coinSound->Play();
  }
  SetCurrentElements(currentElements + 1);
  SetCurrentTimer(currentTimer + timerUpSuccess);
}

Routine VemoController::AddCurrency_Cor(int value, float time) {
  // Counted at once, so that PayFlyingCoins can pay it early if the player goes home.
  curRewardMoney += 2 * value;
  co_await Seconds(time);
  // This pays everything in flight. If two shapes with a reward of 5 overlap, the first to land
  // pays 20 and the second finds nothing left.
  PayFlyingCoins();
  for (int chime = 0; chime < 3; ++chime) {
    soc->coinSound->Play();
    co_await Seconds(0.05f);
  }
}

void VemoController::PayFlyingCoins() {
  // The sum is set to 0 as it is read, so it can't be paid twice.
  if (curRewardMoney > 0) economy::PayCoins(std::exchange(curRewardMoney, 0));
}

// ---- The texture and its material

void VemoController::ClearVemoTex() { vemoTex->SetPixels(Image(SizeX, SizeY)); }

void VemoController::ChangeMaterialAlpha(float _alpha) { vemoMat->SetColor(vemoMat->GetColor().WithAlpha(_alpha)); }

void VemoController::ChangeMaterialColor(Color _color, bool isIgnoreAlpha) {
  // With isIgnoreAlpha the colour changes and the current fade stays.
  vemoMat->SetColor(isIgnoreAlpha ? _color.WithAlpha(vemoMat->GetColor().a) : _color);
}

Vec2 VemoController::ScreenToTexture(Vec2 screenPoint) const {
  const Vec2 size(SizeX, SizeY);
  // Both axes are divided by the screen's height, so on a narrow screen the texture's sides lie
  // beyond the edges. The middle of the screen is the middle of the texture.
  return (screenPoint - kScreenSize / 2.0f) * size / kScreenHeight + size / 2.0f;
}

Vec2 VemoController::TextureToScreen(Vec2 texturePoint) const {
  const Vec2 size(SizeX, SizeY);
  // The inverse of ScreenToTexture; the two must change together, or the lights and the hand would
  // leave the dots.
  return (texturePoint - size / 2.0f) * kScreenHeight / size + kScreenSize / 2.0f;
}

}  // namespace hub
