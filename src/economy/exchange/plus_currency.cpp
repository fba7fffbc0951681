/*
 * Opens and closes the window behind the plus buttons, hiding those buttons while it is up. A
 * button leaves its type in the shared currentType and then activates the window, whose OnEnable
 * picks the page from it.
 */
#include "economy/exchange/plus_currency.hpp"

#include "economy/optional_parts.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/sound/sound_player.hpp"

namespace economy {

void PlusCurrency_BtnOpen::OnClick() {
  // Set before the window is activated, because OnEnable reads it to choose the page.
  PlusCurrency_Window::currentType = type;
  if (!window) return;
  // Off and on, so that an open window turns to this button's page.
  window->SetActive(false);
  window->SetActive(true);
  PlaySound("OpenWindow");
  ShowPlusButtons(false);
}

void PlusCurrency_BtnOpen::SetActive(bool isActive) { node->SetActive(isActive); }

void PlusCurrency_BtnOpen::CloseWindow() {
  if (!window) return;
  window->SetActive(false);
  ShowPlusButtons(true);
}

// Lets the hub show or hide the buttons through its link.
void PlusCurrency_Helper::OnCreate() { HubLink::OnSetPlusButtons.Add(this, &PlusCurrency_Helper::ButtonsSetActive); }

void PlusCurrency_Helper::ButtonsSetActive(bool isActive) {
  for (const auto& button : buttons) {
    if (button) button->SetActive(isActive);
  }
}

void PlusCurrency_Helper::CloseWindow() {
  for (const auto& button : buttons) {
    if (button) button->CloseWindow();
  }
}

void ShowPlusButtons(bool isShown) {
  if (const auto helper = PlusCurrency_Helper::Instance) helper->ButtonsSetActive(isShown);
}

void PlusCurrency_Window::OnEnable() {
  Show(coinPage, currentType == PlusCurrency_Type::PlusMoney);
  Show(crystalPage, currentType == PlusCurrency_Type::PlusCrystal);
  // The swap returns the earlier setting, which OnDisable puts back, so a slime that was already
  // frozen stays frozen.
  if (swapCanDeform) last_SMD_canDeform = swapCanDeform(false);
}

void PlusCurrency_Window::OnDisable() {
  if (swapCanDeform) swapCanDeform(last_SMD_canDeform);
}

}  // namespace economy
