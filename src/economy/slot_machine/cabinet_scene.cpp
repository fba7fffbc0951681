/*
 * Builds the machine from pictures, reels and lamps, and adds the show that accompanies a spin.
 * The reels report through static events: the first one's start moves the lever, each landing
 * bounces the winner, and the last landing sets off the confetti. Payments are shown separately,
 * through each reel's onPaid. The order of creation matters, both for what is drawn over what and
 * because a reel's index is also its type.
 */
#include "economy/slot_machine/cabinet_scene.hpp"

#include "economy/bonuses/page_parts.hpp"
#include "economy/offers/offer_controls.hpp"
#include "economy/slot_machine/bsm_indicator.hpp"
#include "economy/slot_machine/bsm_lamps_controller.hpp"
#include "economy/slot_machine/bsm_slot.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"

namespace economy {

namespace {

using look::Icon;

// These follow the drawing in assets/bonuses/slot_machine.svg, from its middle.
constexpr float kReelsY = -34;
// Reels 158 wide at a pitch of 168 leave gaps of 10.
constexpr float kReelPitch = 168;
constexpr Vec2 kReelSize{158, 320};
constexpr Vec2 kLampRing{283, 193};  // half of its sides
constexpr float kMarksY = -276;
constexpr float kReelZoom = 1.3f;

// What the machine does for show as its reels start and stop.
class CabinetShow : public Component {
 public:
  Handle<Node> lever;
  std::vector<Handle<BSM_Slot>> reels;
  Handle<ParticleSystem> confetti;

  // The events are static and outlive this component, so OnDisable has to take off what is added
  // here.
  void OnEnable() override {
    BSM_Slot::OnRollStart.Add(this, &CabinetShow::PullLever);
    BSM_Slot::OnRollComplete.Add(this, &CabinetShow::Land);
  }
  void OnDisable() override {
    BSM_Slot::OnRollStart.RemoveAll(this);
    BSM_Slot::OnRollComplete.RemoveAll(this);
  }

 private:
  void PullLever(int reel) {
    // Reels that start together would each pull the lever, so only reel 0 does.
    if (reel > 0) return;
    // A negative height turns the lever over its pivot, so the handle drawn above it swings below,
    // then springs back.
    Sequence(lever).Then(ScaleTo(lever, {1, -0.9f, 1}, 0.2f)).Then(ScaleTo(lever, 1, 0.6f, Ease::OutBack));
  }

  void Land(int index) {
    // The event carries the reel's type, which serves as an index here, so the vector must keep
    // the order of BSM_SlotType.
    const Handle<BSM_Slot> reel = reels.at(index);
    Bounce(reel->Winner()->node);
    look::Sparkles(node).PlayOnceAt(reel->node->Position());
    // The last reel also spins longest: with the default timer the three take 5, 6 and 7 seconds.
    if (reel == reels.back()) confetti->Play();
  }
};

void ShowPayment(BSM_Slot& reel, const BSM_ItemData& prize) {
  // The prize has been paid by now; a reel out of sight only goes without the effect.
  if (!reel.node->IsActiveInScene()) return;
  if (prize.itemType == BSM_ItemType::Item) {
    // The prize's own picture tells a child who cannot read yet what was won; a toast cannot tint one.
    const bool isPlain = prize.sprite && (prize.tint == Color{} || prize.tint == kWhite);
    return look::Toast(Phrase("select/bonuses/item_won"), isPlain ? look::Icon(prize.sprite) : Icon("gift"));
  }
  FlyFrom(reel.node, prize.itemType == BSM_ItemType::Money ? CurrencyType::Money : CurrencyType::Crystals);
}

// One template serves all the reels, each of which makes its own copies in Prepare.
Handle<BSM_Item> CellTemplate(Handle<Node> inScene) {
  const Handle<Node> node = Templates::Create(inScene, "slots/cell");
  const auto cell = node->Add<BSM_Item>();
  cell->itemSprite = look::Picture(node, {}, 100).sprite;
  cell->quantityLabel = look::Label(node, {}, look::Style::Light).Font(32).OneLine().At(0, -35).label;
  return cell;
}

Handle<BSM_Slot> AddReel(Handle<Node> cabinet, int index, Handle<BSM_Item> cell) {
  // Indexes 0, 1 and 2 give -168, 0 and 168, with the middle reel at the cabinet's centre.
  const float x = (index - 1) * kReelPitch;
  const auto drum = look::Plate(cabinet, kReelSize, index == 2 ? Color::Hex(0xfff1bf) : kWhite).Corners(18);
  const auto reel = drum.At(x, kReelsY)->Add<BSM_Slot>();
  // The type also sets the reel's spin time, and makes the third reel the one that is always
  // active.
  reel->slotType = static_cast<BSM_SlotType>(index);
  reel->itemProtoform = cell;
  reel->onPaid.Add(reel, &ShowPayment);

  reel->sv = look::Group(drum, "reel").Scale(kReelZoom)->Add<ScrollView>();
  // Divided by the zoom so that the scaled view just fills the plate: 320 / 1.3 is about 246, or
  // roughly two cells of 120.
  reel->sv->size = kReelSize / kReelZoom;
  // The spin runs several turns past the content, which needs wrapping, and the player must not
  // move the reel by hand.
  reel->sv->wrapAround = reel->sv->ignoresPointer = true;
  reel->sv->draggable = false;
  reel->itemsContainer = reel->sv->Content();
  reel->itemsContainer->Add<Grid>([](Grid& column) {
    column.arrangement = Grid::Arrangement::Vertical;
    column.cellWidth = column.cellHeight = BSM_Slot::kCellHeight;
  });
  reel->disabler = look::Picture(drum, Icon("lock"), 110).Hidden();

  reel->slotIndicator = look::Picture(cabinet, {}, 60).At(x, kMarksY)->Add<BSM_Indicator>();
  reel->slotIndicator->activeSprite = Icon("star").sprite;
  reel->slotIndicator->inactiveSprite = Icon("star_empty").sprite;
  return reel;
}

// Clockwise round the window, from its top left corner.
void AddLamps(Handle<Node> cabinet) {
  const auto ring = cabinet->Add<BSM_LampsController>();
  const auto addSide = [&](Vec2 from, Vec2 to, int count) {
    for (int i = 0; i < count; ++i) {
      // Corners are given in halves of the ring's sides. The fourth of 6 lamps on top, i = 3, lies
      // at (0, 1), which becomes (0, 193) and then (0, 159) around the window's middle. The end
      // corner is left out, as the next side begins with it.
      const Vec2 place = (from + (to - from) * (1.f * i / count)) * kLampRing + Vec2(0, kReelsY);
      const auto bulb = look::Picture(cabinet, Icon("bonuses/lamp"), 56).At(place);
      // The light lies over an unlit bulb and only its own alpha changes, so a dark lamp still
      // shows the bulb.
      const auto light = look::Picture(bulb, Icon("bonuses/lamp_lit"), 56);
      const auto lamp = light->Add<BSM_Lamp>();
      lamp->alphaTween = AddTween<TweenAlpha>(light, 0, 1, ring->animationSpeed);
      // Full light from 0.2 to 0.7 of the blink and dark at both ends. In a blink of 0.5 seconds
      // it is full from 0.1 to 0.35.
      lamp->alphaTween->curve = {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}};
      ring->lamps.push_back(lamp);
    }
  };
  // The chase follows the order in which lamps are added, so these calls must go round the ring: 6
  // + 4 + 6 + 4 = 20 lamps.
  addSide({-1, 1}, {1, 1}, 6);
  addSide({1, 1}, {1, -1}, 4);
  addSide({1, -1}, {-1, -1}, 6);
  addSide({-1, -1}, {-1, 1}, 4);
}

}  // namespace

std::vector<Handle<BSM_Slot>> AddCabinet(Handle<Node> parent) {
  const auto cabinet = look::Group(parent, "cabinet").At(-10, 188);
  const auto show = cabinet->Add<CabinetShow>();
  // Made before the cabinet's picture, so that the body covers the lever's foot.
  show->lever = look::Group(cabinet, "lever").At(336, kReelsY - 20);
  look::Picture(show->lever, Icon("bonuses/lever"), 200).At(0, 90);
  look::Picture(cabinet, Icon("bonuses/cabinet"), 720);
  PageTitle(cabinet, Phrase("select/bonuses/slots"), look::Pink).Size(400, 0).At(0, 248);

  const Handle<BSM_Item> cell = CellTemplate(parent);
  for (int index = 0; index < 3; ++index) show->reels.push_back(AddReel(cabinet, index, cell));
  // Added after the reels, so that the glass lies over them.
  look::Picture(cabinet, Icon("bonuses/reel_glass"), 540).At(0, kReelsY);
  AddLamps(cabinet);
  // From behind the cabinet, so that it never covers what the pay line shows.
  const auto confetti = look::Confetti(parent).At(0, 420);
  confetti->SetSiblingIndex(cabinet->SiblingIndex());
  show->confetti = confetti.particles;
  return show->reels;
}

}  // namespace economy
