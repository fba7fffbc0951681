/*
 * Draws a hidden mark on a control and adds the view that will show it. The view gets the mark's
 * handle and the kind or tab to ask the store about.
 */
#include "economy/badges/badge_marks.hpp"

#include "look/look.hpp"

namespace economy {

namespace {

// Measured from the control's middle: a 200 by 100 control with an inset of 14 both ways gets its
// mark at (86, 36). A size set later does not move it.
Vec2 CornerOf(Handle<Node> control, Vec2 inset) { return control->Get<Widget>()->size / 2.f - inset; }

// The view is on the control itself, where it goes on listening while its mark is hidden.
template <class View, class Link>
Handle<View> AddDot(Handle<Node> control, std::string name, LIA_ItemType kind, Link link) {
  const Handle<Node> dot = look::AlertMark(control).Named(std::move(name)).At(CornerOf(control, {14, 14})).Hidden();
  return control->Add<View>([&](View& view) {
    view.indicatorIcon = dot;
    view.gameType = kind;
    link(view);
  });
}

}  // namespace

Handle<LIA_IndicatorItem> AddItemBadge(Handle<Node> cell) {
  const Handle<Node> mark = look::NewBadge(cell).Named("badge/item").At(CornerOf(cell, {44, 20})).Hidden();
  return cell->Add<LIA_IndicatorItem>([&](LIA_IndicatorItem& view) { view.indicatorIcon = mark; });
}

Handle<LIA_IndicatorCategory> AddCategoryBadge(Handle<Node> tab, LIA_ItemType kind, OptimItemInfo_Category category) {
  return AddDot<LIA_IndicatorCategory>(tab, "badge/category", kind, [&](auto& view) { view.category = category; });
}

Handle<LIA_IndicatorSelect> AddListBadge(Handle<Node> entry, LIA_ItemType kind) {
  return AddDot<LIA_IndicatorSelect>(entry, "badge/list", kind, [](auto&) {});
}

Handle<LIA_IndicatorMinigames> AddGamesBadge(Handle<Node> entry) {
  using enum LIA_ItemType;
  return AddDot<LIA_IndicatorMinigames>(entry, "badge/games", MiniGamesItem, [](auto& view) {
    // Leave MiniGamesItem out of this list: the view stores its result under that kind, so it
    // would read its own 1 back and stay lit.
    view.minigamesScreenTypes = {Maze, Helix, PaintPop, SlimeRoad, SR, HG, PinPull, Pinball, JellySlice, SlimeShop};
  });
}

}  // namespace economy
