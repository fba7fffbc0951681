# With one item left to win, marks lead to it from the hub, and go when it is used. A gift in mid-spin costs nothing.
follow() {
  {
    seq 0 13399 | grep -vx "$2" | sed 's/.*/set lockitem_& int 1/'
    cat <<SCRIPT
set ChristmasPresentGot string 0
set Make_FirstEnter int 1
start
wait 1
tap open/bonuses
tap slots/free
link slimetoy://gift/slimetoy.example/?1_1_1_1_5_5_5_0_100
tap gift/open
tap gift/leave
tap slots/claim
tap window/close
tap home
$3
until visible badge/item
tap $4
expect absent LIA_Indicator_Item_$2
expect hidden badge/item
expect hidden badge/category
SCRIPT
  } | "$1/slime-play" -
}

follow "$1" 4401 'until visible badge/games
tap tab/games
until visible badge/list
tap game/helix
until visible open/shop
expect visible badge/list
tap open/shop' cell/1

follow "$1" 2007 'until visible badge/list
tap tab/collection
tap make/new
until visible badge/category' cell/6
