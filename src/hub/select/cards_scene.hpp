// The large picture cards of the games list and of the fluid toy's list.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/locked_items/lia_item_data.hpp"
#include "look/buttons.hpp"

namespace hub {

using namespace engine;

//   {"game/helix", "helix/title", "helix/card", Opens("Helix"), LIA_ItemType::Helix}
struct Card {
  // Adds to the card's node what a tap does.
  using Opener = std::function<void(const look::ButtonView& card)>;

  std::string name;
  std::string title;    // a phrase
  std::string picture;  // 300 x 240, filled to its corners
  Opener opener;
  std::optional<economy::LIA_ItemType> prizes = {};  // the game's shop, whose new items light the card's badge
};

// The card is pressed through a T, a kind of shell::ButtonLoadGame, which `link` may set up further.
template <class T, class Link = void (*)(T&)>
Card::Opener OpensWith(
    std::string scene, Link link = [](T&) {}) {
  return [scene = std::move(scene), link](const look::ButtonView& card) {
    const Handle<T> loader = card->Add<T>([&](T& button) {
      button.scene = scene;
      link(button);
    });
    card.OnClick(loader, &T::OnClick);
  };
}

// Loads the scene over the hub.
Card::Opener Opens(std::string scene, bool useLoadingScreen = false);

// A list, two cards wide, that fills a page of the select screen. Answers the parent of its cards.
Handle<Node> CardList(Handle<Node> page);
look::ButtonView AddCard(Handle<Node> list, const Card& card);

}  // namespace hub
