/*
 * Puts a slime's material, colour and items on a mini-game's ball and remembers the look per game
 * in the store. At its start the ball takes up the stored look; later choices reach it through the
 * scene helper, to which it reports when enabled. A new look is saved first, then the old items
 * are cleared and new ones stuck to the points on the sphere. Materials and items come from the
 * hub, so without it the look is only saved and noted.
 */
#include "hub/slots/slime_in_game.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/store.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/maker/slime_picture.hpp"
#include "hub/play/swimming_object.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slots/mssc_game_scene_helper.hpp"

namespace hub {
namespace {

constexpr float kFlatItemScale = 0.2f;
constexpr float kSolidItemScale = 0.1f;
// Flat items with a number below 0 get a random colour down to this one: -50 does, -51 does not.
constexpr int kLowestTintedItem = -50;

// Saving and loading both walk this list, so they agree on the names. A renamed entry would no
// longer find the looks stored before.
constexpr std::pair<const char*, int SlimeLook::*> kStoredFields[] = {
    {"indexTexture", &SlimeLook::texture}, {"indexColor", &SlimeLook::color}, {"indexItem", &SlimeLook::items}};

std::string Key(const std::string& gameName, const char* field) {
  return fmt::format("LastSlimeInGame_{}_{}", gameName, field);
}

}  // namespace

void SlimeInGame::StoreLastLook(const std::string& gameName, const SlimeLook& look) {
  for (const auto& [name, field] : kStoredFields) Store::SetInt(Key(gameName, name), look.*field);
}

void SlimeInGame::OnEnable() {
  if (const auto game = MSSC_GameSceneHelper::Instance) game->slimeInGame = this;
}

void SlimeInGame::Start() {
  SlimeLook last;
  // A game that has stored no look yields -1 for the texture, at which UserCustomize leaves the
  // ball as it is.
  for (const auto& [name, field] : kStoredFields) last.*field = Store::GetInt(Key(gameName, name), -1);
  UserCustomize(last, false);
}

void SlimeInGame::UserCustomize(SlimeLook look, bool isCheck) {
  StoreLastLook(gameName, look);
  if (look.texture == -1 || (isCheck && look == SlimeLook{indexTexture, indexColor, indexItem})) return;
  indexTexture = look.texture;
  indexColor = look.color;
  indexItem = look.items;
  if (!YoxSelect::Instance || !IsKnownLook(look)) return;

  ClearObjectsOnSphere();
  if (!isIgnoreColor) {
    // The material comes first, because the dye goes on the material that the ball has at that
    // moment.
    ballRenderer->SetMaterial(YoxSelect::Instance->GetMaterialLizunWhiteMode4(look.texture));
    SlimeMaker::Instance->Dye(*ballRenderer->OwnMaterial(), look.color);
    tint = SlimeMaker::Instance->Splash(look.color);
    if (onDressed) onDressed(*tint);
  }
  const SwimmingObjectsController& soc = *SwimmingObjectsController::Instance;
  if (look.HasSolidItem()) {
    // Solid items are numbered on from kFirstSolidItem, so kFirstSolidItem + 2 asks for prototype
    // 2.
    Spawn3DItems(soc.Get3DProtoform(look.items - SlimeLook::kFirstSolidItem));
  } else if (look.HasItem()) {
    Spawn2DItems(soc.items2dProtoform, soc.Get2dSprite(look.items, false),
                 look.items < 0 && look.items >= kLowestTintedItem);
  }
}

void SlimeInGame::ClearObjectsOnSphere() {
  for (const Handle<Node>& point : pointsOnSphere) point->DestroyChildren();
}

void SlimeInGame::Spawn2DItems(Handle<Node> protoform, const SpritePtr& sprite, bool isRandomColor) {
  for (const Handle<Node>& point : pointsOnSphere) {
    const Handle<SpriteRenderer> picture = Stick(protoform, point, kFlatItemScale)->Get<SpriteRenderer>();
    picture->sprite = sprite;
    if (isRandomColor) picture->color = Random::Pick(SwimmingObjectsController::Instance->randomColors);
  }
}

void SlimeInGame::Spawn3DItems(Handle<Node> protoform) {
  for (const Handle<Node>& point : pointsOnSphere) Stick(protoform, point, kSolidItemScale);
}

Handle<Node> SlimeInGame::Stick(Handle<Node> protoform, Handle<Node> point, float scale) const {
  const Handle<Node> item = Instantiate(protoform, point);
  item->Get<SwimmingObject>()->SetEnabled(false);
  item->SetLocalPosition({});
  item->SetLocalRotation({});
  // The prototype's own scale is multiplied, not replaced: 1.5 becomes 0.3 for a flat item and
  // 0.15 for a solid one.
  item->SetLocalScale(item->LocalScale() * scale);
  // Whatever camera draws the ball draws these, and after it.
  for (const Handle<Renderer>& part : item->GetAllInChildren<Renderer>(Inactive::Include)) {
    part->node->layer = ballRenderer->node->layer;
    part->sortingLayer = ballRenderer->sortingLayer;
    part->sortingOrder = ballRenderer->sortingOrder + 1;
  }
  return item;
}

}  // namespace hub
