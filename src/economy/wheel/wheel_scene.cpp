/*
 * Builds the page of the prize wheel and joins its parts, with the price, the cool-down and the
 * sectors read from a data table. Roulette turns the disc and pays, CustomTimeBasedItem settles
 * how a spin is paid for, and PrizeNotice shows the prize when the wheel reports that it has
 * stopped. The sectors themselves come from RouletteManager::Init, which has to run before the
 * first spin, as Roulette looks up the drawn one in its list.
 */
#include "economy/wheel/wheel_scene.hpp"

#include "economy/bonuses/page_parts.hpp"
#include "economy/offers/offer_controls.hpp"
#include "economy/wheel/custom_time_based_item.hpp"
#include "economy/wheel/roulette.hpp"
#include "economy/wheel/roulette_manager.hpp"
#include "economy/wheel/roulette_prize.hpp"
#include "economy/wheel/wheel_pointer.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "look/face.hpp"
#include "shell/sound/sound_player.hpp"

namespace economy {

namespace {

using look::Icon;
using RewardType = RewardManager::RewardType;

// The painted disc, the pointer's pegs and the rows of the table must all agree on this number.
constexpr int kSectors = 8;  // as painted on the disc
constexpr int kBulbs = 16;
constexpr float kWheelY = 58;
constexpr float kSpinSeconds = 4.5f;
constexpr Vec2 kButtonSize{400, 116};

// Shows off what the wheel has just paid.
class PrizeNotice : public Component {
 public:
  Handle<Node> prizePopup;
  Handle<Label> prizeTxt;
  Handle<UISprite> prizePic;
  Handle<ParticleSystem> confetti;

  void OnEnable() override {
    // Hides a popup left over from a show that was cut off when the page was left.
    prizePopup->SetActive(false);
    Roulette::OnRouletteStopped.Add(this, &PrizeNotice::Show);
  }
  void OnDisable() override { Roulette::OnRouletteStopped.RemoveAll(this); }

 private:
  void Show() {
    // Leaving the page in mid-spin pays the prize from Roulette::OnDisable, which also raises this
    // event; there is then no visible page to show it on.
    if (!node->IsActiveInScene()) return;
    // `destination` still names the sector just paid, since only the next ApplyRotation changes
    // it.
    const Handle<RoulettePrize> prize = Roulette::Instance->roulettePrizes.at(Roulette::Instance->destination);
    prizeTxt->SetText(fmt::format("+{}", prize->num));
    prizePic->sprite = prize->sprite;
    prizePopup->SetActive(true);
    prizePopup->SetLocalScale(0);
    // Grows for 0.4 s, stays for 1.6 and shrinks for 0.25, so the popup is gone after 2.25 s.
    Sequence(this)
        .RealTime()
        .Then(ScaleTo(prizePopup, 1, 0.4f, Ease::OutBack))
        .Wait(1.6f)
        .Then(ScaleTo(prizePopup, 0, 0.25f, Ease::InBack))
        .Call({prizePopup, [](Node& popup) { popup.SetActive(false); }});
    confetti->Play();
    shell::PlaySound(prize->sound);
    // Whatever isn't money flies as crystals, which is enough because ReadSectors yields only
    // these two types.
    FlyFrom(prize->text->node, prize->type == RewardType::money ? CurrencyType::Money : CurrencyType::Crystals);
  }
};

std::vector<RouletteManager::RouletteItem> ReadSectors(const Data& rows) {
  rows.Require(rows.Size() == kSectors, "expected as many as the disc has");
  return rows.Map([](const Data& row) {
    // Chance and quantity keep their defaults here: with useRandomValues on, Init sets both.
    RouletteManager::RouletteItem item;
    // OneOf gives the position in the list, so 0 means coins.
    item.type = row["type"].OneOf({"coins", "crystals"}) == 0 ? RewardType::money : RewardType::crystals;
    item.randomMultiplier = row["times"].Int(1);
    item.randomValues = row["range"].AsVec2();
    item.sprite = Icon(row["icon"].String()).sprite;
    item.sound = LoadAudioClip("Sounds/" + row["sound"].String("reward"));
    return item;
  });
}

// The node's origin is the centre of the disc, and the amount and picture stand 232 and 156 above
// it. Turning a copy of the node therefore swings both out to their place on the rim.
Handle<RoulettePrize> SectorTemplate(Handle<Node> page) {
  const Handle<Node> node = Templates::Create(page, "sector");
  const auto sector = node->Add<RoulettePrize>();
  const auto amount = look::Label(node, {}, look::Style::Light).Named("wheel/amount").Font(44).Outline(look::kInk);
  sector->text = amount.OneLine().At(0, 232).label;
  sector->portrait = look::Picture(node, {}, 88).At(0, 156).sprite;
  return sector;
}

// Odd and even bulbs take turns.
void AddBulbs(Handle<Node> stand) {
  for (int i = 0; i < kBulbs; ++i) {
    // Bulbs are 22.5 degrees apart and start half a step off, at 11.25, which leaves the very top
    // free for the pointer.
    const Vec3 place = Euler({0, 0, (i + 0.5f) * 360 / kBulbs}) * kUp * 305.f;
    const auto bulb = look::Picture(stand, Icon("bonuses/lamp"), 56).At(place);
    // The lit picture fades over the unlit one: even bulbs go from 0 to 1 while odd ones go from 1
    // to 0.
    AddEndlessTween<TweenAlpha>(look::Picture(bulb, Icon("bonuses/lamp_lit"), 56), i % 2, 1 - i % 2, 0.5f);
  }
}

// Only the disc turns. Rim, bulbs, hub and pointer are children of the stand, so they keep still.
Handle<Roulette> AddDisc(Handle<Node> page) {
  const auto stand = look::Group(page, "stand").At(0, kWheelY);
  look::Sunburst(stand, 1000, kWhite.WithAlpha(0.22f));
  const auto disc = look::Picture(stand, Icon("bonuses/wheel_disc"), 580).Named("disc");
  // Has to be on the disc before Roulette is created, as OnCreate looks for it on its own node.
  // The angles are left empty because Roulette sets them.
  AddTween<TweenRotation>(disc, {}, {}, kSpinSeconds, Ease::OutCubic);
  look::Picture(stand, Icon("bonuses/wheel_rim"), 680);
  AddBulbs(stand);
  look::Picture(stand, Icon("bonuses/wheel_hub"), 170);
  look::Picture(stand, Icon("slime"), 104).At(0, 6).Pulse();

  // The group is the hinge that WheelPointer tilts; the picture hangs 18 below it.
  const auto flap = look::Group(stand, "wheel/pointer").At(0, 326);
  look::Picture(flap, Icon("bonuses/wheel_pointer"), 112).At(0, -18);
  flap->Add<WheelPointer>([&](WheelPointer& pointer) {
    pointer.wheel = disc;
    pointer.pegs = kSectors;
  });
  return disc->Add<Roulette>([](Roulette& wheel) { wheel.rollSound = LoadAudioClip("Sounds/whoosh"); });
}

void AddPrizeNotice(Handle<Node> page) {
  const auto popup = look::Group(page, "prize").At(0, kWheelY - 20).Hidden();
  look::Sunburst(popup, 520, kWhite);
  // The paper circle is 22 smaller than the amber one beneath it, which leaves an amber ring 11
  // wide.
  look::Shape(popup, "circle", Vec2(290), look::kAmber);
  look::Shape(popup, "circle", Vec2(268), look::kPaper);
  // OnEnable uses prizePopup straight away, so the handles are set in the callback given to Add.
  page->Add<PrizeNotice>([&](PrizeNotice& notice) {
    notice.prizePopup = popup;
    notice.prizePic = look::Picture(popup, {}, 150).At(0, 38).sprite;
    notice.prizeTxt = look::Label(popup, {}, look::Style::Title).Named("wheel/prize").Font(56).At(0, -70).label;
    notice.confetti = look::Confetti(page).particles;
  });
}

// One area to press, with a face for each way of paying.
Handle<CustomTimeBasedItem> AddSpinButton(Handle<Node> page, Handle<Roulette> wheel) {
  const auto area = look::Group(page, "wheel/spin").At(0, -346);
  area->Add<Widget>()->size = kButtonSize;
  wheel->theButton = look::MakePressable(area);
  const auto face = [&](const char* name, look::Hue hue, const char* icon) {
    const auto badge = look::Badge(area, hue, {}, Icon(icon)).Named(name).Size(kButtonSize.x, kButtonSize.y);
    // Each face follows the one shared button, so whichever is showing reacts to the press.
    badge->Get<look::Face>()->button = wheel->theButton;
    return badge;
  };
  const auto tag = [](Handle<Node> button, look::Hue hue, const Text& text, const Icon& icon = {}) {
    // A tag with an icon holds only a short number and is narrower than one with words.
    return look::Badge(button, hue, text, icon).Size(icon.sprite ? 110 : 170, 56).At(170, 52).Turn(-6);
  };

  const auto offer = area->Add<CustomTimeBasedItem>();
  offer->itemIndex = offers::kWheelSpin;
  offer->rouletteScript = wheel;
  offer->freeButton = face("wheel/free", look::Green, "retry");
  offer->videoButton = face("wheel/video", look::Blue, "video_white");
  offer->crystalsButton = face("wheel/crystals", look::Violet, "retry");
  tag(offer->freeButton, look::Pink, Phrase("common/free")).Pulse();
  wheel->crystalsPriceLabel = tag(offer->crystalsButton, look::White, {}, Icon("crystal")).label;
  wheel->theButton->onClick.Add(offer, &CustomTimeBasedItem::OnClick);

  const auto wait = look::Group(page, "wait").At(0, -442);
  look::Label(wait, Phrase("select/bonuses/free_in"), look::Style::Light)
      .Font(26)
      .Right()
      .Size(400, 0)
      .OneLine()
      .At(70, 0);
  const auto timer = look::Label(wait, {}, look::Style::Light).Named("wheel/timer").Font(28).Tint(look::kSunlight);
  offer->timerLabel = timer.Left().Size(200, 0).At(86, 0).label;
  // Not during the spin that used the free one up, before the time to wait is shown.
  ShowWhile(wait, [offer] { return !offer->available && offer->timerLabel->node->IsActiveSelf(); });
  return offer;
}

}  // namespace

Handle<CustomTimeBasedItem> AddWheel(Handle<Node> page) {
  const Data table = Data::Load("economy/bonuses")["wheel"];
  const Handle<Roulette> wheel = AddDisc(page);
  // Roulette::OnCreate writes the price to its label once, so the price and the label must both be
  // set before it runs.
  wheel->crystalPrice = table["crystalPrice"].Int();
  PageTitle(page, Phrase("select/bonuses/wheel"), look::Pink);
  // Roulette finds this one through RewardManager::Instance when it pays.
  page->Add<RewardManager>();
  page->Add<RouletteManager>([&](RouletteManager& manager) {
    manager.protoform = SectorTemplate(page);
    manager.roulette = wheel;
    manager.items = ReadSectors(table["sectors"]);
  });
  // Needs the wheel, since it gives it the button that ApplyRotation switches off and the label
  // for the price.
  const auto offer = AddSpinButton(page, wheel);
  offer->timeBetweenOperations = table["coolDown"].Float();
  AddPrizeNotice(page);
  return offer;
}

}  // namespace economy
