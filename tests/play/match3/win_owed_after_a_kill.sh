# A win that the app is killed on, before it is collected, is paid at the next start, doubled when its video was
# watched, and only once however often the app is killed again. A second win is left owed by a kill beside the counter
# it moved. The first levels' tutorials were seen before.
source "$(dirname "$0")/first_win.bash"
{
  to_a_first_win
  cat <<'PLAY'
wait 1
tap win/double
video finish
expect text win/crystals "+4"
dump
kill
start
until visible tab/games
dump
kill
start
until visible tab/games
dump
tap tab/games
tap game/match3
tap menu/start
match3 win
wait 1
dump
kill
dump
PLAY
} | "$1/slime-play" - >out

jq -es '
  def reward($name): .controls[] | select(.name == $name) | .text | ltrimstr("+") | tonumber;
  def wallet: .keys | [.shopcurrency, .CustomCurrencyValue];
  length == 6
  and (.[1] | reward("win/coins")) as $doubled
  | (.[4] | reward("win/coins")) as $plain
  | $doubled > 0 and $plain > 0
  and .[1].keys.Match3_CurrentLvl == 2 and (.[1] | wallet) == (.[0] | wallet)
  and .[1].keys.Match3_OwedCoins == $doubled and .[1].keys.Match3_OwedCrystals == 4
  and (.[2] | wallet) == [.[0].keys.shopcurrency + $doubled, .[0].keys.CustomCurrencyValue + 4]
  and (.[2].keys | has("Match3_OwedCoins") or has("Match3_OwedCrystals") | not)
  and (.[3] | wallet) == (.[2] | wallet)
  and .[5].keys.Match3_CurrentLvl == 3 and (.[5] | wallet) == (.[3] | wallet)
  and .[5].keys.Match3_OwedCoins == $plain and .[5].keys.Match3_OwedCrystals == 2' out
