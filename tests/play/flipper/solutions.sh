# Opened from the hub, every board of the hub's list is won by its recorded drag and holds, one after another, by
# pointer alone. Each win pays 2 of the hub's crystals and leaves its coins alone.
here=$(dirname "$0")
assets="$1/assets/flipper"
{
  echo "set ChristmasPresentGot string 0"
  echo "set StartValueEarn int 1"
  echo "set shopcurrency int 500"
  echo "start"
  echo "tap tab/games"
  echo "tap game/flipper"
  number=0
  while read -r style level; do
    number=$((number + 1))
    echo "until visible label/level"
    echo "wait 0.5"
    [ $number -gt 1 ] && echo "expect key TW_Helper_CurrentLevel == $number"
    jq -r -L "$here" 'include "play_board"; play(.solution)' "$assets/styles/$style/levels/LEVEL_$level.json"
    echo "until visible win/next"
    echo "expect key TW_Helper_CurrentLevel == $((number + 1))"
    echo "expect key CustomCurrencyValue == $((2 * number))"
    echo "expect key shopcurrency == 500"
    echo "tap win/next"
    echo "until hidden win/next"
  done < <(jq -r '.[] | "\(.style) \(.level)"' "$assets/levels.json")
  echo "expect event Win_Lvl1_Pinball 1"
} | "$1/slime-play" -
