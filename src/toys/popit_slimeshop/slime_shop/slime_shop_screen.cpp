/*
 * Builds everything that lies over the shop's world: the order cards, the colour and item buttons,
 * the aim, the shop and upgrade buttons and the windows for results and unlocks. The helpers
 * create widgets and hand their handles to the controllers, which fill them in, show or hide them
 * and answer their clicks. Lists are matched by position, so a button, picture or lock must be
 * added in the order of the colour, item or form it stands for. AddShopUi runs the helpers and
 * first makes the forms' masks, which the cards and the lock lists both need.
 */
#include "toys/popit_slimeshop/slime_shop/slime_shop_parts.hpp"

#include "economy/shop/shop_scene.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/slider.hpp"
#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_forms.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"

namespace SlimeMaker_Zr::shop_scene {
namespace {

// The first time a stage opens: what to do, beside the order card, with a hand over the slime.
Handle<Node> StageLesson(Handle<Node> stage, std::string name, const Text& text, Vec2 stroke) {
  // Card and hand share one group, so the stage's controller can show or hide the whole lesson
  // with one handle.
  const Handle<Node> lesson = look::Group(stage, "lesson");
  const auto card = look::Card(lesson, {380, 210}).At(-130, 300).Named(std::move(name));
  // Without this the card would catch touches meant for the slime beneath it.
  card->Get<Widget>()->ignoresPointer = true;
  look::Label(card, text).Size(340, 180);
  look::Hand(lesson, stroke).At(-100, 0);
  // Built hidden: a controller has to switch it on when the lesson is due.
  lesson->SetActive(false);
  return lesson;
}

// Makes the two buttons that painting and decorating share. Restart is the same for both and is
// wired here, while done is returned without a click handler so that each stage can attach its
// own. The handles also go out through restart and done, for the controller to keep.
look::ButtonView StageButtons(Handle<Node> widget, Controllers& c, Handle<Node>& restart, Handle<Node>& done) {
  restart = look::Button(widget, "slime/restart", look::Pink, look::Icon("retry"))
                .OnClick(c.mc, &SM_MainController::BtnReset)
                .At(-296, 340);
  const auto doneButton =
      look::Button(widget, "slime/done", look::Green, look::Icon("check"), Phrase("slime_shop/done"))
          .Size(230, 96)
          .At(-120, 340);
  done = doneButton;
  return doneButton;
}

Handle<Node> Hint(Handle<Node> parent, const Text& text, float y) {
  return look::Badge(parent, look::White, text, look::Icon("hand")).Size(560, 80).At(0, y);
}

// The card's picture of the ordered slime: its three parts in their colours, one over the other.
void AddOrderPicture(Handle<Node> parent, Controllers& c, float side, Handle<SM_OrderUI> card) {
  // Starts with the first form's mask, so the masks must be made before any card. The panel is
  // handed to the order controller, which needs it to change the form later.
  const auto panel = look::Masked(parent, "preview", look::Icon(c.orders->masks.at(0)), Vec2(side));
  c.orders->maskPanels.push_back(panel.mask);
  // One full-size layer for each part, kept in the order of the parts; the mask cuts them all to
  // the form's outline.
  for (int i = 0; i < kPartsPerForm; ++i) {
    const auto part = look::Shape(panel, "solid", Vec2(side)).sprite;
    part->keepAspect = true;
    card->orderSpritesUI.push_back(part);
  }
}

void AddItemsRow(Handle<Node> parent, Controllers& c, const ShopData& data, Handle<SM_OrderUI> card, float size,
                 bool withCounts) {
  // The icons are made without positions; the card gets the distance to lay them out by, for
  // example 62.1 for icons of 46.
  card->itemSpacing = size * 1.35f;
  for (size_t i = 0; i < data.items.size(); ++i) {
    // Icon i stands for item kind i, and the index is not checked, so there must be at least as
    // many sprites as kinds in the data.
    const auto icon = look::Picture(parent, look::Icon(c.items->itemsSpritesForGameUI[i]), size);
    card->orderItemsUI.push_back(icon);
    // A card without counts still gets an empty handle for each icon, so both lists stay equally
    // long and share one index.
    card->orderItemCounts.push_back(
        withCounts ? look::Label(icon, "3-8", look::Style::Caption).At(0, -size * 0.62f).Font(20).label
                   : Handle<Label>());
  }
  (void)c;
}

// Lays out a card from its size alone. At 260 by 340 the picture is 202.8 wide with its centre
// 54.6 above the middle, which leaves 14 free at the top, and the items stand 118 below the
// middle. The large card and the small one shown while making both come from here.
Handle<SM_OrderUI> OrderCard(Handle<Node> parent, std::string name, Controllers& c, const ShopData& data, Vec2 size,
                             bool withCounts) {
  const auto cardView = look::Card(parent, size).Named(std::move(name));
  const auto card = cardView->Add<SM_OrderUI>();
  card->mc = c.mc;
  const float side = size.x * 0.78f;
  const auto picture = look::Group(cardView, "picture").At(0, size.y / 2 - side / 2 - 14);
  AddOrderPicture(picture, c, side, card);
  AddItemsRow(look::Group(cardView, "items").At(0, -size.y / 2 + (withCounts ? 52 : 34)), c, data, card,
              withCounts ? 46 : 34, withCounts);
  return card;
}

void AddColorButtons(Handle<Node> widget, Controllers& c) {
  const auto grid = look::Group(widget, "colors").At(0, -520);
  const int count = static_cast<int>(c.paint->allColors.size());
  for (int i = 0; i < count; ++i) {
    // Six to a row, centred on the grid: x runs from -275 to 275. Button 7 falls in column 1 of
    // row 1, at (-165, -55).
    const int column = i % 6, row = i / 6;
    const auto button = look::Button(grid, fmt::format("color/{}", i), look::White, look::Icon("drop"))
                            .Round()
                            .Size(96)
                            .At(-275 + column * 110, 55 - row * 110);
    // The component is not told its colour here; its place in colorButtons is the same as the
    // colour's index, so the order of adding counts.
    const auto colorButton = button->Add<SM_BtnSetColor>();
    colorButton->mc = c.mc;
    colorButton->spriteColorUI = look::Shape(button, "circle", Vec2(70)).sprite;
    // The ring is larger than the button, 112 against 96, so it frames the chosen colour. Ring and
    // lock start hidden.
    colorButton->selectedIcon = look::Shape(button, "ring", Vec2(112), look::kInk).Hidden();
    colorButton->lockIcon =
        look::Picture(button, look::Icon("lock"), 52).Named(fmt::format("lock/color/{}", i)).Hidden();
    button.OnClick(colorButton, &SM_BtnSetColor::Click);
    c.paint->colorButtons.push_back(colorButton);
  }
}

void AddItemButtons(Handle<Node> widget, Controllers& c) {
  const auto grid = look::Group(widget, "item buttons").At(0, -520);
  const int count = c.items->countItemKinds();
  for (int i = 0; i < count; ++i) {
    // Five to a row, as these buttons are larger: x runs from -264 to 264, and button 6 falls at
    // (-132, -64).
    const int column = i % 5, row = i / 5;
    const auto button = look::Button(grid, fmt::format("item/{}", i), look::White, look::Icon("star"))
                            .Size(112)
                            .At(-264 + column * 132, 60 - row * 124);
    const auto itemButton = button->Add<SM_BtnSetItem>();
    itemButton->mc = c.mc;
    itemButton->spriteItemUI = button.icon;
    itemButton->selectedIcon = look::Shape(button, "outline", Vec2(124), look::kPink).Hidden();
    itemButton->lockIcon = look::Picture(button, look::Icon("lock"), 56).Named(fmt::format("lock/item/{}", i)).Hidden();
    button.OnClick(itemButton, &SM_BtnSetItem::Click);
    c.items->itemButtons.push_back(itemButton);
  }
}

// Ties a node to a video offer: type says what the player gets, index which of the economy's
// offers it is. The caller still has to connect OnClick to the button that starts it.
Handle<SM_TBI> AddOffer(Handle<Node> node, SM_TBI_Type type, economy::offers::Index index) {
  const auto offer = node->Add<SM_TBI>();
  offer->type = type;
  offer->Setup(index, 0);
  return offer;
}

// Builds the window with stars, reward, doubling offer and confetti, and leaves the handles with
// SM_GameOver, which decides what to show.
void AddGameOverWindow(Handle<Node> screen, Controllers& c) {
  const auto gameOver = c.gameOver;
  const auto dialog =
      look::Dialog(screen, "window/gameover", Phrase("slime_shop/order_done"), look::Pink).Size(600, 660);
  // A result: home stays within reach over it, and settles the reward.
  dialog->Get<look::PopIn>()->comesToFront = false;
  dialog->Get<Panel>()->lift = look::kResultLift;
  gameOver->gameOverWindow = dialog;
  const auto stars = look::Group(dialog, "stars").At(0, 150);
  for (int i = 0; i < 3; ++i) {
    // Places the stars at -150, 0 and 150, with the middle one 20 higher. The empty star stays
    // behind each gold one, so a star that was not earned still shows its outline.
    const float x = (i - 1) * 150.f;
    look::Picture(stars, look::Icon("star_empty"), 120).At(x, i == 1 ? 20 : 0);
    const auto star =
        look::Picture(stars, look::Icon("star"), 130).At(x, i == 1 ? 20 : 0).Named(fmt::format("star/{}", i));
    gameOver->stars.push_back(star);
    const auto pop = AddTween<TweenScale>(star, Vec3(0.2f), Vec3(1), 0.45f, Ease::OutBack);
    // The stars pop up one after another, after 0.25, 0.5 and 0.75 seconds.
    pop->delay = 0.25f + 0.25f * i;
    gameOver->gameOverTweens.push_back(pop);
  }
  const auto rewards = look::Row(dialog, 40).At(0, 0);
  gameOver->rewardLabel = look::Amount(rewards, "label/reward", look::Icon("coin"), "+0").label;
  gameOver->rewardCrystalsLabel = look::Amount(rewards, "label/reward_crystals", look::Icon("crystal"), "+0").label;
  const auto x2 = look::Button(dialog, "slime/x2", look::Blue, look::Icon("video_white"), Phrase("slime_shop/double"))
                      .Size(300, 96)
                      .At(0, -118);
  gameOver->x2Button = x2;
  // The offer sits on the button itself, so the click goes to the offer and the doubling follows
  // from there.
  x2.OnClick(AddOffer(x2, SM_TBI_Type::X2Money, economy::offers::kSlimeShopDoubleMoney), &SM_TBI::OnClick);
  dialog.Yes(look::Icon("check"), Phrase("slime_shop/take"))
      .Named("slime/get")
      .OnClick(gameOver, &SM_GameOver::BtnGetReward);
  gameOver->particleWinParent = dialog;
  // The burst is a template: it plays as soon as a copy is switched on, so whoever makes the copy
  // need not start it.
  const Handle<Node> confetti = Templates::Create(screen, "confetti");
  const auto burst = look::Confetti(confetti);
  burst.particles->playOnEnable = true;
  gameOver->particleWinProtoform = confetti;
}

void AddEmotions(Handle<Node> screen, Controllers& c) {
  // Makes a picture bubble that grows from a tenth of its size while it rises from 260 to 330, its
  // resting place. Both tweens go into the list passed in, so they can be started together.
  const auto bubble = [&](std::string name, std::string_view picture, std::vector<Handle<Tween>>& tweens) {
    const auto card = look::Card(screen, Vec2(150)).Named(std::move(name)).At(0, 330);
    card->Get<Widget>()->ignoresPointer = true;
    look::Picture(card, look::Icon(LoadSprite(picture)), 110);
    tweens.push_back(AddTween<TweenScale>(card, Vec3(0.1f), Vec3(1), 0.5f, Ease::OutBack));
    tweens.push_back(AddTween<TweenPosition>(card, {0, 260, 0}, {0, 330, 0}, 0.5f, Ease::OutBack));
    return card;
  };
  c.gameOver->emotionWinUI = bubble("emotion/win", "slime_shop/happy", c.gameOver->emotionTweens_Win);
  c.gameOver->emotionLoseUI = bubble("emotion/lose", "slime_shop/sad", c.gameOver->emotionTweens_Lose);
}

// Two windows shown in turn: the bar fills first, and the end of its tween calls the lock
// controller, which can then offer the new thing in the second.
void AddUnlockWindows(Handle<Node> screen, Controllers& c) {
  const auto locks = c.locks;
  const auto progress = look::Dialog(screen, "window/progress", Phrase("slime_shop/progress")).Size(560, 420);
  locks->windowProgress = progress;
  look::Picture(progress, look::Icon("gift"), 150).At(0, 50);
  const auto bar = look::ProgressBar(progress, "bar/unlock", look::Violet).At(0, -80);
  locks->progressLabel = bar.label;
  locks->progressLabel->node->name = "label/unlock";
  // Both ends are zero here; the lock controller has to set them before it plays the tween.
  locks->progressTween = AddTween<TweenFill>(bar.fill->node, 0, 0, 1.2f, Ease::OutCubic);
  locks->progressTween->onFinished.Add(locks, &SM_LockController::OnTweenFillEnd);

  // Closing goes through the controller, so it learns that the offer was turned down.
  const auto unlock = look::Dialog(screen, "window/unlock", Phrase("slime_shop/new_thing"))
                          .OnClose(locks, &SM_LockController::BtnCloseUnlockWindow);
  locks->windowUnlock = unlock;
  look::Sunburst(unlock, 380).At(0, 70);
  // One sprite serves forms, colours and items alike; keeping the aspect stops pictures of other
  // proportions from being stretched into the square.
  locks->unlockedItemUI = look::Shape(unlock, "solid", Vec2(200)).At(0, 70).sprite;
  locks->unlockedItemUI->keepAspect = true;
  unlock.Message(Phrase("slime_shop/unlock_for_video")).At(0, -110);
  unlock.Yes(look::Icon("video_white"), Phrase("common/watch"), look::Blue)
      .Named("unlock/video")
      .OnClick(AddOffer(unlock, SM_TBI_Type::UnlockItem, economy::offers::kSlimeShopUnlockItem), &SM_TBI::OnClick);
}

// Builds the upgrade button with its price and level, and the window that offers an upgrade for a
// video. The button belongs to the waiting group and disappears with it, while the window lies on
// the screen itself.
void AddRoomUpgrade(Handle<Node> startContainer, Handle<Node> screen, Controllers& c) {
  const auto room = c.room;
  const auto button = look::Button(startContainer, "slime/upgrade", look::Amber, look::Icon("coin"), "300")
                          .Size(230, 100)
                          .At(205, -420);
  room->btnUpgrade = button;
  room->costLabelUI = button.label;
  room->costLabelUI->node->name = "label/upgrade_cost";
  look::Label(button, Phrase("slime_shop/upgrade"), look::Style::Light).Font(26).At(0, 96);
  room->levelLabelUI = look::Badge(button, look::Violet, "0/8").Size(96, 44).At(84, 44).label;
  room->levelLabelUI->node->name = "label/upgrade_level";
  // The alert mark goes into tabs, so the upgrader can switch it on and off.
  room->tabs.push_back(look::AlertMark(button).At(-100, 44));
  button.OnClick(room, &SM_RoomUpgrader::BtnUpgrade);

  const auto free = look::Dialog(screen, "window/upgrade", Phrase("slime_shop/free_upgrade"), look::Amber)
                        .Size(560, 560)
                        .OnClose(room, &SM_RoomUpgrader::BtnCloseRoomUpgrade);
  room->roomUpgradeForAdsWindow = free;
  free.Hero(look::Icon("sparkles"));
  free.Message(Phrase("slime_shop/free_upgrade_text"));
  // Accepting starts the video offer, while closing the window goes to BtnCloseRoomUpgrade.
  free.Yes(look::Icon("video_white"), Phrase("common/watch"), look::Blue)
      .Named("upgrade/video")
      .OnClick(AddOffer(free, SM_TBI_Type::UpgradeRoom, economy::offers::kSlimeShopUpgradeRoom), &SM_TBI::OnClick);
}

}  // namespace

void AddShopUi(Handle<Node> root, Controllers& c, const ShopData& data, World& world) {
  const auto mc = c.mc;
  // The masks come first: each order card takes the first one, and the lock lists copy them all at
  // the end. The index is captured by value because the picture is drawn later, when this loop is
  // long over. Masks are drawn at twice the picture side, 384.
  for (size_t i = 0; i < Forms().size(); ++i) {
    c.orders->masks.push_back(
        PictureOf(fmt::format("{}/mask", Forms()[i].name), [i] { return FormMask(Forms().at(i), 2 * kPictureSide); }));
  }
  const auto screen = look::Screen(root, "slime shop", look::Layer::Game);
  // The reward is settled before the return to the hub, so leaving with the result window open
  // does not lose it.
  look::HomeButton(screen).OnClick(&SM_GameOver::SettleOwedReward).OnClick(&shell::HubLink::ReturnToHub);

  // The level: slimes made so far, and the way to the next.
  const auto level = look::Group(screen, "level").At(0, 470);
  const auto bar = look::ProgressBar(level, "bar/level", look::Pink).Size(360, 40);
  mc->progressBar = bar.fill;
  mc->progressTween = AddTween<TweenFill>(bar.fill->node, 0, 0, 0.6f, Ease::OutCubic);
  // A little slime rides the bar's end towards the next level.
  mc->progressSlider = bar->Add<Slider>([&](Slider& slider) {
    // The slider is there to carry the thumb along the bar; the player must not be able to drag
    // the progress.
    slider.interactable = false;
    slider.thumb = look::Group(bar, "thumb");
    slider.thumbInset = 12;
    look::Picture(slider.thumb, look::Icon(LoadSprite("icons/slime")), 62).At(0, 6);
  });
  mc->labelCurLevel = look::Badge(level, look::Pink, "1").Size(84, 64).At(-220, 0).label;
  mc->labelCurLevel->node->name = "label/level";
  mc->labelNextLevel = look::Badge(level, look::Violet, "2").Size(84, 64).At(220, 0).label;
  mc->labelNextLevel->node->name = "label/next_level";

  // Waiting for an order.
  const auto waiting = look::Group(screen, "waiting");
  mc->startContainer = waiting;
  const auto order = look::Group(waiting, "order");
  c.orders->startOrderPreview = order;
  OrderCard(order, "order/card", c, data, {260, 340}, true)->node->SetLocalPosition({215, 215, 0});
  // The card is what the customer says.
  look::Shape(order, "circle", Vec2(38)).At(76, 48);
  look::Shape(order, "circle", Vec2(22)).At(56, 24);
  mc->btnStart = look::Button(waiting, "slime/start", look::Green, look::Icon("play"), Phrase("slime_shop/make"))
                     .Size(340, 120)
                     .At(0, -560)
                     .Pulse()
                     .OnClick(mc, &SM_MainController::BtnStart);
  const auto shop = economy::AddShop<SFG_SlimeShop>(
      screen, kShopTable, {.addItem = [](Handle<Node> cell) {
        // Each cell of the shop gets a component that counts towards its level by the same key as
        // SM_GameOver's count.
        return cell->Add<SM_StoreItem>([](SM_StoreItem& item) { item.levelKey = SM_GameOver::kCountKey; });
      }});
  // An object won elsewhere stands in the room before the shop's page is ever shown.
  for (const economy::ShopTab& tab : economy::ShopTable::Load(kShopTable).tabs)
    for (const economy::ShopItem& item : tab.items)
      if (item.lock.IsLockable()) c.room->shopLocks.emplace_back(item.index, item.lock.itemIndex);
  mc->shopButton = shop->shopButton;
  // The shop makes its own button, but it belongs with the waiting controls, so it moves there and
  // is hidden with them. The new position is relative to that group and is set after the move.
  mc->shopButton->SetParent(waiting, Node::Keep::LocalPose);
  mc->shopButton->SetLocalPosition({-280, -420, 0});
  // Lets the shop switch off the waiting controls while its page is open and bring them back
  // afterwards.
  shop->objectsForSetActive = {waiting};
  AddRoomUpgrade(waiting, screen, c);

  // Making.
  const auto making = look::Group(screen, "making");
  // The three stages share this group and its small order card; each has a group of its own
  // inside, which its controller shows in turn.
  mc->makeContainer = making;
  OrderCard(making, "order/mini", c, data, {190, 250}, true)->node->SetLocalPosition({240, 300, 0});

  const auto glue = look::Group(making, "glue");
  c.filling->widgetUI = glue;
  Hint(glue, Phrase("slime_shop/hold_glue"), -560)->name = "hint/glue";
  c.filling->tutorialUI = look::Group(glue, "tutorial");
  const auto lesson = look::Card(c.filling->tutorialUI, {520, 180}).At(0, -380).Named("tutorial/glue");
  look::Label(lesson, Phrase("slime_shop/glue_lesson")).Size(460, 140);
  look::Hand(c.filling->tutorialUI).At(60, -120);
  // The glue lesson starts hidden, like those of the other stages.
  c.filling->tutorialUI->SetActive(false);

  const auto paint = look::Group(making, "paint");
  c.paint->widgetUI = paint;
  AddColorButtons(paint, c);
  // The helper fills the controller's two handles, and the done click is added to the button it
  // returns.
  StageButtons(paint, c, c.paint->btnRestart, c.paint->btnDone).OnClick(c.paint, &SM_PaintController::BtnDone);
  c.paint->lesson.ui = StageLesson(paint, "tutorial/paint", Phrase("slime_shop/paint_lesson"), {200, 0});

  const auto items = look::Group(making, "items");
  c.items->widgetUI = items;
  AddItemButtons(items, c);
  StageButtons(items, c, c.items->btnRestart, c.items->btnDone).OnClick(c.items, &SM_AddItemsController::BtnDone);
  // An empty stroke keeps the hand in one place, since items are put down by tapping; the painting
  // lesson moves it 200 sideways.
  c.items->lesson.ui = StageLesson(items, "tutorial/items", Phrase("slime_shop/items_lesson"), {});

  // The aim.
  const auto aim = look::Group(screen, "aim");
  mc->dottedCircle = aim->Add<SM_DottedCircle>([&](SM_DottedCircle& dot) {
    dot.mc = mc;
    dot.dot = look::Group(aim, "dot");
    dot.dotSpriteUI = look::Shape(dot.dot, "ring", Vec2(34)).sprite;
    // The ring lies where the player is pointing and would otherwise take the touch itself.
    dot.dotSpriteUI->ignoresPointer = true;
    dot.cam3D = world.stage.camera;
    dot.color1 = kWhite;
    dot.color2 = look::kPink;
    // The ray from the camera meets just the bench and the slime, so the room and the customers
    // cannot catch the aim.
    dot.layerMaskRaycast = kAimMask;
  });

  AddEmotions(screen, c);
  AddGameOverWindow(screen, c);
  AddUnlockWindows(screen, c);
  // Position 0 holds forms, 1 colours and 2 items, as in the lock controller's lockLists. Only the
  // colours need a tint, so the other two colour lists stay empty.
  c.locks->sprites = {{}, {}, {}};
  c.locks->colors = {{}, c.paint->allColors, {}};
  c.locks->sprites[0] = c.orders->masks;
  // Every colour shows the same slime picture, added once for each so that this list is as long as
  // the colours and shares their index.
  for (size_t i = 0; i < c.paint->allColors.size(); ++i) c.locks->sprites[1].push_back(LoadSprite("icons/slime"));
  c.locks->sprites[2] = c.items->itemsSpritesForGameUI;
}

}  // namespace SlimeMaker_Zr::shop_scene
