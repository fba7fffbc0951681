// The leaderboard's rows, copied from the registry's templates "LeaderboardInvite" and "LeaderboardItem": the invite
// at the top, then a row a player, the first three crowned.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "minigames/match3/core/content.hpp"
#include "minigames/match3/engine/online.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace match3 {

class LeaderboardInvite : public engine::Component {
 public:
  void Invite();
};

class LeaderboardItem : public engine::Component {
 public:
  std::vector<Handle<Node>> crowns;  // one a top place, from the first
  Handle<engine::Label> placeLabel, nameLabel, scoreLabel;
  Handle<engine::UISprite> avatar, plate;

  // Shows a player at a place (from 0) with its score on the level. A crowned place keeps its own crown alone; any
  // other shows its number.
  void Set(const Player& player, int place, int level);
};

void AddLeaderboardTemplates(Handle<Node> root, Content& content);

}  // namespace match3
