# Opened from the hub, every level is won by its recorded strokes. Then a drawn level follows the last one.
here=$(dirname "$0")
jq -r -L "$here/../pouring" 'include "solutions";
  campaign("game/glass"; "HG_Controller_CurrentLevel"),
  "expect key HG_Controller_CurrentRandomLevel >= 2", "expect key HG_Controller_CurrentRandomLevel < \(length)",
  "expect event Win_Lvl1_Glass 1", "expect event Win_Lvl3_Glass 1", "expect event Win_Lvl10_Glass 1"
' "$1/assets/half_glass/levels.json" | "$1/slime-play" -
