/*
 * Shows the playing board's score, stars and goals by reading the board anew and touching the
 * widgets just where something differs from what was last shown. Each widget keeps that last state
 * itself, and its `Init` resets it when a board comes or the widget is enabled. The score bar
 * spots a rise in the star count and raises a static event, to which the stars listen. A goal
 * panel rebuilds its counters from a list of goals, and the preview panel feeds the same building
 * code with the goals of the selected level's design instead of a running board's.
 */
#include "minigames/match3/score_widgets.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/engine/score_counter.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/project.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {

using namespace engine;

// Null both without a game and with a game that has no board yet, so each caller checks the one
// pointer.
const Board* PlayingBoard() {
  const auto game = Match3Game::Instance;
  return game ? game->board.get() : nullptr;
}

void ScoreCounter::OnCreate() {
  if (!label) label = node->Get<Label>();
}

void ScoreCounter::Init() {
  const Board* board = PlayingBoard();
  current = target = board ? static_cast<float>(board->Score()) : 0;
  // No shown score is -1, so the update below writes the label even if the new board's score
  // equals the old one.
  shown_ = -1;
  Update();
}

void ScoreCounter::Update() {
  const Board* board = PlayingBoard();
  if (!board) return;
  target = static_cast<float>(board->Score());
  // Real time, so the number goes on counting while the game's time is stopped.
  current = CountTowards(current, board->Score(), Time::UnscaledDelta(), board->Design().thirdStarScore);
  // Only when it changes: a label laid out again each frame costs more than the board.
  if (label && ShownScore(current) != shown_) {
    shown_ = ShownScore(current);
    label->SetText(fmt::format("{}", shown_));
  }
}

void ScoreBar::OnCreate() {
  if (!image) image = node->Get<UISprite>();
}

void ScoreBar::Init() {
  const Board* board = PlayingBoard();
  // Stars already earned are taken as seen; otherwise enabling the bar in mid-level would tell
  // them again.
  current = board ? static_cast<float>(board->GetStarCount()) : 0;
  UpdateScoreBar();
}

void ScoreBar::UpdateScoreBar() {
  const Board* board = PlayingBoard();
  if (!board) return;
  if (image) {
    // At least 1, which keeps the division sound for a design without a third star score. A score
    // of 1500 with the third star at 6000 fills 0.25 of the bar.
    const int third = std::max(1, board->Design().thirdStarScore);
    image->fillAmount = Clamp01(static_cast<float>(board->Score()) / static_cast<float>(third));
  }
  const int stars = board->GetStarCount();
  // Just a rise is told: from one star to three within a frame raises a single event, with the
  // third. The count is stored before the event goes out, so the next look finds nothing new.
  if (static_cast<float>(stars) <= current) return;
  current = static_cast<float>(stars);
  onStarGet(static_cast<StarType>(std::clamp(stars, 0, 3)));
}

void ScoreBarStar::OnCreate() {
  if (!anim) anim = node->Get<Animator>();
  // The clip's name has to be taken before the next line empties it on the animator, or the star
  // would have nothing to play.
  if (anim && state.empty()) state = anim->playOnEnable;
  if (anim) anim->playOnEnable.clear();  // it plays as the star is reached, not as it shows
  ScoreBar::onStarGet.Add(this, &ScoreBarStar::OnStarGet);
}

void ScoreBarStar::Init() {
  const Board* board = PlayingBoard();
  // Back to the resting pose, whatever an earlier run of the clip left on the node.
  node->SetLocalPosition(Vec3(0));
  node->SetLocalEulerAngles(Vec3(0));
  node->SetLocalScale(1);
  filled = board && board->GetStarCount() >= static_cast<int>(starType);
  // The animator stays off until the star is reached, so a star that was already earned shows lit
  // without playing its clip.
  if (anim) anim->SetEnabled(false);
  UpdateStar();
}

void ScoreBarStar::UpdateStar() {
  if (image) image->SetEnabled(filled);
}

void ScoreBarStar::OnStarGet(StarType star) {
  // A star that is already lit does not replay, and one told too low stays dark: with the second
  // star told, the first and second light up and the third does not. A star that is inactive now
  // catches up from the board in `Init` when it is enabled.
  if (filled || star < starType || !IsActiveAndEnabled()) return;
  filled = true;
  UpdateStar();
  if (!anim || state.empty()) return;
  anim->SetEnabled(true);
  anim->Play(state);
}

void TargetCounter::ShowValue(const std::string& text) {
  if (counter) counter->SetText(text);
}

void TargetCounter::Complete() {
  complete = true;
  if (counter) counter->node->SetActive(false);
  if (tick) tick->SetActive(true);
  // Starts the clip that `Update` reads to grow the tick; nothing else here scales it.
  animator.Play(kComplete);
}

void TargetCounter::Update() {
  if (!animator.IsPlaying()) return;
  animator.Step(Time::Delta(), Time::UnscaledDelta());
  // The clip may end within the step above and then has no progress to give; 1 leaves the tick at
  // its full size.
  if (tick) tick->SetLocalScale(Eased(Ease::OutBack, animator.Progress(kComplete).value_or(1)));
}

void TargetCounterColor::SetColor(ItemColor color) {
  color_ = color;
  for (const auto& setter : node->GetAllInChildren<SetSpriteColor>(Inactive::Include)) setter->SetColor(color);
}

void TargetPanel::InitCounters() {
  counters.clear();
  // Forgotten along with the counters, so that the refresh at the end cannot take the new
  // counters, still at "0", for ones already up to date.
  shown_.clear();
  node->DestroyChildren();
  counters = EmitCounters();
  // Four or more stand closer, clear of the wheel and the leaderboard.
  const float step = counters.size() > 3 ? 96.f : 118.f;
  // Centres the row on the panel: three counters stand at -118, 0 and 118, four at -144, -48, 48
  // and 144.
  float x = -step * (static_cast<float>(counters.size()) - 1) / 2;
  for (const Handle<TargetCounter>& counter : counters) {
    counter->node->SetLocalPosition({x, 8, 0});
    counter->node->SetLocalScale(1);
    x += step;
  }
  Refresh();
}

// Appends the counters of one goal to the list: one for each colour of a colour goal, a single one
// for other kinds. They all carry the goal's index, by which `Find` and `Refresh` get back to the
// goal.
void TargetPanel::MakeCounters(std::vector<Handle<TargetCounter>>& made, int index, const Goal& goal) {
  const auto make = [&](SpritePtr sprite, ItemColor color) {
    // Named by the length of the whole list, so the names stay distinct across goals.
    const look::GroupView item = look::Group(node, fmt::format("goal/{}", made.size()));
    const look::PictureView icon = look::Picture(item, look::Icon(std::move(sprite)), 70);
    Handle<TargetCounter> counter;
    if (IsPhysicalColor(color)) {
      // A colour's counter shows that colour's chip.
      icon->Add<SetSpriteColor>([](SetSpriteColor& setter) {
        setter.action = SetSpriteColor::Action::ChangeSprite;
        for (const ItemColor each : kPhysicalColors)
          setter.sprites.push_back({each, ChipSprite(ChipKind::Simple, each)});
      });
      const auto colored = item->Add<TargetCounterColor>();
      // The setter added above must have its sprites by now, since this looks for it among the
      // children and has it pick its picture.
      colored->SetColor(color);
      counter = colored;
    } else {
      counter = item->Add<TargetCounter>();
    }
    counter->SetGoal(index);
    counter->nodeTarget = item;
    counter->counter = look::Label(item, "0", look::Style::Title).Size(110, 44).At(0, -50).label;
    counter->tick = look::Picture(item, look::Icon("check"), 48).At(0, -50).Tint(look::kGreen).Hidden();
    made.push_back(counter);
  };
  switch (goal.kind) {
    case GoalKind::ColorCollection:
      // No picture is passed, because the colour setter fills in the chip's.
      for (const auto& [color, wanted] : goal.colorTarget) make(nullptr, color);
      break;
    case GoalKind::GummyBear: make(TargetSprite(kGummyBear), ItemColor::Unknown); break;
    case GoalKind::Timer: make(TargetSprite(goal.name), ItemColor::Unknown); break;
    case GoalKind::Stars: make(LoadSprite("match3/star"), ItemColor::Unknown); break;
    default: make(TargetSprite(goal.targetName), ItemColor::Unknown); break;
  }
}

std::vector<Handle<TargetCounter>> TargetPanel::EmitCounters() {
  std::vector<Handle<TargetCounter>> made;
  const Board* board = PlayingBoard();
  if (!board) return made;
  for (int g = 0; g < std::ssize(board->Goals()); ++g) MakeCounters(made, g, board->Goals()[g]);
  return made;
}

// A plain counter answers for its goal whatever the colour asked; a coloured one must match both.
// An empty handle means that there is no such counter.
Handle<TargetCounter> TargetPanel::Find(int goal, ItemColor color) const {
  for (const Handle<TargetCounter>& counter : counters) {
    if (!counter || counter->mode != goal) continue;
    const auto colored = counter.As<TargetCounterColor>();
    if (!colored || colored->Color() == color) return counter;
  }
  return {};
}

// Only what changed: a label laid out again each frame would cost more than the board.
void TargetPanel::Refresh() {
  const Board* board = PlayingBoard();
  if (!board) return;
  std::vector<int> shown;
  for (const Handle<TargetCounter>& counter : counters) {
    if (!counter || counter->mode < 0 || counter->mode >= std::ssize(board->Goals())) {
      // A placeholder, so that the numbers stay in step with `counters`, which the second loop
      // walks by the same index.
      shown.push_back(0);
      continue;
    }
    const Goal& goal = board->Goals()[counter->mode];
    const auto colored = counter.As<TargetCounterColor>();
    const ItemColor color = colored ? colored->Color() : ItemColor::Unknown;
    // What is still flying counts as wanted: 3 left on the board and 2 on their way show as 5. A
    // goal that is met with 2 still flying shows 2, and its tick waits until they land.
    shown.push_back(counter->arriving + (board->IsGoalComplete(goal) ? 0 : board->GoalRemaining(goal, color)));
  }
  if (shown == shown_) return;
  shown_ = shown;
  for (size_t i = 0; i < counters.size(); ++i) {
    const Handle<TargetCounter>& counter = counters[i];
    // A counter once ticked stays so, even if its number were to rise again.
    if (!counter || counter->complete) continue;
    if (shown[i] <= 0) {
      counter->Complete();
    } else {
      const bool isTimer = board->Goals()[counter->mode].kind == GoalKind::Timer;
      counter->ShowValue(isTimer ? TimerText(shown[i]) : fmt::format("{}", shown[i]));
    }
  }
}

std::vector<Handle<TargetCounter>> TargetPanelPreview::EmitCounters() {
  if (type == PreviewType::Current) return TargetPanel::EmitCounters();
  std::vector<Handle<TargetCounter>> made;
  const auto levels = LevelAssistant::Instance;
  LevelDesign* design = levels ? levels->GetDesign(levels->selected) : nullptr;
  // No counters at all without a selected level or before its design is loaded.
  if (!design || !design->IsLoaded()) return made;
  // The open colours are drawn once a run, so the level plays the ones drawn here.
  design->FillMask();
  std::vector<Goal> goals;
  try {
    // Drawn from the run's seed, which also seeds the level's board, so that goals with a random
    // part match those that will be played.
    goals = Board::PreviewGoals(*design, static_cast<uint64_t>(Project::randomSeed));
  } catch (const std::exception& e) {
    Log::Error("Level {} has no goals to show: {}", design->number, e.what());
    // A design whose goals cannot be made leaves the panel empty and a line in the log, and the
    // screen goes on.
    return made;
  }
  for (int g = 0; g < std::ssize(goals); ++g) {
    // One goal may add several counters, so the loop below starts at the first that this goal made
    // and leaves the earlier goals' alone.
    const size_t first = made.size();
    MakeCounters(made, g, goals[g]);
    for (size_t i = first; i < made.size(); ++i) {
      const auto colored = made[i].As<TargetCounterColor>();
      made[i]->counter->node->name = fmt::format("{}/{}", node->name, i);
      if (type == PreviewType::Complete) {
        made[i]->Complete();
      } else {
        made[i]->ShowValue(TargetValue(goals[g], colored ? colored->Color() : ItemColor::Unknown, *design));
      }
    }
  }
  return made;
}

void TargetPanelPreview::Refresh() {
  if (type == PreviewType::Current) TargetPanel::Refresh();
}

// Works out the starting number from the design alone, as there is no board to ask. A kind without
// a case of its own shows 0.
std::string TargetPanelPreview::TargetValue(const Goal& goal, ItemColor color, const LevelDesign& design) {
  switch (goal.kind) {
    case GoalKind::ColorCollection:
      for (const auto& [c, wanted] : goal.colorTarget) {
        if (c == color) return fmt::format("{}", wanted);
      }
      return "0";
    case GoalKind::Collection: {
      if (!goal.toDestroyAllTargets) return fmt::format("{}", goal.count);
      const auto holds = [&](const SlotSettings& slot) {
        return std::ranges::any_of(slot.content, [&](const SlotContent& c) { return c.name == goal.targetName; });
      };
      // Counts slots, not pieces: a slot that holds the target twice adds one.
      return fmt::format("{}", std::ranges::count_if(design.slots, holds));
    }
    case GoalKind::GummyBear:
      return fmt::format("{}", std::ranges::count_if(design.bigObjects, [](const BigObjectSettings& big) {
                           return big.content.name == kGummyBear;
                         }));
    case GoalKind::Ingredients: return fmt::format("{}", goal.count);
    case GoalKind::Flood: return fmt::format("{}", design.Height());
    case GoalKind::Timer: return TimerText(goal.count);
    case GoalKind::Stars: return "3";
  }
  return "0";
}

// Hidden widgets are set too, so none of them keeps the state of the board before.
void InitScoreWidgets(Node& root) {
  for (const auto& counter : root.GetAllInChildren<ScoreCounter>(Inactive::Include)) counter->Init();
  for (const auto& bar : root.GetAllInChildren<ScoreBar>(Inactive::Include)) bar->Init();
  for (const auto& star : root.GetAllInChildren<ScoreBarStar>(Inactive::Include)) star->Init();
}

int ScoreStarFromMemory::HowManyStars(int level) {
  const auto game = Match3Game::Instance;
  if (!game || level < 1 || level > game->LevelCount()) return 0;
  const LevelDesign& design = game->Designs()[level - 1];
  const int best = game->user.BestScore(level);
  // Each comparison adds 0 or 1. With star scores of 1000, 2000 and 3000, a best of 2000 gives one
  // star, since it equals the second score without passing it.
  return (best > design.firstStarScore) + (best > design.secondStarScore) + (best > design.thirdStarScore);
}

}  // namespace match3
