# A spin that was paid for pays the same prizes, once, whether it is watched to its end or the game is killed.
spin() {
  "$1/slime-play" - <<SCRIPT | jq -S '.keys | with_entries(select(.key | test("^(shopcurrency|CustomCurrencyValue|BSM_|lockitem_|LIA_Indicator_Item|Unpaid)")))'
set ChristmasPresentGot string 0
start
wait 1
tap open/bonuses
tap wheel/spin
tap slots/free
$2
wait 2
restart
wait 2
dump
SCRIPT
}

spin "$1" 'tap slots/claim' >watched
spin "$1" $'wait 1\nexpect key shopcurrency == 300\nkill\nstart\nuntil visible badge/list' >killed
diff watched killed
jq -e '.shopcurrency + .CustomCurrencyValue > 310 and ([keys[] | select(startswith("LIA_"))] | length) == 2' killed
