#include "engine/ui/table.hpp"

namespace engine {
namespace {

// Where each of a run of lengths has its middle, and how long the run is.
std::pair<std::vector<float>, float> Middles(const std::vector<float>& lengths, float spacing) {
  std::vector<float> middles;
  float end = 0;
  for (const float length : lengths) {
    middles.push_back(end + length / 2);
    end += length + spacing;
  }
  return {middles, end - spacing};
}

}  // namespace

void Table::Place(const std::vector<Handle<Node>>& items) {
  const size_t perRow = columns > 0 ? std::min<size_t>(columns, items.size()) : items.size();
  std::vector<float> widths(perRow);
  std::vector<float> heights((items.size() + perRow - 1) / perRow);
  std::vector<Rect> boxes;
  for (size_t i = 0; i < items.size(); ++i) {
    const Rect& box = boxes.emplace_back(MeasureWidgets(items[i]).value_or(Rect{}));
    widths[i % perRow] = std::max(widths[i % perRow], box.width);
    heights[i / perRow] = std::max(heights[i / perRow], box.height);
  }

  const auto [across, width] = Middles(widths, spacing.x);
  const auto [down, height] = Middles(heights, spacing.y);
  for (size_t i = 0; i < items.size(); ++i) {
    Vec2 centre = boxes[i].Center();
    // Along one line the items' own widgets stay level, whatever badges or glows stick out of them.
    if (const auto own = items[i]->Get<Widget>()) {
      if (columns == 0) centre.y = own->LocalRect().Center().y;
      if (columns == 1) centre.x = own->LocalRect().Center().x;
    }
    PlaceInBlock(*items[i], {across[i % perRow] - centre.x, down[i / perRow] + centre.y}, {width, height});
  }
}

}  // namespace engine
