/*
 * Fills a level with one group of drops and looks after them while the level lasts. Start picks
 * the palette, takes drops from the pool or creates them, and reports their number to the win
 * counter. Each reset puts the same drops back at the parent's origin and reports them again,
 * because the counter has gone back to zero. Unloading hands them back to the pool.
 */
#include "minigames/arcade/pull_pin/pp_drops_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drop.hpp"
#include "minigames/arcade/pull_pin/pp_drops_pool.hpp"
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"
#include "minigames/arcade/pull_pin/sfg_pp.hpp"

namespace Zib {

void PP_DropsController::OnEnable() {
  PP_Controller::OnLevelReset.Add(this, &PP_DropsController::ResetDrops);
  PP_Controller::OnLevelUnload.Add(this, &PP_DropsController::ReturnDropsToPool);
  SFG_PP::OnDropsColorSet.Add(this, &PP_DropsController::OnDropsColorSet);
}

void PP_DropsController::OnDisable() {
  PP_Controller::OnLevelReset.RemoveAll(this);
  PP_Controller::OnLevelUnload.RemoveAll(this);
  SFG_PP::OnDropsColorSet.RemoveAll(this);
}

void PP_DropsController::Start() {
  dp = PP_DropsPool::Instance;
  usePool = static_cast<bool>(dp);
  // The palette comes before the drops, because Adopt draws a colour from it for each one.
  dropsType == DropsType::Active ? SetColor(PP_Controller::dropsColorIndex) : SetDefaultColor();
  usePool ? InitWaterFromPool() : InstantiateWater();
  CountDrops();
}

// ---- Colours

void PP_DropsController::SetColor(int index) { curColors = slimeColors.GetColorsByIndex(index); }

void PP_DropsController::SetDefaultColor() { curColors = slimeColors.defaultSlimeColor.color; }

Color PP_DropsController::GetRandomColor() const { return Random::Pick(curColors); }

// The drops recolour themselves.
void PP_DropsController::OnDropsColorSet(int index) {
  if (dropsType == DropsType::Active) SetColor(index);
}

void PP_DropsController::ApplyColors() {
  for (const Handle<PP_Drop>& drop : drops) drop->sr->color = GetRandomColor();
}

// ---- Drops

void PP_DropsController::InitWaterFromPool() {
  while (std::ssize(drops) < maxDrop) {
    const Handle<PP_Drop> drop = dp->GetItemFromPool();
    // A drained pool ends the filling early, so the group may hold fewer than maxDrop.
    if (!drop) break;
    Adopt(drop);
  }
}

void PP_DropsController::InstantiateWater() {
  while (std::ssize(drops) < maxDrop) Adopt(Instantiate(dropPrefrab, dropsParent));
}

void PP_DropsController::Adopt(Handle<PP_Drop> drop) {
  // A drop whose body is not simulated does not count as in play.
  drop->rb->simulated = true;
  drop->node->SetParent(dropsParent, Node::Keep::LocalPose);
  drop->node->SetLocalScale(1);
  PutAtStart(*drop);
  drop->sr->color = GetRandomColor();
  drop->Init();
  drops.push_back(drop);
}

void PP_DropsController::PutAtStart(PP_Drop& drop) {
  constexpr float kPush = 0.03f;
  drop.dropsController = this;
  drop.type = dropsType;
  // Speed left from the last attempt would carry over, so it is cleared before the push, which has
  // a random direction but a fixed strength.
  drop.rb->velocity = {};
  drop.rb->angularVelocity = 0;
  drop.rb->AddForce(Normalized(Random::InsideUnitCircle()) * kPush);
  drop.node->SetLocalPosition({});
}

void PP_DropsController::ResetDrops() {
  for (const Handle<PP_Drop>& drop : drops) PutAtStart(*drop);
  CountDrops();
}

void PP_DropsController::CountDrops() const {
  const auto counter = PP_WinController::Instance;
  if (!counter) return;
  // The real number, not maxDrop: with 60 wanted and 40 left in the pool, the level is won with
  // 40.
  const int count = static_cast<int>(drops.size());
  counter->IncreaseTotalDropsByValue(count);
  dropsType == DropsType::Active ? counter->IncreaseActivatedByValue(count)
                                 : counter->IncreaseDeactivatedByValue(count);
}

void PP_DropsController::ReturnDropsToPool() {
  if (!dp) return;
  // The list is emptied first, so a second unload finds nothing to return twice.
  for (const Handle<PP_Drop>& drop : std::exchange(drops, {})) dp->AddItemToPool(drop);
}

}  // namespace Zib
