# Whatever the stored keys hold, every place can be reached and left, and the keys that were sound keep their values.
# The keys are those that a tour and two long runs leave, and every key that the other journeys' plays from the hub
# have written (CTest runs them first, and tools/run_journey keeps what they wrote in the build folder's played_keys).
# KEYS names a `dump` whose keys are used instead; SECONDS_AT_EACH lengthens the long runs.
source "$(dirname "$0")/paying.bash"
play=$1/slime-play
played=$1/played_keys

if [[ -z ${KEYS:-} ]]; then
  KEYS=profile.json
  [[ -n $(find "$played" -name '*.json' -not -path '*/spoilt_data.sh/*' -print -quit 2>/dev/null) ]] ||
    { echo "no journey's played keys in $played: run this through ctest, which runs the journeys first" >&2; exit 1; }
  {
    printf 'set shopcurrency int 50000\nset CustomCurrencyValue int 5000\n'
    begin
    for stop in $(stops); do
      go_to "$stop"
      play_at "$stop"
      leave "$stop"
    done
    # A slime of one's own, taken into a game.
    go_to maker
    printf 'tap cell/%s\ndrag 250 700 480 760 5.2\n' 2 4 1
    printf 'tap slime/games\ntap play/Helix\nuntil scene Helix\n'
    printf 'monkey 120\nquit\n'
    # What the new games keep once they have paid: won levels, opened boxes and chests, looks bought.
    for name in $paying_cases; do tr ';' '\n' <<<"${store[$name]:-}" | sed -n 's/^ *\(.*[^ ]\)/set \1/p'; done |
      grep -v ' shopcurrency ' | sort -u
    # The slime shop's lists, as a video for an unlocked colour, form and item leaves them.
    printf 'set SM_LockList_%s_isLocked_%s int 0\n' Colors 3 Forms 2 Items 4
    echo start
    for name in $paying_cases; do
      "${name}_before"
      "${name}_during"
      echo restart
    done
    # The flipper's boosts, which keep their charge.
    printf 'tap tab/games\ntap game/flipper\nuntil visible label/level\nwait 0.5\ndrag 360 433.6 400 433.6 0.2\n'
    printf 'tap boost/left\ntap boost/right\ntap home\nuntil visible tab/games\n'
    # A pop-it toy painted, which keeps its picture in the data folder.
    popit_buy_before
    printf 'tap toy/1\nuntil visible popit/paint\ndrag 150 600 570 700 0.5\ntap popit/paint\nuntil visible paint/done\n'
    printf 'tap paint/color/4\ndrag 250 700 470 800 0.6\ntap paint/done\nuntil visible popit/paint\ntap popit/back\n'
    printf 'until visible toy/0\nquit\n'
    # A long run from deep inside the games, past the last flipper board and on match-three's last level, rich, and
    # over days: a while at every place leaves what no journey above does, such as the flipper's saved values, the
    # calendar, the tasks and the slimes taken into the games.
    deep
    printf 'set %s\n' 'TW_Helper_CurrentLevel int 70' 'TW_Helper_LevelToLoad int 40' 'Match3_CurrentLvl int 50' \
      'shopcurrency int 900000' 'CustomCurrencyValue int 90000' 'BSM_VipPoints int 50'
    echo start
    for stop in $(stops); do
      go_to "$stop"
      printf 'monkey %s\nrestart\nclock +30000\n' "${SECONDS_AT_EACH:-20}"
    done
    printf 'quit\ndump\n'
  } | "$play" --data "$PWD/kept" - | tail -n 1 >kept.json &
  kept=$!
  # A long run of its own, from a first start and over days: what its store holds that the tour's lacks joins it.
  {
    begin
    for stop in $(stops); do
      go_to "$stop"
      printf 'monkey %s\nrestart\nclock +30000\n' "${SECONDS_AT_EACH:-20}"
    done
    # Then what only a kill leaves: match-three's saved attempt, on a level past the last design, which keeps the list
    # of the designs to come, and the reward that the slime shop owes from its game over.
    printf 'quit\nset Match3_CurrentLvl int 50\nset rateit.rated int 1\nstart\n'
    match3_before
    match3_during
    printf 'tap menu/start\nmatch3 ready\nmatch3 move\nwait 6\nkill\nstart\n'
    slime_shop_before
    slime_shop_during | sed '/^wait 3$/,$d'
    printf 'kill\ndump\n'
  } | "$play" --seed 4 - | tail -n 1 >long.json
  wait $kept
  # Then what the journeys wrote, each key with the value of the first journey (by name) that left it.
  mapfile -t journeys < <(find "$played" -name '*.json' -not -path '*/spoilt_data.sh/*' | sort -V)
  jq -s '.[0].keys = ([.[2:][].keys] | reverse | add) + .[1].keys + .[0].keys | .[0]' kept.json long.json \
    "${journeys[@]}" >"$KEYS"
  echo "$(jq '.keys | length' "$KEYS") keys, $(jq -s '[.[].keys | keys[]] | unique | length' "${journeys[@]}") of them \
from the plays of $(printf '%s\n' "${journeys[@]}" | xargs -n1 dirname | sort -u | wc -l) journeys"
fi

# What a player has earned, which only playing may change.
precious='^(lockitem_[0-9]+|UserSlime_.*|CountUserSlimes|.*_CurrentLevel|shopcurrency|Match3_CurrentLvl|Pop(Toy|Skin|Shelf|Wall)_[A-Za-z]+|SM_RoomUpgrader_curLevelUpgrade)$'

# Lines that store the profile, with the keys that match $2 (or, with $3 "not", the others) spoilt in the way $1.
profile() {
  jq -r --arg way "$1" --arg keys "$2" --arg not "${3:-}" '
    def quoted: "\"" + gsub("(?<c>[\\\\\"])"; "\\\(.c)") + "\"";
    def typed: if type == "string" then "string \(quoted)" elif . == floor then "int \(.)" else "float \(.)" end;
    def spoilt: type as $type | (if $type == "string" then "string" elif . == floor then "int" else "float" end) as $kind |
      { negative: "\($kind) -7",
        huge: { int: "int 2147483647", float: "float 3e38", string: "string 9223372036854775807" }[$kind],
        retyped: (if $kind == "int" then "float 2.5" else "int 3" end),
        garbage: "string \"../<x>_%s {0} ☃ __\"" }[$way];
    .keys | to_entries[] | select(.key != "ChristmasPresentGot") |
      "set \"\(.key)\" \(if (.key | test($keys)) == ($not == "") then .value | spoilt else .value | typed end)"' "$KEYS"
}

# The hub's windows, each opened and closed, and every place, reached and left.
visit_all() {
  printf 'tap open/bonuses\n'
  printf 'tap bonuses/%s\nwait 0.5\n' calendar wheel slots piggy
  printf 'tap window/close\n'
  printf 'tap open/%s\nwait 0.5\ntap window/close\n' achievements plus settings
  for stop in $(stops); do
    go_to "$stop"
    echo 'wait 1'
    # Match-three may open on its boosters window, which covers home until a level is begun.
    if [[ $stop == match3 ]]; then printf 'restart\nuntil visible tab/games\n'; else leave "$stop"; fi
  done
}

precious_of() { jq -S --arg keys "$precious" '.keys | with_entries(select(.key | test($keys)))' "$1"; }

# The starts below are each a process of their own, so three run side by side. `beside LABEL COMMAND...` starts one,
# its output kept in LABEL.log; `all_held` waits for them all, and shows what those that failed said.
labels=() runs=()
beside() {
  while (($(jobs -rp | wc -l) >= 3)); do sleep 0.2; done
  ("${@:2}") >"$1.log" 2>&1 &
  labels+=("$1") runs+=($!)
}
all_held() {
  local i held=0
  for i in "${!runs[@]}"; do
    if wait "${runs[i]}"; then echo "${labels[i]}"; else
      echo "${labels[i]}: failed" && cat "${labels[i]}.log" && held=1
    fi
  done
  return $held
}

# A start from the profile with the precious keys spoilt in the way $1 (with $2 "not", all the other keys), through
# every place; the precious keys keep their values when only the others are spoilt.
spoil_keys() {
  {
    profile "$1" "$precious" "$2"
    # An enormous play time rightly brings the rating dialog, which the tour does not expect.
    echo 'set IsUserClickButtonRate int 1'
    begin
    printf 'wait 2\ndump\n'
    visit_all
    echo 'monkey 60'
  } | "$play" - | sed -n 1p >"after-$1-$2.json"
  [[ -z $2 ]] || diff <(precious_of "$KEYS") <(precious_of "after-$1-$2.json")
}

for way in negative huge retyped garbage; do
  beside "$way, precious spoilt" spoil_keys "$way" ''
  beside "$way, the others spoilt" spoil_keys "$way" not
done

# The saved pictures cut short, emptied, overwritten, or sound but of another size: the painted toy, which reads its
# picture, is painted on again, and the keys keep their values.
spoil_picture() {
  case $1 in
    cut) head -c 100 "$2" >"$2.cut" && mv "$2.cut" "$2" ;;
    empty) : >"$2" ;;
    garbage) printf '../<x>_%%s {0} \u2603 __' >"$2" ;;
    one-pixel) base64 -d >"$2" <<<'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==' ;;
  esac
}

spoil_pictures() {
  rm -rf "spoilt-$1" && cp -r kept "spoilt-$1"
  for picture in "${pictures[@]}"; do spoil_picture "$1" "spoilt-$1/$picture"; done
  {
    begin
    popit_buy_before
    printf 'tap toy/1\nuntil visible popit/paint\ntap popit/paint\nuntil visible paint/done\n'
    printf 'drag 250 700 470 800 0.6\ntap paint/done\nuntil visible popit/paint\ntap popit/back\nuntil visible toy/0\n'
    printf 'quit\ndump\n'
  } | "$play" --data "$PWD/spoilt-$1" - | tail -n 1 >"after-$1.json"
  diff <(precious_of kept.json) <(precious_of "after-$1.json")
}

if [[ -d kept ]]; then
  mapfile -t pictures < <(cd kept && find . -name '*.png' -o -name '*.jpg')
  ((${#pictures[@]} > 0))
  for way in cut empty garbage one-pixel; do beside "pictures, $way" spoil_pictures "$way"; done
fi
all_held
