/*
 * Builds buttons dressed as tabs, and a group that switches their sprites and pages together.
 */
#include "look/tabs.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/face.hpp"

namespace look {
namespace {

ButtonView AsTab(const ButtonView& button) {
  button.sprite->sprite = TabSprite(false);
  button->Get<Face>()->isTight = true;
  return button.Sound("tab");
}

}  // namespace

SpritePtr TabSprite(bool isOn) { return isOn ? ButtonSprite(Pink) : LoadSprite("look/tab"); }

ButtonView Tab(Handle<Node> parent, std::string name, const Text& text) {
  return AsTab(Button(parent, std::move(name), White, text)).Size(168, 76);
}

ButtonView Tab(Handle<Node> parent, std::string name, const Icon& icon, const Text& text) {
  return AsTab(Button(parent, std::move(name), White, icon, text)).Stacked().Size(136, 140);
}

void TabGroup::Add(const ButtonView& tab, Handle<Node> page) {
  // The tab's position is captured by its click handler, so entries must keep their order.
  const int index = static_cast<int>(entries_.size());
  entries_.push_back({tab.sprite, page});
  tab.OnClick(this, [index](TabGroup& self) { self.Select(index); });
  // Show rather than Select, so that adding raises no onChange. It also returns to the first tab,
  // so add them all before selecting another.
  Show(0);
}

void TabGroup::Select(int index) {
  Show(index);
  onChange.Raise(index);
}

// An index outside the list, such as -1, turns every tab off and hides every page.
void TabGroup::Show(int index) {
  for (int i = 0; i < std::ssize(entries_); ++i) {
    entries_[i].sprite->sprite = TabSprite(i == index);
    if (entries_[i].page) entries_[i].page->SetActive(i == index);
  }
}

}  // namespace look
