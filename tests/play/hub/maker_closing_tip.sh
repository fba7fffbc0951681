#!/bin/bash
# The maker's closing tip speaks of the new slime's buttons: it shows under them once a slime is made, goes as soon as
# one is pressed, before the games window fades in over it, and waits while the slime shown is a gift received.
set -euo pipefail
"$1/slime-play" --data made - <<'PLAY'
set ChristmasPresentGot string 0
start
tap tab/collection
tap cell/2
wait 20.5
tap inner/1
tap cell/3
drag 250 700 480 760 5.3
tap inner/5
tap cell/1
wait 0.5
drag 250 700 480 760 5.2
until visible tutorial/end_make
tap slime/games
frames 2
expect hidden tutorial/end_make
PLAY
"$1/slime-play" --data received - <<'PLAY'
set ChristmasPresentGot string 0
set Make_FirstEnter int 1
start
wait 1
link slimetoy://gift/slimetoy.example/?1_1_1_1_5_5_5_0_100
tap gift/open
tap gift/leave
wait 1
expect hidden slime/gift
expect hidden tutorial/end_make
PLAY
