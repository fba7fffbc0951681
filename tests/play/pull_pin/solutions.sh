# Opened from the hub, no level pours by itself, and each is won by its recorded taps. A drawn level follows the last.
here=$(dirname "$0")
jq -r -L "$here/../pouring" 'include "solutions";
  def solved($number): "wait 1", "expect text label/percent \"0%\"", "expect hidden label/retry", solution,
    "until text win/label \"Level \($number) Passed\"", "tap win/next", "wait 1";
  open("game/pull-pin"; "PP_CurrentLevel"; 1),
  (to_entries[] | (.key + 1) as $number | .value | solved($number)),
  "expect key PP_CurrentLevel == \(length + 1)",
  "expect key PP_Controller_CurrentRandomLevel >= 2", "expect key PP_Controller_CurrentRandomLevel < \(length)",
  "expect event Win_Lvl1_PullPin 1", "expect event Win_Lvl3_PullPin 1", "expect event Win_Lvl10_PullPin 1"
' "$1/assets/pull_pin/levels.json" | "$1/slime-play" -
