/*
 * Prepares a level's bodies for repeated attempts and gives landings their sound and dust.
 * OnCreate notes the pose of each body and hangs shadows on the shapes, Start freezes the bodies,
 * and SetEnablePhysics and ResetLevel then work from the noted list. The collision component keeps
 * its body's vertical speed from FixedUpdate and judges a contact by it.
 */
#include "minigames/pouring/hg_level.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/pouring/pouring_game.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pouring {

void HG_Level::OnCreate() {
  rigidbodyes = node->GetAllInChildren<Rigidbody2D>();
  for (const Handle<Rigidbody2D>& body : rigidbodyes) {
    body->node->Add<HG_CheckCollisionForSound>();
    rbItems.push_back({body, body->node->Position(), body->node->Rotation()});
  }
  AddShadows();
  // Not in Start, which comes after the game has shown the first level's free hint.
  if (hintObject) hintObject->SetActive(false);
}

void HG_Level::Start() {
  for (const Handle<Node>& marker : {glass, glass2, waterSpawn ? waterSpawn->node : nullptr}) {
    if (marker) marker->SetActive(false);
  }
  SetEnablePhysics(false);
}

SpritePtr HG_Level::ShadowOf(std::string_view shapeName) const {
  // A name needs more than these four characters: "Cube" gets no shadow, "Cube1" gets shadow_Cube.
  if (shapeName.size() <= 4) return nullptr;
  if (shapeName.starts_with("Circl")) return shadow_Circle;
  if (shapeName.starts_with("Trian")) return shadow_Triangle;
  return shapeName.starts_with("Cube") || shapeName.starts_with("Plat") ? shadow_Cube : nullptr;
}

void HG_Level::AddShadows() {
  for (const Handle<SpriteRenderer>& shape : node->GetAllInChildren<SpriteRenderer>()) {
    const SpritePtr sprite = ShadowOf(shape->node->name);
    if (!sprite) continue;
    // A child of the shape, so it moves and turns with it.
    const Handle<SpriteRenderer> shadow = AddSprite(shape->node, "shadow", sprite, kShadowOrder);
    shadow->node->Translate(shadowVec);
    shadow->sliced = shape->sliced;
    shadow->size = shape->size;
    shadow->color = shadowColor;
  }
}

void HG_Level::ShowHint() {
  if (!hintObject) return Log::Info("hintObject == null");
  hintObject->SetActive(true);
}

void HG_Level::SetEnablePhysics(bool enable) {
  for (const RigidBodyItem& item : rbItems) {
    if (item.rb) item.rb->bodyType = enable ? BodyType2D::Dynamic : BodyType2D::Kinematic;
  }
}

void HG_Level::ResetLevel() {
  for (const RigidBodyItem& item : rbItems) {
    if (!item.rb) continue;
    // The pose alone is not enough: a body that kept its speed would move off again once let go.
    // The body type stays as it is, for SetEnablePhysics to change.
    item.rb->velocity = {};
    item.rb->angularVelocity = 0;
    item.rb->node->SetPosition(item.position);
    item.rb->node->SetRotation(item.rotation);
  }
}

void HG_Level::Check() const {
  if (!hintObject) Log::Error("Hint==null, {}", node->name);
}

void HG_CheckCollisionForSound::Start() {
  rb = node->GetInParents<Rigidbody2D>();
  if (rb) return;
  Log::Error("rb == null");
  Destroy();
}

void HG_CheckCollisionForSound::FixedUpdate() {
  if (rb) fallBeforeStep_ = rb->velocity.y;
}

void HG_CheckCollisionForSound::OnCollisionEnter2D(const Collision2D& collision) {
  const auto game = PouringGame::Instance;
  // Downward speed is negative: with minVelocity at -1, a fall at -0.5 is silent and one at -3
  // thuds. Water drops are passed over by their tag, whatever the speed.
  if (!game || !collision.collider || collision.collider->HasTag(kDropTag) || fallBeforeStep_ > minVelocity) return;
  game->PlaySoundCollision();
  game->RaiseDust(collision.point);
}

}  // namespace pouring
