#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_pages.hpp"

namespace match3 {

using Game = Match3Game;

// The friend stands in a bottom corner under the board, the bubble beside it; the hand and the highlight lie over
// the board's cells.
void AddTutorialPage(look::GroupView screen, Handle<Match3Game> game) {
  Game::TutorialView& v = game->tutorialView;
  const look::GroupView canvas = look::Group(screen, "tutorial");
  v.canvas = canvas.Hidden();
  for (int corner = 0; corner < 2; ++corner) {
    const float side = corner == 0 ? -1.f : 1.f;
    const look::GroupView place = look::Group(canvas, fmt::format("tutorial/friend/{}", corner)).At(side * 262, -548);
    place->SetLocalScale({-side, 1, 1});  // the one on the right is mirrored
    look::Shape(place, "circle", Vec2(170), Color::Hex(0xfff1c2)).At(0, -6);
    v.friends[corner] = look::Picture(place, look::Icon("match3/people/friend_happy"), 170).Bob().sprite;
    v.corners[corner] = place.Hidden();
  }
  const look::GroupView bubble = look::Group(canvas, "tutorial/bubble").At(84, -548);
  bubble->Add<Widget>()->size = {500, 150};
  look::MakePressable(look::Card(bubble, {500, 150}))->onClick.Add(Callback<>(game, &Game::ClickBubble));
  v.bubbleLabel = look::Label(bubble, "", look::Style::Body).Named("tutorial/say").Size(460, 96).At(0, 12).label;
  look::Label(bubble, Phrase("dialogue/tap"), look::Style::Caption).Size(300, 28).At(150, -56).Right();
  v.bubble = bubble.Hidden();
  const look::PictureView hand = look::Picture(canvas, look::Icon("match3/people/hand"), 110).Named("tutorial/hand");
  hand.sprite->takesPointer = false;
  v.hand = hand.Hidden();
}

}  // namespace match3
