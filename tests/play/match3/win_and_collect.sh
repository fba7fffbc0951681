# Open match-three from the hub, win level 1, take the doubled reward, play level 2, go home: the wallets have grown
# by exactly the doubled reward, twice the plain one. The first levels' tutorials were seen before.
source "$(dirname "$0")/first_win.bash"
{
  to_a_first_win
  cat <<'PLAY'
expect event "Level Session Complete" 1
wait 1
shot win.png
expect text win/crystals "+2"
dump
tap win/double
video finish
expect text win/crystals "+4"
dump
tap win/next
tap menu/start
match3 move
tap home
until scene game1
expect key Match3_CurrentLvl == 2
dump
PLAY
} | "$1/slime-play" - >out

jq -es '
  def reward($name): .controls[] | select(.name == $name) | .text | ltrimstr("+") | tonumber;
  length == 4
  and (.[1] | reward("win/coins")) as $plain
  | (.[2] | reward("win/coins")) as $doubled
  | $plain > 0 and $doubled == 2 * $plain
  and .[3].keys.shopcurrency == .[0].keys.shopcurrency + $doubled
  and .[3].keys.CustomCurrencyValue == .[0].keys.CustomCurrencyValue + 4' out
