# The same script and seed give the same run, whether or not it is drawn on the way.
run() { printf 'start\nmonkey 20\n%s\nrestart\nmonkey 10\ndump\n' "$2" | "$1/slime-play" --seed "$3" -; }

run "$1" '' 7 >first
run "$1" 'shot drawn.png' 7 >second
run "$1" '' 8 >other
cmp first second
if cmp -s first other; then
  echo "another seed gave the same run"
  exit 1
fi
