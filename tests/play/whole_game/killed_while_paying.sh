# A game killed at any moment while it pays a win, opens a box or a chest, or sells a look leaves every purchase whole
# (paid and given, or neither) and pays no reward twice. Each case is played once to its end, and again killed at
# MOMENTS frames drawn at random (by SEED) across the lines that pay; the store after the next start is weighed
# against the one left by the case played to its end.
# For a long hunt: MOMENTS=25 SEED=7 tools/run_journey build/release tests/play/whole_game/killed_while_paying.sh
# Two hundred and ten kills, three at a time:
#   seq 3 | xargs -P3 -I{} env MOMENTS=5 SEED={} tools/run_journey build/release tests/play/whole_game/killed_while_paying.sh
source "$(dirname "$0")/paying.bash"
play=$1/slime-play
moments=${MOMENTS:-1}
RANDOM=${SEED:-1}

# The dumps before the moment, at the end of the lines that pay (when no kill comes sooner), and after the next start.
weigh() {
  local name=$1 kill_after=$2
  {
    [[ -z ${store[$name]:-} ]] || tr ';' '\n' <<<"${store[$name]}" | sed 's/^ */set /'
    begin
    "${name}_before"
    echo dump
    [[ -z $kill_after ]] || echo "kill after $kill_after"
    "${name}_during"
    printf 'dump\nkill\nstart\nwait 2\n'
    "${name}_after"
    printf 'wait 2\ndump\n'
  } | "$play" - | jq -c '{frames} + .keys'
}

# A win may pay along the way, but once the next level is kept it has paid in full, and never more than once. A reward
# pays and gives nothing beyond what the whole case did, and nothing at all while it can still be taken again. A
# purchase is as before it or as after it.
judge() {
  jq -sr --arg kind "$1" '
    ($kind | split(";")) as [$type, $keys, $again] |
    def wallet: [.shopcurrency // 0, .CustomCurrencyValue // 0];
    def held: with_entries(select(.key | test($keys)));
    def above($a; $b): [$a, $b] | transpose | any(.[0] > .[1]);
    .[0] as $before | .[1] as $after | .[2] as $whole |
    if $type != "buy" and above($after | wallet; $whole | wallet) then "paid twice"
    elif $type == "win" then
      if $after[$keys] == $whole[$keys] and ($after | wallet) != ($whole | wallet) then "kept, unpaid"
      elif $after[$keys] != $whole[$keys] and $after[$keys] != $before[$keys] then "a level nobody played"
      else "sound" end
    elif $type == "reward" then
      if $after | held | to_entries | any(.value > ($whole[.key] // 0)) then "given what the case never gave"
      elif ($again // "") != "" and $after[$again] == $before[$again] and
        [$after | wallet, held] != [$before | wallet, held] then "paid, and still to take"
      else "sound" end
    elif [$after | wallet, held] == [$before | wallet, held] or [$after | wallet, held] == [$whole | wallet, held]
    then "sound"
    else "half bought" end'
}

cases=${CASES:-$paying_cases}
failed=0
for name in $cases; do
  mapfile -t whole < <(weigh "$name" "")
  before=${whole[0]}
  frames=$(jq -n "${whole[1]}.frames - $before.frames")
  tally=""
  for ((moment = 0; moment < moments; ++moment)); do
    frame=$((RANDOM % frames))
    after=$(weigh "$name" "$frame" | tail -n 1)
    verdict=$(printf '%s\n' "$before" "$after" "${whole[2]}" | judge "${kind[$name]}")
    tally+="$verdict"$'\n'
    if [[ $verdict != sound ]]; then
      echo "$name killed at frame $frame of $frames: $verdict" >&2
      diff <(jq -S . <<<"${whole[2]}") <(jq -S . <<<"$after") >&2 || true
      failed=1
    fi
  done
  echo "$name, $frames frames: $( [[ -z $tally ]] || sort <<<"${tally%$'\n'}" | uniq -c | xargs)"
done
exit $failed
