// What a root shows, in order. Drawing, the pointer and the inspector all start from here.
#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

namespace engine {

class Drawable;
class UIRoot;

inline const Rect kWholeScreen = Rect::Around(Vec2(0), kScreenSize);

// One thing to draw, with what it inherits from above. It must not be kept across a call into game code.
struct Placement {
  Widget* widget = nullptr;  // one of the two
  Drawable* drawable = nullptr;
  Rect clip = kWholeScreen;  // counted from the centre
  float alpha = 1;
  int lift = 0;
  int mask = 0;        // the UIMask that clips it, numbered from 1 within the root
  int writesMask = 0;  // that of the UIMask that it is
  bool interactable = true;
  bool blocksPointer = true;
  bool isDrawn = true;

  bool TakesPointer() const;
  bool Contains(Vec2 screenPoint) const;
};

enum class OutOfView { Skip, Include };

// Lowest first. What is inactive or faded out is never listed.
std::vector<Placement> PlaceWidgets(const UIRoot& root, OutOfView outOfView = OutOfView::Skip);

// The enabled roots on the screen, lowest first.
std::vector<Handle<UIRoot>> ScreenRoots();

}  // namespace engine
