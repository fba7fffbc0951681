# Twenty generated levels won in one visit from the hub, each through the chest room and the menu, leave nothing
# behind: every road part, offcut, key, gate, compliment, effect and stamped jelly of a level goes. The menu waits
# with the next level's first road built, drawn anew each time, so after each level the nodes outside the road are
# counted: they stay the same from the second level on (a few of slack), and a leak of one node a level fails.
build=$1
source "$(dirname "$0")/chest_room.bash"
level() {
  cat <<'PLAY'
tap menu/play
jelly win
wait 0.5
PLAY
  through_the_chests
}
{
  echo "set ChristmasPresentGot string 0"
  echo "set IsTutorial int 0"
  echo "set JS_CurrentLevel int 4"
  echo "start"
  echo "tap tab/games"
  echo "tap game/jelly-slice"
  echo "until visible menu/play"
  for i in $(seq 1 20); do
    level
    echo "wait 6"
    echo "dump"
    echo "jelly road"
  done
  echo 'expect key JS_CurrentLevel == 24'
} >twenty.play
"$build/slime-play" twenty.play >dumps.txt || exit 1
nodes=($(grep -o '"nodes":[0-9]*' dumps.txt | cut -d: -f2))
road=($(grep -o '"road":[0-9]*' dumps.txt | cut -d: -f2))
test ${#nodes[@]} -eq 20 && test ${#road[@]} -eq 20 || exit 1
first=$((nodes[1] - road[1]))
for i in $(seq 1 19); do
  rest=$((nodes[i] - road[i]))
  echo "level $((i + 1)): ${nodes[i]} nodes, ${road[i]} of them the road's, ${rest} besides"
  test $((rest - first)) -le 5 && test $((first - rest)) -le 5 || exit 1
done
