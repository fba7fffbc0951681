# The start that match-three's journeys of several runs share: from the hub to level 1, whose tutorial was seen
# before as the second level's was, one move played and the store dumped, then the level won.
to_a_first_win() {
  cat <<'PLAY'
set TutorialComplete4Level_1 int 1
set TutorialComplete4Level_2 int 1
start
tap tab/games
tap game/match3
tap menu/start
match3 move
dump
match3 win
PLAY
}
