# A toast stands where it hides nothing the player needs: not the slot machine's countdown, not a dialog's answers.
"$1/slime-play" - >dumps <<'SCRIPT'
set ChristmasPresentGot string 0
set shopcurrency int 1500
start
tap open/plus_crystals
tap open/exchange
tap exchange/3
wait 0.5
dump
tap window/close
tap window/close
wait 3
tap open/bonuses
tap bonuses/slots
until visible slots/free
tap slots/free
wait 0.5
tap window/close
wait 0.5
dump
SCRIPT

jq -se '
  def named($n): [.controls[] | select(.name == $n)] | last | .rect;
  def middle: .[1] + .[3] / 2;
  # The plate is about 100 high around the middle of its line; a card reaches some 40 below its lowest button.
  def clear($n; $rim): (named("toast/text") | middle) as $y | named($n) as $r
    | ($y + 50 < $r[1] - $rim or $y - 50 > $r[1] + $r[3] + $rim);
  (.[0] | clear("exchange/3"; 40)) and (.[1] | clear("slots/countdown"; 0))
' dumps
