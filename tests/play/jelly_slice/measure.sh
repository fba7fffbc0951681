# The frame and logic times of a generated level run straight down the middle, so that knives cut the jelly, from
# the hub on the software driver: the logic of a frame takes at most 2 ms and the whole frame at most 16 ms, both at
# the 99th percentile. The run is tried up to three times, each in a life of its own, and holds if one try keeps both.
# Percentiles follow the machine's load (8 ms of logic at a load of 30 on 15 cores, for 0.34 ms alone), so where no
# try holds on a machine busier than half a load a core, the figures say nothing of the game: the journey is skipped
# (exit 77), saying so, rather than passed or failed. Under the sanitizers, whose checks take their own time, the
# figures are printed and the journey is skipped too.
build=$1
cat >measure.play <<'PLAY'
set ChristmasPresentGot string 0
set IsTutorial int 0
set JS_CurrentLevel int 4
start
tap tab/games
tap game/jelly-slice
until visible menu/play
tap menu/play
measure 8
expect sound js_cut 2
PLAY
for try in 1 2 3; do
  # Drawn as the tour's measures are, on the driver's own threads: the journey runs with the machine to itself.
  env -u LP_NUM_THREADS "$build/slime-play" measure.play >measured.txt || exit 1
  cat measured.txt
  if grep -q "SLIME_SANITIZE.*=ON" "$build/CMakeCache.txt"; then
    echo "skipped: the sanitizers' checks take their own time"
    exit 77
  fi
  jq -e '.logic_ms.p99 <= 2 and .frame_ms.p99 <= 16' measured.txt >/dev/null && exit 0
done
read -r load _ </proc/loadavg
cores=$(nproc)
if awk -v load="$load" -v cores="$cores" 'BEGIN { exit !(load > cores / 2) }'; then
  echo "skipped: the machine is busy, at a load of $load on $cores cores"
  exit 77
fi
echo "not held at a load of $load on $cores cores"
exit 1
