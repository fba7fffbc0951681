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

}  // namespace match3
