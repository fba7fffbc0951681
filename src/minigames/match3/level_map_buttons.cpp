#include "minigames/match3/level_map_buttons.hpp"

#include <algorithm>

#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/score_widgets.hpp"

namespace match3 {

void UserAvatar::Refresh() {
  const auto game = Match3Game::Instance;
  const std::string id = UserID();
  engine::SpritePtr picture = defaultPicture;
  if (game) {
    const auto player = std::ranges::find(game->players, id, &Player::socialID);
    if (player != game->players.end()) picture = LoadSprite(player->avatar);
  }
  if (image) image->sprite = picture;
  if (ring) ring->color = id == kMe ? look::kPink : Color(1, 1, 1, 1);
}

void LevelMapAvatars::Set(const std::vector<std::string>& userIDs) {
  for (size_t i = 0; i < avatars.size(); ++i) {
    if (!avatars[i]) continue;
    if (i >= userIDs.size()) {
      avatars[i]->Destroy();
      continue;
    }
    const auto avatar = avatars[i]->GetInChildren<UserAvatar>(engine::Inactive::Include);
    avatar->currentUser = userIDs[i] == UserAvatar::kMe;
    avatar->socialUserID = userIDs[i];
    avatars[i]->name = fmt::format("avatar/{}", userIDs[i]);
    avatars[i]->SetActive(true);
    avatar->Refresh();
  }
}

bool LevelButton::IsLocked(int level) {
  const auto game = Match3Game::Instance;
  return game && game->IsLocked(level);
}

bool LevelButton::IsItCurrentLevel(int level) {
  const auto game = Match3Game::Instance;
  return game && game->IsItCurrentLevel(level);
}

// The registry initialises a copy as it makes it, before the copy has a level: the map initialises it again once it
// has one.
void LevelButton::Initialize() {
  const auto game = Match3Game::Instance;
  if (!game || level < 1 || level > game->LevelCount()) return;
  button->name = fmt::format("level/{}", level);
  levelNumber->SetText(fmt::format("{}", level));
  if (stars) {
    // A star for each score passed: strictly more than the star's score.
    const int best = game->user.BestScore(level);
    const int passed = ScoreStarFromMemory::HowManyStars(level);
    const auto shown = stars->GetAllInChildren<engine::UISprite>(engine::Inactive::Include);
    for (int s = 0; s < std::ssize(shown); ++s) {
      shown[s]->sprite = LoadSprite(s < passed ? "match3/star" : "match3/star_off");
    }
    stars->SetActive(best > 0);
  }
  // Who has come to this level, the player first.
  if (avatars) {
    std::vector<std::string> ids;
    for (const Player& player : game->players) {
      if (player.Level() == level) ids.push_back(player.socialID);
    }
    avatars->Set(ids);
  }
}

void LevelButton::OnClick() {
  const auto levels = LevelAssistant::Instance;
  const auto game = Match3Game::Instance;
  if (levels && game && levels->SelectDesign(level)) game->ShowLevelCard(level);
}

void StartLevelButton::OnClick() {
  const auto levels = LevelAssistant::Instance;
  const auto game = Match3Game::Instance;
  // Pressed while the card still pops in, the level waits for it, as every level asked for then does.
  if (levels && game && levels->Selected()) game->PlayLevel(levels->selected);
}

}  // namespace match3
