/*
 * Compares, each frame, whether the slime is touched with the state the controls last followed,
 * and starts a slide only when the two differ.
 */
#include "hub/play/slime_show_hide_ui.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"

namespace hub {

void SlimeShowHideUI_Tween::Play(bool isHideUI, float speed) const {
  if (!tweenPos) return;
  TweenPosition& tween = *tweenPos;
  tween.from = tween.node->LocalPosition();
  tween.to = isHideUI ? to : from;
  // The time shrinks with the way left: 200 of 300 units at speed 1 take 0.67 seconds. The random
  // extra keeps it above zero when the controls are already there. `from` and `to` must differ,
  // since their distance is the divisor.
  tween.duration = Distance(tween.from, tween.to) / Distance(from, to) / speed + Random::Range(0.001f, 0.002f);
  tween.ResetToBeginning();
  // Turning round in mid-flight skips the slow start.
  if (tween.IsEnabled()) tween.SetProgress(0.4f);
  tween.PlayForward();
}

void SlimeShowHideUI::Start() {
  SMD = SlimeMeshDeformer::Instance;
  // Both places are copied, because Play overwrites the tween's own.
  for (const Handle<TweenPosition>& tween : tweenPositions) tweens.push_back({tween, tween->from, tween->to});
}

void SlimeShowHideUI::LateUpdate() {
  if (!SMD) return SetEnabled(false);
  const YoxGame& game = *YoxGame::Instance;
  if (!game.isStarted || SMD->IsMeshTouched() == isTouch) return;
  const bool isMixing = game.mode3_mixingGame && game.mode3_mixingGame->IsActiveSelf();
  // Holds back only the hiding. `isTouch` stays false, so the test repeats next frame.
  if (!isTouch && (game.isTracing || game.IsMakerOpen() || isMixing)) return;
  isTouch = !isTouch;
  PlayTween(isTouch);
}

void SlimeShowHideUI::PlayTween(bool isHideUI) {
  for (const SlimeShowHideUI_Tween& tween : tweens) tween.Play(isHideUI, speed);
}

}  // namespace hub
