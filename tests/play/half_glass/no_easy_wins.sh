# A dot in a corner starts the water, and wins no level: each attempt is lost, which brings the ink back.
here=$(dirname "$0")
jq -r -L "$here/../pouring" 'include "solutions";
  range(1; length + 1) as $level
  | open("game/glass"; "HG_Controller_CurrentLevel"; $level),
    "drag 4 12 27 12 0.1", "frames 1", "expect text label/ink \"99%\"",
    "until text label/ink \"100%\"", "expect hidden win/next", "quit"
' "$1/assets/half_glass/levels.json" | "$1/slime-play" -
