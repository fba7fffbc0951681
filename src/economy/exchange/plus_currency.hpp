#pragma once

#include <functional>
#include <vector>

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

enum class PlusCurrency_Type { PlusMoney, PlusCrystal };

// The "+" beside a wallet.
class PlusCurrency_BtnOpen : public Component {
 public:
  PlusCurrency_Type type = PlusCurrency_Type::PlusMoney;
  Handle<Node> window;

  void OnClick();
  void SetActive(bool isActive);
  void CloseWindow();
};

// Shows and hides the "+" buttons together.
class PlusCurrency_Helper : public Single<PlusCurrency_Helper> {
 public:
  std::vector<Handle<PlusCurrency_BtnOpen>> buttons;

  void ButtonsSetActive(bool isActive);
  // Shows the buttons again, too.
  void CloseWindow();

  void OnCreate() override;
};

// ButtonsSetActive, when there is a hub.
void ShowPlusButtons(bool isShown);

// The window behind the "+" buttons. It shows the page of the button that opened it, and freezes the slime.
class PlusCurrency_Window : public Component {
 public:
  static inline PlusCurrency_Type currentType = PlusCurrency_Type::PlusMoney;

  Handle<Node> coinPage;
  Handle<Node> crystalPage;
  // Sets whether the hub's slime can be squeezed, and answers whether it could.
  std::function<bool(bool)> swapCanDeform;
  bool last_SMD_canDeform = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace economy
