# Turns level records (see src/minigames/pouring/level_scene.hpp) into lines for slime-play.
#
#   jq -r -L tests/play/pouring 'include "solutions"; campaign("game/glass"; "HG_Controller_CurrentLevel")' levels.json

def screen($size): "\(360 + .[0] * 640 / $size) \(640 + .[1] * 640 / $size)";

def distance($from; $to): ($from[0] - $to[0]) * ($from[0] - $to[0]) + ($from[1] - $to[1]) * ($from[1] - $to[1]) | sqrt;

# A finger that covers 0.12 units or so in a frame, and rests for one at each end.
def stroke($size):
  "down 0 \(.[0] | screen($size))", "frames 2",
  (range(1; length) as $i
   | "move 0 \(.[$i] | screen($size)) \((distance(.[$i - 1]; .[$i]) / 0.12 | floor) / 60)"),
  "up 0", "frames 1";

# Of one level.
def solution:
  (.size // 5) as $size
  | .solution[]
  | if .draw then .draw | stroke($size) elif .tap then "tap \(.tap | screen($size))" else "wait \(.wait)" end;

# From an empty data folder into a game, at a level.
def open($card; $levelKey; $level):
  "set ChristmasPresentGot string 0", "set \($levelKey) int \($level)", "start", "tap tab/games", "tap \($card)",
  "until visible reset", "wait 1";

# Of the whole table: wins one level after another.
def campaign($card; $levelKey):
  open($card; $levelKey; 1),
  (to_entries[] | (.key + 1) as $number
   | (.value | solution), "until text win/label \"Level \($number) Passed\"", "tap win/next", "wait 1",
     "expect key \($levelKey) == \($number + 1)");
