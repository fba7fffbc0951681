# Spins free, for videos and for crystals each pay the sector under the pointer; so does one that quitting cuts short.
"$1/slime-play" - >dumps <<'SCRIPT'
set ChristmasPresentGot string 0
start
tap open/bonuses
tap bonuses/wheel
until visible wheel/free
wait 1
dump
tap wheel/spin
tap window/close
expect text toast/text "Wait for your prize!"
expect visible wheel/spin
until visible wheel/video
expect event Free_Spin 1
dump
tap wheel/spin
video close
wait 1
expect key timebaseditem_7_video_shown == 3
tap wheel/spin
video finish
wait 5
dump
tap wheel/spin
video finish
wait 5
dump
tap wheel/spin
video finish
until visible wheel/crystals
expect event AD_Spin 3
dump
tap wheel/spin
wait 5
expect event Crystal_Spin 1
dump
quit
set CustomCurrencyValue int 10
set shopcurrency int 0
start
tap open/bonuses
tap wheel/spin
wait 1
expect key CustomCurrencyValue == 0
restart
dump
SCRIPT

jq -se '
  def purse: .keys.shopcurrency + .keys.CustomCurrencyValue;
  def pointed: [.controls[] | select(.name == "wheel/amount")] | max_by(.rect[1] + .rect[3] / 2) | .text | tonumber;
  . as $d | [0, 0, 0, 0, 10] as $price
  | all(range(5); ($d[. + 1] | purse) - ($d[.] | purse) + $price[.] == ($d[. + 1] | pointed)) and ($d[6] | purse > 0)
' dumps
