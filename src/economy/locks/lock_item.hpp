#pragma once

#include <string>

#include "economy/locks/lock_info.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace economy {

class RewardedVideoController;

// Something that the player has to unlock. Its overlay covers the item, and takes the taps, until it is open.
class LockItem : public Component {
 public:
  using LockItemUnlock = Event<>;
  // Raised after any item unlocks.
  static inline LockItemUnlock OnLockItemUnlock;

  TypeOfLock typeLock = TypeOfLock::Simple;
  bool lockOnStart = false;
  bool available = false;  // the stored state: false for an item that was never locked
  int itemIndex = 0;
  Handle<Node> localLockUI;
  Handle<RewardedVideoController> RVC;
  Handle<Label> priceLabel;  // its parent is the price badge
  int price = 100;
  Handle<UISprite> iconTypeLock;
  SpritePtr iconType_Simple;
  SpritePtr iconType_Lock;
  std::string categoryName;     // for analytics
  std::string protoformPrefix;  // of the keys
  int currentCountAds = 0;
  int startCountAds = 1;
  Handle<Label> currentCountAdsLabelUI;  // its parent is the videos badge; a lock of several videos needs it
  std::string prefKey;
  bool buyByUser = false;
  float videoShown_lastTime = 0;
  Event<> onUnlockLocal;
  bool useNewAchieveFeature = false;
  TypeAchive typeAchive = TypeAchive::None;

  // Reads the stored state and sets up the overlay. Call it again after changing the fields above.
  virtual void InitLockItem();
  virtual void AddLog_AnalitycsEvent();
  virtual void ShowLockDialog();
  // Counts one video of a video lock, and opens the item when none is left to watch; opens any other at once.
  virtual void Unlock();
  virtual void Buy();

  // Whether the player may use the item.
  bool IsOpen() const { return !lockOnStart || available; }

  void UpdateByUser();
  // Until the next InitLockItem only: the stored state stays.
  void Lock();
  void UpdateLockUI(bool isOpen);
  void UpdateCountAdsLabel();
  void AddAchievement();
  void UpdateUIOnSlotmachineUnlock(int index);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Stores the item as open and takes the overlay off, telling nobody.
  void Open();
};

}  // namespace economy
