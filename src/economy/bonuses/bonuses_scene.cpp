/*
 * Builds the bonus panel: a pager of full-screen pages with a tab for each, and the entry button
 * that leads to them. Each page is filled by its own builder, and a mark on its tab follows a
 * condition asked of that page's logic. The panel starts hidden, and the caller gets the buttons
 * and two of the tabs to bind.
 */
#include "economy/bonuses/bonuses_scene.hpp"

#include "economy/bonuses/page_parts.hpp"
#include "economy/bonuses/unpaid_prizes.hpp"
#include "economy/daily/calendar_scene.hpp"
#include "economy/daily/daily_rewards_controller.hpp"
#include "economy/entry_button.hpp"
#include "economy/piggy/offline_cash_controller.hpp"
#include "economy/piggy/piggy_scene.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "economy/slot_machine/slot_machine_scene.hpp"
#include "economy/wheel/custom_time_based_item.hpp"
#include "economy/wheel/wheel_scene.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"

namespace economy {

namespace {

using look::Icon;
using Zib::DailyRewardsController;

// Lights its tab while the pager is on its page, whether by a tap or by a swipe.
class PageTab : public Component {
 public:
  Handle<ScrollView> pager;
  Handle<Node> page;
  Handle<UISprite> sprite;

  void LateUpdate() override { sprite->sprite = look::TabSprite(pager->Centered() == page); }
};

Handle<ScrollView> AddPager(Handle<Node> panel) {
  const auto pager = look::Group(panel, "pager")->Add<ScrollView>();
  pager->size = kScreenSize;
  pager->axis = ScrollView::Axis::Horizontal;
  pager->snapToItems = true;
  pager->Content()->Add<Grid>([](Grid& row) {
    // A cell is as large as the screen, so snapping to an item leaves exactly one page in view.
    row.cellWidth = kScreenSize.x;
    row.cellHeight = kScreenSize.y;
    row.pivot = Pivot::kLeft;
  });
  // The row begins at its left edge, so on a screen 700 wide the pages' middles lie at 350, 1050
  // and so on, and an offset of -350 centres the first.
  pager->SetOffset(-kScreenSize.x / 2);  // the first page
  return pager;
}

struct Page {
  Handle<Node> node;
  Handle<CenterOnClick> tab;
  Handle<Node> mark;  // on the tab: something is waiting
};

// A page stays active when it is out of view, so a spin goes on there.
Page AddPage(Handle<ScrollView> pager, Handle<Node> tabs, const std::string& name, look::Sky sky) {
  const Handle<Node> page = pager->Content()->AddChild(name);
  page->Add<Widget>([](Widget& frame) {
    frame.size = kScreenSize;
    // The neighbours lie edge to edge, so whatever reaches past a page would otherwise be drawn
    // over the next one.
    frame.clipsChildren = true;
  });
  look::Background(page, sky);

  // The name makes up every key of the page: "wheel" needs the icon "bonuses/tab_wheel" and the
  // phrase "select/bonuses/tab_wheel", and its mark becomes "badge/wheel".
  const auto tab =
      look::Tab(tabs, "bonuses/" + name, Icon("bonuses/tab_" + name), Phrase("select/bonuses/tab_" + name));
  tab->Add<PageTab>([&](PageTab& light) {
    light.pager = pager;
    light.page = page;
    light.sprite = tab.sprite;
  });
  return {page, tab->Add<CenterOnClick>([&](CenterOnClick& turn) { turn.target = page; }),
          look::AlertMark(tab).Named("badge/" + name).At(50, 52)};
}

}  // namespace

BonusPanel AddBonusPanel(Handle<Node> root, Handle<Node> entries) {
  const auto screen = look::Screen(root, "bonuses", look::Layer::Wallet, -2);
  // On the screen and not on the panel, which is hidden at first: prizes left over have to be paid
  // even if the player never opens the panel.
  screen->Add<UnpaidPrizes>();
  const auto panel = look::Group(screen, "bonus_panel").Hidden();
  // Seen where a swipe pulls the pages past their ends.
  look::Shape(panel, "solid", kScreenSize, look::kCandySky.bottom);
  const auto pager = AddPager(panel);
  const auto tabs = look::TabBar(panel, "bonus_tabs");
  tabs.grid->cellWidth = 170;

  // The order of these AddPage calls is the order of both the pages and the tabs.
  const Page calendar = AddPage(pager, tabs, "calendar", look::kCandySky);
  AddCalendar(calendar.node);
  ShowWhile(calendar.mark, &DailyRewardsController::IsRewardDue);

  const Page wheel = AddPage(pager, tabs, "wheel", look::kNightSky);
  // The capture builds the wheel once, here; the condition then keeps only the handle it got back.
  ShowWhile(wheel.mark, [offer = AddWheel(wheel.node)] { return offer->available; });

  const Page slots = AddPage(pager, tabs, "slots", look::kSunsetSky);
  ShowWhile(slots.mark, [machine = AddSlotMachine(slots.node)] {
    // A prize that waits to be claimed lights the tab too, even with no free roll left.
    return machine->IsFreeRollAvailable() || machine->slotsState == BSM_SlotsState::WaitForClaim;
  });

  const Page piggy = AddPage(pager, tabs, "piggy", look::kMintSky);
  const auto bank = AddPiggyBank(piggy.node, screen);
  ShowWhile(piggy.mark, [bank] { return bank->currentMoney > 0; });

  const auto close = look::Button(panel, "window/close", look::Pink, Icon("close")).Round();
  close.At(look::kLeftX, look::kTopBarY - 3).Sound("CloseWindow");

  const auto open = EntryButton(entries, "open/bonuses", Icon("gift"), Phrase("select/bonuses/button"));
  // Stricter than the piggy tab's own mark: with 40 of 100 in the bank the tab is lit, but the
  // entry waits until the bank is full or a daily reward is due.
  ShowWhile(EntryMark(open).Named("badge/bonuses"),
            [bank] { return DailyRewardsController::IsRewardDue() || bank->currentMoney >= bank->maxMoney; });
  return {panel, open.Sound("OpenWindow"), close, calendar.tab, wheel.tab};
}

}  // namespace economy
