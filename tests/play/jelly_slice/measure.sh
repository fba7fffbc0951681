# The frame and logic times of a generated level run straight down the middle, so that knives cut the jelly, from
# the hub on the software driver; prints what `measure` prints. The logic of a frame takes at most 2 ms at the median.
# Its 99th percentile is printed only: on a busy machine it follows the load (8 ms at a load of 30 on 15 cores, for
# 1.2 ms alone). The run is tried up to three times, each in a life of its own; the sanitizers' checks take their own
# time, so there the figures are only printed.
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
  "$build/slime-play" measure.play >measured.txt || exit 1
  cat measured.txt
  if grep -q "SLIME_SANITIZE.*=ON" "$build/CMakeCache.txt"; then exit 0; fi
  jq -e '.logic_ms.p50 <= 2' measured.txt >/dev/null && exit 0
done
exit 1
