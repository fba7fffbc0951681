#include "minigames/match3/score_widgets.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/engine/score_counter.hpp"
#include "minigames/match3/match3_game.hpp"

namespace match3 {

using namespace engine;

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
  shown_ = -1;
  Update();
}

void ScoreCounter::Update() {
  const Board* board = PlayingBoard();
  if (!board) return;
  target = static_cast<float>(board->Score());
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
  current = board ? static_cast<float>(board->GetStarCount()) : 0;
  UpdateScoreBar();
}

void ScoreBar::UpdateScoreBar() {
  const Board* board = PlayingBoard();
  if (!board) return;
  if (image) {
    const int third = std::max(1, board->Design().thirdStarScore);
    image->fillAmount = Clamp01(static_cast<float>(board->Score()) / static_cast<float>(third));
  }
  const int stars = board->GetStarCount();
  if (static_cast<float>(stars) <= current) return;
  current = static_cast<float>(stars);
  onStarGet(static_cast<StarType>(std::clamp(stars, 0, 3)));
}

void ScoreBarStar::OnCreate() {
  if (!anim) anim = node->Get<Animator>();
  if (anim && state.empty()) state = anim->playOnEnable;
  if (anim) anim->playOnEnable.clear();  // it plays as the star is reached, not as it shows
  ScoreBar::onStarGet.Add(this, &ScoreBarStar::OnStarGet);
}

void ScoreBarStar::Init() {
  const Board* board = PlayingBoard();
  node->SetLocalPosition(Vec3(0));
  node->SetLocalEulerAngles(Vec3(0));
  node->SetLocalScale(1);
  filled = board && board->GetStarCount() >= static_cast<int>(starType);
  if (anim) anim->SetEnabled(false);
  UpdateStar();
}

void ScoreBarStar::UpdateStar() {
  if (image) image->SetEnabled(filled);
}

void ScoreBarStar::OnStarGet(StarType star) {
  if (filled || star < starType || !IsActiveAndEnabled()) return;
  filled = true;
  UpdateStar();
  if (!anim || state.empty()) return;
  anim->SetEnabled(true);
  anim->Play(state);
}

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
  return (best > design.firstStarScore) + (best > design.secondStarScore) + (best > design.thirdStarScore);
}

}  // namespace match3
