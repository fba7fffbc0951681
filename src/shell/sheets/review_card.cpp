/*
 * Asks for a review on a small card over a menu that has been left alone. Update times two things:
 * how long no finger or wheel has been in use, and how long the card has been up. A caller asks
 * IsMenuAtRest before Show; the card then goes by a button, a touch beside it, its time running
 * out or the component being disabled, and each way ends in Close.
 */
#include "shell/sheets/review_card.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/panel.hpp"
#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"

namespace shell {

using namespace look;

namespace {

constexpr float kRestSeconds = 2;
constexpr float kShownSeconds = 6;
// A tap that comes sooner was aimed before the card was there, and goes through it.
constexpr float kReactionSeconds = 0.8f;

bool IsPressTakenBy(Handle<Node> node, Vec2 point) {
  const Handle<Node> taker = UIInput::NodeAt(point);
  return taker && taker->IsInside(node);
}

}  // namespace

GroupView ReviewCard::Build(Handle<Node> menu) {
  const auto place = Group(menu, "review");
  const auto review = place->Add<ReviewCard>();
  const auto card = Plate(place, kSize, kViolet).Hidden();
  Plate(card, kSize - 16.f, kWhite);
  card.sprite->takesPointer = true;
  card->Add<Panel>()->lift = kResultLift;
  card->Add<PopIn>()->comesToFront = false;
  Picture(card, Icon("shell/mascot_pink"), 160).At(-236, 0).Sway();
  look::Label(card, Phrase("review/question")).Font(36).Size(380, 50).OneLine().At(50, 56);
  look::Button(card, "review/rate", Green, Icon("star"), Phrase("review/rate"))
      .Size(330, 92)
      .At(50, -32)
      .OnClick(review, [](ReviewCard& self) {
        // Here no store comes up to take the review, so the card thanks the player itself.
        Toast(Phrase("common/rate_thanks"), Icon("star"));
        self.Close(true);
      });
  look::Button(card, "review/close", Pink, Icon("close"))
      .Round()
      .Size(88)
      .At(306, 76)
      .OnClick(review, [](ReviewCard& self) { self.Close(false); });
  review->card = card;
  return place;
}

bool ReviewCard::IsMenuAtRest() const {
  // The last test looks at what lies under the card's own place: if something outside the menu
  // would take a press there, the menu is covered.
  return restTime >= kRestSeconds && !HubLink::minigameLoaded && !Scenes::IsLoading() &&
         IsPressTakenBy(node->Parent(), UIToScreen(node->Position()));
}

void ReviewCard::Show(Callback<bool> closed) {
  onClosed = std::move(closed);
  shownTime = 0;
  // Presses go through the card until Update has counted 0.8 seconds.
  card->Get<Panel>()->blocksPointer = false;
  card->SetActive(true);
}

void ReviewCard::Update() {
  const float step = std::min(Time::UnscaledDelta(), Time::MaxStep());
  // A finger on the screen or a turn of the wheel starts the two seconds of rest afresh.
  restTime = Input::Fingers().empty() && Input::Wheel() == 0 ? restTime + step : 0;
  if (!card->IsActiveSelf()) return;
  shownTime += step;
  if (shownTime >= kShownSeconds || IsTouchedBeside()) return Close(false);
  card->Get<Panel>()->blocksPointer = shownTime >= kReactionSeconds;
}

bool ReviewCard::IsTouchedBeside() const {
  // For fingers, just the moment of coming down counts, so one already resting there when the card
  // appears does not send it away.
  return Input::Wheel() != 0 || std::ranges::any_of(Input::Fingers(), [&](const Finger& finger) {
           return finger.phase == FingerPhase::Began && !IsPressTakenBy(card, finger.position);
         });
}

void ReviewCard::Close(bool agreed) {
  restTime = 0;
  if (card) card->SetActive(false);
  // Emptied before the call, so that a later disabling cannot give the same caller a second
  // answer.
  std::exchange(onClosed, nullptr)(agreed);
}

}  // namespace shell
