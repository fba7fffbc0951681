#pragma once

#include "look/element.hpp"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine

namespace look {

// The kit's builders put whatever is given a list as its parent among the items. Instantiate needs `items` itself.
struct ListView : Element<ListView> {
  Handle<ScrollView> scroll;
  Handle<Grid> grid;
  Handle<Node> items;
};

// Three columns of these fill the screen's width with cells.
inline constexpr Vec2 kCellPitch{228, 232};

// Scrolls up and down. `pitch` is an item's size with the gap around it. Lists and strips show a scroll cue.
ListView List(Handle<Node> parent, std::string name, Vec2 size, int columns = 3, Vec2 pitch = kCellPitch);
// Scrolls sideways; items that fit are centred.
ListView Strip(Handle<Node> parent, std::string name, Vec2 size, Vec2 pitch = kCellPitch, int rows = 1);
// A small bobbing arrow at the far end of a view, below or to the right, while more of it lies beyond. The pointer
// passes through it.
void ScrollCue(Handle<ScrollView> view);
// A strip across the screen for tabs with a text.
ListView TabRow(Handle<Node> parent, std::string name);
// A strip for tabs with icons, on a white bar that hides the parent's lower end up to y = kTabBarTop. The bar is its
// sibling: to move or hide both, build them in a group.
ListView TabBar(Handle<Node> parent, std::string name);
inline constexpr float kTabBarTop = -484;

}  // namespace look
