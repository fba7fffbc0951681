// The widgets of the game's scene: the backdrop, the score bar and the goals, the labels, the compliments, the score
// pop-ups, the developers' card of widgets and the tagged places.
#include "match3/match3_game_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/back_button.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/chip_animation_event.hpp"
#include "minigames/match3/colored_background.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/engine/question.hpp"
#include "minigames/match3/feedback.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace match3 {
namespace {

// On a chained level the backdrop, clear while no chain is drawn, fades into the colour of the chain being drawn and
// goes clear again once the chain is let go.
TEST_F(Match3GameTest, TheBackdropTakesTheChainsColourAndGoesBackWhenItIsLetGo) {
  Store::SetInt("TutorialComplete4Level_40", 1);
  Store::SetInt(Match3Game::kLevelKey, 40);
  Open();
  ASSERT_TRUE(game->board);
  ASSERT_TRUE(ColoredBackground::Instance);
  const Handle<UISprite> image = ColoredBackground::Instance->image;
  EXPECT_FALSE(image->node->IsActiveSelf()) << "clear while no chain is drawn";
  Board& board = *game->board;
  ASSERT_TRUE(board.StartChain());
  const Int2 first = board.Slots()[0].position;
  ASSERT_TRUE(board.AddToChain(first));
  RunSeconds(0.15);
  const Color halfway = image->color;
  RunSeconds(0.3);
  const Color chain = DisplayColor(board.ChainColor());
  EXPECT_GT(halfway.a, 0.05f);
  EXPECT_LT(halfway.a, image->color.a) << "it fades in";
  EXPECT_NEAR(image->color.r, chain.r, 1e-3f);
  EXPECT_NEAR(image->color.g, chain.g, 1e-3f);
  EXPECT_NEAR(image->color.b, chain.b, 1e-3f);
  EXPECT_GT(image->color.a, 0.2f);
  board.ReleaseChain();
  RunSeconds(0.5);
  EXPECT_FALSE(image->node->IsActiveSelf());
}

// One score event can pass two stars: a level whose first two stars both stand at one point passes them with the
// first chip it clears, and the win shows both, from the score and not from a count of star events.
TEST_F(Match3GameTest, AScoreEventThatPassesTwoStarsShowsBothAtTheWin) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  ASSERT_EQ(design.goals.front().type, "ColorCollectionGoal");
  design.goals.front()["count_0"].SetInt(1);  // the first match wins
  design.firstStarScore = 1;
  design.secondStarScore = 1;
  design.thirdStarScore = 1 << 20;
  game->PlayLevel(game->playedLvl);
  Begin();
  ASSERT_EQ(game->board->Score(), 0);
  engine::RandomSource random(5);
  ASSERT_TRUE(PlayOneMove(*game->board, AiSelector::Best, random));
  std::vector<int> stars;  // the stars announced in the step that scored the first point
  for (int i = 0; i < 600 && game->board->Score() == 0; ++i) {
    game->board->Step(1.f / 60);
    for (const BoardEvent& event : game->board->TakeEvents()) {
      if (event.type == BoardEvent::Type::StarReached) stars.push_back(event.value);
    }
  }
  EXPECT_EQ(stars, (std::vector<int>{1, 2}));
  for (int i = 0; i < 60 * 120 && !game->winWindow->IsActiveSelf(); ++i) RunFrames();
  ASSERT_TRUE(game->winWindow->IsActiveSelf());
  ASSERT_EQ(game->board->GetStarCount(), 2);
  const SpritePtr lit = LoadSprite("match3/star");
  EXPECT_EQ(std::ranges::count_if(game->starsController->stars,
                                  [&](const Handle<UISprite>& star) { return star->sprite == lit; }),
            2);
}

// The bar's stars stand where its fill reaches their scores, so a star lights as the fill comes to it; stars whose
// scores lie close keep clear of each other, the last short of the bar's end.
TEST_F(Match3GameTest, TheScoreBarsStarsStandAtTheirScores) {
  Open();
  const float width = game->scoreFill->size.x;
  const auto x = [&](int star) { return game->barStars[star]->node->LocalPosition().x; };
  const auto fillEnd = [&] { return -width / 2 + width * game->scoreFill->fillAmount; };
  const LevelDesign& design = game->board->Design();
  ASSERT_LT(design.firstStarScore, design.secondStarScore);
  game->board->SetScoreQuietly(design.firstStarScore);
  RunFrames();
  EXPECT_NEAR(x(0), fillEnd(), 0.5f);
  game->board->SetScoreQuietly(design.secondStarScore);
  RunFrames();
  EXPECT_NEAR(x(1), fillEnd(), 0.5f);
  EXPECT_LT(x(2), width / 2);
  EXPECT_GT(x(2), x(1));

  LevelDesign& close = game->Designs()[game->playedLvl - 1];
  close.firstStarScore = close.thirdStarScore - 2;
  close.secondStarScore = close.thirdStarScore - 1;
  game->PlayLevel(game->playedLvl);
  Begin();
  EXPECT_GE(x(2) - x(1), 54);
  EXPECT_GE(x(1) - x(0), 54);
}

// Two stars passed in one frame are told once, with the higher, and both light; the number counts up to the score no
// faster than 0.3 of the third star's score a real second; a new board starts them afresh.
TEST_F(Match3GameTest, TheScoreWidgetsFollowTheBoard) {
  Open();
  const auto star = [&](int i) { return game->barStars[i]->node->GetInChildren<ScoreBarStar>(); };
  const auto lit = [&](int i) { return star(i)->filled && star(i)->image->IsEnabled(); };
  std::vector<StarType> told;
  ScoreBar::onStarGet.Add(Callback<StarType>([&](StarType type) { told.push_back(type); }));
  ASSERT_EQ(game->board->Score(), 0);
  ASSERT_FALSE(lit(0) || lit(1) || lit(2));
  const LevelDesign& design = game->board->Design();
  game->board->SetScoreQuietly(design.secondStarScore);
  const double start = Time::Unscaled();
  RunFrames();
  EXPECT_EQ(told, std::vector{StarType::Second});
  EXPECT_TRUE(lit(0)) << "passed in the same frame as the second";
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(2));
  EXPECT_NEAR(game->scoreFill->fillAmount, static_cast<float>(design.secondStarScore) / design.thirdStarScore, 1e-4f);

  const std::string score = fmt::format("{}", design.secondStarScore);
  int frames = 1;
  for (; frames < 60 * 30 && game->scoreLabel->GetText() != score; ++frames) {
    EXPECT_LT(std::stoi(game->scoreLabel->GetText()), design.secondStarScore);
    RunFrames();
  }
  const double seconds = Time::Unscaled() - start;
  const double expected = design.secondStarScore / (0.3 * design.thirdStarScore);
  EXPECT_NEAR(seconds, expected, 2.5 / 60) << frames << " frames";
  RunFrames(10);
  EXPECT_EQ(game->scoreLabel->GetText(), score) << "it does not overshoot";

  game->PlayLevel(game->playedLvl);
  Begin();
  EXPECT_FALSE(lit(0) || lit(1) || lit(2));
  EXPECT_EQ(game->scoreLabel->GetText(), "0");
  EXPECT_EQ(told.size(), 1u);
}

// The goal panel holds a counter for each colour that the level wants, showing that colour's chip and how many are
// still wanted; enabled again, it makes them afresh; a goal met gives its number's place to a tick.
TEST_F(Match3GameTest, TheGoalPanelCountsEachColourAndTicksTheGoalsMet) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  ASSERT_EQ(design.goals.front().type, "ColorCollectionGoal");
  design.goals.front()["count"].SetInt(2);
  design.goals.front()["count_0"].SetInt(1);  // the first match meets that colour
  design.goals.front()["count_1"].SetInt(500);
  game->PlayLevel(game->playedLvl);
  Begin();
  const Handle<TargetPanel> panel = game->goalsRow->Get<TargetPanel>();
  const Goal& goal = game->board->Goals().front();
  ASSERT_EQ(goal.colorTarget.size(), 2u);
  const auto counters = panel->counters;
  ASSERT_EQ(counters.size(), goal.colorTarget.size());
  for (size_t i = 0; i < counters.size(); ++i) {
    const auto colored = counters[i].As<TargetCounterColor>();
    ASSERT_TRUE(colored) << i;
    const auto [color, wanted] = goal.colorTarget[i];
    EXPECT_EQ(colored->Color(), color);
    EXPECT_EQ(colored->node->GetInChildren<UISprite>()->sprite, ChipSprite(ChipKind::Simple, color)) << i;
    EXPECT_EQ(colored->counter->GetText(), fmt::format("{}", game->board->GoalRemaining(goal, color))) << i;
    EXPECT_FALSE(colored->complete);
  }

  game->goalsRow->SetActive(false);
  game->goalsRow->SetActive(true);
  ASSERT_EQ(panel->counters.size(), counters.size());
  for (size_t i = 0; i < counters.size(); ++i) EXPECT_NE(panel->counters[i], counters[i]) << "made afresh";
  RunFrames();
  for (const Handle<TargetCounter>& old : counters) EXPECT_FALSE(old);

  const Handle<TargetCounter> first = panel->Find(0, goal.colorTarget.front().first);
  ASSERT_TRUE(first);
  engine::RandomSource random(5);
  for (int i = 0; i < 40 && !first->complete; ++i) {
    ASSERT_TRUE(PlayOneMove(*game->board, AiSelector::Best, random));
    RunSeconds(0.5);
    for (int f = 0; f < 600 && game->board->Mode() != PlayingMode::Wait && !first->complete; ++f) RunFrames();
  }
  ASSERT_TRUE(first->complete);
  RunSeconds(0.5);
  EXPECT_FALSE(first->counter->node->IsActiveSelf());
  EXPECT_TRUE(first->tick->IsActiveSelf());
  EXPECT_NEAR(first->tick->LocalScale().x, 1, 1e-3f) << "popped in";
}

// A score pop-up shows the number where it was scored, in the colour it was scored in or in its own, and goes once
// its clip has played out; a match shows one over the board as it is played.
TEST_F(Match3GameTest, AScorePopUpShowsTheNumberAndGoesWhenPlayedOut) {
  Open();
  const Handle<Node> effects = game->view->scores;
  EXPECT_FALSE(ScoreEffect::ShowScore(effects, Vec2(0), 0, std::nullopt, 1, game->view->cell));
  const Handle<ScoreEffect> own = ScoreEffect::ShowScore(effects, Vec2(0), 12, std::nullopt, 1, game->view->cell);
  const Handle<ScoreEffect> red =
      ScoreEffect::ShowScore(effects, Vec2(0), 3, DisplayColor(ItemColor::Red), 2, game->view->cell);
  ASSERT_TRUE(own && red);
  EXPECT_EQ(own->label->GetText(), "12");
  EXPECT_EQ(own->label->color.r, kWhite.r) << "its own colours";
  EXPECT_NE(red->label->color, own->label->color);
  RunSeconds(0.4);
  EXPECT_GT(red->node->LocalScale().x, own->node->LocalScale().x * 1.5f) << "twice the size";
  EXPECT_GT(own->node->LocalPosition().y, 0) << "it rises";
  RunSeconds(ScoreEffect::kSeconds);
  EXPECT_FALSE(own->node->IsActiveSelf()) << "played out, it rests";
  EXPECT_FALSE(red->node->IsActiveSelf());
  const Handle<ScoreEffect> again = ScoreEffect::ShowScore(effects, Vec2(0), 5, std::nullopt, 1, game->view->cell);
  EXPECT_TRUE(again == own || again == red) << "the next takes one at rest";
  EXPECT_EQ(again->label->GetText(), "5");
  EXPECT_TRUE(again->node->IsActiveSelf());
  EXPECT_EQ(again->label->color, kWhite) << "in its own colours again";
  RunSeconds(ScoreEffect::kSeconds + 0.1);
  RandomSource random(1);
  const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
  bool shown = false;
  for (int i = 0; i < 120 && !shown; ++i) {
    RunFrames();
    shown = !effects->GetAllInChildren<ScoreEffect>().empty() &&
            std::ranges::any_of(effects->Children(), [](const Handle<Node>& n) { return n->IsActiveSelf(); });
  }
  EXPECT_TRUE(shown);
}

// A compliment pops over the board in the player's words with, in a smaller line under them, the points that it
// added, and sounds its clip. Another that comes while it shows says and sounds nothing. It goes by itself.
TEST_F(Match3GameTest, AComplimentShowsItsWordsAndPointsAndAnotherMeanwhileSaysNothing) {
  Open();
  Store::SetString(shell::LocalizationAssistant::kLanguageKey, "English");
  Node::Create("phrases")->Add<shell::LocalizationAssistant>([](auto& phrases) {
    phrases.languages = {shell::SystemLanguage::English, shell::SystemLanguage::Russian};
  });
  Listen();
  RunSeconds(2);
  Board& board = *game->board;
  // A mix on the level's own board: two line bombs side by side, swapped.
  ASSERT_TRUE(board.PlaceChip({2, 2}, ChipKind::LineBombH));
  ASSERT_TRUE(board.PlaceChip({3, 2}, ChipKind::LineBombV));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 2}, {3, 2}));
  const Handle<Feedback> pop = Feedback::Instance;
  ASSERT_TRUE(pop);
  for (int i = 0; i < 300 && !pop->IsPlaying(); ++i) RunFrames();
  ASSERT_TRUE(pop->IsPlaying());
  EXPECT_TRUE(game->feedbackBanner->IsActiveSelf());
  const ScoreBonus& mix = *board.FindScoreBonus("Mix");
  EXPECT_EQ(pop->text->GetText(), fmt::format("Combo!\n<size=60%>+{}</size>", mix.score));
  EXPECT_EQ(std::ranges::count(heard, mix.clip), 1);

  const ScoreBonus sweet{.name = "Multimatch", .score = 10, .clip = "Compliment1", .text = "sweet"};
  Feedback::Play(sweet);
  RunFrames();
  EXPECT_EQ(pop->text->GetText(), fmt::format("Combo!\n<size=60%>+{}</size>", mix.score));
  EXPECT_EQ(std::ranges::count(heard, sweet.clip), 0);

  RunSeconds(Feedback::kSeconds);
  EXPECT_FALSE(pop->IsPlaying());
  EXPECT_FALSE(game->feedbackBanner->IsActiveSelf());
  Feedback::Play("Nothing of the board's");
  RunFrames();
  EXPECT_FALSE(pop->IsPlaying());
  shell::LocalizationAssistant::main->LearnLanguage(shell::SystemLanguage::Russian);
  Feedback::Play("Multimatch");  // the board's, by its name
  RunFrames();
  EXPECT_EQ(pop->text->GetText(), "Сладко!\n<size=60%>+10</size>");
  EXPECT_EQ(std::ranges::count(heard, sweet.clip), 1);
}

// Every rule's compliments have their words in both languages.
TEST_F(Match3GameTest, EveryComplimentHasItsWordsInBothLanguages) {
  Open();
  const std::vector<shell::PhraseTable> tables = {shell::LocalizationAssistant::Load(shell::SystemLanguage::English),
                                                  shell::LocalizationAssistant::Load(shell::SystemLanguage::Russian)};
  for (const std::string_view rule : {kSwapRule, kClickRule, kChainRule}) {
    LevelDesign design = game->Designs().front().Load();
    design.type = std::string(rule);
    const Board board(design, {});
    EXPECT_FALSE(board.ScoreBonuses().empty()) << rule;
    for (const ScoreBonus& bonus : board.ScoreBonuses()) {
      for (const shell::PhraseTable& table : tables) {
        EXPECT_TRUE(table.contains("sr/compliment/" + bonus.text)) << rule << ": " << bonus.name;
      }
    }
  }
}

// A label on a timer refreshes at most five times a second, however fast its word changes.
TEST_F(Match3GameTest, ATimedLabelRefreshesAtMostFiveTimesASecond) {
  Open();
  const Handle<Node> node = game->node->AddChild("timed");
  const Handle<Label> label = node->Add<Label>();
  node->Add<DinaLabel>([](DinaLabel& timed) {
    timed.text = "{L}";
    timed.masks = {{.key = "L", .value = "RealLevel"}};
    timed.update = true;
  });
  RunFrames();
  int refreshes = 0;
  std::string shown = label->GetText();
  for (int frame = 0; frame < 60; ++frame) {
    ++game->currentLvl;
    RunFrames();
    if (label->GetText() != shown) ++refreshes, shown = label->GetText();
  }
  EXPECT_GE(refreshes, 4);
  EXPECT_LE(refreshes, 6);
}

// The scene's tagged places are found by their tags until they go.
TEST_F(Match3GameTest, TheScenesTaggedPlacesAreFoundUntilTheyGo) {
  Open();
  const Handle<Node> moves = ObjectTag::GetFirst("MovesCounter");
  ASSERT_TRUE(moves);
  EXPECT_TRUE(game->movesLabel->node->IsInside(moves));
  EXPECT_EQ(ObjectTag::Get("BottomDeep").size(), 1u);
  EXPECT_EQ(ObjectTag::GetRandom("BottomDeep"), ObjectTag::GetFirst("BottomDeep"));
  EXPECT_FALSE(ObjectTag::GetRandom("Nothing of the kind"));
  EXPECT_EQ(ObjectTag::GetFirst<ObjectTag>("MovesCounter")->tag, "MovesCounter");
  EXPECT_TRUE(ObjectTag::Get<BoardView>("MovesCounter").empty()) << "a place without one is skipped";
  moves->Destroy();
  RunFrames();
  EXPECT_FALSE(ObjectTag::GetFirst("MovesCounter"));
}

// The developers' card of the pieces that no screen of the game holds: hearts given faint colours show opaque, the
// slider shows the stored music volume each time the card opens and writes it as the player drags, and of the two
// squares the first in the tree is sorted over the other.
TEST_F(Match3GameTest, TheLabsWidgetsCardShowsItsHeartsStoredSliderAndSortedSquares) {
  Store::SetFloat(AudioAssistant::kMusicVolumeKey, 0.3f);
  Open(true);
  const Handle<Node> root = screen->Root();
  const Handle<Node> card = root->Find("lab/widgets");
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->IsActiveSelf());
  const auto toggle = [&] { root->Find("lab/widgets toggle")->Get<Button>()->onClick.Raise(); };
  toggle();
  RunFrames();
  for (int i = 1; i <= 5; ++i) {
    const Handle<Heart> heart = root->Find(fmt::format("lab/heart/{}", i))->Get<Heart>();
    EXPECT_EQ(heart->number, i);
    EXPECT_FLOAT_EQ(heart->image->color.a, 1);
  }
  const Handle<Slider> slider = root->Find("lab/volume")->Get<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
  EXPECT_EQ(root->Find("lab/stored volume")->Get<Label>()->GetText(), "0.30");
  // A drag to the right end writes the setting.
  const Rect track = slider->node->Get<Widget>()->ScreenRect();
  Input::Feed::FingerDown(0, {track.x + track.width / 2, track.y + track.height / 2});
  RunFrames();
  Input::Feed::FingerMove(0, {track.x + track.width + 40, track.y + track.height / 2});
  RunFrames();
  Input::Feed::FingerUp(0);
  RunFrames();
  EXPECT_FLOAT_EQ(Store::GetFloat(AudioAssistant::kMusicVolumeKey), 1);
  EXPECT_EQ(root->Find("lab/stored volume")->Get<Label>()->GetText(), "1.00");
  // Written elsewhere, it shows when the card opens again.
  toggle();
  Store::SetFloat(AudioAssistant::kMusicVolumeKey, 0.6f);
  toggle();
  RunFrames();
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
  EXPECT_EQ(root->Find("lab/stored volume")->Get<Label>()->GetText(), "0.60");
  const Handle<Node> squares = root->Find("lab sorting");
  const Handle<SpriteRenderer> red = squares->Find("red")->Get<SpriteRenderer>();
  const Handle<SpriteRenderer> blue = squares->Find("blue")->Get<SpriteRenderer>();
  EXPECT_GT(red->sortingOrder, blue->sortingOrder);
}

}  // namespace
}  // namespace match3
