#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "hub/lists/optim_item_info.hpp"

namespace economy {
class LIA_IndicatorItem;
}

namespace hub {

// One of the maker's textures, colours or items. Over a photo slime, a texture's cell sets the relief instead.
class Mode4_Button : public Component {
 public:
  // While it is set, the picked relief is marked.
  static inline bool useActiveObject = false;
  static inline int lastPickedIndex = 0;
  static inline Event<int> OnPickTexture;

  Mode4_TypeBtn type = Mode4_TypeBtn::Texture;
  int NUM = 0;
  int settingsNum = 0;  // the preset that goes with a texture
  bool isVip = false;
  bool firstElement = false;
  Handle<Node> activeObject;
  Handle<economy::LIA_IndicatorItem> indicator;

  void Fill(const OptimItemInfo_Make& record, bool isFirst);
  void OnClick();
  void PickTexture(int pickedNum);
  void UpdateActiveObject() { activeObject->SetActive(NUM == lastPickedIndex); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PickForMaker();
  void PickRelief();
};

}  // namespace hub
