// The parts of the two gift windows that SlimeGiftController switches, and their buttons.
#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UISprite;
}

namespace hub {
using namespace engine;

class SlimeGift_SendGiftUI : public Component {
 public:
  Handle<Node> boxParentUI;
  Handle<Node> boxesSelect, boxesColorsSelect, bowsSelect, ribbonColorsSelect;
  Handle<Node> nextButton, shareButton;
  std::vector<Handle<UISprite>> boxesColorButtons, ribbonsColorButtons;
  Handle<Node> generateURLLoading;
};

class SlimeGift_GetGiftUI : public Component {
 public:
  Handle<Node> boxParentUI;
  Handle<Node> giftBgUI;     // before the box is tapped
  Handle<Node> giftAfterUI;  // and after
};

enum class SlimeGift_ButtonType {
  BoxItem,
  BowItem,
  ColorBoxItem,
  ColorRibbonItem,
  ApplyItem,
  GenerateGiftURL,
  GetGift
};

// Any button of the two windows. Of one type, only the last one pressed shows its indicator.
class SlimeGift_BtnItem : public Component {
 public:
  static inline Event<SlimeGift_ButtonType> OnItemSelect;

  SlimeGift_ButtonType btnType = SlimeGift_ButtonType::BoxItem;
  int index = 0;
  Handle<Node> activeIndicator;  // optional

  void Init();
  void OnClick();
  void UpdateIndicator(SlimeGift_ButtonType selectedType);

  void OnEnable() override;
  void OnDisable() override { OnItemSelect.RemoveAll(this); }

 private:
  void ShowIndicator(bool isShown);

  bool isInit = false;
};

enum class SlimeGift_ItemType { Box, Ribbon };

// A colour button that needs no window: it takes its colour from the list, and shows it on its node.
class SlimeGift_SelectColor : public Component {
 public:
  int index = 0;
  SlimeGift_ItemType itemToColor = SlimeGift_ItemType::Box;
  Color color;

  void Init();
  void OnClick();

  void Start() override { Init(); }
};

}  // namespace hub
