# Wood 1 is won; the round button beside "Next" plays the next board at once, with the board's score paid into the
# game's coins.
here=$(dirname "$0")
board="$1/assets/flipper/styles/wood/levels/LEVEL_1.json"
{
  echo "set ChristmasPresentGot string 0"
  echo "set StartValueEarn int 1"
  echo "start"
  echo "tap tab/games"
  echo "tap game/flipper"
  echo "until visible label/level"
  echo "expect key qwertrewCoinSystem.Int320 == 0"
  echo "wait 0.5"
  jq -r -L "$here" 'include "play_board"; play(.solution)' "$board"
  echo "until visible win/home"
  echo "expect key qwertrewScoreSystem.Int320 > 0"
  echo "expect key TW_Helper_CurrentLevel == 2"
  echo "tap win/home"
  echo "until hidden win/home"
  echo "until visible label/level"
  echo "expect text label/level \"Level 2\""
  echo "expect text label/score \"0\""
  echo "expect key qwertrewCoinSystem.Int320 > 0"
  echo "expect hidden win/next"
} | "$1/slime-play" -
