/*
 * Carries a box from its entrance to its reward through a chain of tweens, each step starting the
 * next from a callback. A tap settles the box in its place, notes that place, raises the block
 * flag and sends the box forward; then come the turn, the reward and the flight back. The flag
 * belongs to the box's grid or, where it has none, to the chest room, and it is lowered just
 * before that owner is told of the opening. The grid also keeps the count of attempts, which its
 * input spends before it taps a box.
 */
#include "minigames/runners/jelly_slice/loot_boxes.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"

namespace jelly_slice {
namespace {

// In seconds: the flight out, the flight back and the growth of the glow each take this long, and
// the figure's spring takes 1.5 times as long, 0.45.
constexpr float kFlight = 0.3f;
constexpr float kBurstBack = 0.3f;

void Show(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

void PlayGameSound(Handle<AudioSource> JS_Controller::*sound) {
  const auto game = JS_Controller::Instance;
  if (!game) return;
  if (const Handle<AudioSource>& source = (*game).*sound) source->Play();
}

// Looked up afresh at each call; null while there is no game or the game has no chest room, so
// callers test it.
ChestsManager* Room() {
  const auto game = JS_Controller::Instance;
  return game && game->chestsManager ? &*game->chestsManager : nullptr;
}

}  // namespace

// ---- Animations

void LootBoxSelectAnimation::SelectBox(Handle<Node> box, Callback<> then) {
  // The offset is added along the world's axes, whatever way this object is turned.
  Sequence(this).Then(MoveToWorld(box, node->Position() + finishOffset, kFlight)).Call(std::move(then));
}

void LootBoxShowAnimation::OnEnable() {
  // The places are those of the first showing: a box hidden in mid-flight keeps its own.
  for (size_t i = positionsBoxes.size(); i < boxes.size(); ++i) positionsBoxes.push_back(boxes[i]->LocalPosition());
  StartPose();
}

void LootBoxShowAnimation::StartPose() {
  // Both lengths are checked, since boxes may have been added after the places were last measured.
  for (size_t i = 0; i < boxes.size() && i < positionsBoxes.size(); ++i) {
    boxes[i]->SetLocalPosition(positionsBoxes[i] + startOffset);
    boxes[i]->SetLocalEulerAngles(startAngle);
    boxes[i]->SetLocalScale(0.001f);  // all but unseen: a collider refuses a scale of nothing
  }
}

bool LootBoxShowAnimation::Settle(Handle<Node> box, float seconds) {
  const auto found = std::ranges::find(boxes, box);
  // For a box that isn't in the list this equals boxes.size(), so the test below must come before
  // any indexing.
  const size_t i = found - boxes.begin();
  if (found == boxes.end() || i >= positionsBoxes.size()) return false;
  // Running tweens go first, or they would go on moving the box away from the pose set below.
  Sequence::KillAll(box);
  if (seconds > 0) {
    Sequence(box)
        .Then(MoveTo(box, positionsBoxes[i], seconds))
        .With(RotateTo(box, {0, 180, 0}, seconds))
        .With(ScaleTo(box, fanishScale, seconds));
    return true;
  }
  // With no time given the pose is written directly, so that a caller can read the final position
  // on its next line, as LootBox::Tap does.
  box->SetLocalPosition(positionsBoxes[i]);
  box->SetLocalEulerAngles({0, 180, 0});
  box->SetLocalScale(fanishScale);
  return true;
}

void LootBoxShowAnimation::Show() {
  // Boxes listed since OnEnable are measured here, before StartPose shifts them from their places.
  for (size_t i = positionsBoxes.size(); i < boxes.size(); ++i) positionsBoxes.push_back(boxes[i]->LocalPosition());
  StartPose();
  for (size_t i = 0; i < boxes.size() && i < positionsBoxes.size(); ++i) {
    const Handle<Node> box = boxes[i];
    // Each box waits its turn by index: with the default times the ninth (i = 8) starts after 0.56
    // s and lands at 0.96 s.
    Sequence(box)
        .Wait(startDelay * static_cast<float>(i))
        .Then(MoveTo(box, positionsBoxes[i], animationTime))
        .With(RotateTo(box, {0, 180, 0}, animationTime))
        .With(ScaleTo(box, fanishScale, animationTime, Ease::OutBack));
  }
}

// ---- A box

void LootBox::Start() {
  // Sets the pace of the wobble: one swing lasts 0.5 / speedIdle, from about 0.56 s down to 0.36
  // s, so neighbouring boxes drift out of step.
  speedIdle = Random::Range(0.9f, 1.4f);
  Idle();
}

void LootBox::Idle() {
  if (!lid) return;
  // Idle runs again whenever the grid is shown; without this a second loop would pull at the same
  // lid.
  Sequence::KillAll(lid);
  lid->SetLocalEulerAngles({});
  Sequence(lid)
      .Then(RotateTo(lid, {0, 0, 4}, 0.5f / speedIdle, Ease::InOutSine))
      .Then(RotateTo(lid, {0, 0, -4}, 0.5f / speedIdle, Ease::InOutSine))
      .Loop();
}

void LootBox::SetBlock(bool isBlock) {
  if (manager) {
    manager->IsBlock = isBlock;
  } else if (ChestsManager* room = Room()) {
    room->isBlock = isBlock;
  }
}

void LootBox::Tap(bool money) {
  if (manager && manager->IsBlock) return;
  isMoney = money;
  // A box of the grid still coming in, or going back, is put in its place first: that is where it returns to. (The
  // chest room puts its chest in place as it opens it.)
  if (manager && manager->lootBoxShowAnimation) manager->lootBoxShowAnimation->Settle(node->Parent());
  // Read after Settle and before the flight, because GetReward sends the box back to this point.
  startPosition = node->Parent()->Position();
  SetBlock(true);
  if (lootBoxSelectAnimation) {
    lootBoxSelectAnimation->SelectBox(node->Parent(), {this, &LootBox::ShowRotateAnimation});
  } else {
    ShowRotateAnimation();
  }
}

void LootBox::ShowRotateAnimation() {
  // The "show": a whole turn, at whose end the box gives what it holds.
  Sequence(this).Then(RotateBy(node, {0, 360, 0}, kShowTime, Ease::InOutQuad)).Call({this, &LootBox::GetReward});
}

void LootBox::GetReward() {
  const Handle<Node> holder = node->Parent();
  // The burst is a copy set 0.3 behind the box along its forward axis and destroyed after 2
  // seconds; `effect` itself is untouched and can serve again.
  if (effect) {
    const Handle<Node> burst =
        Instantiate(effect, holder->Position() - holder->Forward() * kBurstBack, holder->Rotation(), holder->Parent());
    burst->SetActive(true);
    burst->Destroy(2);
  }
  Sequence(holder).Wait(delayIdle).Then(MoveToWorld(holder, startPosition, kFlight));
  if (opened) {
    Show(lid, false);
    Show(opened, true);
  }
  isMoney ? ShowMoney() : ShowDomino();
  // Runs beside the holder's sequence: with the default delay the block is lifted at 0.6 s, as the
  // flight back begins, and the box lands at 0.9 s.
  Sequence(this).Wait(delayIdle).Call(Callback<>(this, [](LootBox& self) {
    // Unblocked first, because UpdateViewAttempts keeps the button for more attempts hidden while
    // IsBlock is set.
    self.SetBlock(false);
    if (const auto grid = self.manager) {
      grid->GetReward();
      grid->UpdateViewAttempts();
    } else if (ChestsManager* room = Room()) {
      room->AfterReveal();
    }
  }));
}

void LootBox::ShowMoney() {
  PlayGameSound(&JS_Controller::soundChestOpened);
  Show(gold, true);
  if (effectGold) effectGold->Play();
  Show(domino, false);
  if (glowGold) {
    glowGold->SetActive(true);
    glowGold->SetLocalScale(0.f);
    Animate(ScaleTo(glowGold, 1, kFlight));
  }
}

void LootBox::ShowDomino() {
  PlayGameSound(&JS_Controller::soundSkinFromChest);
  Show(gold, false);
  if (!domino) return;
  // Its "show": it springs up out of the box.
  domino->SetActive(true);
  domino->SetLocalScale(0.2f);
  Animate(ScaleTo(domino, 1, kFlight * 1.5f, Ease::OutBack));
}

void LootBox::RestartEffects() {
  Show(gold, false);
  Show(glowGold, false);
  Show(domino, false);
  // Mirrors GetReward, which hides the lid only where there is an open box to take its place.
  if (opened) {
    Show(opened, false);
    Show(lid, true);
  }
}

// ---- The grid

void LootBoxManager::OnCreate() {
  if (!camLootBox) camLootBox = node->Get<Camera>();
  if (!lootBoxShowAnimation) lootBoxShowAnimation = node->Get<LootBoxShowAnimation>();
}

// The count and the icons are brought up to date before the event, so a listener sees the new
// state.
void LootBoxManager::SetCurrentAttempts(int attempts) {
  currentAttempts_ = attempts;
  UpdateViewAttempts();
  if (UpdateCurrentAttemptsEvent) UpdateCurrentAttemptsEvent();
}

void LootBoxManager::ShowGrid(std::vector<Handle<Node>> viewPoints, int countAttempts, Handle<Node> keys,
                              Handle<Button> button) {
  IsShowBoxes = true;
  Show(background, true);
  IsBlock = false;
  for (const auto& box : lootBoxes) box->Idle();
  attemptsIcons = std::move(viewPoints);
  backgroundKeys = keys;
  buttonGetAttempts = button;
  if (buttonGetAttempts) {
    // The same button may be handed in at every showing; left uncleared, one click would call
    // ButtonGetAttempts several times.
    buttonGetAttempts->onClick.Clear();
    buttonGetAttempts->onClick.Add(Handle<LootBoxManager>(this), &LootBoxManager::ButtonGetAttempts);
  }
  for (const auto& box : lootBoxes) box->RestartEffects();
  if (camLootBox) camLootBox->SetEnabled(true);
  if (lootBoxShowAnimation) lootBoxShowAnimation->Show();
  // Cleared before the count is set, since the view refreshed by that call reads it.
  IsShowingAds = false;
  SetCurrentAttempts(countAttempts);
}

void LootBoxManager::HideGrid() {
  IsShowBoxes = false;
  Show(background, false);
  if (camLootBox) camLootBox->SetEnabled(false);
}

void LootBoxManager::GetAttempts() {
  // Raised before the count is set, so that refresh already keeps the button hidden. The attempts
  // are replaced, not added to.
  IsShowingAds = true;
  SetCurrentAttempts(adsAttempts);
  if (ShowAdsEvent) ShowAdsEvent();
}

void LootBoxManager::UpdateViewAttempts() {
  // With 2 attempts left, icons 0 and 1 are shown and the rest hidden.
  for (size_t i = 0; i < attemptsIcons.size(); ++i) Show(attemptsIcons[i], static_cast<int>(i) < currentAttempts_);
  if (buttonGetAttempts) buttonGetAttempts->node->SetActive(currentAttempts_ == 0 && !IsBlock && !IsShowingAds);
  Show(backgroundKeys, currentAttempts_ > 0 || IsShowingAds);
}

void LootBoxManager::GetReward() {
  ++countOpenings;
  GetRandomSkin();
}

void LootBoxManager::GetRandomSkin() {
  // The grid has no skins of its own to give.
}

// ---- Input

void LootBoxInput::OnCreate() {
  if (!lootBoxManager) lootBoxManager = node->Get<LootBoxManager>();
}

void LootBoxInput::Update() {
  if (!lootBoxManager || !lootBoxManager->IsShowBoxes || !camLootBox) return;
  const std::vector<Finger>& fingers = Input::Fingers();
  // Looks at the first finger alone, and only in the frame it touches down, so holding or dragging
  // opens nothing.
  if (fingers.empty() || fingers.front().phase != FingerPhase::Began) return;
  const RaycastHit hit = Physics::Raycast(camLootBox->ScreenPointToRay(fingers.front().position));
  if (!hit) return;
  const Handle<LootBox> box = hit.collider->node->GetInParents<LootBox>();
  // Block and count are tested before an attempt is spent; Tap would refuse a blocked box too, but
  // by then the attempt would be gone.
  if (!box || lootBoxManager->IsBlock || lootBoxManager->currentAttempts() <= 0) return;
  lootBoxManager->SetCurrentAttempts(lootBoxManager->currentAttempts() - 1);
  box->Tap(true);
}

}  // namespace jelly_slice
