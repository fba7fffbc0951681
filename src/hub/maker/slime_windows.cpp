/*
 * Fills the sell and remove windows from SlimeMaker whenever they are enabled, and passes the
 * player's answer back to it.
 */
#include "hub/maker/slime_windows.hpp"

#include "engine/ui/label.hpp"
#include "hub/maker/slime_maker.hpp"

namespace hub {

void SlimeWindowSell::OnEnable() {
  UpdateSlimeUI(SlimeMaker::Instance->LookInHand());
  // The price is read only at this moment, so the maker must set sellingNowCost before the window
  // is enabled.
  costLabel->SetText(std::to_string(SlimeMaker::Instance->sellingNowCost));
}

void SlimeWindowSell::BtnYes() {
  if (const auto maker = SlimeMaker::Instance) maker->BtnSell_Yes();
}

void SlimeWindowSell::BtnNo() {
  if (const auto maker = SlimeMaker::Instance) maker->BtnSell_No();
}

void SlimeWindowRemove::OnEnable() { UpdateSlimeUI(SlimeMaker::Instance->LookInHand(), true); }

void SlimeWindowRemove::BtnYes() {
  if (const auto maker = SlimeMaker::Instance) maker->BtnRemove_Yes();
}

void SlimeWindowRemove::BtnNo() {
  if (const auto maker = SlimeMaker::Instance) maker->BtnRemove_No();
}

}  // namespace hub
