#include "look/lists.hpp"

#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"
#include "look/pictures.hpp"

namespace look {
namespace {

ListView NewList(Handle<Node> parent, std::string name, Vec2 size, Vec2 pitch, int perLine) {
  const Handle<Node> node = NewPart(parent, std::move(name));
  const auto scroll = node->Add<ScrollView>();
  scroll->size = size;
  scroll->padding = 10;
  const auto grid = scroll->Content()->Add<Grid>();
  grid->cellWidth = pitch.x;
  grid->cellHeight = pitch.y;
  grid->maxPerLine = perLine;
  return {{node}, scroll, grid, grid->node};
}

}  // namespace

ListView List(Handle<Node> parent, std::string name, Vec2 size, int columns, Vec2 pitch) {
  return NewList(parent, std::move(name), size, pitch, columns);
}

ListView Strip(Handle<Node> parent, std::string name, Vec2 size, Vec2 pitch, int rows) {
  const ListView strip = NewList(parent, std::move(name), size, pitch, rows);
  strip.scroll->axis = ScrollView::Axis::Horizontal;
  strip.scroll->alignment = 0.5f;
  strip.grid->arrangement = Grid::Arrangement::Vertical;
  strip.grid->pivot = Pivot::kLeft;
  return strip;
}

ListView TabRow(Handle<Node> parent, std::string name) {
  return Strip(parent, std::move(name), {kScreenWidth, 92}, {172, 92});
}

ListView TabBar(Handle<Node> parent, std::string name) {
  constexpr float kHeight = kTabBarTop + kScreenHeight / 2;
  constexpr float kOverhang = 60;  // hides the card's lower corners below the screen
  const ListView bar = Strip(parent, std::move(name), {kScreenWidth, kHeight}, {138, kHeight});
  bar.At(0, kTabBarTop - kHeight / 2);
  const PictureView card = Card(parent, {kScreenWidth + 12, kHeight + kOverhang}).Corners(44);
  card.At(0, kTabBarTop + 4 - (kHeight + kOverhang) / 2)->SetSiblingIndex(bar->SiblingIndex());
  return bar;
}

}  // namespace look
