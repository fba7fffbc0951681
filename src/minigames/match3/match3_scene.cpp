#include "minigames/match3/match3_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/widget.hpp"
#include "look/look.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/colored_background.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_pages.hpp"
#include "minigames/match3/network_clock.hpp"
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
  look::Plate(moves, {130, 150}, look::kWell).Corners(32);
  look::Label(moves, Phrase("match3/moves"), look::Style::Caption).Size(120, 30).At(0, 46);
  game.movesLabel = look::Label(moves, "0", look::Style::Headline).Named("label/moves").Size(120, 76).At(0, -14).label;
  game.goalsRow = look::Group(panel, "goals").At(30, 22);  // between the moves and the wheel
  game.levelLabel = look::Label(panel, "", look::Style::Caption).Named("label/level").Size(300, 30).At(70, -76).label;

  const look::GroupView score = look::Group(screen, "score").At(0, kPanelY - 130);
  const look::BarView bar = look::ProgressBar(score, "score/bar", look::Amber).Size(560, 34);
  game.scoreFill = bar.fill;
  game.scoreLabel = look::Label(score, "0", look::Style::Light).Named("label/score").Size(130, 40).At(-190, 2).label;
  for (int i = 0; i < 3; ++i) {
    const float x = -280 + 560 * (0.5f + 0.25f * i) - (i == 2 ? 14.f : 0.f);
    game.barStars.push_back(look::Picture(score, look::Icon("match3/star_off"), 54).At(x, 4).sprite);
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
  });
}

void AddBanners(look::GroupView screen, Game& game) {
  const look::BadgeView target =
      look::Badge(screen, look::Green, Phrase("match3/target_reached")).Size(520, 110).At(0, 40);
  game.targetBanner = target.Hidden();
  look::AddPulse(target);
  const look::BadgeView feedback = look::Badge(screen, look::Pink, "").Size(320, 84).At(0, 200).Turn(-6);
  game.feedbackLabel = feedback.label;
  game.feedbackBanner = feedback.Hidden();
}

void AddWin(look::GroupView screen, Handle<Game> game) {
  const look::ResultView win = look::WinWindow(screen);
  win.button.OnClick(game, &Game::BtnNextLevelAfterWin);
  game->rewardMoneyUI = win.Reward("win/coins", look::Icon("coin")).label;
  game->rewardCrytsalUI = win.Reward("win/crystals", look::Icon("crystal")).label;
  game->levelPassedUI = win.label;
  // The level's stars crown the card, the middle one highest.
  const look::GroupView stars = look::Group(win.dialog, "win/stars").At(0, win.dialog.Top() + 84);
  for (int i = 0; i < 3; ++i) {
    const bool isMiddle = i == 1;
    game->winStars.push_back(look::Picture(stars, look::Icon("match3/star_off"), isMiddle ? 132 : 104)
                                 .At(-136 + 136.f * i, isMiddle ? 18 : 0)
                                 .Turn(isMiddle ? 0 : (i == 0 ? 12 : -12))
                                 .sprite);
  }
  const auto offer = screen->AddChild("double offer")->Add<economy::ActionOffer>();
  offer->Setup(economy::offers::kMatch3DoubleWin, 0, {game, &Game::IncreaseMoney4Video}, "AD_x2Win_Match3");
  game->doubleWinOffer = offer;
  const look::ButtonView twice = win.Offer("win/double", Phrase("match3/double"));
  twice.OnClick(offer, [](economy::ActionOffer& self) {
    if (self.available) self.OnClick();  // a click while it is unavailable does nothing
  });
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
  dialog.Hero(look::Icon("video"));
  dialog.Message(Phrase("match3/more_moves"));
  const auto offer = screen->AddChild("moves offer")->Add<economy::ActionOffer>();
  offer->Setup(economy::offers::kMatch3MoreMoves, 0, {game, &Game::MoreMoves4Video}, "AD_5Moves_Mach3");
  game->moreMovesOffer = offer;
  dialog.Yes(look::Icon("video"), "+5", look::Blue).OnClick(offer, [](economy::ActionOffer& self) {
    if (self.available) self.OnClick();
  });
  dialog.No().OnClick(game, &Game::SkipMoreMovesWindow);
  game->moreMovesWindow = dialog;
}

void AddLevelMap(look::GroupView screen, Handle<Game> game) {
  const look::DialogView map = look::Dialog(screen, "levels", Phrase("match3/levels")).Closable().Size(660, 980);
  game->levelMap = map;
  game->mapButton = look::Button(screen, "match3/map", look::Violet, look::Icon("list"))
                        .At(look::kLeftX, -570)
                        .OnClick(game, &Game::OpenLevelMap);
  // The level buttons in order, four a row, on a list that scrolls; the map shows each level's lock and stars when
  // it opens.
  const look::ListView list = look::List(map, "levels/list", {600, 820}, 4, {144, 164}).At(0, -40);
  constexpr int kShown = 50;  // the buttons beyond the levels there are stay hidden
  for (int i = 0; i < kShown; ++i) {
    const int number = i + 1;
    const look::GroupView place = look::Group(list.items, fmt::format("place {}", number));
    place->Add<Widget>()->size = {144, 164};
    const look::PictureView glow = look::Shape(place, "glow", {170, 160}, look::kSunlight).At(0, 14);
    look::AddPulse(glow);
    const look::ButtonView button =
        look::Button(place, fmt::format("level/{}", number), look::Pink, fmt::format("{}", number))
            .Size(112, 104)
            .At(0, 14)
            .OnClick(game, [number](Game& self) { self.PlayLevel(number); });
    Game::MapButton entry{.place = place, .button = button, .glow = glow};
    entry.lock = look::Picture(place, look::Icon("lock"), 52).At(40, 50);
    entry.avatar = look::Picture(place, look::Icon("match3/people/me"), 50).At(-44, 52).Hidden().sprite;
    for (int s = 0; s < 3; ++s) {
      entry.stars.push_back(look::Picture(place, look::Icon("match3/star_off"), 36).At(-38 + 38.f * s, -58).sprite);
    }
    game->mapButtons.push_back(entry);
  }
  game->mapList = list.scroll;
}

}  // namespace

void BuildMatch3Scene(Handle<Node> root) {
  const auto game = root->AddChild("game")->Add<Game>();
  root->AddChild("clock")->Add<NetworkClock>();
  game->music = root->AddChild("music")->Add<AudioSource>([](AudioSource& music) {
    music.clip = LoadAudioClip("Sounds/music_match3");
    music.loop = true;
    music.volume = 0.8f;
    music.playOnEnable = true;
  });
  const look::GroupView screen = look::Screen(root, "ui", look::Layer::Game);
  look::Background(screen, look::kCandySky);
  AddColoredBackground(screen, engine::kScreenSize);
  look::HomeButton(screen).OnClick(game, &Game::Leave).OnClick(&shell::HubLink::ReturnToHub);
  AddPanel(screen, *game);
  AddBoard(screen, *game);
  AddBanners(screen, *game);
  AddBoosterPages(screen, game);
  AddTutorialPage(screen, game);
  look::Button(screen, "match3/wheel", look::Pink, look::Icon("wheel"))
      .Size(80)
      .At(282, kPanelY + 48)
      .OnClick(game, &Game::OpenWheel);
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
}

}  // namespace match3
