# The frame and logic times of a board of each style and of a boss in mid-play, opened from the hub, on the software
# driver: each ball is launched by its board's recorded drag and measured as it paints. The logic of a frame takes at
# most 2 ms and the whole frame at most 16 ms, both at the 99th percentile. Each board is tried up to three times, each
# in a life of its own, and holds if one try keeps both. On a machine busier than half a load a core the figures say
# nothing of the game, so where a board holds in no try there, the journey is skipped (exit 77), saying so. Under the
# sanitizers the figures are printed and the journey is skipped too.
build=$1
assets="$build/assets/flipper"
busy() {
  read -r load _ </proc/loadavg
  awk -v load="$load" -v cores="$(nproc)" 'BEGIN { exit !(load > cores / 2) }'
}
held=0
for board in 5 26 47 21; do # wood 5, steam 5, neon 5, the wood boss
  read -r style level < <(jq -r ".[$((board - 1))] | \"\(.style) \(.level)\"" "$assets/levels.json")
  read -r dx dy < <(jq -r '.solution.drag | "\(.[0]) \(.[1])"' "$assets/styles/$style/levels/LEVEL_$level.json")
  {
    echo "set ChristmasPresentGot string 0"
    echo "set TW_Helper_CurrentLevel int $board"
    echo "start"
    echo "tap tab/games"
    echo "tap game/flipper"
    echo "until visible label/level"
    echo "wait 0.5"
    echo "drag 360 433.6 $(awk -v d="$dx" 'BEGIN { print 360 + d }') $(awk -v d="$dy" 'BEGIN { print 433.6 + d }') 0.2"
    echo "wait 0.3"
    echo "measure 3.5"
  } >measure.play
  for try in 1 2 3; do
    # Drawn as the tour's measures are, on the driver's own threads: the journey runs with the machine to itself.
    env -u LP_NUM_THREADS "$build/slime-play" measure.play >measured.txt || exit 1
    echo "$style $level: $(cat measured.txt)"
    if jq -e '.logic_ms.p99 <= 2 and .frame_ms.p99 <= 16' measured.txt >/dev/null; then
      held=$((held + 1))
      break
    fi
  done
done
if grep -q "SLIME_SANITIZE.*=ON" "$build/CMakeCache.txt"; then
  echo "skipped: the sanitizers' checks take their own time"
  exit 77
fi
[ $held -eq 4 ] && exit 0
if busy; then
  echo "skipped: the machine is busy, at a load of $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
  exit 77
fi
echo "$((4 - held)) of 4 boards not held"
exit 1
