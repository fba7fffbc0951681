/*
 * Builds two tutorials as templates and ties their loaders to the scene. AddTutorial registers a
 * builder under a path and gives the same path to a loader, which later makes the copy that the
 * player sees. A click on a slime cell loads the squeeze tip, while the other note is loaded by
 * its loader's own Start. Small components on the squeeze tip follow the game's state to change
 * its text or remove it.
 */
#include "hub/tutorials/tutorials_scene.hpp"

#include "engine/scene/templates.hpp"
#include "engine/ui/button.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/tutorials/one_time_tutorial.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

constexpr const char* kSqueeze = "Squeeze";
constexpr const char* kEndMake = "EndMake";

// Its lesson is learnt as soon as a finger is on the slime.
class GoneOnceSqueezed : public Component {
 public:
  void Update() override {
    if (YoxGame::Instance->isTouch) node->Destroy();
  }
};

// Over an ice slime a press cracks the ice before anything stretches, so the tip says that instead.
class SaysCrackOverIce : public Component {
 public:
  Handle<engine::Label> label;

  void Update() override {
    const bool isIce = YoxGame::Instance->mode == Mode::kIce;
    // The flag starts false to match the squeeze phrase that the label is built with, so the text
    // is set only when the mode changes: the first Update over ice writes the crack phrase, and
    // later ones leave it.
    if (std::exchange(wasIce, isIce) != isIce) label->SetText(Phrase(isIce ? "tutorial/crack" : "tutorial/squeeze"));
  }

 private:
  bool wasIce = false;
};

void BuildSqueezeTutorial(Handle<Node> node) {
  const auto title = look::Label(node, Phrase("tutorial/squeeze"), look::Style::Headline)
                         .Named("tutorial/tip")
                         .Font(56)
                         .OneLine()
                         .At(0, 190)
                         .Pulse();
  node->Add<SaysCrackOverIce>()->label = title.label;
  look::Hand(node, {260, 190}).At(-130, -190);
  look::Amount(node, "tutorial/squeeze", look::Icon("coin"), Phrase("tutorial/squeeze_pays"), look::Style::Light)
      .Size(640, 72)
      .At(0, -400);
  // It sits on the root, so that its Destroy takes the title, the hand and the coin line together.
  node->Add<GoneOnceSqueezed>();
}

// A strip between the bowl and the buttons that it speaks of, so that it hides neither.
void BuildEndMakeTutorial(Handle<Node> node) {
  const auto note = look::Card(node, {700, 96}).Named("tutorial/end_make").At(0, 146);
  note->Add<look::PopIn>()->comesToFront = false;  // the wrapping of a gift covers it with the buttons
  look::Picture(note, look::Icon("gamepad"), 76).At(-300, 0).Sway();
  look::Label(note, Phrase("tutorial/end_make")).Font(25).Size(540, 84).At(10, 0);
  const auto closer = note->Add<ClosePopup>();
  // The popup is the root and not the card, because the loader holds its buttons until the root's
  // copy goes inactive.
  closer->popup = node;
  look::Button(note, "tutorial/close", look::Pink, look::Icon("close"))
      .Round()
      .Size(60)
      .At(318, 34)
      .OnClick(closer, &ClosePopup::OnClick);
}

template <class T>
Handle<T> AddTutorial(Handle<Node> holder, Handle<Node> parent, const char* name, void (*build)(Handle<Node>)) {
  // One name gives both the path and the stored key: "Squeeze" makes "Tutorials/Squeeze" here and
  // "Tutorial_Squeeze_IsShown" in the loader.
  const std::string path = fmt::format("Tutorials/{}", name);
  Templates::ProvideOne(path, build);
  return holder->Add<T>([&](T& tutorial) {
    tutorial.tutorialName = name;
    tutorial.path = path;
    tutorial.objectParent = parent;
  });
}

}  // namespace

void AddSqueezeTutorial(const Hub& hub, const look::CellView& slimeCell) {
  const auto tutorial =
      AddTutorial<OneTimeTutorial>(hub.services, hub.select->gameContainer, kSqueeze, BuildSqueezeTutorial);
  slimeCell.OnClick(tutorial, &OneTimeTutorial::LoadTutorial);
}

void AddEndMakeTutorial(Handle<Node> buttons, Handle<Node> giftButton, std::vector<Handle<engine::Button>> offButtons) {
  // A sibling of the row at the same position, so the note's height of 146 counts from the row,
  // but its close button is not among the row's buttons.
  const Handle<Node> place = look::Group(buttons->Parent(), "tutorial").At(buttons->LocalPosition());
  const auto tutorial = AddTutorial<OneTimeTutuorial_EndMake>(buttons, place, kEndMake, BuildEndMakeTutorial);
  // This and `giftButton` must be set before the loader's Start, which reads both.
  tutorial->isLoadOnStart = true;
  tutorial->giftButton = giftButton;
  tutorial->offButtons = std::move(offButtons);
  for (const Handle<engine::Button>& button : buttons->GetAllInChildren<engine::Button>()) {
    button->onClick.Add(tutorial, &OneTimeTutuorial_EndMake::Dismiss);
  }
}

}  // namespace hub
