/*
 * Builds the toy's whole scene in code: sounds and managers, two camera stages, the menu, the game
 * screen, the windows and the tutorial. Build creates the components, keeps their handles in one
 * Scene value and passes it through the Add functions, each of which makes nodes and stores them
 * in the components that will drive them. The order of those calls counts, since later ones read
 * handles that earlier ones have set. The lab scene is the same scene with extra buttons that call
 * single functions directly.
 */
#include "toys/popit_slimeshop/popit/popit_scene.hpp"

#include <algorithm>

#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/animator.hpp"
#include "hub/select/make_way.hpp"
#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"
#include "toys/popit_slimeshop/popit/pin_cam_follow_scroll.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"
#include "toys/popit_slimeshop/popit/pop_painter.hpp"
#include "toys/popit_slimeshop/popit/pop_prizes.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"
#include "toys/popit_slimeshop/popit/pop_tutorial.hpp"
#include "toys/popit_slimeshop/popit/scene_scripts.hpp"
#include "toys/popit_slimeshop/popit/toy_builder.hpp"
#include "toys/popit_slimeshop/popit/toy_pictures.hpp"

namespace PopIt {
namespace {

// The toy stands at the origin, the camera 26 units before it and a little below, so that it sits above the middle
// of the screen, clear of the swipe strip.
constexpr Vec3 kEye{0, -0.5f, -26};
// In degrees, from top to bottom. The play camera and the tutorial's ring arithmetic both use it,
// so that the rings stay on the bubbles when it changes.
constexpr float kFieldOfView = 40;
// Takes are numbered from 0, so each pop sound needs six clips, such as pop_soft_0 to pop_soft_5.
constexpr int kPopTakes = 6;
constexpr int kEffectSlots = 10;
// The tab row and the lists are both placed from this height, so moving it moves the menu's
// content as a whole.
constexpr float kPageTop = 380;
constexpr int kSkinWidth = 512, kSkinHeight = 256;  // a skin's pattern, as the toy wears it
// The game screen's tools (skins, painting, settings) stand in a row at its foot, and the gift button at the prize
// bar's end.
constexpr int kTools = 3;
// The tutorial lays its greyed discs with these same two values, so they land on the buttons.
constexpr float kToolsY = -590, kToolsGap = 24;
constexpr Vec2 kGiftsAt{250, 466};

// Handles shared by the Add functions. A function may read only what Build or an earlier call has
// already set.
struct Scene {
  Handle<Node> root, ui;
  Handle<PopEngine> engine;
  Handle<HeroGUI> gui;
  Handle<HeroSoundManager> sounds;
  Handle<PopShop> shop;
  Handle<PopPrizeManager> prizes;
  Handle<PopX4> x4;
  Handle<StrategyTutorial> tutorial;
  Handle<TexturePainter> painter;
  Handle<PopPainter> popPainter;
  Handle<CurrencyManager> currency;
};

// Without a clip name the source is made empty, as the effect slots and the loops are, to be given
// a clip later.
Handle<AudioSource> Source(Handle<Node> parent, const std::string& name, const std::string& clip = {}) {
  const auto node = parent->AddChild(name);
  return node->Add<AudioSource>([&](AudioSource& source) {
    if (!clip.empty()) source.clip = LoadAudioClip(clip);
  });
}

// A button that opens a window with a click, a buzz and a bounce.
void OpensPopup(look::ButtonView button, Handle<Node> window) {
  const auto opener = button->Add<StrategyOpenPopup>();
  opener->toOpen = window;
  opener->isMute = true;  // the button clicks by itself
  button.OnClick(opener, &StrategyOpenPopup::OnClick);
}

// ---- The kit

void AddKit(Scene& s) {
  const auto kit = s.root->AddChild("kit");
  s.sounds = kit->Add<HeroSoundManager>();
  const auto fx = s.sounds->soundFx = kit->AddChild("effects");
  s.sounds->soundClick = Source(fx, "click", "Sounds/click");
  s.sounds->soundNot = Source(fx, "error", "Sounds/deny");
  s.sounds->soundCoinsOn = Source(fx, "coins_on", "Sounds/coin");
  s.sounds->soundCoinsOff = Source(fx, "coins_off", "Sounds/buy");
  s.sounds->soundWin = Source(fx, "win", "Sounds/win");
  s.sounds->soundLose = Source(fx, "lose", "Sounds/lose");
  s.sounds->soundStartToy = Source(fx, "start_toy", "popit/start_toy");
  s.sounds->soundNewGift = Source(fx, "new_gift", "popit/gift_ready");
  s.sounds->soundOpenGifts = Source(fx, "open_gifts", "popit/gifts_open");
  s.sounds->soundSelectGift = Source(fx, "select_gift", "popit/gift_pick");
  for (int i = 0; i < kEffectSlots; ++i) s.sounds->slots.push_back(Source(fx, fmt::format("slot/{}", i)));
  for (int i = 0; i < 2; ++i) {
    const auto loop = Source(fx, fmt::format("loop/{}", i));
    // These two sources repeat their clip, unlike the effect slots above.
    loop->loop = true;
    s.sounds->loopSlots.push_back(loop);
  }
  // One pass adds one take to each of the three groups, so the groups stay equally long.
  for (int take = 0; take < kPopTakes; ++take) {
    s.sounds->popGroup1.push_back(LoadAudioClip(fmt::format("popit/pop_soft_{}", take)));
    s.sounds->popGroup2.push_back(LoadAudioClip(fmt::format("popit/pop_squish_{}", take)));
    s.sounds->popGroup3.push_back(LoadAudioClip(fmt::format("popit/pop_click_{}", take)));
  }
  s.sounds->gsm = kit->AddChild("music")->Add<GameSoundMixer>([&](GameSoundMixer& mixer) {
    mixer.clips = {LoadAudioClip("popit/music"), LoadAudioClip("popit/music_bubbles")};
    mixer.battleClip = LoadAudioClip("Sounds/music_play");
  });
  // The mixer's source is added to the mixer's own node, which exists only once the statement
  // above has run.
  s.sounds->gsm->audioSource = s.sounds->gsm->node->Add<AudioSource>();
  kit->Add<HeroUtilities>();
  kit->Add<AdsLocker>();
  kit->Add<HeroManager>();
  kit->Add<TimerAnalytic>();
  s.currency = kit->Add<CurrencyManager>();
}

// ---- The play screen's 3D stage

void AddStage(Scene& s) {
  const auto menu = look::Stage(s.root->AddChild("menu_stage"), {0, 0, -10}, {}, look::kCandySky);
  // The menu has a camera of its own, apart from the one that looks at the toy in play.
  s.engine->menuCamera = menu.camera;

  // The board turns by turning the camera, with its light, about the pivot's z axis, which stands upright.
  const auto stand = s.root->AddChild("stand");
  stand->SetLocalEulerAngles({-90, 0, 0});
  const auto pivot = s.engine->gameCameraPivot = stand->AddChild("pivot");
  const auto view = pivot->AddChild("view");
  // Undoes the stand's quarter turn, so that with the pivot at zero the camera stands level, while
  // the pivot still turns about the upright axis.
  view->SetLocalEulerAngles({90, 0, 0});
  // The point after the eye lies at the eye's own height, so the camera looks straight ahead
  // without a tilt. AddTutorial counts on this when it turns toy units into screen units.
  const auto stage = look::Stage(view, kEye, {0, kEye.y, 0}, look::kCandySky, kFieldOfView);
  stage.light->node->SetLocalEulerAngles({38, 24, 0});
  s.engine->myCamera = stage.camera;
  // Off until the play screen needs it. The prize window later asks whether this camera is enabled
  // before it sets the game going again.
  stage.camera->SetEnabled(false);
  s.engine->toyParent = s.root->AddChild("toys");
}

// ---- Menu: the shelves

look::CellView ShelfCell(Handle<Node> list, const std::string& name, SpritePtr picture, Handle<PopShop> shop,
                         Handle<UISprite>* cube, Handle<UISprite>* portrait = nullptr) {
  // Toys and skins share this cell. The two out parameters are optional: a skin passes null for
  // the cube, as it has no price block under its picture.
  const auto cell = look::Cell(list, name).Size(200, 204);
  cell.card->color = Color::Hex(0xfff7fb);
  // The plank of the shelf runs on from cell to cell.
  const auto plank = look::Shape(cell, "solid", {232, 26}, Color::Hex(0xf3c98b)).At(0, -92);
  // Gathers the planks of toy and skin cells alike, so that ApplyShelfSkin can recolour them
  // together.
  shop->shelves.push_back(plank.sprite);
  if (cube) *cube = look::Shape(cell, "solid", {132, 30}, kWhite).Corners(10).At(0, -64).sprite;
  const auto shown = look::Picture(cell, look::Icon(picture), 150).At(0, 14);
  if (portrait) *portrait = shown.sprite;
  return cell;
}

// Ties the entry and its plate both ways: the plate needs myItem to unlock it, and the entry needs
// myLockItem to pass on taps and to see whether it is free. Skins and looks keep the prices given
// here, while MakeInfo writes a toy's again.
Handle<PopLockItem> AddLock(look::CellView cell, Handle<PopItem> item, const ShopEntry& entry) {
  const auto lock = cell->Add<PopLockItem>([&](PopLockItem& plate) {
    plate.myItem = item;
    plate.lockType = entry.priceType;
    plate.priceCoins = entry.price;
    // One number fills both prices; lockType decides whether it counts coins or videos.
    plate.priceAds = entry.price;
  });
  // The plate sits on the cell; the kit's sign shows the price or the video.
  const auto badge = look::Group(cell, "lock");
  // The signs below are children of this node, so switching the plate off removes price, video
  // sign and padlock together.
  lock->plate = badge;
  const auto coins = look::Badge(badge, look::Amber, Text(std::to_string(entry.price)), look::Icon("coin")).At(0, 62);
  lock->coinsContainer = coins;
  lock->priceCoinsTxt = coins.label;
  const auto ads = look::Badge(badge, look::Blue, Text(""), look::Icon("video")).At(0, 62);
  lock->adsContainer = ads;
  lock->priceAdsTxt = ads.label;
  look::Picture(badge, look::Icon("lock"), 44).At(70, 72);
  item->myLockItem = lock;
  return lock;
}

// Makes the entry's component on its cell and routes the cell's tap to PublicOnClick, which leads
// to the plate or to the type's own Select. The what text matters beyond display: it is part of
// the store key when prefsName is empty, and "PopToy" is what keeps a bought toy from being
// started at once.
template <class Item>
Handle<Item> AddEntry(look::CellView cell, const ShopEntry& entry, int index, const std::string& what) {
  const auto item = cell->Add<Item>([&](Item& made) {
    made.index = index;
    made.isUnlocked = entry.isUnlocked;
    made.prefsName = entry.prefsName;
    made.analythicName = entry.analythicName;
    made.what = what;
    // The cell's own selection node only marks a place: MoveSelector reads its parent and
    // position.
    made.selectedMark = cell.selected;
  });
  cell.OnClick(item, &PopItem::PublicOnClick);
  return item;
}

// Pages stand side by side, page i at i page widths from the first, so showing another one is a
// matter of sliding their common parent.
Handle<Node> Page(Handle<Node> pages, int index) {
  const auto page = look::Group(pages, fmt::format("page/{}", index));
  page->SetLocalPosition({PinCamFollowScroll::kPageWidth * index, 0, 0});
  return page;
}

void AddMenu(Scene& s) {
  // Needs the settings window to exist already, because the settings button at the end is tied to
  // it. The shop component must exist too, as its lists are filled here.
  const auto main = s.gui->popupMain = look::Group(s.ui, "menu");
  // The room: a wall with a soft pattern, before which the shelves stand. The pattern is painted at half the
  // screen's size and drawn at its whole: its dots are soft, and it is painted in a quarter of the time.
  const auto wall = look::Shape(main, "solid", {720, 1280}, Color::Hex(0xffe4d6));
  s.shop->wall = wall.sprite;
  const auto dots = look::Picture(
      main,
      look::Icon(Sprite::From(Texture::From(SkinPicture(
          {.name = "wall", .pattern = SkinPattern::Dots, .colors = {Color{1, 1, 1, 0}, Color{1, 1, 1, 1}}, .entry = {}},
          360, 640, {8, 14})))),
      1280);
  s.shop->wallPattern = dots.sprite;
  // The dots are painted white, so this tint gives them their colour; ApplyWallSkin puts a look's
  // accent in its place.
  dots.sprite->color = Color::Hex(0xffd0bb);
  look::HomeButton(main).OnClick(shell::HubLink::ReturnToHub);
  look::Label(main, Phrase("popit/name"), look::Style::Headline).At(0, 466);

  const auto tabs = look::TabRow(main, "tabs").At(0, kPageTop + 10);
  const auto pages = look::Group(main, "pages");
  const auto scroll = main->Add<PinCamFollowScroll>();
  scroll->pages = pages;
  const char* names[] = {"popit/toys", "popit/skins", "popit/shelves", "popit/walls"};
  // The index joins tab, page and grid. The lists further down go to grids 0 to 3 as toys, skins,
  // shelves and walls, so the names above must keep that order.
  for (int i = 0; i < 4; ++i) {
    const auto tab = look::Tab(tabs, fmt::format("tab/{}", i), Phrase(names[i])).Size(164, 80);
    // The index is copied into the handler, since the loop variable is gone by the time the tab is
    // tapped.
    tab.OnClick(scroll, [i](PinCamFollowScroll& follow) { follow.StartTransformTo(i); });
    scroll->tabs.push_back(tab.sprite);
    scroll->grids.push_back(Page(pages, i));
    if (i == 1) {
      s.gui->mainMenuNewSkin = look::NewBadge(tab).node;
      s.gui->mainMenuNewSkin->name = "popit/new_skin";
      s.gui->mainMenuNewSkin->SetActive(false);
    }
  }
  const Vec2 listSize{700, 820};
  // The list's centre, worked out from its top edge: 380 - 60 - 410 gives -90, so the list reaches
  // from 320 down to -500.
  const float listY = kPageTop - 60 - listSize.y / 2;

  // Toys, with a door before each locked one.
  const auto doorTemplate = Templates::Create(s.root, "door");
  {
    // The clip added below runs for 0.7 seconds. The door first sinks by 12 units until 0.15, then
    // climbs to 190, and its fading begins only at 0.25, once it is on its way up.
    const auto door = look::Group(doorTemplate, "door");
    // Frosted glass in a wooden frame: what waits behind shows faintly.
    look::Shape(door, "solid", {164, 138}, Color::Hex(0xfff4fa, 0.6f)).Corners(14).At(0, 18);
    look::Shape(door, "frame", {176, 150}, Color::Hex(0xd99a5e)).At(0, 18);
    look::Shape(door, "solid", {6, 124}, Color::Hex(0xd99a5e)).At(0, 18);
    look::Shape(door, "circle", {20, 20}, Color::Hex(0xffe08a)).At(20, 18);
    // It slides up out of the way and fades.
    door->Add<Animator>()->Add(
        {.name = "Open",
         .length = 0.7f,
         .tracks = {
             {.target = "", .property = AnimationClip::Property::Y, .curve = {{0, 0}, {0.15f, -12}, {0.7f, 190}}},
             {.target = "", .property = AnimationClip::Property::Alpha, .curve = {{0.25f, 1}, {0.7f, 0}}}}});
    door->Add<Door>();
  }
  s.shop->door = doorTemplate->Child(0);
  const auto toys = look::List(scroll->grids[0], "toys", listSize, 3).At(0, listY);
  for (const ToyDescription& description : LoadToyList()) {
    // Taken before anything is added in this pass, so it is the place the toy will have in each of
    // the shop's parallel lists.
    const int index = static_cast<int>(s.shop->toysInfos.size());
    // The icon is drawn later, after the loop's description is gone, so the drawing function keeps
    // a copy of the design.
    const ToyDesign design = description.design;
    PopToyInfo info{.description = description,
                    .folderName = "silicone",
                    .shopIcon = Sprite::Lazy({kToyIconSide, kToyIconSide}, [design] { return ToyIcon(design); })};
    Handle<UISprite> cube, portrait;
    const auto cell = ShelfCell(toys.items, fmt::format("toy/{}", index), info.shopIcon, s.shop, &cube, &portrait);
    const auto item = AddEntry<PopToyItem>(cell, description.entry, index, "PopToy");
    AddLock(cell, item, description.entry);
    // Left empty here, because MakeInfo writes the price. It hangs on the cube, and the signs for
    // crystals and videos hang on it in turn, so hiding the label on unlocking takes the sign
    // along.
    const auto price = look::Label(cube->node, Text(""), look::Style::Caption).Font(22);
    // The lock plate shows no sign for crystals: the cube's price says what it is in.
    if (description.entry.priceType == PopPriceType::Crystals)
      look::Picture(price, look::Icon("crystal"), 26).At(-32, 0);
    // A toy for a video has no price to write: its cube shows the video's sign instead, and loses it with the label.
    if (description.entry.priceType == PopPriceType::Ads) look::Picture(price, look::Icon("video"), 30);
    // These pushes must stay together, one to each list per toy: MakeInfo joins price, cube,
    // portrait, item and info by index alone.
    s.shop->prices.push_back(price.label);
    s.shop->cubes.push_back(cube);
    s.shop->portraits.push_back(portrait);
    s.shop->popToysItems.push_back(item);
    // Moved from last, since the cell above still reads the icon from it.
    s.shop->toysInfos.push_back(std::move(info));
  }

  // Skins: patterns for the toy in play.
  const auto skins = look::List(scroll->grids[1], "skins", listSize, 3).At(0, listY);
  for (const SkinDescription& skin : LoadSkinList()) {
    const int index = static_cast<int>(s.shop->popSkinsItems.size());
    // A skin's pattern is drawn when a toy first wears it.
    const TexturePtr texture = index == 0 ? nullptr : Texture::Lazy(kSkinWidth, kSkinHeight, [skin] {
      return SkinPicture(skin, kSkinWidth, kSkinHeight);
    });
    // The first skin stands for the toy's own look: it has no texture and shows a ready icon. The
    // others draw their portrait from the pattern when it is first needed.
    const SpritePtr portrait = index == 0 ? look::Icon("rainbow").sprite : Sprite::Lazy({192, 192}, [skin] {
      return SkinPicture(skin, 192, 192, {6, 6});
    });
    const auto cell = ShelfCell(skins.items, fmt::format("skin/{}", index), portrait, s.shop, nullptr);
    const auto item = AddEntry<PopSkinItem>(cell, skin.entry, index, "PopSkin");
    item->myInfo = skin;
    // Null for the first skin, and handed on to the toy as it is by ApplySkinToCurrentToy.
    item->texture = texture;
    item->portrait = portrait;
    AddLock(cell, item, skin.entry);
    s.shop->popSkinsItems.push_back(item);
  }

  // The room's looks.
  const auto addLooks = [&](Handle<Node> page, const std::string& name, const std::vector<RoomLookDescription>& looks,
                            auto& items, auto tag) {
    using Item = typename decltype(tag)::type;
    // The same steps serve shelves and walls; the tag argument carries nothing but the item type
    // to create.
    const auto list = look::List(page, name, listSize, 3).At(0, listY);
    for (const RoomLookDescription& look : looks) {
      const int index = static_cast<int>(items.size());
      const auto cell = look::Cell(list.items, fmt::format("{}/{}", name, index)).Size(200, 204);
      // The card shows the look's main colour and the disc its accent. ApplyWallSkin uses both,
      // ApplyShelfSkin just the first.
      cell.card->color = look.color;
      look::Shape(cell, "circle", {110, 110}, look.accent).At(0, 10);
      // The list's name doubles as the entry's what, so a look without a prefsName is stored under
      // a key like shelf_0 or wall_0.
      const auto item = AddEntry<Item>(cell, look.entry, index, name);
      item->myInfo = look;
      AddLock(cell, item, look.entry);
      items.push_back(item);
    }
  };
  addLooks(scroll->grids[2], "shelf", LoadShelfLooks(), s.shop->popShelvesItems, std::type_identity<PopShelfItem>{});
  addLooks(scroll->grids[3], "wall", LoadWallLooks(), s.shop->popWallsItems, std::type_identity<PopWallItem>{});
  // Each selector looks as a chosen cell does: a green frame with a tick in its corner.
  const auto selector = [&main](const char* name) {
    // Made hidden under the menu's root; MoveSelector carries it into the chosen cell's
    // surroundings and shows it there.
    const look::PictureView frame = look::Shape(main, "frame", {200, 204}, look::kGreen).Named(name).Hidden();
    look::Picture(frame, look::Icon("done"), 56).At(-72, 76);
    return frame.node;
  };
  s.shop->skinSelector = selector("popit/chosen_skin");
  s.shop->shelfSelector = selector("popit/chosen_shelf");
  s.shop->wallSelector = selector("popit/chosen_wall");

  // Cube looks: a locked toy by its price type, then unlocked, then won.
  s.shop->cubeLooks = {Color::Hex(0xffd36b), Color::Hex(0x8fd0ff), Color::Hex(0xc9a3ff), Color::Hex(0x9be8a8),
                       Color::Hex(0x9ef0ff), Color::Hex(0xffffff), Color::Hex(0xffe27a)};

  // The window must have been made by now, as its handle is passed on here by value.
  OpensPopup(look::Button(main, "open/settings", look::Violet, look::Icon("settings")).At(look::kRightX, 466),
             s.gui->popupSettings);
}

// ---- The game screen

void AddGameScreen(Scene& s) {
  // Comes after AddMenu, since the skins panel below walks the shop's finished list of skins.
  const auto game = s.gui->popupGame = look::Group(s.ui, "game").Hidden();
  // Holds the buttons and the prize bar, apart from the swipe strip and the skins panel, so that
  // the painter can be given them as one node.
  const auto controls = look::Group(game, "controls");
  // The way back stands where the home button stands on every other screen, beside the wallets.
  look::Button(controls, "popit/back", look::Violet, look::Icon("back"))
      .At(look::kLeftX, look::kTopBarY)
      .OnClick(s.engine, &PopEngine::EndGame);

  // The prize bar, and the gift button that opens its boxes once it is full.
  const auto bar = look::ProgressBar(controls, "popit/bar", look::Pink).Size(480, 40).At(-50, 466);
  s.prizes->prizeFill = bar.fill;
  const auto gifts = look::Button(controls, "popit/gifts", look::Amber, look::Icon("gift")).Round().At(kGiftsAt);
  gifts.OnClick(s.prizes, &PopPrizeManager::TryOpen);
  // The badge starts hidden; the prize manager holds it as its sign that the boxes are ready.
  s.prizes->readyFill = look::NewBadge(gifts).node;
  s.prizes->readyFill->SetActive(false);

  // The x4 boost and the toy offer.
  const auto x4 = s.x4->button = look::Group(controls, "x4").At(look::kRightX - 64, 360).Hidden();
  const auto watch = look::Button(x4, "popit/x4", look::Green, look::Icon("video"), Phrase("popit/x4")).Size(200, 96);
  watch.OnClick(s.x4, &PopX4::PublicOnClick);
  watch->Add<AdsRotation>();
  // The boost's place has two faces: the button that offers the video and the badge with the
  // running time. The badge starts hidden, so the offer is what shows first.
  s.x4->ads = watch;
  const auto running = look::Badge(x4, look::Pink, Text("5:00"), look::Icon("coin"));
  running->name = "popit/x4_running";
  s.x4->dark = running;
  // The text the badge was made with is a first filling; the boost gets the label so that it can
  // write the time.
  s.x4->labelTimer = running.label;
  running->SetActive(false);
  const auto offer = look::Button(controls, "popit/offer", look::Blue, look::Icon("gift"), Phrase("popit/offer"))
                         .Size(200, 96)
                         .At(look::kLeftX + 64, 360)
                         .OnClick(s.prizes, &PopPrizeManager::PublicOnClick);
  s.prizes->btn = offer;
  offer->Add<AdsRotation>()->timer = 7;
  s.prizes->prizePortrait = offer.icon;
  // The video sign sits on the corner, inside the screen.
  look::Picture(offer, look::Icon("video"), 40).At(-72, 32);
  offer->SetActive(false);

  // The swipe strip, below the toy.
  const auto strip = look::Plate(game, {660, 140}, Color{1, 1, 1, 0.55f}).Corners(50).At(0, -470);
  strip->name = "popit/swipe";
  strip->Add<PopSwipe>();
  look::Picture(strip, look::Icon("left"), 60).At(-270, 0);
  look::Picture(strip, look::Icon("right"), 60).At(270, 0);
  look::Label(strip, Phrase("popit/flip"), look::Style::Body).At(0, 0);
  s.engine->mainSwipeObject = strip;
  const auto tip = look::Label(game, Phrase("popit/flip_now"), look::Style::Light).At(0, -370);
  tip->name = "popit/flip_tip";
  tip.Pulse();
  tip->SetActive(false);
  s.engine->swipeTip = tip;

  // The tools: skins and painting.
  const auto tools = look::Row(controls, kToolsGap).At(0, kToolsY);
  s.gui->btnSkinsOn =
      look::Button(tools, "popit/skins", look::Pink, look::Icon("palette")).Round().OnClick(s.gui, &HeroGUI::ShowSkins);
  s.gui->btnSkinsOff = look::Button(tools, "popit/skins_close", look::Pink, look::Icon("close"))
                           .Round()
                           .OnClick(s.gui, &HeroGUI::HideSkins);
  // The two skin buttons are a pair that opens and closes the panel. With this one hidden, three
  // tools show, which is the number of discs the tutorial lays over them.
  s.gui->btnSkinsOff->SetActive(false);
  look::Button(tools, "popit/paint", look::Blue, look::Icon("brush"))
      .Round()
      .OnClick(s.popPainter, &PopPainter::StartPaint);
  OpensPopup(look::Button(tools, "popit/settings", look::Violet, look::Icon("settings")).Round(), s.gui->popupSettings);

  // The skins panel.
  const auto panel = s.gui->skinsPanel = look::Group(game, "skins_panel").Hidden();
  const auto card = look::Card(panel, {700, 210}).At(0, -352);
  const auto strip2 = look::Strip(card, "skins", {680, 190}, {160, 180}).At(0, 0);
  // The panel makes no entries of its own. Its cells call the same items as the menu's skin shelf,
  // so an unlock or a price is shared by both places.
  for (size_t i = 0; i < s.shop->popSkinsItems.size(); ++i) {
    const auto item = s.shop->popSkinsItems[i];
    const auto cell = look::Cell(strip2.items, fmt::format("wear/{}", i)).Filled(item->portrait).Size(140, 140);
    // A skin still on the shelf is bought there; here the tap goes to the same plate.
    // A locked skin asks to be bought, and the lesson waits for one that is worn.
    cell.OnClick(item, &PopItem::PublicOnClick).OnClick(item, [](PopSkinItem& skin) {
      if (const auto tutorial = StrategyTutorial::Instance; tutorial && skin.isUnlocked) tutorial->SkinWorn();
    });
    // Keeps the padlock next to its item, so the GUI can match the sign to that skin's state.
    s.gui->skinLocks.emplace_back(item, look::Picture(cell, look::Icon("lock"), 48).At(48, 48).node);
  }

  // Presses' "+1"s.
  const auto effects = look::Group(game, "press_effects");
  const auto pool = effects->Add<PressEffects>();
  // The labels are made beforehand and hidden, so that a press can take one from the pool instead
  // of building a node.
  for (int i = 0; i < 14; ++i) {
    const auto label = look::Label(effects, Text("+1"), look::Style::Light).Font(44);
    label.label->color = Color::Hex(0xffe066);
    label->SetActive(false);
    pool->labels.push_back(label);
  }
  s.engine->pressEffects = effects;

  // Painting: the palette, brush sizes, stickers and the done button.
  const auto paint = s.popPainter->quad = look::Group(game, "painting").Hidden();
  // Gives the painter the node that holds the normal buttons, so it can deal with them as a whole
  // when painting starts and ends.
  s.popPainter->gameControls = controls;
  // Every tool is a full finger wide: the eight colours stand in two rows of four, the stickers in two of two beside
  // them, and the brush's size, undo and eraser under them.
  const auto paintCard = look::Card(paint, {700, 308}).At(0, -476);
  // Buttons are 88 wide on a pitch of 100, which leaves 12 between neighbours. Rows lie at 96, 0
  // and -96 within the card.
  constexpr float kTool = 88, kPitch = 100, kRowY = 96;
  // Four to a row, the first row above: colour 5 stands at x -176 and y 0, under colour 1.
  const auto colourAt = [&](int i) { return Vec2(-276 + (i % 4) * kPitch, (i < 4 ? 1 : 0) * kRowY); };
  // Two to a row, to the right of the colours: sticker 3 stands at x 276 and y 0.
  const auto stickerAt = [&](int i) { return Vec2(176 + (i % 2) * kPitch, (i < 2 ? 1 : 0) * kRowY); };
  const Color palette[] = {Color::Hex(0xff4f6d), Color::Hex(0xff9a3d), Color::Hex(0xffd23f), Color::Hex(0x4fd68a),
                           Color::Hex(0x4aa8ff), Color::Hex(0x9b6cf0), Color::Hex(0xffffff), Color::Hex(0x3a2a55)};
  for (int i = 0; i < 8; ++i) {
    const Color color = palette[i];
    const auto button = look::Button(paintCard, fmt::format("paint/color/{}", i), look::White, look::Icon("drop"))
                            .Round()
                            .Size(kTool)
                            .At(colourAt(i))
                            .OnClick(s.painter, [color](TexturePainter& painter) {
                              // Taking a colour also leaves sticker mode, so the next touch
                              // paints.
                              painter.SetBrushMode(0);
                              painter.SetBrushColor(color);
                            });
    // The drop wears the colour it gives. White alone passes the test below, with its lowest
    // channel at 1; the yellow, bright as it looks, has a blue of 0x3f, about 0.25.
    button.icon->color = color;
    // A pale drop would vanish into its white button: it is drawn round.
    if (std::min({color.r, color.g, color.b}) > 0.85f)
      look::Picture(button.icon->node, look::Icon("drop_rim"), button.icon->size.x).Tint(Color::Hex(0xa898d6));
  }
  const char* stickers[] = {"strawberry", "unicorn", "flower", "rainbow"};
  for (int i = 0; i < 4; ++i) {
    const SpritePtr sticker = look::Icon(stickers[i]).sprite;
    look::Button(paintCard, fmt::format("paint/sticker/{}", i), look::White, look::Icon(stickers[i]))
        .Round()
        .Size(kTool)
        .At(stickerAt(i))
        .OnClick(s.painter, [sticker](TexturePainter& painter) {
          // The picture is set before the mode, so sticker mode begins with the sticker just
          // tapped.
          painter.SetBrushSprite(sticker);
          painter.SetBrushMode(1);
        });
  }
  // Each tap multiplies the size by 0.7. This does not exactly undo a tap on the larger brush: 1
  // grows to 1.4 and comes back to 0.98.
  look::Button(paintCard, "paint/small", look::Violet, look::Icon("minus"))
      .Round()
      .Size(kTool)
      .At(colourAt(0).x, -kRowY)
      .OnClick(s.painter, [](TexturePainter& painter) { painter.SetBrushSize(painter.brushSize * 0.7f); });
  // Growth stops at 4: a brush of 3 would become 4.2 and is held at 4.
  look::Button(paintCard, "paint/large", look::Violet, look::Icon("plus"))
      .Round()
      .Size(kTool)
      .At(colourAt(1).x, -kRowY)
      .OnClick(s.painter,
               [](TexturePainter& painter) { painter.SetBrushSize(std::min(painter.brushSize * 1.4f, 4.0f)); });
  look::Button(paintCard, "paint/undo", look::Violet, look::Icon("undo"))
      .Round()
      .Size(kTool)
      .At(stickerAt(0).x, -kRowY)
      .OnClick(s.painter, [](TexturePainter& painter) {
        // With a sticker in hand, the last sticker goes; otherwise the last strokes.
        if (painter.GetBrushMode() != Painter_BrushMode::PAINT && painter.CurrentDecal()) {
          // Both conditions are needed: in sticker mode with no sticker placed, the button falls
          // back to the strokes.
          painter.DeleteCurrentDecal();
        } else {
          painter.EraseSome();
        }
      });
  // The eraser paints white, from a picture flattened as it stands; the bin takes away every mark since then.
  look::Button(paintCard, "paint/eraser", look::Violet, look::Icon("eraser"))
      .Round()
      .Size(kTool)
      .At(stickerAt(1).x, -kRowY)
      .OnClick(s.painter, &TexturePainter::SetEraser);
  look::Button(paint, "paint/clear", look::Pink, look::Icon("trash"))
      .Round()
      .At(look::kRightX, 466)
      .OnClick(s.painter, &TexturePainter::ClearAll);
  look::Button(paint, "paint/done", look::Green, Phrase("popit/done"))
      .Size(220, 96)
      .At(0, 466)
      .OnClick(s.popPainter, &PopPainter::EndPaint);
  const auto cursor = s.painter->brushCursor = look::Group(paint, "cursor");
  s.painter->cursorPaint = look::Icon("brush").sprite;
  // The brush picture is set off by 28 units both ways, so it does not cover the very point being
  // painted.
  s.painter->cursorSprite = look::Picture(cursor, look::Icon("brush"), 64).At(28, 28).sprite;
  // The cursor only shows where the finger paints: it takes no touch of its own.
  s.painter->cursorSprite->ignoresPointer = true;
}

// ---- Windows

void AddPrizeWindow(Scene& s) {
  const auto window = look::Dialog(s.ui, "popit/prizes", Phrase("popit/gifts")).Size(660, 760);
  s.gui->popupPrize = s.prizes->myPopup = window;
  // Nor while the boxes are open; the game goes on when they close.
  window->Add<ActionOnEnable>([&](ActionOnEnable& relay) {
    relay.myVireoEvent = {s.engine, [](PopEngine& engine) { engine.SetGameActive(false); }};
    // The game resumes only if the play camera is on. Without that check, the window going off
    // while the menu is showing would set a game active behind it.
    relay.actionOnDisable = {s.engine, [](PopEngine& engine) {
                               if (engine.myCamera && engine.myCamera->IsEnabled()) engine.SetGameActive(true);
                             }};
  });
  window->SetActive(false);
  s.prizes->labelGift = look::Label(window, Phrase("popit/gift_caption")).At(0, 250);
  s.prizes->titleCoins = look::Label(window, Phrase("popit/no_toy"), look::Style::Title).At(0, -300);
  const auto close = window.CloseButton();
  close.OnClick(s.prizes, &PopPrizeManager::TryClose);
  s.prizes->btnClose = close;
  for (int i = 0; i < 6; ++i) {
    // Three to a row, by remainder and whole division: box 4 lies at x 0 and y -130, the middle of
    // the second row.
    const Vec2 at{-200.f + (i % 3) * 200, 90.f - (i / 3) * 220};
    const auto box = look::Cell(window, fmt::format("box/{}", i)).Size(180, 190).At(at);
    const auto prize = box->Add<PopPrize>();
    prize->index = i;
    // The three pictures lie on the same spot, one for each state of the box, and the prize
    // component gets them separately so that it can choose between them.
    prize->closedFree = look::Picture(box, look::Icon("gift"), 140).node;
    prize->closedAds = look::Picture(box, look::Icon("chest_video"), 140).node;
    prize->opened = look::Picture(box, look::Icon("chest_open"), 140).node;
    prize->particle = look::Sparkles(box).Automatic().node;
    box.OnClick(prize, &PopPrize::OnClick);
    s.prizes->prizesItems.push_back(prize);
  }
  const auto fly = s.prizes->flyObjectUI = look::Group(window, "fly");
  s.prizes->flyIcon = look::Picture(fly, look::Icon("coin"), 90).sprite;
  s.prizes->coinsLabel = look::Label(fly, Text(""), look::Style::Light).At(0, -70).label;
  s.prizes->coinSprite = look::Icon("coin").sprite;
  s.prizes->crystalsSprite = look::Icon("crystal").sprite;
  const auto won = s.prizes->wonToy = look::Group(window, "won_toy");
  s.prizes->bgPrize = look::Sunburst(won, 300).node;
  s.prizes->portrait2 = look::Picture(won, look::Icon("gift"), 200).sprite;
  s.prizes->taTitle = look::Label(won, Phrase("popit/toy_won"), look::Style::Light).At(0, -130).node;
  s.prizes->portrait = look::Picture(window, look::Icon("gift"), 90).At(230, 250).sprite;
  // The sunburst is one node under two names, so a change made through either shows in both.
  s.prizes->taBgPrize = s.prizes->bgPrize;
  s.prizes->taPortrait = s.prizes->portrait->node;
  s.prizes->prizes = Data::Load("popit/prizes")["prizes"].Ints();

  const auto offerWindow = look::Dialog(s.ui, "popit/offer_popup", Phrase("popit/toy_won")).Closable();
  offerWindow.Hero(look::Icon("gift"));
  offerWindow.Yes().Closes(offerWindow);
  offerWindow->SetActive(false);
  // One window serves the currency manager and the prize manager, so whatever either of them puts
  // in it stands there for the other as well.
  s.currency->prizePopup = s.prizes->prizePopup = offerWindow;
}

// Called before the menu and the game screen, because both tie a button to this window's handle.
void AddSettingsWindow(Scene& s) {
  const auto window = look::Dialog(s.ui, "popit/settings_window", Phrase("popit/settings")).Closable().Size(620, 700);
  s.gui->popupSettings = window;
  // While the settings are open, the board behind them takes no press.
  window->Add<ActionOnEnable>([&](ActionOnEnable& relay) {
    // Pause and resume are bound to the window being shown and hidden, so the board is released
    // however the window is closed.
    relay.myVireoEvent = {s.engine, [](PopEngine& engine) { engine.SetPause(true); }};
    relay.actionOnDisable = {s.engine, [](PopEngine& engine) { engine.SetPause(false); }};
  });
  window->SetActive(false);
  const auto sound = window->Add<SoundVolumeController>();
  const auto vibration = window->Add<VibrationController>();
  // Puts a caption on the left and its switch on the right at one height, and returns the switch
  // so that the caller can connect it.
  const auto row = [&](float y, const std::string& name, const char* phrase) {
    look::Label(window, Phrase(phrase)).Left().At(-250, y);
    return look::Switch(window, name).At(190, y);
  };
  const auto soundSwitch = row(180, "popit/sound", "popit/sound");
  // The switch's new value is dropped, because the controller's own click method decides what
  // changes. The other two switches work in the same way.
  soundSwitch.OnChange(sound, [](SoundVolumeController& c, bool) { c.PublicOnClick(); });
  const auto musicSwitch = row(80, "popit/music", "popit/music");
  musicSwitch.OnChange(sound, [](SoundVolumeController& c, bool) { c.PublicOnClickMusic(); });
  const auto vibrationSwitch = row(-20, "popit/vibration", "popit/vibration");
  vibrationSwitch.OnChange(vibration, [](VibrationController& c, bool) { c.PublicOnClick(); });
  // The controllers get the toggles as well, so they can set them to match their state.
  sound->soundToggle = soundSwitch.toggle;
  sound->musicToggle = musicSwitch.toggle;
  vibration->toggle = vibrationSwitch.toggle;

  look::Label(window, Phrase("popit/pops")).At(0, -130);
  const char* icons[] = {"bubbles", "slime", "bell"};
  // Places the three buttons at x -150, 0 and 150. The tick uses the same function with an offset
  // of 36, so it follows if the buttons are moved.
  const auto at = [](int i) { return Vec2(-150.f + static_cast<float>(i) * 150, -230); };
  // The chosen sound wears a tick, as a chosen skin does.
  const Handle<Node> tick = look::Picture(window, look::Icon("done"), 44)
                                .Named("popit/pop_group/chosen")
                                .At(at(s.sounds->popGroupNum) + Vec2(36, 36));
  for (int i = 0; i < 3; ++i) {
    look::Button(window, fmt::format("popit/pop_group/{}", i), look::Pink, look::Icon(icons[i]))
        .Round()
        .At(at(i))
        .OnClick(s.sounds, [i, tick, at](HeroSoundManager& sounds) {
          // The group is chosen before the sound is played, so the player hears the new one.
          sounds.SelectPopGroup(i);
          sounds.PlayPop();
          if (tick) tick->SetLocalPosition(Vec3(at(i) + Vec2(36, 36), 0));
        });
  }
  // The tick had to exist before the buttons whose handlers move it, which put it beneath them.
  // Making it the last child brings it on top.
  tick->SetSiblingIndex(tick->Parent()->ChildCount() - 1);
}

void AddNotices(Scene& s) {
  const auto notices = look::Group(s.ui, "notices").At(0, 200);
  // Three equal notices are kept ready, so that a second one can appear while the first is still
  // on the screen.
  for (int i = 0; i < 3; ++i) {
    const auto notice = look::Badge(notices, look::Grey, Phrase("popit/no_video"), look::Icon("video"));
    notice->name = fmt::format("popit/no_video/{}", i);
    notice->SetActive(false);
    s.gui->notAds.push_back(notice->Add<EffectClick>());
  }
  const auto noMoney = look::Dialog(s.ui, "popit/no_money", Phrase("popit/no_money")).Closable();
  noMoney.Hero(look::Icon("coins"));
  noMoney.Message(Phrase("popit/no_money_offer"));
  // Agreeing here leads to a video for coins, through the currency manager, and not to a purchase.
  noMoney.Yes(look::Icon("video"), Phrase("common/watch")).OnClick(s.currency, &CurrencyManager::AdsNoMoney);
  noMoney->SetActive(false);
  s.gui->popupNoMoney = noMoney;
  const auto win = look::Dialog(s.ui, "popit/win", Phrase("popit/toy_won")).Closable();
  win.Yes().OnClick(s.gui, &HeroGUI::OpenMainMenu);
  win->SetActive(false);
  s.gui->popupWin = win;

  // Ten coins that fly to the wallet after a big reward.
  const auto coins = look::Group(s.ui, "coin_burst");
  const auto cells = coins->Add<GroupCells>();
  for (int i = 0; i < 10; ++i) {
    const auto coin = look::Picture(coins, look::Icon("coin"), 56).Hidden();
    coin->Add<TweenCell>();
    cells->cells.push_back(coin);
  }
  // The coins' goal, up where the wallet stands; their start is the node at the screen's centre,
  // made below.
  cells->target = look::Group(coins, "wallet").At(-190, 576);
  s.gui->coinTweener = cells;
  s.gui->coinsFrom = look::Group(coins, "from").At(0, 0);
}

// ---- The tutorial

void AddTutorial(Scene& s) {
  // Build calls this last, so the lesson's layer comes after the other screens under the same root
  // and lies over them.
  const auto layer = s.gui->popupTutorial = look::Group(s.ui, "tutorial");
  s.tutorial = layer->Add<StrategyTutorial>();
  s.tutorial->events = layer->Add<TutorialEvents>();
  // Room for 64 bubbles to begin with; Pop enlarges the list when a higher index is pressed.
  s.tutorial->rad.assign(64, false);
  // Behind the hints, the screen dims a little; the toy, which the lesson is about, still shows bright through it
  // and takes the fingers.
  const auto fader = s.tutorial->bgFader = look::Group(layer, "fader").Hidden();
  look::Shape(fader, "solid", {720, 1280}, Color::Hex(0x2a1840, 0.16f)).sprite->ignoresPointer = true;
  s.tutorial->tutorialStarter = look::Group(layer, "starter");
  // Over the back button and the tools while the lesson runs, which it greys out: they are plainly off until the
  // lesson ends, and only the toy and the lesson's own buttons take the finger.
  const auto block = s.tutorial->block = look::Group(layer, "block");
  const Color greyedOut{1, 1, 1, 0.6f};
  look::Plate(block, {100, 100}, greyedOut).Corners(30).At(look::kLeftX, look::kTopBarY).sprite->takesPointer = true;
  look::Shape(block, "circle", {100, 100}, greyedOut).At(kGiftsAt).sprite->takesPointer = true;
  // The same row as the tools', so that each disc lies on its button.
  const auto tools = look::Row(block, kToolsGap).At(0, kToolsY);
  for (int i = 0; i < kTools; ++i) look::Shape(tools, "circle", {100, 100}, greyedOut).sprite->takesPointer = true;
  // The index only names the node. A screen's real number is its place in the list, so these calls
  // must run from 0 to 7 in order for kRowScreen, kTurnScreen and kWearScreen to fit.
  const auto hint = [&](int index, const char* phrase) {
    const auto screen = look::Group(layer, fmt::format("tutorial/{}", index)).Hidden();
    if (phrase) {
      const auto card = look::Card(screen, {480, 110}).At(-100, 372);
      look::Label(card, Phrase(phrase), look::Style::Body).Size(440, 96);
    }
    s.tutorial->screens.push_back(screen);
    return screen;
  };
  // Has no card, because StartTutorial passes this screen at once.
  hint(0, nullptr);
  // Rings over the marked bubbles of the first toy, where the camera shows them.
  const ToyGeometry first = LayOut(LoadToyList().front().design);
  const auto ringAt = [&](Handle<Node> screen, int bubble) {
    // The rings mark bubbles 30 and 35, so the first toy in the list needs at least 36 of them.
    const Vec2 p = first.bubbles.at(bubble);
    const float scale = ToyFit(first);
    // Screen units per world unit at the toy's distance. Half the screen's height, 640, covers 26
    // * tan(20°), about 9.46 units, which gives roughly 67.6.
    const float pixels = 640 / (std::abs(kEye.z) * std::tan(glm::radians(kFieldOfView / 2)));
    // The camera sits half a unit low, so things appear higher by that much: a point at the origin
    // lands about 34 units above the screen's centre.
    const Vec2 at = (p * scale - Vec2(0, kEye.y)) * pixels;
    look::Shape(screen, "ring", {96, 96}, Color::Hex(0xffffff)).At(at).Pulse();
  };
  ringAt(hint(1, "popit/tut_1"), StrategyTutorial::kFirstBubble);
  ringAt(hint(2, "popit/tut_2"), StrategyTutorial::kSecondBubble);
  // Has no button: Pop moves the lesson on once the whole row has been pressed.
  hint(3, "popit/tut_3");
  const auto turn = hint(4, "popit/tut_4");
  // Stands where the swipe strip is, which StartTutorial switches off for the lesson, and turns
  // the board in its stead.
  look::Button(turn, "tutorial/turn", look::Green, look::Icon("swap"), Phrase("popit/turn"))
      .Size(260, 100)
      .At(0, -470)
      .OnClick(s.engine, &PopEngine::SwipeLeft);
  const auto skins = hint(5, "popit/tut_5");
  // Two handlers on one button: the first opens the skins panel, the second brings up the hint
  // that speaks of it.
  look::Button(skins, "tutorial/skins", look::Pink, Phrase("popit/next"))
      .Size(170, 96)
      .At(250, 372)
      .OnClick(s.tutorial->events, &TutorialEvents::Tut6)
      .OnClick(s.tutorial, &StrategyTutorial::NextScreenNow);
  const auto wear = hint(6, "popit/tut_6");
  // Wears the second skin for a player who has picked none. Picking one in the panel goes on
  // through SkinWorn instead, so either way the lesson takes one step.
  look::Button(wear, "tutorial/wear", look::Pink, Phrase("popit/next"))
      .Size(170, 96)
      .At(250, 372)
      .OnClick(s.tutorial->events, &TutorialEvents::Tut7)
      .OnClick(s.tutorial, &StrategyTutorial::NextScreenNow);
  const auto done = hint(7, "popit/tut_7");
  // The last screen: going on from here passes the end of the list, which makes NextScreen call
  // EndTutorial.
  look::Button(done, "tutorial/done", look::Green, Phrase("popit/next"))
      .Size(170, 96)
      .At(250, 372)
      .OnClick(s.gui, &HeroGUI::HideSkins)
      .OnClick(s.tutorial, &StrategyTutorial::NextScreenNow);
}

Scene Build(Handle<Node> root) {
  hub::MakeWayForGame();
  Scene s;
  s.root = root;
  const auto designs = LoadToyList();
  std::vector<ToyDesign> shapes;
  for (const auto& toy : designs) shapes.push_back(toy.design);
  // Hands over the designs of the same list that the menu's shelves are built from.
  ProvideToys(shapes);

  AddKit(s);
  // The engine's node also carries the prize manager, the boost and both painters, and the links
  // between them are set here before any screen refers to them.
  s.engine = root->AddChild("engine")->Add<PopEngine>();
  s.prizes = s.engine->node->Add<PopPrizeManager>();
  s.x4 = s.engine->node->Add<PopX4>();
  s.engine->popPrize = s.prizes;
  s.engine->popX4 = s.x4;
  s.engine->turnClip = LoadAudioClip("popit/whoosh");
  s.painter = s.engine->node->Add<TexturePainter>();
  s.popPainter = s.engine->node->Add<PopPainter>();
  s.popPainter->painter = s.painter;
  // Needs the engine, whose cameras and toy parent it fills in; the painter's camera on the next
  // line can be taken only afterwards.
  AddStage(s);
  s.painter->sceneCamera = s.engine->myCamera;

  s.ui = look::Screen(root, "ui", look::Layer::Game);
  s.gui = s.ui->Add<HeroGUI>();
  // Created empty; AddMenu fills its lists, which OnCreate and Start then read.
  s.shop = s.ui->Add<PopShop>();
  // The windows' order matters here: settings first, as two screens open it, then the menu, whose
  // skins the game screen lists again.
  AddSettingsWindow(s);
  AddMenu(s);
  AddGameScreen(s);
  AddPrizeWindow(s);
  AddNotices(s);
  AddTutorial(s);
  return s;
}

}  // namespace

void BuildPopItScene(Handle<Node> root) { Build(root); }

// The full scene with a second screen of buttons over it, which reach states that would otherwise
// take a while of play to arrive at.
void BuildPopItLabScene(Handle<Node> root) {
  const Scene s = Build(root);
  const auto lab = look::Screen(root, "lab", look::Layer::Game, 5);
  const auto row = look::Column(lab, 12).At(look::kRightX - 20, 0);
  look::Button(row, "lab/x4", look::Green, Text("x4")).Size(120, 72).OnClick(s.x4, &PopX4::ActivateMe);
  look::Button(row, "lab/fill", look::Amber, Text("bar")).Size(120, 72).OnClick(s.prizes, [](PopPrizeManager& prizes) {
    // Adds the bar's whole length, so one tap fills it from wherever it stands.
    prizes.AddProgress(prizes.prizeProgressMax);
  });
  look::Button(row, "lab/win", look::Violet, Text("win")).Size(120, 72).Opens(s.gui->popupWin);
  look::Button(row, "lab/no_money", look::Pink, Text("$")).Size(120, 72).Opens(s.gui->popupNoMoney);
  look::Button(row, "lab/lose", look::Grey, Text("lose")).Size(120, 72).OnClick(s.root, [](Node&) {
    // Counts one loss and then asks at once whether it is time to act on the count, as two
    // separate steps.
    if (const auto locker = AdsLocker::Instance) {
      locker->AddLoseCounter(1);
      locker->TryLoseInt();
    }
    if (const auto manager = HeroManager::Instance) manager->CheckWhoLeft();
  });
  look::Button(row, "lab/music", look::Blue, look::Icon("music"))
      .Size(120, 72)
      .OnClick(s.sounds, [](HeroSoundManager& sounds) {
        if (sounds.gsm) sounds.gsm->SetBattle(!sounds.gsm->isBattle);
      });
  // Saving and loading use the same number, 0, so the load button brings back what this one wrote.
  look::Button(row, "lab/save", look::Blue, look::Icon("save"))
      .Size(120, 72)
      .OnClick(s.painter, [](TexturePainter& painter) { painter.SaveMyTex(0); });
  look::Button(row, "lab/load", look::Blue, look::Icon("gallery"))
      .Size(120, 72)
      .OnClick(s.painter, [](TexturePainter& painter) { painter.LoadTexFromFile(0); });
  const auto more = look::Column(lab, 12).At(look::kLeftX + 20, 160);
  look::Button(more, "lab/new_int", look::Grey, Text("int"))
      .Size(120, 72)
      .OnClick(s.currency, &CurrencyManager::ShowNewBanner);
  look::Button(more, "lab/lose_reset", look::Grey, Text("lose 0")).Size(120, 72).OnClick(s.root, [](Node&) {
    if (const auto locker = AdsLocker::Instance) locker->ResetLoseCounter();
  });
  look::Button(more, "lab/skins_reset", look::Pink, Text("skins")).Size(120, 72).OnClick(s.gui, &HeroGUI::ResetSkins);
  // Turns the badge over from its present state, so a second tap hides it again.
  look::Button(more, "lab/new_skin", look::Pink, look::Icon("star_white"))
      .Size(120, 72)
      .OnClick(s.gui, [](HeroGUI& gui) { gui.ShowNewSkin(!gui.mainMenuNewSkin->IsActiveSelf()); });
  look::Button(more, "lab/skins_close", look::Pink, look::Icon("close"))
      .Size(120, 72)
      .OnClick(s.gui, &HeroGUI::TryCloseSkins);
  look::Button(row, "lab/error", look::Grey, look::Icon("close"))
      .Size(120, 72)
      .OnClick(row->Add<ErrorSound>(), &ErrorSound::OnClick);
  look::Button(row, "lab/rate", look::Amber, look::Icon("star_white"))
      .Size(120, 72)
      .OnClick(row->Add<ButtonRate>(), &ButtonRate::OnClick);

  // The bonus meter, which nothing in the toy fills.
  const auto meter = look::Card(lab, {300, 150}).At(-170, 200);
  const auto bar = look::ProgressBar(meter, "lab/meter").Size(240, 36).At(0, -30);
  const auto animator = meter->Add<FlagAnimator>();
  animator->text = look::Label(meter, Text("0%")).Named("lab/meter_label").At(0, 30).label;
  animator->fill = bar.fill;
  s.currency->weaponAnimator = animator;
  s.currency->weaponNumbers = {0, 1, 2};
  s.currency->weaponPanel = look::Badge(meter, look::Green, Text("!")).At(120, 60).Hidden();
  look::Button(lab, "lab/bonus", look::Green, Text("+33%"))
      .Size(150, 72)
      .At(-170, 80)
      .OnClick(s.currency, [](CurrencyManager& currency) { currency.AddWeaponLevel(33); });
  // Pieces that hide or go by themselves.
  look::Sparkles(lab).Automatic().node->Add<DestroyOnStart>()->time = 2;
  look::Label(lab, Text("mobile only")).At(0, -200)->Add<Android_Disable>();
  const auto enabled = look::Group(lab, "lab/on_enable");
  // Shows a no-video notice whenever this node is enabled, as a trial of the relay without a
  // window around it.
  enabled->Add<ActionOnEnable>()->myVireoEvent = {s.gui, [](HeroGUI& gui) { gui.NextNotAds(); }};
  s.engine->menuCamera->node->Add<PixelAlignedCamera>();
}

}  // namespace PopIt
