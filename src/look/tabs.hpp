#pragma once

#include "look/buttons.hpp"

namespace look {

// A tab is a button whose sprite is one of these two; its text follows whichever it is given.
SpritePtr TabSprite(bool isOn);

// Both start off. 168 x 76 with a text alone; 136 x 140 with an icon above the text, for a bottom bar.
ButtonView Tab(Handle<Node> parent, std::string name, const Text& text);
ButtonView Tab(Handle<Node> parent, std::string name, const Icon& icon, const Text& text);

// Tabs of which one is on and shows its page, for a screen with no tab logic of its own. The first starts on.
class TabGroup : public Component {
 public:
  Event<int> onChange;

  void Add(const ButtonView& tab, Handle<Node> page = {});
  void Select(int index);

 private:
  struct Entry {
    Handle<UISprite> sprite;
    Handle<Node> page;
  };

  void Show(int index);

  std::vector<Entry> entries_;
};

}  // namespace look
