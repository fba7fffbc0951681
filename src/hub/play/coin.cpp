/*
 * Lets a floating pickup be taken once the slime's deformer reports its vertex as under the
 * finger. Start finds the vertex and the deformer, Update watches them, and Take pays, shows the
 * effects and destroys the node.
 */
#include "hub/play/coin.hpp"

#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "hub/play/swimming_object.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "look/effects.hpp"
#include "look/hints.hpp"
#include "look/wallet_bar.hpp"

namespace hub {

void Coin::Start() {
  const Handle<Node> slime = YoxGame::Instance->slimeObj;
  if (!slime) return DestroyImmediate();
  indexVertex = node->Get<SwimmingObject>()->numberOfVertex;
  SMD = slime->Get<SlimeMeshDeformer>();
}

void Coin::Update() {
  if (SMD && SMD->isVertexUnderFinger.at(indexVertex)) Take();
}

void Coin::Take() {
  // A coin worth 10 pays 20, or 40 while the coin bonus runs; a crystal worth 1 pays 2, with no
  // bonus applied.
  int amount = 2 * (isCrystal ? crystalRewardValue : moneyRewardValue);
  if (isCrystal) {
    economy::PayCrystals(amount);
  } else {
    if (YoxGame::Instance->isBonusActivate) amount *= 2;
    SwimmingObjectsController::Instance->coinSound->Play();
    economy::PayCoins(amount);
  }
  // Celebrate needs the node's position and parent, so it comes before Destroy.
  Celebrate(amount);
  node->Destroy();
}

void Coin::Celebrate(int amount) const {
  const Handle<Camera> camera = Camera::Main();
  // The reward is already paid; without a camera just the effects are left out.
  if (!camera) return;
  const Vec2 onScreen = camera->WorldToScreenPoint(node->Position());
  look::Sparkles(node->Parent()).Scale(look::kWorldScale).PlayOnceAt(node->Position());
  look::FloatText(onScreen + Vec2(0, 70), fmt::format("+{}", amount), isCrystal ? look::Blue : look::Amber);
  if (isCrystal) {
    look::FlyCrystals(onScreen, amount);
  } else {
    look::FlyCoins(onScreen, 5);
  }
}

}  // namespace hub
