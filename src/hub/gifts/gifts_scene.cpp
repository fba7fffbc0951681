/*
 * Builds the gift service and all that it switches: the box, the wrapping window, the window of a
 * received gift and the pop-ups. AddGifts creates the controller and hands it its nodes and
 * sounds, while AddResources registers the builders of windows and boxes as templates, under the
 * paths that SlimeGiftRes keeps. The numbers of boxes and bows and the colours come from one data
 * table. Buttons inside the windows reach the controller through SlimeGift_BtnItem; those outside
 * them call it directly. The hub's select and maker must exist before AddGifts runs.
 */
#include "hub/gifts/gifts_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/panel.hpp"
#include "hub/gifts/gift_box.hpp"
#include "hub/gifts/gift_windows.hpp"
#include "hub/gifts/slime_gift_controller.hpp"
#include "hub/gifts/slime_gift_res.hpp"
#include "hub/maker/jar_scene.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/select/yox_select.hpp"
#include "look/look.hpp"
#include "shell/bases/custom_particle.hpp"

namespace hub {
namespace {

using ButtonType = SlimeGift_ButtonType;

constexpr Vec3 kLidClosed{0, 132, 0};
constexpr Vec3 kLidOpen{0, 340, 0};
constexpr float kTitleY = 452;
constexpr float kButtonY = -530;

// In this table "boxes" and "bows" are plain counts, while "colorsBox" and "colorsRibbon" are
// lists. Each list needs at least one colour, as entry 0 paints a new box.
Data Table() { return Data::Load("Gifts/gifts"); }

// The index ends the file name: "Boxes", "lid" and 2 give "Gifts/Boxes/lid2", and a bow with no
// name gives "Gifts/Bows/0".
look::Icon Art(const char* folder, const char* name, int index) {
  return look::Icon(fmt::format("Gifts/{}/{}{}", folder, name, index));
}

// ---- The box

Handle<TweenColor> Recolorable(const look::PictureView& part, Color color) {
  // Both ends are the starting colour, so the tween changes nothing until it is given another
  // target.
  return AddTween<TweenColor>(part.Tint(color), color, color, 0.25f);
}

// Everything of a closed box but its slime, in the first colours.
void DrawBox(Handle<Node> parent, SlimeGift_BoxUI& box, int index) {
  const Color paper = Table()["colorsBox"][0].AsColor(), silk = Table()["colorsRibbon"][0].AsColor();
  // A part is three pictures of one size: paper, print and ribbon. Paper and ribbon join the lists
  // that are recoloured; the print is left untinted. Body and lid give two paper tweens and two
  // ribbon tweens, and the bow below adds a third ribbon tween. The ribbon's art has no index, so
  // all boxes share it.
  const auto addPart = [&](Handle<Node> part, const char* name, Vec2 size) {
    box.tweenColor_Box.push_back(
        Recolorable(look::Picture(part, Art("Boxes", name, index)).Size(size.x, size.y), paper));
    // The temporary string lives until the end of the statement, and Art formats it into a string
    // of its own before that.
    look::Picture(part, Art("Boxes", fmt::format("{}_print", name).c_str(), index)).Size(size.x, size.y);
    const auto ribbon =
        look::Picture(part, look::Icon(fmt::format("Gifts/Boxes/{}_ribbon", name))).Size(size.x, size.y);
    ribbon->Add<SlimeGift_RibbonUI>();
    box.tweenColor_Ribbon.push_back(Recolorable(ribbon, silk));
  };
  addPart(parent, "body", {380, 290});
  // The lid is a group of its own, so that one tween moves its paper, print, ribbon and bow
  // together.
  const Handle<Node> lid = look::Group(parent, "lid").At(kLidClosed);
  addPart(lid, "lid", {420, 100});
  const auto bow = look::Picture(lid, Art("Bows", "", 0)).Size(260, 195).At(0, 88);
  box.ribbonBow = bow.sprite;
  box.tweenColor_Ribbon.push_back(Recolorable(bow, silk));
  // It runs from open to closed, which puts the bounce of OutBounce where the lid lands.
  box.boxOpenTween = AddTween<TweenPosition>(lid, kLidOpen, kLidClosed, 0.6f, Ease::OutBounce);
}

bool BuildBox(std::string_view number, Handle<Node> node) {
  // Text that is no number becomes -1 and fails the same range test as a number too high: with 6
  // boxes, "0" to "5" are built. The test comes before anything is added, so a refused node stays
  // as it was.
  const int index = ParseInt(number).value_or(-1);
  if (index < 0 || index >= Table()["boxes"].Int()) return false;
  const Handle<SlimeGift_BoxUI> box = node->Add<SlimeGift_BoxUI>();
  // Two things are called slimeUI: the box's is the component on the "slime" node, and that
  // component's is the jar below it. The jar's rise and the reveal's growth thus run on separate
  // nodes.
  box->slimeUI = node->AddChild("slime")->Add<SlimeGift_SlimeUI>();
  box->slimeUI->slimeUI = AddJar(box->slimeUI->node, *box->slimeUI);
  AddTween<TweenPosition>(box->slimeUI->slimeUI, {0, -150, 0}, {}, 0.4f, Ease::OutBack);
  box->slimeUI->slimeUI->Add<RestartTweensOnEnable>();
  // Growth to 1.8 times the size starts after half a second and takes another half, so it ends one
  // second after the tween is started.
  box->slimeRevealTween = AddTween<TweenScale>(box->slimeUI->node, Vec3(1), Vec3(1.8f), 0.5f, Ease::OutBack);
  box->slimeRevealTween->delay = 0.5f;

  DrawBox(node, *box, index);
  // These must stay the same two places as the ends of the lid's tween in DrawBox.
  box->tmpOpenTweenFrom = kLidOpen;
  box->tmpOpenTweenTo = kLidClosed;
  box->OpenBox(true);
  // The box slides in from the left, and its arrival shows the jar. Whoever turns this tween off,
  // as InitGetUI does, has to show the jar itself.
  box->boxShowTween = AddTween<TweenPosition>(node, {-620, 0, 0}, {}, 0.4f, Ease::OutBack);
  box->boxShowTween->onFinished.Add(box, &SlimeGift_BoxUI::ActivateSlimeUI);
  box->boxShowTween->SetEnabled(true);
  return true;
}

// ---- The wrapping window

template <class View>
View Bind(const View& view, ButtonType type, int index = 0, Handle<Node> indicator = {}) {
  // The fields are filled inside Add's callback because SlimeGift_BtnItem::OnEnable uses index and
  // activeIndicator to mark the first choice, and does so only once. The word `template` is
  // required since the type of view depends on a template parameter.
  const auto item = view->template Add<SlimeGift_BtnItem>([&](SlimeGift_BtnItem& button) {
    button.btnType = type;
    button.index = index;
    button.activeIndicator = indicator;
  });
  return view.OnClick(item, &SlimeGift_BtnItem::OnClick);
}

// The name serves as node name and as phrase key: "box_color" is titled by "gifts/box_color". A
// step starts hidden, and ChangeState_Send shows the one that is due.
Handle<Node> AddStep(Handle<Node> window, const char* name) {
  const Handle<Node> step = look::Group(window, name).Hidden();
  look::Badge(step, look::Violet, Phrase(fmt::format("gifts/{}", name))).Size(520, 88).At(0, kTitleY);
  return step;
}

// Three to a row, each row centred.
look::CellView AddChoice(Handle<Node> step, ButtonType type, int index, int count) {
  constexpr int kColumns = 3;
  // The row count is rounded up and the last row may be short. For 5 choices there are 2 rows, and
  // index 4 falls in row 1 with inRow 2: place is (0.5, -0.5), which puts the cell at (115, -157).
  // Its neighbour, index 3, mirrors it at x -115. The halving is left to the end, in floats, to
  // keep such half steps.
  const int row = index / kColumns, rows = (count + kColumns - 1) / kColumns;
  const int inRow = std::min(kColumns, count - row * kColumns);
  const Vec2 place = Vec2(2 * (index % kColumns) - (inRow - 1), (rows - 1) - 2 * row) / 2.f;
  const auto cell =
      look::Cell(step, fmt::format("choice/{}", index)).Size(224, 256).At(place * Vec2(230, 266) - Vec2(0, 24));
  return Bind(cell.Sound(""), type, index, cell.selected);
}

std::vector<Handle<UISprite>> AddSwatches(Handle<Node> step, ButtonType type, int count, int columns) {
  // Counts on full rows, so count has to be a multiple of columns. Ten colours in 5 columns, for
  // instance, make 2 rows and a card 260 high.
  const int rows = count / columns;
  const auto card = look::Card(step, {680, 44 + 108.f * static_cast<float>(rows)}).At(0, -326);
  std::vector<Handle<UISprite>> swatches;
  for (int i = 0; i < count; ++i) {
    const Vec2 place = Vec2(2 * (i % columns) - (columns - 1), (rows - 1) - 2 * (i / columns)) / 2.f;
    // Columns share a width of 620: 5 of them stand 124 apart, 4 of them 155. The row step of 108
    // is the same number that sets the card's height.
    const Vec2 at = place * Vec2(620.f / static_cast<float>(columns), 108) + Vec2(0, 2);
    // A ring, so that a white swatch stands out from the white card.
    look::Shape(card, "circle", Vec2(108), look::kSoftInk.WithAlpha(0.3f)).At(at);
    const auto swatch =
        look::Button(card, fmt::format("choice/{}", i), look::White, look::Icon()).Round().Size(100).At(at);
    Bind(swatch.Sound(""), type, i, look::Picture(swatch, look::Icon("done"), 52).At(36, 30).Hidden());
    // Kept in the order of the colour list, as UpdateColors paints button i with colour i; until
    // then a swatch is white.
    swatches.push_back(swatch.sprite);
  }
  return swatches;
}

void AddWaiting(Handle<Node> window, SlimeGift_SendGiftUI& parts) {
  const auto dialog = look::Dialog(window, "gift/waiting").Size(460, 320).Silent();
  look::Picture(dialog, look::Icon("letter"), 150).At(0, 44).Sway();
  look::Label(dialog, Phrase("gifts/waiting")).At(0, -84);
  // GenerateAndShareURL shows this dialog; ShareGift and OnShortUrlFailed hide it.
  parts.generateURLLoading = dialog;
}

void BuildSendWindow(Handle<Node> window) {
  SlimeGift_SendGiftUI& parts = *window->Add<SlimeGift_SendGiftUI>();
  look::Background(window);
  parts.boxParentUI = look::Group(window, "box").At(0, -60).Scale(0.92f).Hidden();
  look::Shape(parts.boxParentUI, "glow", {620, 70}, look::kInk.WithAlpha(0.4f)).At(0, -140);

  parts.boxesSelect = AddStep(window, "box");
  for (int i = 0, count = Table()["boxes"].Int(); i < count; ++i) {
    const auto cell = AddChoice(parts.boxesSelect, ButtonType::BoxItem, i, count);
    const Handle<Node> sample = look::Group(cell.picture->node, "sample").At(0, -26).Scale(0.4f);
    // DrawBox needs a box to collect its tweens and the bow, but a sample is never recoloured or
    // opened. The collector goes at the end of each pass, while the drawn nodes stay under the
    // sample.
    SlimeGift_BoxUI unused;
    DrawBox(sample, unused, i);
  }
  parts.bowsSelect = AddStep(window, "bow");
  for (int i = 0, count = Table()["bows"].Int(); i < count; ++i) {
    const auto cell = AddChoice(parts.bowsSelect, ButtonType::BowItem, i, count);
    look::Picture(cell.picture->node, Art("Bows", "", i), 180).Tint(Table()["colorsRibbon"][0].AsColor());
  }
  parts.boxesColorsSelect = AddStep(window, "box_color");
  parts.boxesColorButtons =
      AddSwatches(parts.boxesColorsSelect, ButtonType::ColorBoxItem, Table()["colorsBox"].Size(), 5);
  parts.ribbonColorsSelect = AddStep(window, "ribbon_color");
  parts.ribbonsColorButtons =
      AddSwatches(parts.ribbonColorsSelect, ButtonType::ColorRibbonItem, Table()["colorsRibbon"].Size(), 4);

  const auto next = look::Button(window, "gift/next", look::Green, look::Icon("next"), Phrase("common/next"));
  parts.nextButton = Bind(next.Size(400, 116).At(0, kButtonY), ButtonType::ApplyItem);
  // shareButton is the whole "ready" group, so one SetActive shows the headline, the hint and the
  // button for the last step.
  parts.shareButton = look::Group(window, "ready").Hidden();
  look::Label(parts.shareButton, Phrase("gifts/ready"), look::Style::Headline).Size(660, 100).At(0, 400).Pulse();
  look::Twinkles(parts.shareButton, 320);
  look::Label(parts.shareButton, Phrase("gifts/ready_hint")).Size(600, 120).At(0, -330);
  const auto share =
      look::Button(parts.shareButton, "gift/share", look::Green, look::Icon("share"), Phrase("gifts/send"));
  Bind(share.Size(460, 132).At(0, kButtonY + 20), ButtonType::GenerateGiftURL);
  AddWaiting(window, parts);
}

// ---- The received gift

void BuildGetWindow(Handle<Node> window) {
  SlimeGift_GetGiftUI& parts = *window->Add<SlimeGift_GetGiftUI>();
  look::Background(window, look::kSunsetSky);
  look::Sunburst(window, 900, kWhite);
  look::Twinkles(window, 320);
  parts.boxParentUI = look::Group(window, "box").Scale(1.1f).Bob();

  parts.giftBgUI = look::Group(window, "wrapped");
  look::Label(parts.giftBgUI, Phrase("gifts/received"), look::Style::Headline).Size(660, 100).At(0, 460);
  look::TapToPlay(parts.giftBgUI, Phrase("gifts/tap"));
  // Bind wants a view, so one is put together by hand for a button without a picture that fills
  // the screen. It lies in giftBgUI and goes away with it once the gift is opened.
  look::ButtonView anywhere;
  anywhere.node = look::Group(parts.giftBgUI, "gift/open");
  anywhere->Add<Widget>()->size = kScreenSize;
  anywhere.button = anywhere->Add<Button>();
  Bind(anywhere, ButtonType::GetGift);

  parts.giftAfterUI = look::Group(window, "unwrapped").Hidden();
  look::Label(parts.giftAfterUI, Phrase("gifts/new_slime"), look::Style::Headline).Size(660, 100).At(0, 460).Pulse();
  look::Label(parts.giftAfterUI, Phrase("gifts/kept")).Size(600, 100).At(0, -350);
}

// ---- The service

Handle<SlimeGiftRes> AddResources(Handle<Node> holder) {
  const auto res = holder->Add<SlimeGiftRes>();
  res->resPath = "Gifts/";
  res->sendGiftUI_path = "SendGiftUI";
  res->getGiftUI_path = "GetGiftUI";
  res->boxesPath = "Boxes/";
  res->bowsPath = "Bows/";
  res->colorsBox = Table()["colorsBox"].Colors();
  res->colorsRibbon = Table()["colorsRibbon"].Colors();
  // The paths are joined without a separator, so the slashes at their ends matter: "Gifts/" and
  // "SendGiftUI" give "Gifts/SendGiftUI". They have to be set before this point.
  Templates::ProvideOne(res->resPath + res->sendGiftUI_path, BuildSendWindow);
  Templates::ProvideOne(res->resPath + res->getGiftUI_path, BuildGetWindow);
  Templates::Provide(res->resPath + res->boxesPath, BuildBox);
  return res;
}

// One name gives all the keys: "offline" makes the node "gift/offline", the title "gifts/offline"
// and the message "gifts/offline_text".
Handle<Node> AddPopup(Handle<Node> screen, const std::string& name, const char* icon, Callback<> close) {
  const auto dialog = look::Dialog(screen, "gift/" + name, Phrase("gifts/" + name));
  dialog.Hero(look::Icon(icon));
  dialog.Message(Phrase("gifts/" + name + "_text"));
  dialog.Yes(look::Icon("check"), Phrase("common/ok")).OnClick(std::move(close));
  return dialog;
}

Handle<shell::CustomParticle> AddConfetti(Handle<Node> screen) {
  const auto effect = look::Confetti(screen);
  effect->Add<Panel>()->lift = look::kTopBarLift;
  return effect->Add<shell::CustomParticle_Simple>([&](shell::CustomParticle_Simple& confetti) {
    confetti.particles = {effect.particles};
    confetti.soundPLay = effect->Add<AudioSource>();
    confetti.soundPLay->clip = LoadAudioClip("Sounds/reward");
  });
}

}  // namespace

void AddGifts(const Hub& hub) {
  const Handle<Node> holder = hub.services->AddChild("gifts");
  const auto gifts = holder->Add<SlimeGiftController>();
  gifts->res = AddResources(holder);
  gifts->slimeMaker = hub.select->maker;
  gifts->showBoxSound = LoadAudioClip("Sounds/Gift01_BoxAppear");
  gifts->slimeInBoxSound = LoadAudioClip("Sounds/Gift02_PutSlime");
  gifts->closeBoxSound = LoadAudioClip("Sounds/Gift03_BoxClose");
  gifts->pickItemSound = LoadAudioClip("Sounds/Gift04_PickRibbon");
  gifts->pickColorSound = LoadAudioClip("Sounds/Gift05_PickColor");

  // Wrapping covers the maker's table, all but its home button.
  const Handle<Node> wrapping = look::Group(hub.select->makerContainer, "wrapping").Hidden();
  gifts->res->sendGiftUI_parent = wrapping;
  // ShowBackButton hides the maker's home button while the back button is shown, and brings it
  // back afterwards.
  gifts->sendMainMenuButton = gifts->slimeMaker->btnMainMenu;
  gifts->backButton = look::Button(hub.select->makerContainer, "gift/back", look::Violet, look::Icon("back"))
                          .At(look::kLeftX, look::kTopBarY)
                          .Hidden()
                          .OnClick(gifts, &SlimeGiftController::PrevItem);

  // A gift may come at any time, so it lies over every game and dialog.
  const Handle<Node> screen = look::Screen(hub.root, "gifts", look::Layer::Dialogs, 1);
  gifts->res->getGiftUI_parent = look::Group(screen, "received").Hidden();
  // This button belongs to the screen and not to the received window, so destroying the window
  // leaves it in place; ResetGetSlimeUI has to hide it.
  gifts->getMainMenuButton =
      look::Button(screen, "gift/leave", look::Green, look::Icon("heart"), Phrase("gifts/thanks"))
          .Size(460, 132)
          .At(0, kButtonY + 20)
          .Hidden()
          .OnClick(gifts, &SlimeGiftController::GoToRecievedSlimeInInventory);
  // The one effect serves both the finished wrapping and the opened gift, so it hangs in neither
  // window.
  gifts->winParticles = AddConfetti(screen);
  gifts->noConnectionPoppup =
      AddPopup(screen, "offline", "antenna", {gifts, &SlimeGiftController::CloseConnectionPoppup});
  gifts->giftWarningPoppup = AddPopup(screen, "taken", "gift", {gifts, &SlimeGiftController::CloseGiftWarningPoppup});
}

void AddGiftTestButtons(const Hub& hub) {
  const auto gifts = hub.services->GetInChildren<SlimeGiftController>(Inactive::Include);
  const auto row = look::Row(look::Screen(hub.root, "gift tests", look::Layer::Dialogs, 2)).At(0, 330);
  look::Button(row, "test/gift_1", look::Pink, look::Icon("gift")).OnClick(gifts, &SlimeGiftController::TestGetUI);
  look::Button(row, "test/gift_2", look::Blue, look::Icon("gift")).OnClick(gifts, &SlimeGiftController::TestGetUI2);
  for (const auto item : {SlimeGift_ItemType::Box, SlimeGift_ItemType::Ribbon}) {
    const auto button =
        look::Button(row, fmt::format("test/color_{}", static_cast<int>(item)), look::White, look::Icon("drop"));
    const auto swatch = button->Add<SlimeGift_SelectColor>();
    swatch->itemToColor = item;
    // The second colour, so each list needs at least two; a new box already wears the first.
    swatch->index = 1;
    button.OnClick(swatch, &SlimeGift_SelectColor::OnClick);
  }
}

}  // namespace hub
