#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// A fade group: settings for every widget on its node and below it.
class Panel : public Component {
 public:
  float alpha = 1;
  bool interactable = true;   // off: the widgets still stop the pointer, but do not answer it
  bool blocksPointer = true;  // off: the pointer passes through them
  int lift = 0;               // draws them over all of the root's widgets with less; nested lifts add up
  // Off: they are laid out and take the pointer as ever, but are not drawn. For what lies wholly under something in
  // front of it, which the software driver would still shade.
  bool isDrawn = true;
};

}  // namespace engine
