// The pages round the board: the boosters' row and overlay, the boosters menu before a level, the shop, the loading
// card; and those of the wheel, the leaderboard and the tutorials.
#pragma once

#include "look/look.hpp"

namespace match3 {

class Match3Game;

void AddBoosterPages(look::GroupView screen, engine::Handle<Match3Game> game);
void AddWheelPage(look::GroupView screen, engine::Handle<Match3Game> game);
void AddSocialPages(look::GroupView screen, engine::Handle<Match3Game> game);
void AddTutorialPage(look::GroupView screen, engine::Handle<Match3Game> game);
// Sweets about the board and the panel, under them.
void AddDecoration(look::GroupView screen);
// The player's count of spins on the wheel's button, while there are some.
void AddSpinsBadge(engine::Handle<engine::Node> wheelButton);
// Steps through the game's languages.
void AddLanguageSelector(engine::Handle<engine::Node> parent, engine::Vec2 at);

}  // namespace match3
