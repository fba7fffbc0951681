// The cells of the collection.
#pragma once

#include "engine/scene/component.hpp"
#include "hub/maker/slime_picture.hpp"

namespace hub {

// The jar of one of the player's slimes.
class UserSlime : public Component, public SlimePicture {
 public:
  int currentTexture = 0, currentColor = 0, currentItems = SlimeLook::kNoItem;
  int currentSettingNum = 0;
  int currentIndexPP = SlimeRecords::kNone;  // its record
  int currentBigInt = 0;
  int isGift = 0;

  void SetSlimeSettings(const SlimeRecord& record, int indexPP);
  // Opens its preview.
  void LoadSlime();
};

// The empty jar, which leads into the maker and is dimmed while the shelves are full.
class BtnMakeNewSlime : public Component {
 public:
  float timeCheck = 1;
  Handle<UISprite> parentSprite;

  void OnClick();
  void CheckIsCanMakeNewSlime();

  void Start() override { CheckIsCanMakeNewSlime(); }
  void Update() override;

 private:
  float timerCheck = 0;
};

}  // namespace hub
