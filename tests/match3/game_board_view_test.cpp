// The board as the player sees and hears it: its slide into place, its chips' clips and sounds, the blasts' effects,
// and the developers' camera, bomb, panel and automatic player.
#include "match3/match3_game_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/label.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/chip_animation_event.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/engine/question.hpp"
#include "minigames/match3/feedback.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {
namespace {

// A new board waits above the screen while the loading card and the boosters menu show, then slides down into its
// place and only then takes a finger.
TEST_F(Match3GameTest, TheBoardSlidesInOnceTheLevelStartsAndTakesNoFingerBeforeItIsInPlace) {
  Open();
  ASSERT_TRUE(game->view->IsFramed());
  const Vec2 place = game->view->CellScreenPoint({0, 0});
  game->RestartLevel();
  RunSeconds(1);
  EXPECT_FALSE(game->view->IsFramed());
  const Vec2 waiting = game->view->CellScreenPoint({0, 0});
  EXPECT_GT(waiting.y, place.y + 700) << "out of sight above";
  const int moves = game->board->MovesLeft();
  const auto swipe = [&](Vec2 from) {
    Input::Feed::FingerDown(0, from);
    RunFrames();
    Input::Feed::FingerMove(0, from + Vec2(game->view->cell, 0));
    RunFrames();
    Input::Feed::FingerUp(0);
    RunFrames();
  };
  game->StartLevel();
  for (int i = 0; i < 60 && game->boostersMenu->IsActiveSelf(); ++i) RunFrames();  // the menu's way out
  RunFrames(3);
  const Vec2 sliding = game->view->CellScreenPoint({0, 0});
  EXPECT_LT(sliding.y, waiting.y);
  EXPECT_GT(sliding.y, place.y);
  swipe(sliding);
  EXPECT_EQ(game->board->MovesLeft(), moves) << "no swap while it slides";
  for (int i = 0; i < 120 && !game->view->IsFramed(); ++i) RunFrames();
  EXPECT_TRUE(game->view->IsFramed());
  EXPECT_EQ(game->view->CellScreenPoint({0, 0}), place);
}

// The rows of a deep board beyond its window keep their chips below it, where its edge cuts them away: none is drawn
// over the window's bottom row.
TEST_F(Match3GameTest, TheChipsBeyondADeepWindowStayBelowIt) {
  Open();
  constexpr int kDeepLevel = 35;
  game->PlayLevel(kDeepLevel);
  Begin();
  const Board& board = *game->board;
  ASSERT_TRUE(board.Design().deep);
  const int bottom = board.ActiveArea().Down();
  const auto drawnAt = [&](const Chip& chip) {
    const Handle<Node> node = game->view->chips->Find(fmt::format("chip {}", chip.id));
    EXPECT_TRUE(node);
    return node ? node->LocalPosition() : Vec3(0);
  };
  int beyond = 0;
  for (const auto& [id, chip] : board.Chips()) {
    if (chip.slot < 0) continue;
    const Int2 cell = board.Slots()[chip.slot].position;
    const Chip* above = board.ChipAt({cell.x, bottom});
    if (cell.y >= bottom || !above) continue;
    ++beyond;
    EXPECT_LE(drawnAt(chip).y, drawnAt(*above).y - game->view->cell * (bottom - cell.y) * 0.99f) << cell.ToString();
  }
  EXPECT_GT(beyond, 0);
}

// Chips coming down are heard landing with a sound of their own: "Drop" is the water's, and this level has none.
TEST_F(Match3GameTest, ChipsComingDownAreHeardLanding) {
  Open();
  Listen();
  PlayBestMove();
  EXPECT_GT(std::ranges::count(heard, "Landing"), 0);
  EXPECT_EQ(std::ranges::count(heard, "Drop"), 0);
}

// Water takes the chip standing on it once a move is spent, and the player hears it go under.
TEST_F(Match3GameTest, ADrownedChipIsHeardDroppingIntoTheWater) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  SlotSettings& wet = design.slots.front();
  wet.content.push_back({.name = std::string(kWater), .type = SlotContent::Type::Modifier});
  const Int2 cell = wet.position;
  game->PlayLevel(game->playedLvl);
  Begin();
  ASSERT_NE(game->board->ChipAt(cell), nullptr) << "a chip stands in the water";
  Listen();
  RunSeconds(1);
  EXPECT_EQ(std::ranges::count(heard, "Drop"), 0) << "nothing drowns before a move";
  PlayBestMove();
  EXPECT_GT(std::ranges::count(heard, "Drop"), 0);
}

// A chip's clips call its receiver: a dynamite that has gone off is taken away by the end of its "Explosion" clip,
// and the receiver's other calls cross-fade the chip's clips, sound, and refuse.
TEST_F(Match3GameTest, AChipsClipsCallItsReceiver) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  SlotSettings& lit = design.slots.front();
  SlotContent dynamite{.name = "Dynamite", .type = SlotContent::Type::Chip};
  dynamite["color"].SetInt(5);  // a colour the level has none of: nothing matches it
  dynamite["layer"].SetInt(1);
  lit.SetChip(dynamite);
  const Int2 cell = lit.position;
  game->PlayLevel(game->playedLvl);
  Begin();
  const Chip* chip = game->board->ChipAt(cell);
  ASSERT_TRUE(chip && chip->kind == ChipKind::Dynamite);
  const int id = chip->id;
  const Handle<Node> look = game->view->chips->Find(fmt::format("chip {}", id));
  ASSERT_TRUE(look);
  const Handle<ChipAnimationEvent> receiver = look->Get<ChipAnimationEvent>();
  ASSERT_TRUE(receiver);
  receiver->Receive({.function = "DestroySelf"});
  EXPECT_EQ(TakeLogged("Don't use it!!!!"), 1);
  // A look that a clip takes away while its chip stays on the board is made afresh.
  const int other = std::ranges::find_if(game->board->Chips(), [&](const auto& c) { return c.first != id; })->first;
  const Handle<Node> gone = game->view->chips->Find(fmt::format("chip {}", other));
  ASSERT_TRUE(gone);
  gone->Get<ChipAnimationEvent>()->Receive({.function = "DestroyIt"});
  RunFrames(2);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(game->view->chips->Find(fmt::format("chip {}", other)));
  receiver->Receive({.function = "PlayAnimation", .argument = "Landing"});
  const ContentAnimator* animator = game->view->ChipAnimator(id);
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->IsPlaying("Landing"));
  EXPECT_LT(animator->Weight("Landing"), 1) << "it fades in";
  Listen();
  receiver->Receive({.function = "SoundShot", .argument = "SwapBegin"});
  RunFrames();
  EXPECT_EQ(std::ranges::count(heard, "SwapBegin"), 1);
  PlayBestMove();  // the dynamite's last move
  ASSERT_TRUE(game->board->IsDynamiteExploded());
  EXPECT_FALSE(look) << "its clip's end took it away";
  EXPECT_FALSE(game->view->ChipAnimator(id));
}

// One chip's clips through its life: it comes from the generator and lands, swells under the finger and back, lands
// again once the cell under it is struck, and pops when it is struck itself.
TEST_F(Match3GameTest, AChipPlaysItsClipsInTheOrderOfItsLife) {
  Open();
  Board& board = *game->board;
  ASSERT_EQ(board.Mode(), PlayingMode::Wait);
  // Every clip the board asks a chip for is in its set.
  const std::vector<std::string> names = game->view->ChipAnimator(board.Chips().begin()->first)->GetClipNames();
  for (const std::string_view name : {"Awake", "Press", "Unpress", "Flashing", "Landing", "Destroying", "Explosion"}) {
    EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
  }
  // The top cell of a column, fed by its generator, over another in play.
  std::optional<Int2> top;
  for (const Slot& slot : board.Slots()) {
    const Slot* below = board.SlotAt(slot.position - Int2{0, 1});
    if (slot.generator && board.ChipAt(slot.position) && below && below->active && board.ChipAt(below->position)) {
      top = slot.position;
      break;
    }
  }
  ASSERT_TRUE(top);
  std::set<int> before;
  for (const auto& [id, chip] : board.Chips()) before.insert(id);
  std::map<int, std::vector<std::string>> lives;  // of the chips born since
  const auto note = [&] {
    for (const auto& [id, chip] : board.Chips()) {
      if (!before.contains(id)) lives[id];
    }
    for (auto& [id, clips] : lives) {
      const ContentAnimator* animator = game->view->ChipAnimator(id);
      if (animator && (clips.empty() || clips.back() != animator->current_clip))
        clips.push_back(animator->current_clip);
    }
  };
  const auto strike = [&](Int2 cell) {
    ASSERT_TRUE(board.BeginBooster());
    board.StrikeCell(cell);
    board.EndBooster();
    RunFrames();
    note();
    for (int i = 0; i < 600 && !(board.Mode() == PlayingMode::Wait && !board.IsAnyChipFalling()); ++i) {
      RunFrames();
      note();
    }
  };
  strike(*top);
  const Chip* born = board.ChipAt(*top);
  ASSERT_TRUE(born && !before.contains(born->id));
  const int id = born->id;
  Input::Feed::FingerDown(0, game->view->CellScreenPoint(*top));
  RunFrames(6);
  note();
  Input::Feed::FingerUp(0);
  RunFrames(6);
  note();
  strike(*top - Int2{0, 1});
  if (const Chip* chip = board.FindChip(id); chip && !chip->destroying) strike(board.Slots()[chip->slot].position);
  for (int i = 0; i < 120 && game->view->ChipAnimator(id); ++i) {
    RunFrames();
    note();
  }
  EXPECT_FALSE(game->view->ChipAnimator(id));
  EXPECT_EQ(lives[id], (std::vector<std::string>{"Awake", "Landing", "Press", "Unpress", "Landing", "Destroying"}));
}

// A line bomb's blast shows a beam a side, the effector turned to the first and a copy to each other; it goes once
// its sparks are done, and its effector is there to the end, or the blast would never count as complete.
TEST_F(Match3GameTest, ABeamsEffectorOutlivesItsParticles) {
  Open();
  game->view->Beam(*game->board, Board::SlotCenter({3, 3}), 0b0101, 0, ItemColor::Red);
  const Handle<Node> blast = game->view->effects->Find("line explosion");
  ASSERT_TRUE(blast);
  const std::vector<Handle<BeamEffect>> beams = blast->GetAllInChildren<BeamEffect>();
  ASSERT_EQ(beams.size(), 2u);
  EXPECT_NEAR(beams[0]->node->LocalEulerAngles().z, 0, 0.01f);
  EXPECT_NEAR(beams[1]->node->LocalEulerAngles().z, 180, 0.01f);
  const Handle<LineExplosionEffect> effect = blast->Get<LineExplosionEffect>();
  ASSERT_TRUE(effect->effector);
  const float deathTime = effect->deathTime;
  EXPECT_GT(deathTime, engine::Time::Now());
  int frames = 0;
  for (; blast && frames < 300; ++frames) {
    ASSERT_TRUE(effect->effector) << "the effector went at " << engine::Time::Now() << ", before the sparks at "
                                  << deathTime;
    RunFrames();
  }
  EXPECT_FALSE(blast) << "the blast never counted as complete";
  EXPECT_GE(engine::Time::Now(), deathTime);
}

// The developers' panel shows the mode that the board is in, under the session, and counts the frames of each half
// second of real time.
TEST_F(Match3GameTest, TheDevelopersPanelShowsTheSessionsModeAndTheFrameRate) {
  Open(true);
  ASSERT_EQ(game->board->Mode(), PlayingMode::Wait);
  RunSeconds(1.2f);
  const auto text = [](const std::string& key) {
    const auto line = DebugPanel::messages.find(key);
    if (line == DebugPanel::messages.end() || !line->second.display) return std::string("(none)");
    return line->second.display->GetInChildren<Label>(Inactive::Include)->GetText();
  };
  EXPECT_EQ(text("Session_Mode"), "Mode: Wait");
  EXPECT_EQ(text("System_FPS"), "FPS: 60");
  EXPECT_EQ(text("System_DeviceID").size(), std::string("DeviceID: ").size() + 32);
}

// The developers' camera moves: the board slides out 5 units to one side in a second, or eases out by the hiding move,
// and comes back to its place on a tween.
TEST_F(Match3GameTest, TheDevelopersSlideTheBoardOutAndFrameItAgain) {
  Open(true);
  const Vec2 place = game->view->CellScreenPoint({0, 0});
  const float fiveUnits = 5 / kSlotOffset * game->view->cell;
  for (const std::string out : {"Slide the board out", "Hide the board"}) {
    SCOPED_TRACE(out);
    DebugPanel::Run(out);
    RunFrames(3);
    EXPECT_TRUE(game->view->IsCameraMoving());
    for (int i = 0; i < 240 && game->view->IsCameraMoving(); ++i) RunFrames();
    EXPECT_NEAR(game->view->CellScreenPoint({0, 0}).x, place.x + fiveUnits, 0.5f);
    EXPECT_FALSE(game->view->IsFramed()) << "out of its place it takes no finger";
    DebugPanel::Run("Frame the board");
    for (int i = 0; i < 240 && game->view->IsCameraMoving(); ++i) RunFrames();
    EXPECT_TRUE(game->view->IsFramed());
    EXPECT_NEAR(game->view->CellScreenPoint({0, 0}).x, place.x, 0.01f);
  }
}

// The developers' bomb goes only onto a board that waits for a move, and takes the colour of the chip it replaces.
TEST_F(Match3GameTest, TheDevelopersBombWaitsForTheBoardAndHasAColour) {
  Open(true);
  ASSERT_EQ(game->board->Mode(), PlayingMode::Wait);
  const int before = Bombs();
  DebugPanel::Run("Add a bomb");
  ASSERT_EQ(Bombs(), before + 1);
  for (const auto& [id, chip] : game->board->Chips()) {
    if (IsBomb(chip.kind) && IsColoredKind(chip.kind)) {
      EXPECT_TRUE(IsPhysicalColor(chip.color)) << id;
    }
  }
  RandomSource random(1);
  const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
  for (int i = 0; i < 60 && game->board->Mode() == PlayingMode::Wait; ++i) RunFrames();
  ASSERT_NE(game->board->Mode(), PlayingMode::Wait);
  const int during = Bombs();
  DebugPanel::Run("Add a bomb");
  EXPECT_EQ(Bombs(), during);
}

// The developers' automatic player asks through the question dialog, and once answered it has the board: it moves,
// and a finger presses nothing.
TEST_F(Match3GameTest, TheAutomaticPlayerAsksThenPlaysAndTheFingerMovesNothing) {
  Open(true);
  ASSERT_TRUE(Question::main);
  DebugPanel::Run("Run AI");
  ASSERT_TRUE(game->aiPlayer);
  EXPECT_TRUE(Question::main->Wait());
  const int moves = game->board->MovesLeft();
  RunSeconds(2);
  EXPECT_EQ(game->board->MovesLeft(), moves) << "no move before the answer";
  Question::main->SetResult(0);
  const Chip& chip = game->board->Chips().begin()->second;
  const int id = chip.id;
  Input::Feed::FingerDown(0, game->view->CellScreenPoint(game->board->Slots()[chip.slot].position));
  RunFrames(6);
  EXPECT_NE(game->view->ChipAnimator(id)->current_clip, "Press");
  Input::Feed::FingerUp(0);
  RunSeconds(2);
  EXPECT_LT(game->board->MovesLeft(), moves);
}

// A board restarted while the automatic player still waits for its answer takes the question away with it.
TEST_F(Match3GameTest, ARestartWithTheQuestionOpenClosesIt) {
  Open(true);
  DebugPanel::Run("Run AI");
  ASSERT_TRUE(Question::main && Question::main->Wait());
  const Handle<Node> panel = screen->Root()->Find("Question");
  ASSERT_TRUE(panel && panel->IsActiveSelf());
  game->RestartLevel();
  RunFrames();
  EXPECT_FALSE(Question::main->Wait());
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FALSE(game->aiPlayer);
}

}  // namespace
}  // namespace match3
