/*
 * Declares a room's view, the event that sets rooms up, the controller that answers it and a panel
 * for trying skins. RoomUI keeps its data beside the renderers that show it, and the four piece
 * upgrades all go through UpgradeRoomItem. The renderer handles must be filled in before Init or
 * an upgrade uses them.
 */
#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/rooms/room_data.hpp"

namespace engine {
class SpriteRenderer;
class TweenColor;
}  // namespace engine

namespace SlimeShop {

// One room on screen, of sprites that cross-fade as they are upgraded.
class RoomUI : public Component {
 public:
  // The upgrade controller keeps a pointer to this, so the room must outlive its time as the
  // current one.
  RoomData roomData;
  Handle<SpriteRenderer> floorUI, wallsUI, doorUI, counterUI;
  // In the order they are unlocked: the index given to UpgradeItems is a place in this list.
  std::vector<Handle<SpriteRenderer>> itemsUI;
  // Seconds of unscaled time; decorations take half.
  float fadeAnimationDuration = 2;
  // One spare for the whole room, shared by floor, walls, door and counter.
  Handle<SpriteRenderer> fadeUIHelper;
  Color fadedColor{0, 0, 0, 0.2f};
  Color normalColor = kWhite;

  void Init(const RoomUISettings& settings);
  void InitFirstItem();
  void UpgradeItems(int itemsIndex, SpritePtr newSprite);
  void UpgradeFloor(const RoomItem& item) { UpgradeRoomItem(item, floorUI); }
  void UpgradeWalls(const RoomItem& item) { UpgradeRoomItem(item, wallsUI); }
  void UpgradeDoor(const RoomItem& item) { UpgradeRoomItem(item, doorUI); }
  void UpgradeCounter(const RoomItem& item) { UpgradeRoomItem(item, counterUI); }
  void UpgradeRoomItem(const RoomItem& item, Handle<SpriteRenderer> target);
  void FadeAnimation(Handle<SpriteRenderer> fadeInObject, Handle<SpriteRenderer> fadeOutObject, float duration);
  void FadeOutItemAnimation(Handle<SpriteRenderer> fadeOutObject, float duration);
  void SetActive() {}
  void ActivateRoom() {}
  void DeactivateRoom() {}

 private:
  Routine Fade_Cor(Handle<SpriteRenderer> in, Handle<SpriteRenderer> out, float duration);
};

class SaveController : public Component {
 public:
  // Shared by all instances, so a listener needs no handle to a particular controller.
  static inline Event<> OnLoadData;

  void LoadData();
  void SaveData() {}
};

class CameraController;

class RoomsController : public Component {
 public:
  RoomSkinData defaultSkin;
  // An index into roomUIs; outside its range no room becomes current.
  int lastOpenedRoomIndex = 0;
  std::vector<Handle<RoomUI>> roomUIs;
  Handle<SaveController> saveController;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { LoadRooms(); }
  void LoadRooms();
  void InitRooms();
  void SetNewRoomInUpgradesController(Handle<RoomUI> room);
  void CenterCameraOnRoom(Handle<RoomUI> room);
};

// The designers' panel that puts a whole skin on the room at once.
class DebugSetRoomSkin : public Component {
 public:
  Handle<RoomUI> roomUI;
  RoomSkinData defaultSkin;
  std::vector<RoomSkinData> skins;

  void SetSkinDefault() { SetSkin(defaultSkin); }
  // The default skin is not in the list, so the numbers shift by one, and at() throws when the
  // list is too short.
  void SetSkin1() { SetSkin(skins.at(0)); }
  void SetSkin2() { SetSkin(skins.at(1)); }
  void SetSkin3() { SetSkin(skins.at(2)); }
  void SetSkin(const RoomSkinData& skin);
};

}  // namespace SlimeShop
