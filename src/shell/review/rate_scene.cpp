/*
 * Builds the reminder and the rating window of a scene. AddRateDialog only registers BuildWindow
 * under a path; the window itself is made when StarsRateController opens it, and BuildWindow then
 * wires its pieces to the star, text and close components. RateDialog and StarsRateController are
 * both off by default and are switched on here.
 */
#include "shell/review/rate_scene.hpp"

#include "engine/scene/templates.hpp"
#include "look/look.hpp"
#include "platform/settings.hpp"
#include "shell/review/rate_dialog.hpp"
#include "shell/review/star_rate.hpp"
#include "shell/review/stars_rate_controller.hpp"

namespace shell {

using namespace look;

namespace {

constexpr const char* kWindowPath = "RateWindow";
constexpr int kStars = 5;

Handle<StarRate> Star(Handle<Node> row, int value) {
  // The row is centred on the third star: values 1, 3 and 5 land at x -220, 0 and 220. The lit
  // star is a hidden child of the hollow one, which takes the click.
  const auto hollow =
      Picture(row, Icon("star_empty"), 104).At((value - 3) * 110, 0).Named(fmt::format("rate/star{}", value));
  const auto star = hollow->Add<StarRate>();
  star->value = value;
  star->activeStar = Picture(hollow, Icon("star"), 104).Hidden();
  star->tweenAlpha = AddTween<TweenAlpha>(star->activeStar, 0, 1, 0.15f);
  star->activeStar->Add<PopIn>([&](PopIn& pop) {
    pop.sound = fmt::format("pop_{}", value);
    pop.comesToFront = false;
  });
  MakePressable(hollow)->onClick.Add(star, &StarRate::OnClick);
  return star;
}

bool BuildWindow(std::string_view, Handle<Node> node) {
  const auto dialog = Dialog(node, "rate", Phrase("review/title"), Pink).Size(620, 660).Shown();
  dialog.OnClose(dialog->Add<StarRate_BtnClose>(), &StarRate_BtnClose::OnClick);
  dialog.Hero(Icon("shell/mascot_pink"));

  const auto window = dialog->Add<StarRate_Pref>();
  window->textRate = look::Label(dialog, {}).Size(540, 100).At(0, -100).Named("rate/question").label;
  // Shares the question's place and stays hidden until ShowThanks swaps the two.
  window->textAfterRate =
      look::Label(dialog, {}, Style::Title).Size(540, 100).At(0, -100).Named("rate/thanks").Hidden().label;
  window->starsParent = Group(dialog, "stars").At(0, -225);
  window->deltaEnableStar = 0.15f;
  // The order matters: index i must hold value i + 1, as SetActiveStars lights the stars from the
  // front of the list.
  for (int value = 1; value <= kStars; ++value) window->stars.push_back(Star(window->starsParent, value));
  return true;
}

}  // namespace

void AddRateDialog(Handle<Node> sceneRoot) {
  Templates::Provide(kWindowPath, BuildWindow);
  const auto screen = Screen(sceneRoot, "rating", Layer::Dialogs, 50);
  sceneRoot->AddChild("RateDialog")->Add<RateDialog>([](RateDialog& reminder) { reminder.disableAll = false; });
  screen->Add<StarsRateController>([&](StarsRateController& stars) {
    stars.inactive = false;
    stars.protoformParent = screen;
    stars.protoformPath = kWindowPath;
    stars.andoidURL = platform::Settings::Get().StorePage();
  });
}

}  // namespace shell
