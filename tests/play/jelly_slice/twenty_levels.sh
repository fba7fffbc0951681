# Twenty generated levels won in one visit from the hub, each through the chest room and the menu, leave no more
# nodes than two do: every road part, offcut, key, gate, compliment, effect and stamped jelly of a level goes. The
# menu waits with the next level's first road built, which is drawn anew each time and so holds some 100 nodes more
# or less; the compliments that never went added some 15 a level, 250 over the eighteen.
build=$1
level() {
  cat <<'PLAY'
tap menu/play
jelly win
wait 0.5
tap win/next
tap chest/0
wait 2
tap chest/1
wait 2
tap chest/2
until visible chests/no_thanks
tap chests/no_thanks
until visible menu/play
PLAY
}
{
  echo "set ChristmasPresentGot string 0"
  echo "set IsTutorial int 0"
  echo "set JS_CurrentLevel int 4"
  echo "start"
  echo "tap tab/games"
  echo "tap game/jelly-slice"
  echo "until visible menu/play"
  for i in 1 2; do level; done
  echo "wait 6"
  echo "dump"
  for i in $(seq 3 20); do level; done
  echo "wait 6"
  echo "dump"
  echo 'expect key JS_CurrentLevel == 24'
} >twenty.play
"$build/slime-play" twenty.play >dumps.txt || exit 1
nodes=($(grep -o '"nodes":[0-9]*' dumps.txt | cut -d: -f2))
test ${#nodes[@]} -eq 2 || exit 1
echo "nodes after 2 levels: ${nodes[0]}, after 20: ${nodes[1]}"
test $((nodes[1] - nodes[0])) -lt 150
