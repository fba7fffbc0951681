// What the ball paints or breaks: colour cells, bridges, masks and bricks.
#include "minigames/flipper/board.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/flipper/board_contacts.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {

// ---- Colour cells

void ColorCell::SetBurstsColorCell(int orderLayerBoom) {
  // A missing splat renderer skips only the picture and its collider; the cell is still taken by
  // the call at the end. The sorting order is applied before the fade, so the splat is already at
  // its proper depth when it becomes visible.
  if (spriteRendererBoom) {
    spriteRendererBoom->sortingOrder = orderLayerBoom;
    // The tween works through this local handle to the renderer rather than through the cell, and
    // takes alpha from 0 to 1 in 0.1 s.
    const Handle<SpriteRenderer> splat = spriteRendererBoom;
    Animate(ValueTo(splat, 0, 1, 0.1f, {splat, [](SpriteRenderer& self, float alpha) { self.color.a = alpha; }},
                    Ease::InCubic));
    // The splat's area is on the holder above its picture.
    if (const auto collider = splat->node->GetInParents<Collider2D>()) collider->SetEnabled(true);
  }
  // The check for an already taken cell is made in there, after the splat has been started.
  BurstsColorCell();
}

void ColorCell::BurstsColorCell() {
  // A cell is taken once: later calls return here, so the event and the point effect are not
  // repeated.
  if (isTake) return;
  isTake = true;
  if (viewAction) viewAction->SetActive(true);
  if (viewNormal) viewNormal->SetActive(false);
  // Listeners run after the two views have been switched, so they see the cell in its painted
  // state.
  eventColorBurst.Raise(this);
  ActionEffectPoint();
}

// The bolts decide for both: when they are missing, the clipping group keeps its parent too.
void ColorCell::TempAttachBolts(Handle<Node> engine) {
  if (!transBolts) return;
  transBolts->SetParent(engine);
  if (clippingGroup) clippingGroup->node->SetParent(engine);
}

void ColorCell::TempAttachBoltsGroup(Handle<Node> engine) {
  // Stored even when there are no bolts, because RecoveryAttachBoltsGroup needs this node later as
  // the parent for the clipping group.
  tempEngineTransform = engine;
  Log::Info("TempAttachBoltsGroup");
  if (transBolts) transBolts->SetParent(engine);
}

void ColorCell::RecoveryAttachBolts() {
  if (!transBolts) return;
  // Reparenting comes first, then the world position is set back to the cell's own, so the bolts
  // end up on the cell wherever the engine had carried them.
  transBolts->SetParent(nodeDetection);
  transBolts->SetPosition(node->Position());
}

// Unlike RecoveryAttachBolts, this leaves the bolts under their current parent and only moves them
// back to the cell. The clipping group goes under the node remembered by TempAttachBoltsGroup, so
// that call has to come earlier for this step to happen.
void ColorCell::RecoveryAttachBoltsGroup() {
  Log::Info("RecoveryAttachBoltsGroup");
  if (!transBolts) return;
  transBolts->SetPosition(node->Position());
  if (clippingGroup && tempEngineTransform) clippingGroup->node->SetParent(tempEngineTransform);
}

// ---- Bridges

void Bridge::Start() {
  if (enter1) enter1->eventDetection.Add(this, &Bridge::LogicBridge_enter1);
  if (enter2) enter2->eventDetection.Add(this, &Bridge::LogicBridge_enter2);
  if (exit1) exit1->eventDetection.Add(this, &Bridge::LogicBridge_exit1);
  if (exit2) exit2->eventDetection.Add(this, &Bridge::LogicBridge_exit2);
  if (!spriteRendererBridge) spriteRendererBridge = node->Get<SpriteRenderer>();
  if (spriteRendererBridge) spriteRendererBridge->sortingOrder = Core::D().ordersLayers.ORDER_BRIDGE;
  // A bridge starts with no ball on it: wallBungs are solid and wallGhosts are triggers that let
  // the ball through.
  SetWalls(false);
}

// The flag turns repeated reports into single edges. InBall or OutBall follows only if the second
// entry sensor is not occupied: with isEnter2 set, touching this sensor just records isEnter1 and
// leaves the walls as they are.
void Bridge::LogicBridge_enter1(bool isInside) {
  if (isInside && !isEnter1) {
    isEnter1 = true;
    if (!isEnter2) InBall();
  } else if (!isInside && isEnter1) {
    isEnter1 = false;
    if (!isEnter2) OutBall();
  } else {
    // Reached only when the report matches the stored flag, so nothing changes.
    isEnter1 = isInside;
  }
}

void Bridge::LogicBridge_exit2(bool isInside) {
  if (isInside && !isExit2) {
    isExit2 = true;
    // Coming in from the exit side counts only if the bridge allows the return move; the flag is
    // still recorded, so that leaving the sensor is noticed.
    if (!isExit1 && isAvaiableReturnMove) InBall();
  } else if (!isInside && isExit2) {
    isExit2 = false;
    if (!isExit1) {
      // The bridge is scored when the ball leaves this sensor while exit1 is clear, not when it
      // arrives.
      Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_BRIDGE_COMPLETE);
      OutBall();
    }
  } else {
    isExit2 = isInside;
  }
}

// The two lists are always in opposite states. With isOn true the wallBungs become triggers and
// the wallGhosts turn solid; with false it is the reverse.
void Bridge::SetWalls(bool isOn) {
  for (const auto& wall : listPolygonCollider2D_wallBungs) wall->isTrigger = isOn;
  for (const auto& rail : listPolygonCollider2D_wallGhosts) rail->isTrigger = !isOn;
}

void Bridge::InBall() {
  Log::Info("InBall");
  // Walls and flag change before the event, so a listener that looks at the bridge finds it
  // already switched.
  SetWalls(true);
  isInBridge = true;
  EventBallInAreaBridge(true);
}

void Bridge::OutBall() {
  Log::Info("OutBall");
  SetWalls(false);
  isInBridge = false;
  EventBallInAreaBridge(false);
}

// ---- Masks

int ClippingGroup::RemapId(int id) {
  // Ids other than 1, 2 and 3 pass through unchanged. The results 7, 8 and 6 are outside that
  // range, so mapping one again would not alter it.
  switch (id) {
    case 1: return 7;
    case 2: return 8;
    case 3: return 6;
    default: return id;
  }
}

void ClippingGroup::SetMask() {
  if (isSetMask) return;
  // Set before the renderer is looked up, so the id is remapped and the material requested at most
  // once, even if no sprite is found.
  isSetMask = true;
  clippingGroupId = RemapId(clippingGroupId);
  if (!sprite) sprite = node->Get<SpriteRenderer>();
  if (sprite) sprite->SetMaterial(ObjectLoader::Q()->GetMaterialStencil(clippingGroupId));
}

void ColorCellGroup::Init(const std::vector<Handle<ColorCell>>& cells) {
  // Cells are appended, so several calls add up. A cell passed twice is held twice and must be
  // erased twice before the group can complete.
  listColorCell.insert(listColorCell.end(), cells.begin(), cells.end());
}

void ColorCellGroup::BurstsColorCell(ColorCell& cell) {
  Model& model = Core::M();
  SoundManager::Play("paint");
  model.AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_COLOR_CELL);
  int order = model.current_order_color_paint;
  // On a bridge the splat takes its order from a separate counter, which then advances: if it
  // stands at 12, this splat gets 12 and the next one 13. The normal order is only read here.
  if (model.IsBallOnBridge()) order = model.current_order_color_paint_save_under_bridge++;
  cell.SetBurstsColorCell(order);
  if (const auto it = std::ranges::find(listColorCell, Handle<ColorCell>(&cell)); it != listColorCell.end()) {
    listColorCell.erase(it);
    // Checked only after a successful erase, so a cell from outside the group, or a group that was
    // empty from the start, does not raise completion.
    if (listColorCell.empty()) eventCompleteBurstsColorCells.Raise();
  }
}

// ---- Bricks

void Brick::OnCollisionEnter2D(const Collision2D& collision) {
  if (isComplete || !BallOf(collision)) return;
  // The left boost in use breaks a brick at once on every style: the super ball on neon, slow motion elsewhere.
  if (Core::M().valueLeftBoost().Text() == "use") {
    // Zero makes SwitchStateBrick hide every view and CheckComplete finish the brick in this same
    // hit. No step event is raised on this path.
    count_step_fade = 0;
    isBallImbaDestruct = true;
  } else {
    --count_step_fade;
    // The counter runs down while the event counts up: one below STEPS gives 1, two below gives 2.
    eventStepDestruct.Raise(STEPS - count_step_fade);
  }
  SwitchStateBrick();
  CheckComplete();
  AnimationWave(collision.point);
}

void Brick::SwitchStateBrick() {
  const auto show = [](const Handle<Node>& look, bool isShown) {
    if (look) look->SetActive(isShown);
  };
  if (count_step_fade >= STEPS) return;
  // The second view belongs to a count of 2 and the third to a count of 1, so at 0 all three are
  // hidden.
  show(spriteRenderer_view1, false);
  show(spriteRenderer_view2, count_step_fade == 2);
  show(spriteRenderer_view3, count_step_fade == 1);
}

void Brick::CheckComplete() {
  if (count_step_fade > 0) return;
  isComplete = true;
  // As a trigger the finished brick no longer stops the ball.
  if (boxCollider2D) boxCollider2D->isTrigger = true;
  eventCompleteDestruct.Raise();
  ActionEffectPoint();
  // Follows the general completion event, so listeners to both hear the ordinary one first.
  if (isBallImbaDestruct) eventImbaBallDestruct.Raise();
}

void Brick::AnimationWave(Vec2 point) {
  if (!effectWave) return;
  SoundManager::Play("techno_kick");
  const Handle<Node> wave = effectWave->node;
  wave->SetPosition({point, 0});
  // The old wave must be stopped before the scale is reset; otherwise its tweens would go on
  // writing scale and alpha against the new ones.
  seq_.Kill();
  Sequence::KillAll(wave);
  wave->SetLocalScale(Vec3(0));
  const Sequence flash =
      Sequence(wave).Then(FadeTo(wave, 1, 0.1f, Ease::Linear)).Then(FadeTo(wave, 0, 0.1f, Ease::Linear));
  // The flash takes 0.1 s up and 0.1 s down, matching the 0.2 s of growth beside it. The final
  // call shrinks the wave to nothing, ready for the next hit.
  seq_ = Sequence(wave).Then(ScaleTo(wave, 1, 0.2f, Ease::Linear)).With(flash).Call({wave, [](Node& self) {
                                                                                       self.SetLocalScale(Vec3(0));
                                                                                     }});
}

void BrickGlass::Start() {
  const int order = Core::D().ordersLayers.ORDER_BRICK_PARTICELS;
  // The rate follows the longer side of the first emitter's shape: 2 by 1 gives 5. Without glass1
  // the rate is 0 for the others.
  const float r = glass1 ? 2.5f * std::max(glass1->shapeScale.x, glass1->shapeScale.y) : 0;
  // Seeding with the object's address gives bricks that exist together different seeds, and so
  // their own series of sizes.
  RandomSource sizes(reinterpret_cast<uintptr_t>(this));
  for (const Handle<ParticleSystem>& glass : {glass_base, glass1, glass2, glass3, glass4}) {
    if (!glass) continue;
    glass->sortingOrder = order;
    // The base emitter takes only the sorting order; its rate and size stay as set elsewhere.
    if (glass == glass_base) continue;
    glass->rate = r;
    const float size = sizes.Range(0.1f, 0.4f);
    // A draw of 0.3 gives the pair 0.15 and 0.3.
    glass->startSize = {size * 0.5f, size};
  }
}

void BrickGlass::StartGlass() {
  for (const Handle<ParticleSystem>& glass : {glass1, glass2, glass3, glass4}) {
    if (glass) glass->Play();
  }
}

}  // namespace flipper
