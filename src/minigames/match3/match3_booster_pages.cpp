/*
 * Builds the screens round the boosters under one screen node: the folding row below the board,
 * the overlay of a booster at play, the loading cover, the menu before a level and the shop.
 * Building is all it does. The handles that Match3Game needs later are stored in the game as they
 * are made, and the game's methods then show, move and relabel those nodes. Presses go back to the
 * game, to the folding panel's script, or to small offer and price components that stand beside
 * their buttons.
 */
#include "economy/offers/action_offer.hpp"
#include "economy/offers/offer_indices.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/match3_pages.hpp"
#include "minigames/match3/match3_shop.hpp"

namespace match3 {
namespace {

using Game = Match3Game;

// The one line shared by the open, close, shop and cancel buttons, so the cancel takes the place
// of the folded row's button while a booster waits for its cell.
constexpr float kRowY = -556;
// The tray is 150 high and the buttons on the row 96, so their half heights come to 75 + 48 = 123,
// five less than this step of 128.
constexpr float kTrayY = kRowY + 128;  // over the board's last row

// The row, the menu and the shop take their pictures through this, so an item's template name has
// to match its picture's name.
std::string IconOf(ItemID item) { return fmt::format("match3/boosters/{}", ItemName(item)); }

// A booster's button with its count in a corner, or a "+" when there are none. It stands in a place of its own, which
// the level's layout moves and scales; the caption goes under it there.
look::GroupView AddBoosterButton(Handle<Node> parent, Handle<Game> game, BoosterKind kind, std::string name, float size,
                                 bool inMenu) {
  const BoosterInfo& info = BoosterOf(kind);
  const look::GroupView place = look::Group(parent, std::string(info.name));
  // The caller passes the name because one kind may have a button in the row and another in the
  // menu. Both go through SelectBooster, which opens the shop when the player has none of the
  // item.
  const look::ButtonView button = look::Button(place, std::move(name), look::White, look::Icon(IconOf(info.item)))
                                      .Size(size)
                                      .OnClick(game, [kind](Game& self) { self.SelectBooster(kind); });
  // The badge's distance from the button's centre both ways: about 33 for the row's 88 and about
  // 61 for the menu's 160.
  const float corner = size * 0.38f;
  // The count while there are some, a "+" while there are none.
  const auto byCount = [&](const char* name, ComparisonOperator mustBe) {
    // The two groups test the same count against zero with opposite comparisons, so one condition
    // holds at a time: 3 gives "held", 0 gives "none".
    const look::GroupView group = look::Group(button, name);
    group->Add<ItemMask>([&](ItemMask& mask) {
      mask.A = {.source = ComparisonSource::Item, .compareItemID = info.item};
      mask.mustBe = mustBe;
      mask.B = {.source = ComparisonSource::Number, .value = 0};
    });
    return group;
  };
  const look::BadgeView count =
      look::Badge(byCount("held", ComparisonOperator::Greater), look::Pink, "0").Size(56, 44).At(corner, corner);
  // The "0" above is only there until the counter writes the real number. RefreshCounters brings
  // counters and masks up to date together.
  count.label->node->Add<ItemCounter>([&](ItemCounter& counter) { counter.itemID = info.item; });
  const look::BadgeView plus =
      look::Badge(byCount("none", ComparisonOperator::EqualLess), look::Green, "+").Size(48, 44).At(corner, corner);
  // LayOutBoosters knows only the buttons in this list. It reads `kind` and `inMenu` to choose
  // them, then switches, moves and scales `place`; a button left out would stay at its parent's
  // origin.
  game->boosterButtons.push_back({.kind = kind,
                                  .node = button,
                                  .place = place,
                                  .badge = count,
                                  .counter = count.label,
                                  .nullCounter = plus,
                                  .inMenu = inMenu});
  return place;
}

// The boosters under the board, folded behind their button until the player wants one: they open on a tray over the
// board's foot, and the same place folds them again.
void AddRow(look::GroupView screen, Handle<Game> game) {
  // LayOutBoosters sets places relative to their parent at height 0, so it is this group's
  // position that puts them on the tray.
  const look::GroupView row = look::Group(screen, "boosters").At(0, kTrayY);
  game->boosterRow = row;
  const look::PictureView tray = look::Card(row, {560, 150});
  tray.sprite->takesPointer = true;  // the board's foot under it takes no finger
  const look::ButtonView open =
      look::Button(screen, "boosters/open", look::Violet, look::Icon("magic"), Phrase("match3/boosters_menu"))
          .Size(250, 96)
          .At(0, kRowY);
  const look::ButtonView close =
      look::Button(screen, "boosters/close", look::Violet, look::Icon("down"), Phrase("match3/boosters_menu"))
          .Size(250, 96)
          .At(0, kRowY);
  // The script gets a node of its own under the screen, so switching the row's node on or off does
  // not reach it.
  game->boosterPanelScript = screen->AddChild("booster panel")->Add<Match3BoosterPanel>([&](Match3BoosterPanel& panel) {
    panel.openButton = open;
    panel.closeButton = close;
    panel.boosterPanel = row;
    panel.grid = row;
    // The handle is copied into the callback and tested at each call, since the callback may be
    // called after the game has gone.
    panel.layOut = [game] {
      if (game) game->LayOutBoosters();
    };
  });
  open.OnClick(game->boosterPanelScript, &Match3BoosterPanel::OpenPanel);
  close.OnClick(game->boosterPanelScript, &Match3BoosterPanel::ClosePanel);
  // The ones to be used on the board, then the ones that only help; each level shows those that its rule takes.
  constexpr BoosterKind kRow[] = {BoosterKind::Glove, BoosterKind::Firework,   BoosterKind::Tornado, BoosterKind::Paint,
                                  BoosterKind::Pearl, BoosterKind::ExtraMoves, BoosterKind::Surprise};
  // The order here is the order on the tray, because the layout walks `boosterButtons` as it was
  // filled. Seven at once stand 68 apart, from -204 to 204, scaled to about 65 wide, which the 560
  // of the tray holds.
  for (const BoosterKind kind : kRow) {
    AddBoosterButton(row, game, kind, fmt::format("booster/{}", ItemName(BoosterOf(kind).item)), 88, false);
  }
  game->shopButton = look::Button(screen, "match3/shop", look::Amber, look::Icon("shop"))
                         .At(look::kRightX, kRowY)
                         .OnClick(game, &Game::OpenShop);
}

// What stands over the board while a booster plays: its first message, and the cancel while it waits for its cell.
void AddOverlay(look::GroupView screen, Handle<Game> game) {
  const look::GroupView overlay = look::Group(screen, "booster/overlay");
  // Hidden until StepBooster starts a booster, writes the message and shows the overlay. The
  // cancel is then shown only for a booster of multiple use.
  game->boosterOverlay = overlay.Hidden();
  const look::BadgeView message =
      look::Badge(overlay, look::Violet, "").Size(600, 84).At(0, 274).Named("booster/message");
  game->boosterMessage = message.label;
  game->boosterCancel =
      look::Button(overlay, "booster/cancel", look::Pink, look::Icon("close"), Phrase("booster/cancel"))
          .Size(300, 96)
          .At(0, kRowY)
          .OnClick(game, &Game::CancelBooster);
}

// The menu offers two ways into the level: the play button calls StartLevel with nothing picked,
// while a booster's button picks first and then starts it.
void AddMenu(look::GroupView screen, Handle<Game> game) {
  const look::DialogView menu = look::Dialog(screen, "boosters_menu", Phrase("match3/boosters_menu")).Size(620, 700);
  // The first window of a level, and the way home stays open over it, as over the win and the loss.
  menu->Get<look::PopIn>()->comesToFront = false;
  menu->Get<engine::Panel>()->lift = look::kResultLift;
  game->boostersMenu = menu;
  menu.Message(Phrase("match3/boosters_menu_text")).At(0, 170);
  // The single-use boosters, by template name, as their panel lists them.
  const look::GroupView panel = look::Group(menu, "menu/boosters").At(0, 10);
  for (const BoosterInfo& info : Boosters()) {
    if (info.multipleUse) continue;
    // The places are all made at the panel's origin and spread by the layout: two stand 240 apart,
    // three 146 apart at 0.8 of their size. The caption hangs on the place, so it moves and
    // shrinks with its button.
    const look::GroupView place =
        AddBoosterButton(panel, game, info.kind, fmt::format("menu/{}", ItemName(info.item)), 160, true);
    look::Label(place, Phrase(fmt::format("booster/item/{}/title", ItemName(info.item))), look::Style::Caption)
        .Size(200, 36)
        .At(0, -102);
  }
  menu.Yes(look::Icon("play"), Phrase("match3/play")).Named("menu/start").OnClick(game, &Game::StartLevel);
}

// One line of the shop: `amount` of the item for `crystals`. An empty `video` means the row has no
// button for earning one by a video.
struct ShopRow {
  ItemID item;
  int amount, crystals;
  std::optional<economy::offers::Index> video;
};

void AddShop(look::GroupView screen, Handle<Game> game) {
  const look::DialogView shop =
      look::Dialog(screen, "shop", Phrase("match3/store"), look::Amber).OnClose(game, &Game::CloseShop).Size(660, 1010);
  game->shopWindow = shop;
  using enum economy::offers::Index;
  const ShopRow rows[] = {{ItemID::glove, 3, 12, kMatch3Booster0},   {ItemID::firework, 2, 15, kMatch3Booster1},
                          {ItemID::tornado, 3, 10, kMatch3Booster2}, {ItemID::extramoves, 2, 12, kMatch3Booster3},
                          {ItemID::paint, 2, 14, std::nullopt},      {ItemID::pearl, 2, 14, std::nullopt},
                          {ItemID::surprise, 2, 8, std::nullopt}};
  // A row an item, on a list that scrolls: the tapped and chained levels' paint and pearls come after the rest.
  const look::ListView list = look::List(shop, "shop/list", {620, 860}, 1, {610, 150}).At(0, -34);
  // The list's cells are 610 by 150, so a row of 600 by 140 leaves a gap of 10. Seven items and
  // the mystery take 8 * 150 = 1200, more than the 860 that shows, hence the scrolling.
  const auto addRow = [&](const std::string& name) {
    const look::GroupView row = look::Group(list.items, name);
    row->Add<Widget>()->size = {600, 140};
    return row;
  };
  for (const ShopRow& entry : rows) {
    const std::string name(ItemName(entry.item));
    const look::GroupView row = addRow("shop/" + name);
    look::Plate(row, {600, 140}).Corners(36);
    look::Picture(row, look::Icon(IconOf(entry.item)), 100).At(-236, 0);
    const look::LabelView title =
        look::Label(row, "", look::Style::Body).Size(230, 44).At(-58, 34).Named("shop/title/" + name);
    // The title is made empty and handed over with its item, for the component to fill.
    title->Add<Match3ShopGroupTitle>([&](Match3ShopGroupTitle& group) {
      group.groupType = entry.item;
      group.titleLabel = title.label;
    });
    look::Label(row, Phrase(fmt::format("booster/item/{}/description", name)), look::Style::Caption)
        .Size(230, 70)
        .At(-58, -22);
    if (entry.video) {
      const look::ButtonView video =
          look::Button(row, "video/" + name, look::Blue, look::Icon("video"), "+1").Size(112, 80).At(126, -14);
      // Made before the click is bound, since the button needs its handle. The reward of 1 has to
      // agree with the "+1" on the button.
      const auto offer = row->AddChild("offer")->Add<Match3_TBI>([&](Match3_TBI& tbi) {
        tbi.Setup(*entry.video, 1800);
        tbi.match3RewardType = entry.item;
        tbi.rewardAmount = 1;
        tbi.rewardAmountLabel = video.label;
      });
      video.OnClick(offer, &Match3_TBI::OnClick);
    }
    // The component's amount and price come from the same entry as the badge and the button's
    // number, so what is shown cannot drift from what is set.
    const auto price = row->AddChild("price")->Add<Match3StoreItem>();
    price->match3RewardType = entry.item;
    price->rewardAmount = entry.amount;
    price->priceCoins = entry.crystals;
    look::Button(row, "buy/" + name, look::Amber, look::Icon("crystal"), fmt::format("{}", entry.crystals))
        .Size(124, 80)
        .At(238, -14)
        .OnClick(price, &Match3StoreItem::OnClick);
    look::Badge(row, look::Green, fmt::format("+{}", entry.amount)).Size(70, 40).At(238, 44);
  }
  // A hidden prize for a video.
  const look::GroupView mystery = addRow("shop/mystery");
  look::Plate(mystery, {600, 140}, Color::Hex(0xfff1c2)).Corners(36);
  look::Picture(mystery, look::Icon("match3/boosters/surprise"), 100).At(-236, 0);
  look::Label(mystery, Phrase("match3/mystery"), look::Style::Body).Size(260, 44).At(-44, 24);
  look::Label(mystery, Phrase("match3/mystery_text"), look::Style::Caption).Size(260, 60).At(-44, -26);
  const auto offer = mystery->AddChild("offer")->Add<economy::ActionOffer>();
  offer->Setup(economy::offers::kMatch3PigInAPoke, 1800, {game, &Game::GetPigInAPokeReward}, "AD_PigInAPoke_Match3");
  look::Button(mystery, "video/mystery", look::Blue, look::Icon("video"), "?")
      .Size(150, 80)
      .At(200, 0)
      .OnClick(offer, [](economy::ActionOffer& self) {
        // A press while the offer is not available does nothing.
        if (self.available) self.OnClick();
      });
  // Closing the prize hides this window alone, whereas closing the shop goes back to the previous
  // page.
  const look::DialogView prize =
      look::Dialog(screen, "pig_in_a_poke", Phrase("match3/mystery")).OnClose(game, [](Game& self) {
        Game::HideWindow(self.pigInAPokeWindow);
      });
  prize.Size(560, 560);
  // Picture and text are left empty; the game keeps both handles to fill in once the prize is
  // known.
  game->pigInAPokeIcon = look::Picture(prize, {}, 170).At(0, 60).Bob().sprite;
  game->pigInAPokeDescription =
      look::Label(prize, "", look::Style::Title).Named("mystery/prize").Size(480, 60).At(0, -110).label;
  game->pigInAPokeWindow = prize;
}

void AddLoading(look::GroupView screen, Handle<Game> game) {
  const look::GroupView loading = look::Group(screen, "loading");
  look::Shape(loading, "solid", {720, 1280}, Color(1, 1, 1, 0.55f));
  look::Badge(loading, look::Violet, Phrase("match3/loading")).Size(360, 100);
  game->loadingPanel = loading.Hidden();
}

}  // namespace

// To be called once for a game: a second call would add the buttons to `boosterButtons` again and
// replace the stored handles. The row and the menu may come in either order, as the layout sorts
// them by `inMenu`.
void AddBoosterPages(look::GroupView screen, Handle<Match3Game> game) {
  AddRow(screen, game);
  AddOverlay(screen, game);
  AddLoading(screen, game);
  AddMenu(screen, game);
  AddShop(screen, game);
}

}  // namespace match3
