# Twenty levels of the developer scene's one road won in one visit, through the chest room and the menu each time,
# leave no more nodes than two do: every road part, offcut, effect and stamped jelly of a level goes. As the road is
# the same each time, a leak of a node a level shows.
build=$1
source "$(dirname "$0")/chest_room.bash"
level() {
  cat <<'PLAY'
tap menu/play
down 0 360 400
move 0 0 400 0.3
until visible win/next
up 0
wait 0.5
PLAY
  through_the_chests
}
{
  echo "set IsTutorial int 0"
  echo "start"
  for i in 1 2; do level; done
  echo "wait 6"
  echo "dump"
  for i in $(seq 3 20); do level; done
  echo "wait 6"
  echo "dump"
  echo 'expect key JS_CurrentLevel == 21'
} >twenty.play
"$build/slime-play" --scene JellySliceLab twenty.play >dumps.txt || exit 1
nodes=($(grep -o '"nodes":[0-9]*' dumps.txt | cut -d: -f2))
echo "nodes after 2 levels: ${nodes[0]}, after 20: ${nodes[1]}"
# A few come and go with the effects of the moment; a leak of one node a level would show as 18.
test $((nodes[1] - nodes[0])) -lt 12
