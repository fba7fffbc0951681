/*
 * Assembles the page in one tall view: the machine on the upper floor and the list of prizes far
 * below it. The parts are joined by handing their handles to BSM_Core and by tying buttons to its
 * methods, to the free roll and to the video offers. AddSlotMachine sets the order, since the
 * later steps read the slots and the free roll that earlier ones store in the machine. The view
 * itself moves only when a scroll button slides its offset.
 */
#include "economy/slot_machine/slot_machine_scene.hpp"

#include <algorithm>

#include "economy/bonuses/page_parts.hpp"
#include "economy/slot_machine/bsm_free_roll_button.hpp"
#include "economy/slot_machine/bsm_scroll_to_rewards_button.hpp"
#include "economy/slot_machine/bsm_settings.hpp"
#include "economy/slot_machine/bsm_slot.hpp"
#include "economy/slot_machine/bsm_vip_points_counter_glim.hpp"
#include "economy/slot_machine/cabinet_scene.hpp"
#include "economy/slot_machine/slot_machine_tbi.hpp"
#include "economy/slot_machine/vip_point_tbi.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"

namespace economy {

namespace {

using look::Icon;

constexpr float kButtonsY = -214;
constexpr Vec2 kButtonSize{400, 112};
constexpr float kPrizesDepth = 1280;  // how far under the machine the list of prizes lies

void AddSpinButtons(Handle<Node> floor, Handle<BSM_Core> machine) {
  // The spin buttons share one size and place and start hidden, so the machine can swap them
  // without moving anything.
  const auto spin = [&](Handle<Node> parent, const char* name, look::Hue hue, const char* icon) {
    const auto button = look::Button(parent, name, hue, Icon(icon), Phrase("select/bonuses/spin"));
    return button.Size(kButtonSize.x, kButtonSize.y).At(0, kButtonsY).Hidden();
  };
  // Hung in the free roll's container, so it disappears whenever that container is hidden.
  const auto free = spin(machine->freeRollButton->mainContainer, "slots/free", look::Green, "retry");
  look::Badge(free, look::Pink, Phrase("common/free")).Size(170, 56).At(170, 52).Turn(-6).Pulse();
  machine->freeSpinButton = free.OnClick(machine->freeRollButton, &BSM_FreeRollButton::MakeFreeRoll);
  // The same button is known to both sides: the machine has it as freeSpinButton, and the free
  // roll as its claimButton.
  machine->freeRollButton->claimButton = free;

  const auto vip = spin(floor, "slots/vip", look::Pink, "retry");
  look::Badge(vip, look::White, "1", Icon("vip")).Size(110, 56).At(170, 52).Turn(-6);
  machine->vipSpinButton = vip.OnClick(machine, &BSM_Core::UseVipPoint);

  const auto none = look::Badge(floor, look::Grey, Phrase("select/bonuses/no_spins"), Icon("vip")).Named("slots/none");
  // Takes the same size and place as the spin buttons, for the time when there is no spin to
  // offer.
  machine->disabledUI = none.Size(kButtonSize.x, kButtonSize.y).At(0, kButtonsY).Hidden();

  const auto wish = look::Label(floor, Phrase("select/bonuses/good_luck"), look::Style::Headline).At(0, kButtonsY);
  // The machine's state is asked through a condition, so nothing has to switch the wish on or off
  // by hand.
  ShowWhile(wish.Font(58).Pulse(), [machine] { return machine->slotsState == BSM_SlotsState::Spin; });
}

// Outside the free roll's container: a result can be claimed with no network.
void AddResultButtons(Handle<Node> floor, Handle<BSM_Core> machine) {
  const auto row = look::Row(floor).At(0, kButtonsY).Hidden();
  const auto claim = look::Button(row, "slots/claim", look::Green, Icon("gift"), Phrase("common/claim"));
  claim.Size(330, kButtonSize.y).OnClick(machine, &BSM_Core::ClaimRewards);
  // The machine gets the whole row, not the claim button, so showing or hiding it takes the respin
  // button along.
  machine->claimButton = row;

  const auto offer = floor->Add<SlotMachine_TBI>();
  offer->Setup(offers::kSlotRespin, 0);
  const auto respin =
      look::Button(row, "slots/respin", look::Blue, Icon("video_white"), Phrase("select/bonuses/again"));
  // The click goes to the offer and not to the machine; the reels roll again from the offer's
  // Reward.
  machine->respinButton = respin.Size(300, kButtonSize.y).OnClick(offer, &SlotMachine_TBI::OnClick).button;
}

Handle<BSM_FreeRollButton> AddFreeRoll(Handle<Node> floor) {
  constexpr float kLineY = -306;
  const auto roll = floor->Add<BSM_FreeRollButton>();
  roll->updateAvailabilityAtRuntime = true;
  roll->usesCountToShowReview = 20;  // each opening of the panel that finds the roll waiting is a use
  roll->mainContainer = look::Group(floor, "free_roll");
  const auto countdown = look::Label(roll->mainContainer, {}).Named("slots/countdown").Font(26).OneLine();
  roll->сoundownLabel = countdown.At(0, kLineY).Hidden().label;

  // In the place of the free spin, so that the player is not left without a button to press.
  const auto notice = OfflineNotice(floor, "slots/offline");
  const auto retry = look::Button(notice, "slots/retry", look::Green, Icon("retry"), Phrase("common/retry"));
  // Repeats the set-up that OnEnable does, so the player can try again without reopening the
  // panel.
  retry.Size(kButtonSize.x, kButtonSize.y).At(0, kButtonsY).OnClick(roll, &BSM_FreeRollButton::InitRewardsLocal);
  look::Label(notice, Phrase("select/bonuses/offline_roll")).Font(26).OneLine().At(0, kLineY);
  roll->offlineDialog = notice;
  return roll;
}

void AddVipCard(Handle<Node> floor, const Data& table) {
  const auto card = look::Card(floor, {540, 124}).At(-60, -404);
  look::Picture(card, Icon("vip"), 88).At(-208, 0);
  const auto points = look::Label(card, {}, look::Style::Title).Named("label/vip").Font(52).Size(110, 0).OneLine();
  points.At(-110, -2)->Add<BSM_VIPPointsCounterGlim>();

  const auto button = look::Button(card, "slots/vip_video", look::Blue, Icon()).Size(290, 96).At(110, -2);
  look::Label(button, "+1", look::Style::Light).Outline(look::kSwatches[look::Blue].lip).At(58, 5);
  look::Picture(button, Icon("vip"), 50).At(106, 7);
  const auto offer = button->Add<VIPPoint_TBI>();
  offer->itemIndex = offers::kVipPoint;
  offer->rewardType = TypeOfReward::Video;
  // At least one video is needed, because the offer treats a count of zero as a finished round.
  offer->videosToUnlock = table["videos"].IntIn(1, 99);
  offer->timeBetweenOperations = table["coolDown"].Float();
  offer->buttonSprite = button.sprite;
  // The offer swaps these two pictures on the button as it becomes available or starts to cool
  // down.
  offer->activeButtonSprite = look::ButtonSprite(look::Blue);
  offer->inactiveButtonSprite = look::ButtonSprite(look::Grey);
  const auto count = look::Label(button, {}, look::Style::Light).Outline(look::kSwatches[look::Blue].lip);
  // A child of the count, so the video mark is hidden together with it during the cool-down.
  look::Picture(count, Icon("video_white"), 48).Tint(kWhite).At(-62, 0);
  offer->videosLeftLabel = count.Named("slots/videos_left").At(-32, 5).label;
  // Lies almost where the count is; the offer shows one or the other.
  offer->timerLabel = look::Label(button, {}).Named("slots/vip_timer").Font(28).Size(150, 0).OneLine().At(-50, 5).label;
  offer->onUsed.Add([] { look::Toast(Phrase("select/bonuses/vip_won"), Icon("vip")); });
  button.OnClick(offer, &VIPPoint_TBI::OnClick);
}

// Copies the reel's different prizes into the list.
void ListPrizes(const BSM_Slot& reel, Handle<Node> items) {
  constexpr size_t kMostListed = 10;
  // The list is built anew each time, so copies from the last opening must go first.
  items->DestroyChildren();
  std::vector<BSM_ItemData> listed;
  for (const Handle<BSM_Item>& cell : reel.slotItems) {
    // Skips cells that Init has hidden, and prizes already listed. Prizes are equal only if all
    // their fields are, so 200 coins with another picture would be listed apart.
    if (!cell->node->IsActiveSelf() || std::ranges::count(listed, cell->prize) > 0) continue;
    listed.push_back(cell->prize);
    const Handle<Node> copy = Instantiate(cell->node, items);
    copy->name = "prize";
    copy->SetLocalScale(1);  // a winner may be in mid-bounce
    // Ten copies make two lines of five, 2 * 114 = 228 high, which fits the card's 270.
    if (listed.size() == kMostListed) break;
  }
}

void ScrollsTo(const look::ButtonView& button, Handle<ScrollView> view, float from, float to) {
  const auto scroll = button->Add<BSM_ScrollToRewardsButton>();
  scroll->sv = view;
  // Replaces the component's default of 5 seconds, far too slow for a button's answer.
  scroll->animationTimer = 0.3f;
  // Only y is read by the slide.
  scroll->winItemStartPosition.y = from;
  scroll->resultWinItemPosition.y = to;
  button.Sound("whoosh").OnClick(scroll, &BSM_ScrollToRewardsButton::OnClick);
}

void AddPrizeList(Handle<ScrollView> view, Handle<BSM_Core> machine) {
  const auto open = look::Button(view->Content(), "slots/prizes", look::Violet, Icon("list")).Size(104, 112);
  // An offset equal to the depth lifts the list, placed at -1280, to where the machine was. The
  // button below runs the same way back.
  ScrollsTo(open.At(278, -404), view, 0, kPrizesDepth);

  const auto cellar = look::Group(view->Content(), "prizes").At(0, -kPrizesDepth);
  PageTitle(cellar, Phrase("select/bonuses/prizes"), look::Pink);
  ScrollsTo(look::Button(cellar, "slots/back", look::Violet, Icon("up")).Size(88).At(286, 474), view, kPrizesDepth, 0);
  // Needs the machine's slots to be filled already; otherwise no card would be made.
  for (int i = 0; i < std::ssize(machine->slots); ++i) {
    // Cards 270 high at a step of 298 leave 28 between them: the three lie at 262, -36 and -334.
    const auto card = look::Card(cellar, {660, 270}).At(0, 262 - i * 298);
    const auto list = look::Group(card, "items").At(0, -8);
    list->Add<Grid>([](Grid& grid) {
      grid.cellWidth = 124;
      grid.cellHeight = 114;
      grid.maxPerLine = 5;
      grid.pivot = Pivot::kCenter;
    });
    look::Badge(card, look::Pink, Phrase(fmt::format("select/bonuses/reel_{}", i))).Size(300, 50).At(-160, 134);
    // Joins the slide on the same button, so every opening copies what the reels hold at that
    // moment. The handler keeps the node of its own card's list.
    open.OnClick(machine->slots[i], [items = list.node](BSM_Slot& reel) { ListPrizes(reel, items); });
  }
}

}  // namespace

Handle<BSM_Core> AddSlotMachine(Handle<Node> page) {
  const Data table = Data::Load("economy/bonuses")["slots"];
  const auto view = look::Group(page, "floors")->Add<ScrollView>();
  view->size = kScreenSize;
  // Neither dragging nor the pointer may move the floors, or the view could stop between the two.
  view->draggable = false;
  view->ignoresPointer = true;
  const Handle<Node> floor = view->Content();

  const auto machine = floor->Add<BSM_Core>();
  machine->slot1Items = BSM_Settings::Read(table["money"]).list;
  machine->rollSound = LoadAudioClip("Sounds/reel_spin");
  machine->stopSlotSound = LoadAudioClip("Sounds/reel_stop");
  machine->stopLastSlotSound = LoadAudioClip("Sounds/jackpot");
  machine->claimRewardsSound = LoadAudioClip("Sounds/reward");
  // Comes before AddPrizeList, which makes a card for each slot.
  machine->slots = AddCabinet(floor);
  // Must come before AddSpinButtons, which hangs the free spin in this object's container and sets
  // its claimButton.
  machine->freeRollButton = AddFreeRoll(floor);
  AddSpinButtons(floor, machine);
  AddResultButtons(floor, machine);
  AddVipCard(floor, table["vipPoint"]);
  AddPrizeList(view, machine);
  return machine;
}

}  // namespace economy
