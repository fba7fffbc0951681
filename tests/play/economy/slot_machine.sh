# The free roll and a re-spin: only what the reels show at the claim is paid, and badges lead to the prizes.
"$1/slime-play" - >dumps <<'SCRIPT'
set ChristmasPresentGot string 0
start
wait 1
tap open/bonuses
tap bonuses/slots
until visible slots/free
wait 1
dump
tap slots/free
tap slots/respin
video finish
expect hidden slots/claim
until visible slots/claim
expect event AD_Slot_Respin 1
wait 1
dump
tap slots/claim
expect visible slots/vip
expect text label/vip "2"
dump
SCRIPT

jq -se '
  def purse: .keys.shopcurrency + .keys.CustomCurrencyValue;
  def keys_like($prefix): [.keys | to_entries[] | select(.value == 1) | .key | select(startswith($prefix)) | ltrimstr($prefix)];
  def middle: .rect[1] + .rect[3] / 2;
  def shown: [.controls[] | select(.name == "slots/cell" and (middle - 794 | fabs) < 20)] | min_by(.rect[0]) | .text | tonumber;
  ((.[2] | keys_like("lockitem_")) - (.[0] | keys_like("lockitem_"))) as $won
  | (.[1] | purse) == (.[0] | purse) and (.[2] | purse) - (.[1] | purse) == (.[1] | shown)
    and ($won | length) == 2 and $won == (.[2] | keys_like("LIA_Indicator_Item_"))
' dumps

# The last slime left is won even by a spin that quitting cuts short, and wears a badge until it is used.
{
  seq 0 13399 | grep -vx 109 | sed 's/.*/set lockitem_& int 1/'
  cat <<'SCRIPT'
set ChristmasPresentGot string 0
start
wait 1
tap open/bonuses
tap slots/free
wait 1
restart
expect key lockitem_109 == 1
expect absent BSM_VipPoints
tap open/bonuses
tap slots/vip
tap slots/claim
expect key BSM_VipPoints == 1
tap window/close
until visible badge/list
tap tab/slimes
until visible badge/category
tap inner/1
until visible badge/item
tap cell/9
tap home
until visible tab/slimes
expect hidden badge/list
SCRIPT
} | "$1/slime-play" -
