// What stands on the level map: a level's button, locked, the one to play next or open with its stars; the players'
// pictures at the levels they have come to, the player's own first; and the start of the level selected on it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "minigames/match3/core/content.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace match3 {

class Match3Game;

// A player's picture: the local player's, or an online player's by id.
class UserAvatar : public engine::Component {
 public:
  static constexpr std::string_view kMe = "ME";
  engine::Handle<engine::UISprite> image;
  engine::Handle<engine::UISprite> ring;  // pink round the local player
  bool currentUser = false;
  std::string socialUserID;
  engine::SpritePtr defaultPicture;

  void OnEnable() override { Refresh(); }
  void Refresh();
  std::string UserID() const { return currentUser ? std::string(kMe) : socialUserID; }
};

// The places round a level's button where the players who have come to it show, in order.
class LevelMapAvatars : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> avatars;  // each holds a UserAvatar

  // One id a place while ids last; the places left over go.
  void Set(const std::vector<std::string>& userIDs);
};

class LevelButton : public ILiveContent {
 public:
  int level = 0;
  engine::Handle<engine::Node> button;  // the one pressed
  engine::Handle<engine::Node> stars;   // the level's best, on an open level
  engine::Handle<engine::Label> levelNumber;
  engine::Handle<LevelMapAvatars> avatars;

  // Level 1 never is; another is until the one before it has a score.
  static bool IsLocked(int level);
  // The first level without a score whose predecessor has one.
  static bool IsItCurrentLevel(int level);
  void Initialize() override;
  // Selects its level, which the level card then offers.
  void OnClick();
};

// The level card's play: the level selected on the map starts, once no window is popping in.
class StartLevelButton : public engine::Component {
 public:
  void OnClick();
};

}  // namespace match3
