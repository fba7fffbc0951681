# The slime-play lines that win a flipper board by its recorded solution: a drag from the ball, which rests at
# (360, 433.6), to where the finger lifts; then holds of the screen's halves, by the frame from the lift.
def drag($s): "drag 360 433.6 \(360 + $s.drag[0]) \(433.6 + $s.drag[1]) 0.2";
def events($s): [$s.holds[] | (if .[0] == "left" then [1, 180] else [2, 540] end) as [$f, $x]
  | {at: .[1], line: "down \($f) \($x) 300"}, {at: .[2], line: "up \($f)"}] | sort_by(.at);
def play($s): drag($s),
  (events($s) | reduce .[] as $e ({at: 0, lines: []};
    {at: $e.at, lines: (.lines + (if $e.at > .at then ["frames \($e.at - .at)"] else [] end) + [$e.line])}) | .lines[]);
