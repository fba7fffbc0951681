# The monkey finds no crash, hang, thrown error or missing asset, wherever it is let loose: odd seeds from an empty store,
# even ones from a rich store, and every other even seed from deep inside the games as well.
# For a long hunt: SEEDS="1 2 3" SECONDS_AT_EACH=45 STOPS="match3 pop-it" tools/run_journey build/sanitize tests/play/whole_game/shake.sh
source "$(dirname "$0")/paying.bash"

for seed in ${SEEDS:-1 2}; do
  # Each stop starts from a store of its own, since nobody can tell where the last monkey has left the app.
  for stop in ${STOPS:-$(stops)}; do
    {
      ((seed % 2)) || printf 'set shopcurrency int 900000\nset CustomCurrencyValue int 90000\nset BSM_VipPoints int 50\n'
      ((seed % 4 != 2)) || deep
      # Deep inside jelly slice, for half of those seeds, is its chest room, which only a win opens.
      ((seed % 8 != 6)) || [[ $stop != jelly-slice ]] || echo 'set JS_CurrentLevel int 1'
      begin
      go_to "$stop"
      if ((seed % 8 == 6)) && [[ $stop == jelly-slice ]]; then
        echo 'until visible menu/play'
        jelly_slice_during
        printf 'tap win/next\nuntil visible chest/0\n'
      fi
      printf 'monkey %s\nrestart\nmonkey 1\n' "${SECONDS_AT_EACH:-10}"
    } | "$1/slime-play" --seed "$seed" - || { echo "seed $seed, from $stop" >&2; exit 1; }
  done
done | jq -sc '{scenes: map(.scenes[]) | unique, controls: map(.controls) | add}'
