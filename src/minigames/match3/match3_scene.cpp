#include "minigames/match3/match3_scene.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/widget.hpp"
#include "hub/hub_scene.hpp"
#include "look/look.hpp"
#include "look/squash.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/back_button.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/colored_background.hpp"
#include "minigames/match3/core/content.hpp"
#include "minigames/match3/feedback.hpp"
#include "minigames/match3/leaderboard.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/level_map_buttons.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/match3_pages.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/ui_assistant.hpp"
#include "shell/loading/hub_link.hpp"

namespace match3 {
namespace {

using Game = Match3Game;

constexpr float kBoardY = -118;
constexpr float kPanelY = 404;

void AddPanel(look::GroupView screen, Game& game) {
  const look::GroupView panel = look::Group(screen, "panel").At(0, kPanelY);
  look::Card(panel, {680, 200});
  const look::GroupView moves = look::Group(panel, "moves").At(-250, 6);
  moves->Add<ObjectTag>([](ObjectTag& tag) { tag.tag = "MovesCounter"; });  // extra moves fly here
  look::Plate(moves, {130, 150}, look::kWell).Corners(32);
  look::Label(moves, Phrase("match3/moves"), look::Style::Caption).Size(120, 30).At(0, 46);
  game.movesLabel = look::Label(moves, "0", look::Style::Headline).Named("label/moves").Size(120, 76).At(0, -14).label;
  game.goalsRow = look::Group(panel, "goals").At(30, 22);  // between the moves and the wheel
  game.goalsRow->Add<TargetPanel>();
  game.levelLabel = look::Label(panel, "", look::Style::Caption).Named("label/level").Size(300, 30).At(70, -76).label;

  const look::GroupView score = look::Group(screen, "score").At(0, kPanelY - 130);
  const look::BarView bar = look::ProgressBar(score, "score/bar", look::Amber).Size(560, 34);
  game.scoreFill = bar.fill;
  bar.fill->node->Add<ScoreBar>();
  game.scoreLabel = look::Label(score, "0", look::Style::Light).Named("label/score").Size(130, 40).At(-190, 2).label;
  game.scoreLabel->node->Add<ScoreCounter>();
  // Each star stands dark where the fill reaches its score; its lit picture over it swells in as it is reached.
  using enum AnimationClip::Property;
  const AnimationClip reached{
      .name = "Reached", .length = 0.35f, .tracks = {{"", Scale, Curve{{0, 1.6f}, {0.24f, 0.94f}, {0.35f, 1}}}}};
  for (int i = 0; i < 3; ++i) {
    const float x = -280 + 560 * (0.5f + 0.25f * i) - (i == 2 ? 14.f : 0.f);
    const look::PictureView dark = look::Picture(score, look::Icon("match3/star_off"), 54).At(x, 4);
    game.barStars.push_back(dark.sprite);
    const look::PictureView lit = look::Picture(dark, look::Icon("match3/star"), 54);
    lit->name = fmt::format("score/star/{}", i + 1);
    lit->Add<Animator>([&](Animator& animator) {
      animator.ignoreTimeScale = true;
      animator.Add(reached);
    });
    lit->Add<ScoreBarStar>([&](ScoreBarStar& star) {
      star.starType = static_cast<StarType>(i + 1);
      star.image = lit.sprite;
      star.state = reached.name;
    });
  }
}

void AddBoard(look::GroupView screen, Game& game) {
  const Handle<Node> area = screen->AddChild("board");
  area->SetLocalPosition({0, kBoardY, 0});
  area->Add<Widget>([](Widget& widget) {
    widget.size = BoardView::kArea;
    widget.takesPointer = true;
  });
  game.view = area->Add<BoardView>([&](BoardView& view) {
    view.cells = area->AddChild("cells");
    view.chips = area->AddChild("chips");
    view.flights = area->AddChild("flights");
    view.effects = area->AddChild("effects");
    view.scores = area->AddChild("scores");  // the pop-ups together, over the effects, drawn in one go
  });
  // Under the board's window, where delivery strikes set out from.
  const Handle<Node> deep = area->AddChild("bottom deep");
  deep->SetLocalPosition({0, -430, 0});
  deep->Add<ObjectTag>([](ObjectTag& tag) { tag.tag = "BottomDeep"; });
}

void AddBanners(look::GroupView screen, Game& game) {
  const look::BadgeView target =
      look::Badge(screen, look::Green, Phrase("match3/target_reached")).Size(520, 110).At(0, 40);
  game.targetBanner = target.Hidden();
  look::AddPulse(target);
  // The compliments' pop-up: two lines, the second smaller.
  const look::BadgeView feedback = look::Badge(screen, look::Pink, "").Size(360, 144).At(0, 190).Turn(-6);
  feedback.label->node->name = "label/compliment";
  game.feedbackBanner = feedback.Hidden();
  screen->Add<Feedback>([&](Feedback& pop) {
    pop.banner = feedback.node;
    pop.text = feedback.label;
  });
}

void AddWin(look::GroupView screen, Handle<Game> game) {
  const look::ResultView win = look::WinWindow(screen);
  win.button.OnClick(game, &Game::BtnNextLevelAfterWin);
  game->rewardMoneyUI = win.Reward("win/coins", look::Icon("coin")).label;
  game->rewardCrytsalUI = win.Reward("win/crystals", look::Icon("crystal")).label;
  game->levelPassedUI = win.label;
  // The win stops the game's time; the card's confetti flies on real time.
  for (const Handle<engine::ParticleSystem>& particles :
       win.dialog->GetAllInChildren<engine::ParticleSystem>(engine::Inactive::Include)) {
    particles->unscaledTime = true;
  }
  // The level's stars crown the card, the middle one highest.
  const look::GroupView stars = look::Group(win.dialog, "win/stars").At(0, win.dialog.Top() + 84);
  game->starsController = stars->Add<Match3WinStarsController>([](Match3WinStarsController& controller) {
    controller.activeStarSprite = LoadSprite("match3/star");
    controller.inactiveStarSprite = LoadSprite("match3/star_off");
  });
  for (int i = 0; i < 3; ++i) {
    const bool isMiddle = i == 1;
    game->starsController->stars.push_back(look::Picture(stars, look::Icon("match3/star_off"), isMiddle ? 132 : 104)
                                               .At(-136 + 136.f * i, isMiddle ? 18 : 0)
                                               .Turn(isMiddle ? 0 : (i == 0 ? 12 : -12))
                                               .sprite);
  }
  // The win's coins and crystals doubled, once a win.
  const auto offer = screen->AddChild("double offer")->Add<Match3_TBI>([](Match3_TBI& tbi) {
    tbi.Setup(economy::offers::kMatch3DoubleWin, 0);
    tbi.match3RewardType = ItemID::coin;
  });
  game->doubleWinOffer = offer;
  const look::ButtonView twice = win.Offer("win/double", Phrase("match3/double"));
  twice.OnClick(offer, &Match3_TBI::OnClick);
  game->doubleOffer = twice;
  game->winWindow = win;
}

void AddLose(look::GroupView screen, Handle<Game> game) {
  const look::ResultView lose = look::LoseWindow(screen);
  lose.button.OnClick(game, &Game::RestartLevel);
  game->loseWindow = lose;
}

void AddMoreMoves(look::GroupView screen, Handle<Game> game) {
  const look::DialogView dialog =
      look::Dialog(screen, "moves", Phrase("match3/no_moves")).OnClose(game, &Game::SkipMoreMovesWindow);
  // A second chance at the end of a level: the way home stays open over it, as over the loss that may follow.
  dialog->Get<look::PopIn>()->comesToFront = false;
  dialog->Get<engine::Panel>()->lift = look::kResultLift + 1;
  dialog.Hero(look::Icon("video"));
  dialog.Message(Phrase("match3/more_moves"));
  const auto offer = screen->AddChild("moves offer")->Add<Match3MoreMovesTBI>([](Match3MoreMovesTBI& tbi) {
    tbi.Setup(economy::offers::kMatch3MoreMoves, 0);
  });
  game->moreMovesOffer = offer;
  dialog.Yes(look::Icon("video"), "+5", look::Blue).OnClick(offer, &Match3MoreMovesTBI::OnClick);
  dialog.No().OnClick(game, &Game::SkipMoreMovesWindow);
  game->moreMovesWindow = dialog;
}

// The map's locations, bottom to top: each a stretch of ground of ten levels on a winding path.
std::vector<MapLocationTemplate> MapLocations() {
  constexpr float kHeight = 1100, kStep = kHeight / 10;
  constexpr float kGroundAlpha = 0.4f;  // a tint over the map's background
  // Each ground runs from its own colour up into the next one's, so that the map has no seams.
  const std::pair<const char*, Color> themes[] = {
      {"Meadow", Color::Hex(0xc8f5d0)}, {"Candy", Color::Hex(0xffd6ec)},     {"Sky", Color::Hex(0xcfe6ff)},
      {"Sunset", Color::Hex(0xffdcb8)}, {"Starlight", Color::Hex(0xc2b8f4)}, {"", Color::Hex(0x9a8fe6)},
  };
  std::vector<MapLocationTemplate> locations;
  for (int t = 0; t + 1 < std::ssize(themes); ++t) {
    MapLocationTemplate location{.name = themes[t].first,
                                 .previousConnector = Vec2(0, 0),
                                 .nextConnector = Vec2(0, kHeight),
                                 .top = themes[t + 1].second.WithAlpha(kGroundAlpha),
                                 .bottom = themes[t].second.WithAlpha(kGroundAlpha)};
    for (int i = 0; i < 10; ++i) {
      // a slow S from side to side, a full swing a location, so that each joins the next
      location.anchors.emplace_back(170 * std::sin(i * 2 * 3.14159265f / 10), kStep * (i + 0.8f));
    }
    locations.push_back(std::move(location));
  }
  return locations;
}

// Big soft sweets about the path, each drifting a little against the ground as it crosses the screen.
void DecorateLocation(Handle<Node> ground, const MapLocationTemplate& location, int order) {
  const struct {
    Vec2 at;
    float size;
    ChipKind kind;
    ItemColor color;
    float drift;
  } sweets[] = {
      {{-250, 160}, 120, ChipKind::Simple, ItemColor::Red, 60},
      {{255, 330}, 90, ChipKind::Simple, ItemColor::Blue, 90},
      {{-240, 620}, 100, ChipKind::Simple, ItemColor::Green, 70},
      {{250, 820}, 130, ChipKind::Simple, ItemColor::Yellow, 50},
      {{-60, 980}, 70, ChipKind::Simple, ItemColor::Purple, 110},
  };
  for (int i = 0; i < std::ssize(sweets); ++i) {
    const auto& sweet = sweets[(i + order) % std::ssize(sweets)];
    const Vec2 at = Vec2(i % 2 == 0 ? sweet.at.x : -sweet.at.x, sweets[i].at.y) + location.previousConnector;
    const look::PictureView picture =
        look::Picture(ground, look::Icon(ChipSprite(sweet.kind, sweet.color)), sweet.size);
    picture.sprite->color = Color(1, 1, 1, 0.35f);
    picture.sprite->ignoresPointer = true;
    picture->Add<ParallaxTweenAnimator>([&](ParallaxTweenAnimator& drift) {
      drift.position = true;
      drift.positionStart = Vec3(at - Vec2(0, sweet.drift), 0);
      drift.positionEnd = Vec3(at + Vec2(0, sweet.drift), 0);
      drift.rotation = true;
      drift.rotationStart = -12;
      drift.rotationEnd = 12;
    });
    picture->SetLocalPosition(Vec3(at, 0));
  }
  // A star over the path that turns over and swells once as it crosses the screen.
  const look::PictureView star = look::Picture(ground, look::Icon("match3/star"), 70);
  star.sprite->color = Color(1, 1, 1, 0.55f);
  star.sprite->ignoresPointer = true;
  star->SetLocalPosition(Vec3(Vec2(order % 2 == 0 ? 110 : -110, 520) + location.previousConnector, 0));
  star->Add<Animator>([](Animator& animator) {
    using enum AnimationClip::Property;
    animator.Add({.name = "Turn",
                  .length = 1,
                  .tracks = {{"", RotationZ, Curve{{0, -40}, {1, 320}}},
                             {"", Scale, Curve{{0, 0.7f}, {0.5f, 1.25f}, {1, 0.7f}}}}});
  });
  star->Add<ParallaxAnimator>([](ParallaxAnimator& turn) {
    turn.clipName = "Turn";
    turn.start = -0.1f;
    turn.end = 1.1f;
  });
}

// The map's templates: "LevelButton" (open, with its stars), "LevelButtonCurrent" (the one to play next, in a glow),
// "LevelButtonLocked" (greyed, with a lock) and "LevelButtonWIP" (a level still to come). Each has three places for
// the players who have come to it, over its top.
void AddMapTemplates(Handle<Node> root, Content& content) {
  const auto button = [&](const std::string& name, look::Hue hue, bool isCurrent, bool isLocked) {
    const Handle<Node> t = engine::Templates::Create(root, name);
    if (isCurrent) look::AddPulse(look::Shape(t, "glow", {170, 160}, look::kSunlight));
    const look::ButtonView view = look::Button(t, "level", hue, "0").Size(112, 104);
    if (isLocked) {
      view->Get<Button>()->interactable = false;
      view->Get<Widget>()->ignoresPointer = true;  // a drag that begins on it moves the map under it
      view->Add<HSVSprite>([](HSVSprite& grey) {
        grey.saturation = 0.15f;
        grey.value = 0.92f;
      });
      look::Picture(t, look::Icon("lock"), 52).At(40, 36);
    }
    Handle<Node> stars;
    if (!isLocked && !isCurrent) {
      stars = look::Group(t, "stars").At(0, -64);
      for (int s = 0; s < 3; ++s) look::Picture(stars, look::Icon("match3/star_off"), 36).At(-38 + 38.f * s, 0);
    }
    const auto avatars = t->Add<LevelMapAvatars>();
    for (const Vec2& at : {Vec2(-58, 50), Vec2(58, 50), Vec2(0, 76)}) {
      const look::GroupView place = look::Group(t, "avatar").At(at.x, at.y).Hidden();
      const look::PictureView ring = look::Picture(place, look::Icon(LoadSprite("look/circle")), 62);
      const look::PictureView face = look::Picture(place, {}, 52);
      for (const auto& part : {ring.sprite, face.sprite}) part->ignoresPointer = true;
      place->Add<UserAvatar>([&](UserAvatar& avatar) {
        avatar.image = face.sprite;
        avatar.ring = ring.sprite;
        avatar.defaultPicture = LoadSprite("match3/people/me");
      });
      avatars->avatars.push_back(place);
    }
    t->Add<LevelButton>([&](LevelButton& b) {
      b.button = view;
      b.stars = stars;
      b.levelNumber = view->GetAllInChildren<Label>(engine::Inactive::Include).front();
      b.avatars = avatars;
    });
    content.cItems.push_back({.item = t, .path = "Map"});
  };
  button("LevelButton", look::Pink, false, false);
  button("LevelButtonCurrent", look::Pink, true, false);
  button("LevelButtonLocked", look::Violet, false, true);
  const Handle<Node> soon = engine::Templates::Create(root, "LevelButtonWIP");
  look::Badge(soon, look::Violet, Phrase("match3/soon")).Size(150, 60);
  content.cItems.push_back({.item = soon, .path = "Map"});
}

// A level's button at its anchor, from the registry: locked, the one to play next, or open; past the last level, a
// sign of more to come.
void BuildMapButton(Game& game, Handle<Node> anchor, int level) {
  if (level > game.LevelCount()) {
    Content::GetItem("LevelButtonWIP", anchor);
    return;
  }
  const LevelMapDisplayer& map = *game.levelMapView;
  const ContentSelector& chosen = LevelButton::IsLocked(level)           ? map.lockedButton
                                  : LevelButton::IsItCurrentLevel(level) ? map.currentButton
                                                                         : map.openButton;
  const Handle<ILiveContent> live = Content::Emit(chosen.targetType, chosen.name, anchor);
  const Handle<LevelButton> button(dynamic_cast<LevelButton*>(&*live));
  button->level = level;
  button->Initialize();
  button->button->Get<Button>()->onClick.Add(button, &LevelButton::OnClick);
}

// The level selected on the map: its number, its best stars, and its start.
void AddLevelCard(look::GroupView map, Handle<Game> game) {
  const look::DialogView card =
      look::Dialog(map, "level card", Phrase("common/level_number", 1)).Closable().Size(560, 520);
  game->levelCardTitle = card.title;
  card.title->node->name = "card/title";
  const look::GroupView stars = look::Group(card, "card/stars").At(0, 60);
  for (int s = 0; s < 3; ++s) {
    const bool isMiddle = s == 1;
    game->levelCardStars.push_back(look::Picture(stars, look::Icon("match3/star_off"), isMiddle ? 120 : 96)
                                       .At(-124 + 124.f * s, isMiddle ? 16 : 0)
                                       .Turn(isMiddle ? 0 : (s == 0 ? 10 : -10))
                                       .sprite);
  }
  const look::ButtonView play = card.Yes(look::Icon("play"), Phrase("match3/play")).Named("map/start");
  play.OnClick(play->Add<StartLevelButton>(), &StartLevelButton::OnClick);
  game->levelCard = card;
}

// From the screen's top to just below the map's title.
constexpr float kTitleBand = 240;

void AddLevelMap(look::GroupView screen, Handle<Game> game) {
  game->mapButton = look::Button(screen, "match3/map", look::Violet, look::Icon("list"))
                        .At(look::kLeftX, -570)
                        .OnClick(game, &Game::OpenLevelMap);
  const look::GroupView map = look::Group(screen, "levels");
  const std::vector<MapLocationTemplate> locations = MapLocations();
  // Under the ground, for a map pulled past its ends: nothing of the game shows through, nor takes a finger.
  map->AddChild("backdrop")->Add<UIGradient>([&](UIGradient& backdrop) {
    backdrop.size = kScreenSize;
    // The map's top colour: it shows above the map, where the title's margin leaves room.
    backdrop.StartColor = backdrop.EndColor = locations.back().top.WithAlpha(1);
    backdrop.takesPointer = true;
  });
  // Far behind the grounds, which only tint it: one of the map's scenes, drawn each visit.
  map->AddChild("levels/background")->Add<UISprite>([](UISprite& back) {
    back.size = kScreenSize;
    back.ignoresPointer = true;
  });
  map->Find("levels/background")->Add<Match3MapBgChanger>([](Match3MapBgChanger& changer) {
    for (const char* scene : {"meadow", "candy", "sky", "night"})
      changer.bgSprites.push_back(LoadSprite(fmt::format("match3/map_{}", scene)));
  });
  const auto scroll = map->AddChild("levels/scroll")->Add<ScrollView>([](ScrollView& view) {
    view.size = kScreenSize;
    view.clipsChildren = true;
    view.draggable = false;  // the map drags itself
  });
  game->levelMapView = map->AddChild("displayer")->Add<LevelMapDisplayer>([&](LevelMapDisplayer& displayer) {
    displayer.locationProtoforms = locations;
    displayer.scroll = scroll;
    displayer.levelToShow = [game] { return std::clamp(game->playedLvl, 1, std::max(1, game->LevelCount())); };
    displayer.buildButton = [game](Handle<Node> anchor, int level) { BuildMapButton(*game, anchor, level); };
    displayer.decorate = DecorateLocation;
    const ContentType type = ContentType::Of<LevelButton>();
    displayer.openButton = {type, "LevelButton"};
    displayer.currentButton = {type, "LevelButtonCurrent"};
    displayer.lockedButton = {type, "LevelButtonLocked"};
    displayer.topMargin = kTitleBand + 70;  // and half a button
  });
  // The title's band: the levels pass under it, not under the title alone, and its lower edge fades into the map.
  constexpr float kFade = 60;
  const Color top = locations.back().top.WithAlpha(1);
  for (const bool isFade : {false, true}) {
    const float height = isFade ? kFade : kTitleBand - kFade;
    const float y = kScreenSize.y / 2 - (isFade ? kTitleBand - kFade / 2 : height / 2);
    const auto band = map->AddChild(isFade ? "levels/band fade" : "levels/band");
    band->SetLocalPosition({0, y, 0});
    band->Add<UIGradient>([&](UIGradient& gradient) {
      gradient.size = {kScreenSize.x, height};
      gradient.EndColor = top;
      gradient.StartColor = isFade ? Color(top.r, top.g, top.b, 0) : top;
      gradient.ignoresPointer = true;
    });
  }
  // The title, and beside it the language: in the band, over no level.
  AddLanguageSelector(map, {-180, look::kContentTop - 40});
  look::Badge(map, look::Violet, Phrase("match3/levels")).Size(280, 80).At(150, look::kContentTop - 40);
  look::Button(map, "levels/close", look::Violet, look::Icon("close"))
      .At(look::kRightX, -570)
      .OnClick(game, &Game::CloseLevelMap);
  AddLevelCard(map, game);
  game->levelMap = map.Hidden();
}

// A window's way out: its hide clip shrinks and fades it, on real time.
AnimationClip HideClip(float seconds, float scale) {
  using enum AnimationClip::Property;
  return {.name = "Hide",
          .length = seconds,
          .tracks = {{"", Scale, Curve{{0, 1}, {seconds, scale}}}, {"", Alpha, Curve{{0, 1}, {seconds, 0}}}}};
}

// A panel that has no pop-in of its own fades in.
AnimationClip ShowClip(float seconds, float scale) {
  using enum AnimationClip::Property;
  return {.name = "Show",
          .length = seconds,
          .tracks = {{"", Scale, Curve{{0, scale}, {seconds * 0.7f, 1.04f}, {seconds, 1}}},
                     {"", Alpha, Curve{{0, 0}, {seconds * 0.6f, 1}, {seconds, 1}}}}};
}

Handle<CPanel> MakePanel(Handle<Node> node, const std::string& name, std::optional<AnimationClip> showClip,
                         std::optional<AnimationClip> hideClip) {
  if (!node) return {};
  node->name = name;
  node->GetOrAdd<engine::Panel>();  // a fade group, so that a clip's alpha takes the whole panel
  const auto animator = node->GetOrAdd<Animator>();
  const auto panel = node->GetOrAdd<CPanel>();
  if (showClip) {
    panel->show = showClip->name;
    animator->Add(std::move(*showClip));
  }
  if (hideClip) {
    panel->hide = hideClip->name;
    animator->Add(std::move(*hideClip));
  }
  return panel;
}

// The pages: which panels each shows, what it plays and what it is. A page hides every panel it does not name,
// unless it leaves it be.
void AddPages(look::GroupView screen, Game& game) {
  // The loading card comes in once the window that it replaces has mostly gone.
  AnimationClip loading = ShowClip(0.3f, 1);
  loading.tracks.back().curve = Curve{{0, 0}, {0.12f, 0}, {0.3f, 1}};
  MakePanel(game.loadingPanel, "Loading", std::move(loading), HideClip(0.2f, 1));
  MakePanel(game.targetBanner, "TargetIsReached", ShowClip(0.3f, 0.6f), HideClip(0.25f, 1.2f));
  // The map is there at once: a level tapped while a panel moves would not be selected.
  MakePanel(game.levelMap, "LevelList", std::nullopt, HideClip(0.2f, 1));
  MakePanel(game.boostersMenu, "BoostersMenu", std::nullopt, HideClip(0.18f, 0.85f));
  MakePanel(game.shopWindow, "Store", std::nullopt, HideClip(0.18f, 0.85f));
  MakePanel(game.winWindow, "YouWin", std::nullopt, HideClip(0.2f, 0.85f));
  MakePanel(game.loseWindow, "YouLose", std::nullopt, HideClip(0.2f, 0.85f));
  // Every other window that pops in is a panel too, whose clips the level waits for.
  for (const Handle<look::PopIn>& popIn : screen->GetAllInChildren<look::PopIn>(engine::Inactive::Include)) {
    if (!popIn->node->Get<CPanel>()) MakePanel(popIn->node, popIn->node->name, std::nullopt, HideClip(0.18f, 0.85f));
  }
  screen->Add<UIAssistant>([&](UIAssistant& ui) {
    ui.pages = {
        {.name = "Field", .tags = {"SOUNDTRACK"}, .default_page = true},
        {.name = "Loading", .panels = {"Loading"}, .tags = {"SOUNDTRACK"}},
        {.name = "BoostersMenu", .panels = {"BoostersMenu"}},
        {.name = "TargetIsReached", .panels = {"TargetIsReached"}},
        {.name = "YouWin", .panels = {"YouWin"}, .tags = {"POPUP", "SAVE"}, .setTimeScale = false},
        {.name = "YouLose", .panels = {"YouLose"}, .tags = {"SAVE"}},
        {.name = "LevelList", .panels = {"LevelList"}, .soundtrack = "Match3/Map", .tags = {"SAVE"}},
        // The shop stands over the boosters menu that it was opened from.
        {.name = "Store", .panels = {"Store"}, .ignoring_panels = {"BoostersMenu"}, .tags = {"ADS"}},
    };
  });
  // The back key closes the window in front, goes back from the map, or else leaves the game.
  for (const Handle<Button>& button : screen->GetAllInChildren<Button>(engine::Inactive::Include)) {
    const std::string& name = button->node->name;
    if (name == "window/close" || name == "levels/close" || name == "home") button->node->Add<AndroidBackButton>();
  }
}

// Waits for the hub's wallets, which come up with the hub.
class OwedWinAtStart : public Component {
 public:
  void Start() override { Match3Game::SettleOwedWin(); }
};

}  // namespace

void AddOwedWinToHub(const hub::Hub& hub) { hub.services->AddChild("match3/owed")->Add<OwedWinAtStart>(); }

void BuildMatch3Scene(Handle<Node> root) {
  root->AddChild("content")->Add<Content>([&](Content& content) {
    AddMapTemplates(root, content);
    AddLeaderboardTemplates(root, content);
  });
  // The game's own feel: chips that drop quickly and land hard, and music a little louder than the plain setting.
  root->AddChild("project")->Add<Project>([](Project& p) {
    p.chip_start_velosity = kChipStartVelocity;
    p.chip_acceleration = kChipAcceleration;
    p.chip_max_velocity = kChipMaxVelocity;
    p.music_volume_max = 1;
  });
  root->AddChild("levels")->Add<LevelAssistant>();
  const auto game = root->AddChild("game")->Add<Game>();
  root->AddChild("clock")->Add<NetworkClock>();
  root->AddChild("profile")->Add<ProfileAssistant>();
  // The level's tune, and the map's; the pages say which plays.
  const Handle<Node> music = root->AddChild("music");
  game->music = music->Add<AudioSource>([&](AudioSource& source) { source.loop = true; });
  music->Add<AudioAssistant>([&](AudioAssistant& audio) {
    audio.music = game->music;
    audio.tracks = {{.name = "Level", .path = "Match3", .track = LoadAudioClip("Sounds/music_match3"), .id = 0},
                    {.name = "Map", .path = "Match3", .track = LoadAudioClip("Sounds/music_match3_map"), .id = 1}};
  });
  const look::GroupView screen = look::Screen(root, "ui", look::Layer::Game);
  look::Background(screen, look::kCandySky);
  AddColoredBackground(screen, engine::kScreenSize);
  AddDecoration(screen);
  look::HomeButton(screen).OnClick(game, &Game::Leave).OnClick(&shell::HubLink::ReturnToHub);
  AddPanel(screen, *game);
  AddBoard(screen, *game);
  AddBanners(screen, *game);
  AddBoosterPages(screen, game);
  AddTutorialPage(screen, game);
  AddSpinsBadge(look::Button(screen, "match3/wheel", look::Pink, look::Icon("wheel"))
                    .Size(80)
                    .At(282, kPanelY + 48)
                    .OnClick(game, &Game::OpenWheel));
  look::Button(screen, "match3/leaders", look::Blue, look::Icon("trophy_white"))
      .Size(80)
      .At(282, kPanelY - 46)
      .OnClick(game, &Game::OpenLeaderboard);
  AddLevelMap(screen, game);
  AddMoreMoves(screen, game);
  AddLose(screen, game);
  AddWin(screen, game);
  AddWheelPage(screen, game);
  AddSocialPages(screen, game);
  AddPages(screen, *game);
  // Every button sounds the same when clicked.
  for (const Handle<Button>& button : root->GetAllInChildren<Button>(engine::Inactive::Include)) {
    const auto squash = button->node->Get<look::Squash>();
    if (squash && !squash->sound.empty()) button->node->Add<ButtonSound>();
  }
}

}  // namespace match3
