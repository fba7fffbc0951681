#include "look/lists.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"
#include "look/pictures.hpp"

namespace look {
namespace {

class ScrollCueShower : public Component {
 public:
  Handle<ScrollView> view;
  Handle<Node> arrow;

  void LateUpdate() override {
    // Measuring a long list costs, so a resting one is looked at only now and then.
    const float offset = view->Offset();
    if (offset == lastOffset && Time::FrameCount() % 8 != 0) return;
    lastOffset = offset;
    arrow->SetActive(view->HiddenPastEnd() > kSlack);
  }

 private:
  static constexpr float kSlack = 12;  // the padding's worth
  float lastOffset = std::numeric_limits<float>::quiet_NaN();
};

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

ListView NewStrip(Handle<Node> parent, std::string name, Vec2 size, Vec2 pitch, int rows = 1) {
  const ListView strip = NewList(parent, std::move(name), size, pitch, rows);
  strip.scroll->axis = ScrollView::Axis::Horizontal;
  strip.scroll->alignment = 0.5f;
  strip.grid->arrangement = Grid::Arrangement::Vertical;
  strip.grid->pivot = Pivot::kLeft;
  return strip;
}

}  // namespace

void ScrollCue(Handle<ScrollView> view) {
  constexpr float kSize = 60, kInset = 6;
  const bool isVertical = view->axis == ScrollView::Axis::Vertical;
  const Vec2 end =
      isVertical ? Vec2(0, kSize / 2 + kInset - view->size.y / 2) : Vec2(view->size.x / 2 - kSize / 2 - kInset, 0);
  view->Content();  // made first, so that the arrow lies over the items
  // Beside the content rather than among the items, where the kit's builders would put it.
  const Handle<Node> arrow = view->node->AddChild("scroll_cue");
  arrow->SetLocalPosition(Vec3(end, 0));
  Shape(arrow, "circle", Vec2(kSize), kViolet.WithAlpha(0.85f));
  Picture(arrow, Icon(isVertical ? "down" : "right"), kSize * 0.6f).Tint(kWhite);
  AddBob(arrow);
  arrow->SetActive(false);
  view->node->Add<ScrollCueShower>([&](ScrollCueShower& shower) {
    shower.view = view;
    shower.arrow = arrow;
  });
}

ListView List(Handle<Node> parent, std::string name, Vec2 size, int columns, Vec2 pitch) {
  const ListView list = NewList(parent, std::move(name), size, pitch, columns);
  ScrollCue(list.scroll);
  return list;
}

ListView Strip(Handle<Node> parent, std::string name, Vec2 size, Vec2 pitch, int rows) {
  const ListView strip = NewStrip(parent, std::move(name), size, pitch, rows);
  ScrollCue(strip.scroll);
  return strip;
}

// Tabs that run past the edge already show that there are more.
ListView TabRow(Handle<Node> parent, std::string name) {
  return NewStrip(parent, std::move(name), {kScreenWidth, 92}, {172, 92});
}

ListView TabBar(Handle<Node> parent, std::string name) {
  constexpr float kHeight = kTabBarTop + kScreenHeight / 2;
  constexpr float kOverhang = 60;  // hides the card's lower corners below the screen
  const ListView bar = NewStrip(parent, std::move(name), {kScreenWidth, kHeight}, {138, kHeight});
  bar.At(0, kTabBarTop - kHeight / 2);
  const PictureView card = Card(parent, {kScreenWidth + 12, kHeight + kOverhang}).Corners(44);
  card.At(0, kTabBarTop + 4 - (kHeight + kOverhang) / 2)->SetSiblingIndex(bar->SiblingIndex());
  return bar;
}

}  // namespace look
