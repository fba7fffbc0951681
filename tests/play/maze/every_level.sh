# Every board is finished by the solver's swipes: those that come in order, and then each that a late level may draw.
build=$1
in_order=60

finish() { # BOARD LEVEL
  echo "until text label/level \"Level $2\""
  echo "frames 2"
  "$build/slime-design" maze-swipes "$1"
  echo "expect key Maze_CurrentLevel == $(($2 + 1))"
}

boards=$("$build/slime-design" maze-count)
{
  echo "set StoreReview_Done int 1"
  echo start
  for ((level = 1; level <= in_order; ++level)); do
    finish $level $level
    echo "tap win/next"
  done
  for ((board = in_order + 1; board <= boards; ++board)); do
    printf 'quit\nset Maze_CurrentRandomLevel int %d\nstart\n' $board
    finish $board $board
  done
} >levels.play
"$build/slime-play" --scene Maze levels.play
