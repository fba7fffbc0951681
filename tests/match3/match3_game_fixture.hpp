// The game's scene as a player meets it, opened at its counter's level, and the moves and the listening that its
// tests share.
#pragma once

#include "economy/economy_test.hpp"
#include "engine/audio/audio_system.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/match3_debug.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {

class Match3GameTest : public economy::EconomyTest {
 protected:
  // Opens the game at its counter's level, past the loading card and the boosters menu.
  void Open(bool isLab = false) {
    for (int level = 1; level <= 4; ++level) Store::SetInt(fmt::format("TutorialComplete4Level_{}", level), 1);
    Load([&] { (isLab ? BuildMatch3LabScene : BuildMatch3Scene)(screen->Root()); });
    game = Match3Game::Instance;
    Begin();
  }

  // Past the loading card and the boosters menu of the level just loaded, until the board has slid into place.
  void Begin() {
    RunSeconds(1);
    game->StartLevel();
    RunSeconds(0.5);
    for (int i = 0; i < 120 && !game->view->IsFramed(); ++i) RunFrames();
  }

  // The developers' win: three stars' score, then the win.
  void Win() {
    game->board->SetScoreQuietly(game->board->Design().thirdStarScore);
    game->board->Complete();
    for (int i = 0; i < 600 && !game->winWindow->IsActiveSelf(); ++i) RunFrames();
    ASSERT_TRUE(game->winWindow->IsActiveSelf());
  }

  // The board down to its last move, played by the best player, until the window offering more moves shows.
  void SpendTheLastMove() {
    game->board->GrantMoves(1 - game->board->MovesLeft());
    RandomSource random(1);
    const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
    ASSERT_TRUE(move);
    ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
    for (int i = 0; i < 1200 && !game->moreMovesWindow->IsActiveSelf(); ++i) RunFrames();
    ASSERT_TRUE(game->moreMovesWindow->IsActiveSelf());
  }

  // Every sound heard from here to the end of the test.
  void Listen() {
    if (!shell::SoundPlayer::Instance) Node::Create("sounds")->Add<shell::SoundPlayer>()->AddSources();
    RunFrames();  // it learns its clips as it starts
    AudioSystem::OnHeard.Add(this, [this](const std::string& clip) { heard.push_back(clip); });
  }
  void TearDown() override {
    AudioSystem::OnHeard.RemoveAll(this);
    economy::EconomyTest::TearDown();
  }

  // The best move, swapped by hand, and three seconds for the board to settle.
  void PlayBestMove() {
    RandomSource random(1);
    const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
    ASSERT_TRUE(move);
    ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
    RunSeconds(3);
  }

  int Bombs() const {
    return static_cast<int>(std::ranges::count_if(
        game->board->Chips(), [](const auto& entry) { return IsBomb(entry.second.kind) && !entry.second.destroying; }));
  }

  Handle<Match3Game> game;
  std::vector<std::string> heard;
};

}  // namespace match3
