#pragma once

#include <string>

#include "engine/ui/phrase.hpp"
#include "engine/ui/widget.hpp"
#include "look/palette.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace look {

// A new child for a piece of the kit. The child of a scrolling list goes among the list's items.
Handle<Node> NewPart(Handle<Node> parent, std::string name);

// Endless idle motions, about the node's present pose. They run on real time.
void AddPulse(Handle<Node> node);
void AddBob(Handle<Node> node);
void AddSway(Handle<Node> node);

// What a builder returns: handles to the piece that it made. It stands for its node wherever one is wanted, as a
// parent or as a component's link, and need not be kept.
template <class View>
struct Element {
  Handle<Node> node;

  operator Handle<Node>() const { return node; }
  Node* operator->() const { return &*node; }

  View At(float x, float y) const {
    node->SetLocalPosition({x, y, 0});
    return Self();
  }
  View At(Vec2 position) const { return At(position.x, position.y); }
  View Size(float side) const { return Size(side, side); }
  View Size(float width, float height) const {
    Self().Fit({width, height});
    return Self();
  }
  View Scale(float scale) const {
    node->SetLocalScale(scale);
    return Self();
  }
  View Turn(float degrees) const {
    node->SetLocalEulerAngles({0, 0, degrees});
    return Self();
  }
  View Named(std::string name) const {
    node->name = std::move(name);
    return Self();
  }
  View Hidden() const { return Shown(false); }
  View Shown(bool isShown = true) const {
    node->SetActive(isShown);
    return Self();
  }
  // Call these after placing it.
  View Pulse() const {
    AddPulse(node);
    return Self();
  }
  View Bob() const {
    AddBob(node);
    return Self();
  }
  View Sway() const {
    AddSway(node);
    return Self();
  }

  // What Size does. A view with parts to lay out has its own.
  void Fit(Vec2 size) const { node->Get<Widget>()->size = size; }

 protected:
  const View& Self() const { return static_cast<const View&>(*this); }
};

struct GroupView : Element<GroupView> {};

// Nothing but a place for other pieces, to move, show or hide together.
GroupView Group(Handle<Node> parent, std::string name);
// A group that keeps its shown children side by side, or one under another, about its centre.
GroupView Row(Handle<Node> parent, float spacing = 20);
GroupView Column(Handle<Node> parent, float spacing = 20);

}  // namespace look
