#pragma once

#include "engine/render/resources.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// A sprite stretched over the widget; nothing without one. A sprite that has a border is sliced.
class UISprite : public Widget {
 public:
  enum class Fill {
    Horizontal,  // from the left. A sliced sprite gets shorter and keeps its round end; any other is cut.
    Vertical,    // from the bottom, likewise
    Radial,      // clockwise from the top
  };

  SpritePtr sprite;
  MaterialPtr material;     // optional
  float borderScale = 1;    // the size of a sliced sprite's corners; 0 stretches it whole
  bool keepAspect = false;  // as large as fits the widget without being squeezed
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  bool invertFill = false;  // from the other side, or counter-clockwise

  void Paint(Batcher& batcher) override;

 private:
  void PaintCut(Batcher& batcher, const Rect& rect, const std::vector<Vec2>& fan) const;
};

}  // namespace engine
