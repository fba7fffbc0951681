#pragma once

#include <functional>

#include "economy/shop/sfg.hpp"
#include "economy/shop/shop_table.hpp"
#include "look/cells.hpp"

namespace economy {

class SlimeSlotView;

// How a game's shop differs from the plain one. The functions build templates, which outlive the scene: they must
// not capture anything of it.
struct ShopOptions {
  Vec2 buttonPosition{296, 468};  // of "open/shop"
  std::string cellsFolder = {};   // the resource folder of a one-tab shop's cells, if it is not to be made up
  // Adds the game's own kind of cell component.
  std::function<Handle<SFG_SelectItem>(Handle<Node> cell)> addItem;
  // Draws an item that a tinted sprite cannot show.
  std::function<void(const look::CellView& cell, const ShopTab& tab, const ShopItem& item)> decorate;
  // Builds the view of a slime slot. Without it the table's slots are left out.
  std::function<Handle<SlimeSlotView>(const look::CellView& cell)> addSlotView;
};

void BuildShop(SFG& shop, Handle<Node> screen, const ShopTable& table, const ShopOptions& options);

// A game's whole shop, on its screen: "open/shop", and a window with "window/close", tabs "inner/N" and cells
// "cell/N" with their locks and badges.
//
//   AddShop<SFG_Maze>(screen, "shops/maze")->game = game;
template <class T = SFG>
Handle<T> AddShop(Handle<Node> screen, std::string_view tablePath, const ShopOptions& options = {}) {
  return screen->AddChild("shop")->Add<T>(
      [&](T& shop) { BuildShop(shop, screen, ShopTable::Load(tablePath), options); });
}

}  // namespace economy
