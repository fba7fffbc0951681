/*
 * Builds the lists of large picture cards and the cards in them. CardList answers the parent node,
 * AddCard hangs a card under it, and the card's own opener decides what a tap does.
 */
#include "hub/select/cards_scene.hpp"

#include "economy/badges/badge_marks.hpp"
#include "engine/ui/scroll_view.hpp"
#include "hub/select/select_scene.hpp"
#include "look/labels.hpp"
#include "look/lists.hpp"
#include "shell/loading/button_load_game.hpp"

namespace hub {

// The flag is captured by copy, because the opener runs later, when AddCard calls it.
Card::Opener Opens(std::string scene, bool useLoadingScreen) {
  return OpensWith<shell::ButtonLoadGame>(
      std::move(scene), [=](shell::ButtonLoadGame& button) { button.useLoadingScreen = useLoadingScreen; });
}

Handle<Node> CardList(Handle<Node> page) {
  return look::List(page, "cards", kPageSize, 2, {344, 356}).At(0, kPageCenterY).items;
}

look::ButtonView AddCard(Handle<Node> list, const Card& card) {
  look::ButtonView view;
  view.node = look::Card(list, {340, 352}).Named(card.name);
  view.button = look::MakePressable(view);
  look::Picture(view, look::Icon(card.picture)).Size(300, 240).At(0, 40);
  look::Shape(view, "frame", {328, 270}).At(0, 38);
  view.label = look::Label(view, Phrase(card.title)).Font(30).Size(216, 68).At(-38, -118).label;
  look::Badge(view, look::Green, {}, look::Icon("play")).Size(72, 68).At(114, -120);
  // A card without `prizes` gets no badge.
  if (card.prizes) economy::AddListBadge(view, *card.prizes);
  // Called last, so that the opener gets a view whose node, button and label are already set.
  card.opener(view);
  return view;
}

}  // namespace hub
