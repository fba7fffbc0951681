#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace economy {
class CustomCurrencyLI;
class LIA_IndicatorItem;
}  // namespace economy

namespace hub {

using namespace engine;

// A cell of a slime list: a tap puts its slime on the play screen.
class SelectLizun : public Component {
 public:
  int mode = 1;
  int NUM = 0;  // material category x 100 + material
  int settingsNum = 0;
  int itemsNum = -1;
  bool useEmission = false;
  std::string itemAnalyticsPrefKey = "Play_VIP_Slime_";
  Handle<economy::CustomCurrencyLI> lockItem;
  Handle<economy::LIA_IndicatorItem> indicator;

  // Present once that slime has been played.
  static std::string SeenKey(int mode, int NUM, int settingsNum, int itemsNum);

  void OnClick();
  void Click() { OnClick(); }
  // Reports the first play of a VIP slime.
  void AddAnalytics() const;

  void Start() override;
};

}  // namespace hub
