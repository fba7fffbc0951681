# The two pouring games in turn, in one run: neither leaves anything behind that spoils the other, and the wallets hold
# what the three win windows promised.
here=$(dirname "$0")
jq -r -n -L "$here/../pouring" --slurpfile glass "$1/assets/half_glass/levels.json" \
  --slurpfile pin "$1/assets/pull_pin/levels.json" 'include "solutions";
  def visit($card): "tap tab/games", "tap \($card)", "until visible reset", "wait 1", solution,
    "until visible win/next", "wait 1.5", "dump", "tap win/next", "wait 1", "tap home";
  "set ChristmasPresentGot string 0", "start",
  ($glass[0][0] | visit("game/glass")), ($pin[0][0] | visit("game/pull-pin")), ($glass[0][1] | visit("game/glass")),
  "expect key HG_Controller_CurrentLevel == 3", "expect key PP_CurrentLevel == 2", "dump"
' | "$1/slime-play" - | jq -e -s '
  def promised($name): [.[].controls[] | select(.name == $name) | .text | ltrimstr("+") | tonumber];
  promised("win/coins") as $coins
  | ($coins | length == 3 and .[1] == 202)
    and last.keys.shopcurrency == 300 + ($coins | add)
    and last.keys.CustomCurrencyValue == 10 + (promised("win/crystals") | add)'
