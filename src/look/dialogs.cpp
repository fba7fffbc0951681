#include "look/dialogs.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/dialog_cover.hpp"
#include "look/screen.hpp"
#include "look/sounds.hpp"

namespace look {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kFadeSeconds = 0.12f;
constexpr float kStartScale = 0.7f;
constexpr float kStartAlpha = 0.1f;  // not 0: an invisible dialog would let a second tap through

constexpr Color kDim = Color::Hex(0x2b1b52, 0.68f);
constexpr float kAnswerHeight = 108;
constexpr float kAnswerRise = 98;          // over the card's lower edge
constexpr float kLeastAnswerShare = 0.3f;  // of the row, that either of two answers keeps

constexpr const char* kTitle = "title";
constexpr const char* kClose = "window/close";
constexpr const char* kYes = "dialog/yes";
constexpr const char* kNo = "dialog/no";

// Not deeper, where a dialog inside this one has controls of the same names.
Handle<Node> ChildNamed(Handle<Node> parent, std::string_view name) {
  const auto children = parent->Children();
  const auto found =
      std::ranges::find(children, name, [](const Handle<Node>& child) -> std::string_view { return child->name; });
  return found == children.end() ? Handle<Node>() : *found;
}

int LiftAbove(Handle<Node> node) {
  int lift = 0;
  while ((node = node->Parent())) {
    if (const auto panel = node->Get<Panel>()) lift += panel->lift;
  }
  return lift;
}

ButtonView ViewOfButton(Handle<Node> node) {
  const Handle<Face> face = node->Get<Face>();
  return {{{node}, face->button}, face->plate, face->icon, face->label};
}

// Of an answer given `width`: the width at which its words would not have to shrink.
float WidthToSayAll(const ButtonView& answer, float width) {
  answer.Size(width, kAnswerHeight);
  if (!answer.label || answer.label->GetText().empty()) return 0;
  const float words = LayOutText(answer.label->GetText(), {answer.label->fontSize}).size.x;
  return width - answer.label->size.x + words;
}

void PlaceAnswers(const DialogView& dialog) {
  const Handle<Node> yes = ChildNamed(dialog, kYes), no = ChildNamed(dialog, kNo);
  const float room = dialog.card->size.x - 72;
  const float y = dialog.Bottom() + kAnswerRise;
  if (!yes || !no) {
    if (const auto answer = yes ? yes : no) ViewOfButton(answer).Size(std::min(room, 400.f), kAnswerHeight).At(0, y);
    return;
  }
  // Half and half, unless the words of one would shrink there ("Watch" is short, and its Russian is not): then each
  // gets what it needs and half of what is left, or, where the row is too short for both, a share of it.
  const float both = room - 16, half = both / 2;
  const float yesNeeds = WidthToSayAll(ViewOfButton(yes), half), noNeeds = WidthToSayAll(ViewOfButton(no), half);
  float yesWidth = half;
  if (yesNeeds > half || noNeeds > half) {
    const float needs = yesNeeds + noNeeds;
    yesWidth = needs <= both ? yesNeeds + (both - needs) / 2 : both * yesNeeds / needs;
    yesWidth = std::clamp(yesWidth, both * kLeastAnswerShare, both * (1 - kLeastAnswerShare));
  }
  const float noWidth = both - yesWidth;
  ViewOfButton(yes).Size(yesWidth, kAnswerHeight).At(room / 2 - yesWidth / 2, y);
  ViewOfButton(no).Size(noWidth, kAnswerHeight).At(noWidth / 2 - room / 2, y);
}

void PlaceHeader(const DialogView& dialog) {
  const float width = dialog.card->size.x;
  if (const auto title = ChildNamed(dialog, kTitle)) {
    title->Get<Face>()->Fit({std::min(width - 170, 460.f), 104});
    title->SetLocalPosition({0, dialog.Top() - 8, 0});
  }
  if (const auto close = ChildNamed(dialog, kClose)) {
    // On the corner, but clear of the screen's edge.
    close->SetLocalPosition({std::min(width / 2 - 32, kRightX), dialog.Top() - 16, 0});
  }
}

}  // namespace

void PopIn::OnEnable() {
  static int opened = 0;
  if (comesToFront) node->GetOrAdd<Panel>()->lift = kDialogLift + ++opened - LiftAbove(node);
  age_ = -delay;
  fades_ = shown_++ == 0;
  Show();
  PlaySound(sound);
}

void PopIn::OnDisable() { --shown_; }

void PopIn::Update() {
  if (age_ >= kPopSeconds) return;
  age_ += Time::UnscaledDelta();
  Show();
}

bool PopIn::IsPopping() const { return IsActiveAndEnabled() && age_ < kPopSeconds; }

void PopIn::Show() {
  node->SetLocalScale(LerpUnclamped(kStartScale, 1.f, Eased(Ease::OutBack, age_ / kPopSeconds)));
  node->GetOrAdd<Panel>()->alpha = age_ < 0 ? 0 : fades_ ? Lerp(kStartAlpha, 1, age_ / kFadeSeconds) : 1;
}

float DialogView::Top() const { return card->size.y / 2; }

ButtonView DialogView::CloseButton() const {
  if (const auto made = ChildNamed(node, kClose)) return ViewOfButton(made);
  const ButtonView close = Button(node, kClose, Pink, Icon("close")).Round().Size(88).Sound("CloseWindow");
  PlaceHeader(*this);
  return close;
}

DialogView DialogView::Closable() const {
  CloseButton().Closes(node);
  return *this;
}

DialogView DialogView::Silent() const {
  node->Get<PopIn>()->sound.clear();
  return *this;
}

PictureView DialogView::Hero(const Icon& icon) const {
  const GroupView hero = Group(node, "hero").At(0, Top() - 205);
  hero->SetSiblingIndex(card->node->SiblingIndex() + 1);  // its rays pass under the title and the text
  Sunburst(hero, 400);
  return Picture(hero, icon, 210).Bob();
}

LabelView DialogView::Message(const Text& text) const {
  const float top = Top() - (ChildNamed(node, "hero") ? 335 : 70);
  const float bottom = Bottom() + kAnswerRise + kAnswerHeight / 2 + 14;
  return Label(node, text).Font(34).Size(card->size.x - 80, std::max(top - bottom, 48.f)).At(0, (top + bottom) / 2);
}

ButtonView DialogView::Yes(const Icon& icon, const Text& text, Hue hue) const {
  const ButtonView yes = Button(node, kYes, hue, icon, text);
  PlaceAnswers(*this);
  return yes;
}

ButtonView DialogView::No(const Icon& icon, const Text& text) const {
  const ButtonView no = Button(node, kNo, Pink, icon, text);
  PlaceAnswers(*this);
  return no;
}

void DialogView::Fit(Vec2 size) const {
  node->Get<Widget>()->size = card->size = size;
  PlaceHeader(*this);
  PlaceAnswers(*this);
}

DialogView Dialog(Handle<Node> parent, std::string name, const Text& title, Hue titleHue) {
  const GroupView dialog = Group(parent, std::move(name)).Hidden();
  dialog->Add<Widget>();
  dialog->Add<Panel>();
  dialog->Add<PopIn>();
  // Wide enough to cover the screen while the dialog is still small, or off centre.
  const Handle<UISprite> dim = Shape(dialog, "solid", kScreenSize * 3.f, kDim).Named("dim").sprite;
  dim->takesPointer = true;
  DialogView view{{dialog}, Shape(dialog, "dialog", {}).Named("card").sprite, {}};
  if (!title.Empty()) view.title = Badge(dialog, titleHue, title).Named(kTitle).label;
  dialog->Add<DialogCover>([&](DialogCover& cover) {
    cover.dim = dim;
    cover.card = view.card;
    if (view.title) cover.title = ChildNamed(dialog, kTitle)->Get<Widget>();
  });
  return view.Size(600, 640);
}

}  // namespace look
