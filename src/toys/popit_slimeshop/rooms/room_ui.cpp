/*
 * Puts rooms on screen and cross-fades their pieces. RoomsController starts a load, the load event
 * calls InitRooms, and that gives each room its default skin before passing the last opened one to
 * the upgrade controller and the camera. Later upgrades swap a sprite and leave the change to
 * Fade_Cor, which counts unscaled time and so goes on while the game's clock is slowed or stopped.
 */
#include "toys/popit_slimeshop/rooms/room_ui.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "toys/popit_slimeshop/rooms/camera_controller.hpp"
#include "toys/popit_slimeshop/rooms/room_upgrades.hpp"

namespace SlimeShop {

void RoomUI::Init(const RoomUISettings& settings) {
  floorUI->sprite = settings.floorSprite;
  wallsUI->sprite = settings.wallsSprite;
  doorUI->sprite = settings.doorSprite;
  counterUI->sprite = settings.counterSprite;
  // With itemsUpgradeLvl at 2, items 0 and 1 show in full colour and the rest are hidden; at 0 all
  // are hidden.
  for (int i = 0; i < static_cast<int>(itemsUI.size()); ++i) {
    const bool shown = i < settings.itemsUpgradeLvl;
    itemsUI[i]->color = shown ? normalColor : fadedColor;
    itemsUI[i]->node->SetActive(shown);
  }
}

// Marks the first decoration's place in the faded colour. UpgradeItems does this for the item
// after the one it fills, so item 0, having none before it, needs its own call.
void RoomUI::InitFirstItem() {
  if (itemsUI.empty()) return;
  itemsUI[0]->node->SetActive(true);
  itemsUI[0]->color = fadedColor;
}

void RoomUI::UpgradeItems(int itemsIndex, SpritePtr newSprite) {
  if (itemsIndex < 0 || itemsIndex >= static_cast<int>(itemsUI.size())) return;
  const Handle<SpriteRenderer> item = itemsUI[itemsIndex];
  item->sprite = std::move(newSprite);
  item->node->SetActive(true);
  // No old picture has to leave, so the first handle is empty and the fade takes half the usual
  // time.
  StartRoutine(Fade_Cor({}, item, fadeAnimationDuration / 2));
  if (itemsIndex + 1 < static_cast<int>(itemsUI.size())) {
    itemsUI[itemsIndex + 1]->node->SetActive(true);
    itemsUI[itemsIndex + 1]->color = fadedColor;
  }
}

void RoomUI::UpgradeRoomItem(const RoomItem& item, Handle<SpriteRenderer> target) {
  // The spare takes the old picture's place and fades out over the new one.
  fadeUIHelper->node->SetLocalPosition(target->node->LocalPosition());
  // The spare has to copy the old sprite, size and order before the target is overwritten below.
  // One step higher in the order, it covers the target while the new picture comes up from clear.
  fadeUIHelper->sprite = target->sprite;
  fadeUIHelper->size = target->size;
  fadeUIHelper->sortingOrder = target->sortingOrder + 1;
  fadeUIHelper->color = normalColor;
  fadeUIHelper->node->SetActive(true);
  target->sprite = item.itemSprite;
  target->color = normalColor.WithAlpha(0);
  target->sortingOrder = item.depthInHierarchy;
  FadeAnimation(fadeUIHelper, target, fadeAnimationDuration);
}

// The first handle goes from full to clear while the second goes from clear to full.
void RoomUI::FadeAnimation(Handle<SpriteRenderer> fadeInObject, Handle<SpriteRenderer> fadeOutObject, float duration) {
  // A fade still under way finishes by itself: each leaves its own pictures settled.
  StartRoutine(Fade_Cor(fadeInObject, fadeOutObject, duration));
}

// The object ends up visible: its alpha drops to 0 here and the routine raises it to normalColor.
void RoomUI::FadeOutItemAnimation(Handle<SpriteRenderer> fadeOutObject, float duration) {
  fadeOutObject->color = fadeOutObject->color.WithAlpha(0);
  StartRoutine(Fade_Cor({}, fadeOutObject, duration));
}

// `out` comes into view as `in` goes; at the end, in real time, both are settled whatever the frames did.
Routine RoomUI::Fade_Cor(Handle<SpriteRenderer> in, Handle<SpriteRenderer> out, float duration) {
  // Half a second into a two second fade the share is 0.25, so the old picture has alpha 0.75 and
  // the new one 0.25. The loop ends before the share reaches 1, which is why the final colours are
  // set after it. A duration of 0 skips straight to them.
  for (float time = 0; time < duration; time += Time::UnscaledDelta()) {
    const float share = time / duration;
    if (in) in->color = in->color.WithAlpha(1 - share);
    if (out) out->color = normalColor.WithAlpha(share);
    co_await NextFrame();
  }
  if (out) out->color = normalColor;
  if (in) in->color = in->color.WithAlpha(0);
}

void SaveController::LoadData() {
  Log::Info("LoadData!");
  OnLoadData.Raise();
}

// The event is static and outlives this component, so OnDisable has to take the listener off
// again. It must be on before LoadRooms raises the event, or the rooms are never set up.
void RoomsController::OnEnable() { SaveController::OnLoadData.Add(this, &RoomsController::InitRooms); }

void RoomsController::OnDisable() { SaveController::OnLoadData.Remove(this, &RoomsController::InitRooms); }

void RoomsController::LoadRooms() { saveController->LoadData(); }

void RoomsController::InitRooms() {
  for (const auto& room : roomUIs) {
    const RoomSkinData& skin = room->roomData.defaultSkin;
    room->Init({.floorSprite = skin.floorSprite.itemSprite,
                .wallsSprite = skin.wallsSprite.itemSprite,
                .doorSprite = skin.doorClosedSprite.itemSprite,
                .counterSprite = skin.counterSprite.itemSprite,
                .itemsSprites = {},
                .itemsUpgradeLvl = 0});
  }
  // Checked only after every room has its default look, so a bad index costs just the upgrade list
  // and the camera move.
  if (lastOpenedRoomIndex < 0 || lastOpenedRoomIndex >= static_cast<int>(roomUIs.size())) return;
  SetNewRoomInUpgradesController(roomUIs[lastOpenedRoomIndex]);
  CenterCameraOnRoom(roomUIs[lastOpenedRoomIndex]);
}

void RoomsController::SetNewRoomInUpgradesController(Handle<RoomUI> room) {
  // A scene without an upgrade controller simply skips this.
  if (const auto upgrades = RoomUpgradeController::Instance) upgrades->SetCuttentRoomUI(room);
}

void RoomsController::CenterCameraOnRoom(Handle<RoomUI> room) {
  if (const auto camera = CameraController::Instance) camera->MoveToPoint(room->node->Position());
}

void DebugSetRoomSkin::SetSkin(const RoomSkinData& skin) {
  roomUI->floorUI->sprite = skin.floorSprite.itemSprite;
  roomUI->wallsUI->sprite = skin.wallsSprite.itemSprite;
  roomUI->doorUI->sprite = skin.doorClosedSprite.itemSprite;
  roomUI->counterUI->sprite = skin.counterSprite.itemSprite;
  const auto& widgets = roomUI->itemsUI;
  if (!skin.itemsSprites.empty()) {
    // Widgets are filled in list order, not by name. With six widgets and four pictures, the last
    // two stay as they were.
    for (size_t i = 0; i < widgets.size() && i < skin.itemsSprites.size(); ++i) {
      widgets[i]->sprite = skin.itemsSprites[i].itemSprite;
      widgets[i]->color = roomUI->normalColor;
      widgets[i]->node->SetActive(true);
    }
    return;
  }
  // A skin without decorations hides every widget, after giving them the default skin's pictures.
  const auto& first = defaultSkin.itemsSprites;
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (i < first.size()) widgets[i]->sprite = first[i].itemSprite;
    widgets[i]->node->SetActive(false);
  }
}

}  // namespace SlimeShop
