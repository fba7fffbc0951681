/*
 * Fills a pool of drops at creation and parks them outside the physics. While isPour is set,
 * Update releases one drop each time timerPour runs out, with indexDrop as the place reached in
 * the pool. Drops return when they fall too low or when ResetWater is called. The pool takes its
 * size from maxDrop, which from then on is the number to pour, so OnCreate has to run before
 * SetWaterCountDrops.
 */
#include "minigames/pouring/hg_water_controller.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_tube.hpp"
#include "minigames/pouring/pouring_game.hpp"

namespace pouring {
namespace {

constexpr float kSpoutLength = 0.8f;
constexpr float kScatter = 0.03f;
constexpr float kLostBelow = -12;
constexpr float kLoudness = 0.7f;
constexpr float kHushSpeed = 0.8f;  // of the volume, a second

}  // namespace

void HG_WaterController::OnCreate() {
  for (int i = 0; i < maxDrop; ++i) TakeBack(*drops.emplace_back(Instantiate(dropPrefrab, dropsParent)));
}

void HG_WaterController::OnEnable() {
  hub::GiftWindow::OnGetGiftOpen.Add(this, [](HG_WaterController& self) { self.soundWater->Pause(); });
  hub::GiftWindow::OnGetGiftClose.Add(this, [](HG_WaterController& self) { self.soundWater->UnPause(); });
}

void HG_WaterController::OnDisable() {
  hub::GiftWindow::OnGetGiftOpen.RemoveAll(this);
  hub::GiftWindow::OnGetGiftClose.RemoveAll(this);
}

void HG_WaterController::StartPour() {
  if (isPour) return;
  isPour = true;
  indexDrop = 0;
  soundWater->volume = kLoudness;
  soundWater->Play();
}

void HG_WaterController::Update() {
  if (isPour && (timerPour -= Time::Delta()) <= 0) {
    PourDrop();
    timerPour = timePour;
  }
  // The sound runs until the next reset, but is heard only while water flows.
  const bool isFlowing = isPour && Time::Scale() > 0;
  // Unscaled time lets the sound fade even while the game's time stands still. From 0.7 to silence
  // takes about 0.9 seconds.
  soundWater->volume = MoveTowards(soundWater->volume, isFlowing ? kLoudness : 0, kHushSpeed * Time::UnscaledDelta());
  for (const Handle<Node>& drop : drops) {
    if (drop->Position().y < kLostBelow) TakeBack(*drop);
  }
}

void HG_WaterController::PourDrop() {
  if (waterSpawn && indexDrop < maxDrop) {
    const Handle<Node> drop = drops.at(indexDrop++);
    const Vec3 up = waterSpawn->node->Up();
    drop->SetPosition(waterSpawn->node->Position() + up * kSpoutLength);
    const auto body = drop->Get<Rigidbody2D>();
    body->simulated = true;
    // The scatter is 0.03 long against an up of length 1, so a drop strays by less than 2 degrees.
    body->AddForce(pourForce * (Vec2(up) + kScatter * Normalized(Random::InsideUnitCircle())));
  }
  // Tested outside the block above, so a pour with nothing left ends even without a spawn.
  if (indexDrop >= maxDrop) isPour = false;
}

void HG_WaterController::TakeBack(Node& drop) {
  // A body keeps its velocity while it is not simulated. Clearing it lets the next pour start from
  // rest, with the force alone setting the speed.
  const auto body = drop.Get<Rigidbody2D>();
  body->simulated = false;
  body->velocity = {};
  body->angularVelocity = 0;
  drop.SetLocalPosition({});
}

void HG_WaterController::ResetWater() {
  for (const Handle<Node>& drop : drops) TakeBack(*drop);
  soundWater->Stop();
}

void HG_WaterController::SetWaterCountDrops(int count) {
  if (count == 0) return;
  maxDrop = std::min(count, static_cast<int>(drops.size()));
  if (count > maxDrop) Log::Error("The level asks for {} drops, and the pool holds {}", count, maxDrop);
}

bool HG_WaterController::CheckGlassFill(std::span<const Vec3> points) const {
  // With no points the answer is true. The limit is a squared distance, so 0.04 means within 0.2
  // units.
  return std::ranges::all_of(points, [&](Vec3 point) {
    return std::ranges::any_of(
        drops, [&](const Handle<Node>& drop) { return SqrLength(drop->Position() - point) <= checkFillSqrMagn; });
  });
}

void HG_WaterController::SetColor(int index) {
  curColors = colorsPresets.at(index).colors;
  ApplyColors();
  if (const auto game = PouringGame::Instance; game && game->tube) game->tube->SetColors(curColors);
}

void HG_WaterController::ApplyColors() {
  for (const Handle<Node>& drop : drops) drop->GetInChildren<SpriteRenderer>()->color = Random::Pick(curColors);
}

}  // namespace pouring
