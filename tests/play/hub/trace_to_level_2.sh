#!/bin/bash
# Follows the tutorial's heart, and then scrubs the screen for two shapes more: on level 1 a slip costs nothing.
scrub() {
  echo "down 0 20 180"
  for y in $(seq 180 100 980); do
    printf 'move 0 %d %d %s\n' 20 "$y" 0.02 700 "$y" 0.25 700 $((y + 50)) 0.02 20 $((y + 50)) 0.25
  done
  printf "up 0\nframes 1\n"
}

trace_the_heart() {
  cat <<PLAY
set ChristmasPresentGot string 0
start
tap tab/games
tap game/trace
until visible tutorial/trace
expect key VemoGameWasTutorialShow == 1
expect text label/reward "+ 10"
expect hidden open/sounds
down 0 360 730
$(printf 'move 0 %d %d 0.3\n' 450 800 530 740 530 640 360 470 190 640 190 740 270 800 360 730)
up 0
PLAY
}

"$1/slime-play" - <<PLAY
$(trace_the_heart)
wait 0.8
expect hidden tutorial/trace
expect key shopcurrency == 320
$(scrub)
$(scrub)
$(scrub)
expect key achieve_level_VemoLevelReached >= 2
tap trace/stop
expect hidden label/reward
expect visible open/settings
PLAY

# Coins that are still flying when the player leaves are paid all the same, and once.
for leave in "tap home" restart; do
  "$1/slime-play" - <<PLAY
$(trace_the_heart)
$leave
wait 2
expect key shopcurrency == 320
PLAY
done
