# Wood 1 is won from the hub: 2 of the hub's crystals are paid and its coins are left alone. Home over the win
# window goes back to the hub, and after a restart the game opens on the next board.
here=$(dirname "$0")
board="$1/assets/flipper/styles/wood/levels/LEVEL_1.json"
{
  echo "set ChristmasPresentGot string 0"
  echo "set StartValueEarn int 1"
  echo "set shopcurrency int 500"
  echo "start"
  echo "tap tab/games"
  echo "tap game/flipper"
  echo "until visible label/level"
  echo "wait 0.5"
  jq -r -L "$here" 'include "play_board"; play(.solution)' "$board"
  echo "until visible win/next"
  echo "expect key CustomCurrencyValue == 2"
  echo "expect key shopcurrency == 500"
  echo "expect key TW_Helper_CurrentLevel == 2"
  echo "tap home"
  echo "until hidden win/next"
  echo "until visible tab/games"
  echo "restart"
  echo "tap tab/games"
  echo "tap game/flipper"
  echo "until visible label/level"
  echo "expect text label/level \"Level 2\""
} | "$1/slime-play" -
