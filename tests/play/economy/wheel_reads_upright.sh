# Every amount on the prize wheel reads the right way up, before a spin and wherever it stops: no 9 for a 6.
"$1/slime-play" - >dumps <<'SCRIPT'
set ChristmasPresentGot string 0
start
tap open/bonuses
tap bonuses/wheel
until visible wheel/free
dump
tap wheel/spin
wait 1
dump
wait 5
dump
SCRIPT

# A line of text turned on its side shows as a box taller than it is wide; some sit out of view before a spin.
jq -se 'all(.[]; [.controls[] | select(.name == "wheel/amount")] | length >= 6 and all(.rect[2] > .rect[3]))' dumps
