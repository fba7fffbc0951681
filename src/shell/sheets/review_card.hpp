#pragma once

#include "engine/scene/node.hpp"
#include "look/element.hpp"

namespace shell {

using namespace engine;

// The store's review sheet. It comes unasked, so it keeps out of the player's way: a review that is asked for in play
// waits until a menu that has this card lies untouched and uncovered, and any touch beside the card sends it away.
class ReviewCard : public Single<ReviewCard> {
 public:
  static constexpr Vec2 kSize{672, 200};

  // Add it to a menu last, and place it where it hides nothing that cannot be scrolled to.
  static look::GroupView Build(Handle<Node> menu);

  bool IsMenuAtRest() const;
  // `closed` is told whether the player agreed.
  void Show(Callback<bool> closed);

  void Update() override;
  void OnDisable() override { Close(false); }

 private:
  void Close(bool agreed);
  bool IsTouchedBeside() const;

  Handle<Node> card;
  Callback<bool> onClosed;
  float restTime = 0, shownTime = 0;
};

}  // namespace shell
