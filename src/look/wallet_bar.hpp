#pragma once

#include "look/buttons.hpp"

namespace look {

struct WalletView : Element<WalletView> {
  Handle<engine::Label> label;
  Handle<UISprite> icon;
  ButtonView plus;  // absent unless it was given a name
};

// A white pill of 236 x 74 with an icon on its left end and a number.
WalletView Wallet(Handle<Node> parent, const Icon& icon, std::string labelName, std::string plusName = {});

struct WalletBarView : Element<WalletBarView> {
  WalletView coins;     // "label/coins", "open/plus"
  WalletView crystals;  // "label/crystals", "open/plus_crystals"
};

// Along the top, to the right of the home button.
WalletBarView WalletBar(Handle<Node> parent);

// Coins or crystals spring from a point of the screen (origin bottom left) and fly into their wallet. Only a show.
void FlyCoins(Vec2 screenPoint, int count = 8);
void FlyCrystals(Vec2 screenPoint, int count = 4);

}  // namespace look
