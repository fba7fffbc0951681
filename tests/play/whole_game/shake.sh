# The monkey finds no crash, hang, thrown error or missing asset, wherever it is let loose: odd seeds from an empty store,
# even ones from a rich store, and every other even seed from deep inside the games as well. Every other of those, seeds
# 6, 14, 22 and on, goes deeper: past the last flipper board, on match-three's last level, and let loose in the jelly
# chest room, an order half made, and the pop-it prize boxes.
# For a long hunt: SEEDS="1 2 3" SECONDS_AT_EACH=45 STOPS="match3 pop-it" tools/run_journey build/sanitize tests/play/whole_game/shake.sh
# Twenty seeds of ten simulated minutes each, three at a time:
#   seq 20 | xargs -P3 -I{} env SEEDS={} SECONDS_AT_EACH=28 tools/run_journey build/sanitize tests/play/whole_game/shake.sh
source "$(dirname "$0")/paying.bash"

# The store for a deeper seed at STOP, beside the deep one.
deeper() {
  printf 'set %s\n' 'TW_Helper_CurrentLevel int 70' 'TW_Helper_LevelToLoad int 40' 'Match3_CurrentLvl int 50' \
    'PrizeProgress int 100'
  # Only a win opens the chest room, and the first level is the one that a straight run wins.
  [[ $1 != jelly-slice ]] || echo 'set JS_CurrentLevel int 1'
}

# From the game's first screen into its later state, where one has to be played into.
inside() {
  case $1 in
    jelly-slice)
      echo 'until visible menu/play'
      jelly_slice_during
      printf 'tap win/next\nuntil visible chest/0\n'
      ;;
    slime-shop)
      # The glue poured in full, the colour still to choose.
      printf 'tap slime/start\nuntil visible hint/glue\ndown 0 160 380\n'
      printf 'move 0 %s 2\n' '200 360' '380 570' '610 380' '360 260' '360 540' '360 750' '170 390' '400 580' \
        '610 390' '360 300' '360 560' '360 740'
      printf 'up 0\nuntil visible color/0\n'
      ;;
    pop-it) printf 'tap toy/0\nuntil visible popit/gifts\ntap popit/gifts\nuntil visible box/0\n' ;;
    match3) printf 'until visible menu/start\ntap menu/start\nwait 1\n' ;;
    flipper) echo 'until visible label/level' ;;
  esac
}

for seed in ${SEEDS:-1 2 6}; do
  # Each stop starts from a store of its own, since nobody can tell where the last monkey has left the app.
  for stop in ${STOPS:-$(stops)}; do
    {
      ((seed % 2)) || printf 'set shopcurrency int 900000\nset CustomCurrencyValue int 90000\nset BSM_VipPoints int 50\n'
      ((seed % 4 != 2)) || deep
      ((seed % 8 != 6)) || deeper "$stop"
      begin
      go_to "$stop"
      ((seed % 8 != 6)) || inside "$stop"
      printf 'monkey %s\nrestart\nmonkey 1\n' "${SECONDS_AT_EACH:-10}"
    } | "$1/slime-play" --seed "$seed" - || { echo "seed $seed, from $stop" >&2; exit 1; }
  done
done | jq -sc '{scenes: map(.scenes[]) | unique, controls: map(.controls) | add}'
