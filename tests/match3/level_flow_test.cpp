// The way into a level: the levels loaded over frames behind the loading card, the designers' test of a level, the
// map's selection and its start, the player's place on the map, and the attempt written as it settles.
#include <map>

#include "economy/economy_test.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/palette.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/question.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/level_map_buttons.hpp"
#include "minigames/match3/match3_debug.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"

namespace match3 {
namespace {

class LevelFlowTest : public economy::EconomyTest {
 protected:
  // The scene as it is built, before anything in it wakes; `prepare` may change its level assistant.
  void Build(bool isLab = false, const std::function<void(LevelAssistant&)>& prepare = {}) {
    for (int level = 1; level <= 4; ++level) Store::SetInt(fmt::format("TutorialComplete4Level_{}", level), 1);
    Load([&] {
      (isLab ? BuildMatch3LabScene : BuildMatch3Scene)(screen->Root());
      if (prepare) prepare(*Unborn<LevelAssistant>());
    });
    game = Match3Game::Instance;
    levels = LevelAssistant::Instance;
  }

  void UntilLoaded() {
    for (int i = 0; i < 600 && !levels->isLoaded; ++i) RunFrames();
    ASSERT_TRUE(levels->isLoaded);
  }

  Handle<Match3Game> game;
  Handle<LevelAssistant> levels;
};

// Each text read costs 60 ms here: a frame holds the reading of the texts until 0.2 s have gone since the last frame
// it gave way, and the loading card stands meanwhile, with no board under it. The levels are then ordered by the
// numbers in their texts, and numbered 1 upward.
TEST_F(LevelFlowTest, LevelsLoadOverFramesBehindTheLoadingCardInTheirTextsOrder) {
  std::map<int, int> readInFrame;  // frame, texts
  std::map<int, int> firstStars;   // by the number in the text, as turned round
  Build(false, [&](LevelAssistant& assistant) {
    assistant.preload = [&](std::string text) {
      WallClock::Advance(0.06);
      ++readInFrame[Time::FrameCount()];
      const auto game = Match3Game::Instance;
      EXPECT_TRUE(game && game->loadingPanel->IsActiveSelf());
      EXPECT_FALSE(game && game->board);
      LevelDesign design = LevelDesign::Preload(std::move(text));
      design.number = 1000 - design.number;  // the texts' order, turned round
      firstStars[design.number] = design.firstStarScore;
      return design;
    };
  });
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  ASSERT_GE(levels->LevelCount(), 20);
  ASSERT_EQ(std::ssize(firstStars), levels->LevelCount());
  int most = 0;
  for (const auto& [frame, count] : readInFrame) most = std::max(most, count);
  EXPECT_LE(most, 4) << "0.2 s of reading a frame, and the text that passes it";
  EXPECT_GE(std::ssize(readInFrame), levels->LevelCount() / 4);
  EXPECT_EQ(readInFrame.begin()->second, 1) << "the first text gives way at once";
  // The last text is the first level now, and they are numbered afresh.
  int i = 0;
  for (const auto& [number, firstStar] : firstStars) {
    EXPECT_EQ(levels->designs[i].number, i + 1);
    EXPECT_EQ(levels->designs[i].firstStarScore, firstStar) << "level " << i + 1;
    ++i;
  }
  ASSERT_TRUE(game->board) << "the counter's level starts once they are loaded";
  EXPECT_EQ(game->playedLvl, 1);
}

// A text that cannot be read ends the loading there: the card stays, and no level starts.
TEST_F(LevelFlowTest, AnUnreadableTextStopsTheLoading) {
  int read = 0;
  Build(false, [&](LevelAssistant& assistant) {
    assistant.preload = [&](std::string text) {
      if (++read == 3) throw std::runtime_error("not a level");
      return LevelDesign::Preload(std::move(text));
    };
  });
  RunSeconds(2);
  TakeLogged("not a level");
  EXPECT_FALSE(levels->isLoaded);
  EXPECT_EQ(read, 3);
  EXPECT_TRUE(levels->designs.empty());
  EXPECT_FALSE(game->board);
  EXPECT_TRUE(game->loadingPanel->IsActiveSelf());
}

// A level is read in full when it is first selected, and kept so; a number outside the levels selects nothing, and
// neither does one asked for while a window pops in.
TEST_F(LevelFlowTest, ASelectionReadsItsLevelOnce) {
  Build();
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  RunSeconds(1);
  ASSERT_EQ(CPanel::uiAnimation, 0);
  const int last = levels->LevelCount();
  ASSERT_FALSE(levels->designs[last - 1].IsLoaded());
  LevelDesign* design = levels->SelectDesign(last);
  ASSERT_EQ(design, &levels->designs[last - 1]);
  EXPECT_TRUE(design->IsLoaded());
  EXPECT_EQ(design->number, last) << "the number the list gave it";
  EXPECT_EQ(levels->selected, last);
  EXPECT_EQ(levels->SelectDesign(0), nullptr);
  EXPECT_EQ(levels->SelectDesign(last + 1), nullptr);
  EXPECT_EQ(levels->selected, last);
  CPanel::uiAnimation = 1;
  EXPECT_EQ(levels->SelectDesign(2), nullptr);
  CPanel::uiAnimation = 0;
  EXPECT_EQ(levels->selected, last);
}

// The designers' keys: the developers' scene plays the level they name, and brings the automatic player to it, and
// they go; a player's scene leaves them be and plays the player's level.
TEST_F(LevelFlowTest, TheDesignersKeysPlayTheirLevelInTheDevelopersSceneOnly) {
  Store::SetInt(LevelAssistant::kTestLevelKey, 7);
  Store::SetInt(LevelAssistant::kTestLevelAIKey, 1);
  Build();
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  EXPECT_EQ(game->playedLvl, 1);
  EXPECT_TRUE(Store::Has(LevelAssistant::kTestLevelKey));

  Build(true);
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  EXPECT_EQ(game->playedLvl, 7);
  EXPECT_FALSE(Store::Has(LevelAssistant::kTestLevelKey));
  EXPECT_FALSE(Store::Has(LevelAssistant::kTestLevelAIKey));
  RunSeconds(1);
  EXPECT_FALSE(game->aiPlayer) << "the level has not started while the boosters menu stands";
  game->StartLevel();  // past the boosters menu
  for (int i = 0; i < 600 && !game->aiPlayer; ++i) RunFrames();
  ASSERT_TRUE(game->aiPlayer) << "the automatic player comes as the level starts";
  ASSERT_TRUE(Question::main);
  EXPECT_TRUE(Question::main->Wait()) << "and asks how to choose its moves";
  EXPECT_EQ(Store::GetInt(Match3Game::kLevelKey, 1), 1) << "a test moves no counter";
}

// The players' places round a level's button take one id each, in order, the player's own in pink; the places left
// over go.
TEST_F(LevelFlowTest, TheMapsAvatarPlacesTakeTheirPlayersAndTheRestGo) {
  Build();
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  game->OpenLevelMap();
  RunFrames();
  ASSERT_GE(game->players.size(), 2u);
  const Player& other = game->players[1];
  const Handle<Node> button = Node::Create("button");
  const auto avatars = button->Add<LevelMapAvatars>();
  for (int i = 0; i < 3; ++i) {
    const Handle<Node> place = button->AddChild("avatar");
    place->SetActive(false);
    place->Add<UserAvatar>([&](UserAvatar& avatar) {
      avatar.image = place->Add<UISprite>();
      avatar.ring = place->AddChild("ring")->Add<UISprite>();
    });
    avatars->avatars.push_back(place);
  }
  avatars->Set({std::string(UserAvatar::kMe), other.socialID});
  RunFrames();
  ASSERT_TRUE(avatars->avatars[0] && avatars->avatars[1]);
  EXPECT_FALSE(avatars->avatars[2]) << "the place left over goes";
  EXPECT_EQ(avatars->avatars[0]->name, "avatar/ME");
  EXPECT_TRUE(avatars->avatars[0]->IsActiveSelf());
  const auto me = avatars->avatars[0]->Get<UserAvatar>();
  const auto them = avatars->avatars[1]->Get<UserAvatar>();
  EXPECT_EQ(me->image->sprite, LoadSprite(game->players[0].avatar));
  EXPECT_EQ(them->image->sprite, LoadSprite(other.avatar));
  EXPECT_EQ(me->ring->color, look::kPink);
  EXPECT_NE(them->ring->color, look::kPink);
}

// Every level's card shows its goals as the board will start them: a counter a goal, a colour goal's a counter a
// colour, each of the colour that the level then plays (dealt from the seed drawn as the card's level was selected)
// and with the count the board's goal panel starts with (a flood's, the line that the water must reach).
TEST_F(LevelFlowTest, TheCardShowsTheGoalsThatTheLevelStartsWith) {
  Build();
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  RunSeconds(1);
  ASSERT_TRUE(game->levelCardGoals);
  int colored = 0;
  for (int level = 1; level <= levels->LevelCount(); ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    game->OpenLevelMap();
    for (int i = 0; i < 600 && CPanel::uiAnimation > 0; ++i) RunFrames();
    ASSERT_TRUE(levels->SelectDesign(level));
    game->ShowLevelCard(level);
    RunSeconds(0.6);
    struct Shown {
      int goal;
      ItemColor color;
      std::string text;
    };
    std::vector<Shown> shown;
    for (const Handle<TargetCounter>& counter : game->levelCardGoals->counters) {
      const auto colour = counter.As<TargetCounterColor>();
      shown.push_back({counter->mode, colour ? colour->Color() : ItemColor::Unknown, counter->counter->GetText()});
    }
    game->PlayLevel(levels->selected);
    ASSERT_TRUE(game->board);
    ASSERT_EQ(game->playedLvl, level);
    const Board& board = *game->board;
    size_t next = 0;
    for (int g = 0; g < std::ssize(board.Goals()); ++g) {
      const Goal& goal = board.Goals()[g];
      std::vector<ItemColor> colors = {ItemColor::Unknown};
      if (goal.kind == GoalKind::ColorCollection) {
        colors.clear();
        for (const auto& [color, wanted] : goal.colorTarget) colors.push_back(color);
      }
      for (const ItemColor color : colors) {
        ASSERT_LT(next, shown.size()) << "goal " << g;
        const Shown& counter = shown[next++];
        EXPECT_EQ(counter.goal, g);
        EXPECT_EQ(counter.color, color) << "goal " << g;
        // A flood shows the line that the water must reach, the board the rows that it still has to rise.
        const int remaining = goal.kind == GoalKind::Flood ? board.Design().Height() : board.GoalRemaining(goal, color);
        EXPECT_EQ(counter.text, goal.kind == GoalKind::Timer ? TimerText(remaining) : fmt::format("{}", remaining));
        colored += IsPhysicalColor(color);
      }
    }
    EXPECT_EQ(next, shown.size()) << "a counter for nothing";
  }
  EXPECT_GT(colored, 10) << "the colour goals were seen";
}

// A settled move rewrites the attempt's record, unless the attempt keeps its rests unwritten.
TEST_F(LevelFlowTest, ASettledMoveRewritesTheAttempt) {
  Build();
  ASSERT_NO_FATAL_FAILURE(UntilLoaded());
  RunSeconds(1);
  game->StartLevel();
  RunSeconds(1.5);
  ASSERT_EQ(game->board->Mode(), PlayingMode::Wait);
  const int moves = game->board->MovesLeft();
  ASSERT_NE(Store::GetString(Match3Game::kSessionKey).find(fmt::format("moves_count=\"{}\"", moves)),
            std::string::npos);
  RandomSource random(1);
  const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
  for (int i = 0; i < 1200 && !(game->board->Mode() == PlayingMode::Wait && game->board->MovesLeft() < moves); ++i)
    RunFrames();
  EXPECT_NE(Store::GetString(Match3Game::kSessionKey).find(fmt::format("moves_count=\"{}\"", moves - 1)),
            std::string::npos);
}

}  // namespace
}  // namespace match3
