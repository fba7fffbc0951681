# Source this for the moments when the new games pay: a win, a box or a chest opened, a look bought. Each case is a
# few lines of a slime-play script; $1 is the build folder.
source "$(dirname "${BASH_SOURCE[0]}")/tour.bash"
flipper_board="$1/assets/flipper/styles/wood/levels/LEVEL_1.json"

# A case: `store[NAME]` is set before the first start, `NAME_before` leads to the moment, `NAME_during` holds the
# lines that pay, and `NAME_after` is what the next start does. `kind[NAME]` says how killed_while_paying.sh weighs
# the stores: "win;LEVEL", "reward;KEYS;KEY" (KEY keeps its value until the reward is taken) or "buy;KEYS".
declare -A kind store

# The game GAME from the hub's games list, as far as CONTROL showing (or the scene of that name loaded).
open_game() {
  printf 'tap tab/games\ntap game/%s\n' "$1"
  if [[ $2 == */* ]]; then echo "until visible $2"; else echo "until scene $2"; fi
}

kind[color_road]='win;SR_CurrentLevel'
color_road_before() { open_game color-road open/shop; }
color_road_during() { printf 'road win\nwait 2\ntap win/next\nwait 1\n'; }
color_road_after() { color_road_before; }

kind[slime_road]='win;SlimeRoad_CurrentLevel'
slime_road_before() { open_game slime-road open/shop; }
slime_road_during() { printf 'road win\nwait 2\ntap win/next\nwait 1\n'; }
slime_road_after() { slime_road_before; }

kind[slime_shop]='win;SM_GameOver_countMadeSlimes'
slime_shop_before() { open_game slime-shop slime/start; }
slime_shop_during() {
  printf 'tap slime/start\nuntil visible hint/glue\ndown 0 160 380\n'
  printf 'move 0 %s 2\n' '200 360' '380 570' '610 380' '360 260' '360 540' '360 750' '170 390' '400 580' '610 390' \
    '360 300' '360 560' '360 740'
  printf 'up 0\nuntil visible color/0\ndown 0 160 380\nmove 0 400 580 2\nmove 0 360 300 2\nup 0\ntap slime/done\n'
  printf 'until visible item/0\ndown 0 360 450\nmove 0 300 500 2\nup 0\ntap slime/done\nuntil visible window/gameover\n'
  printf 'wait 3\ntap home\nuntil scene game1\n'
}
slime_shop_after() { slime_shop_before; }

kind[jelly_slice]='win;JS_CurrentLevel'
store[jelly_slice]='IsTutorial int 0'
jelly_slice_before() { open_game jelly-slice menu/play; }
jelly_slice_during() {
  printf 'tap menu/play\ndown 0 360 400\nmove 0 0 400 0.3\nuntil visible win/next\nup 0\nwait 3\n'
}
jelly_slice_after() { jelly_slice_before; }

kind[jelly_chests]='reward;^lockitem_32[0-9][0-9]$|JS_ChestsOpened'
store[jelly_chests]=${store[jelly_slice]}
jelly_chests_before() { jelly_slice_before; jelly_slice_during; printf 'tap win/next\nuntil visible chest/0\n'; }
jelly_chests_during() {
  printf 'tap chest/%s\nwait 2\n' 0 4 8
  printf 'until visible chests/more_keys\ntap chests/more_keys\nvideo finish\nwait 0.5\n'
  printf 'tap chest/%s\nwait 2\n' 1 2
  printf 'tap chests/video\nvideo finish\nwait 2\n'
}
jelly_chests_after() { jelly_slice_after; }

kind[match3]='win;Match3_CurrentLvl'
store[match3]='TutorialComplete4Level_1 int 1; TutorialComplete4Level_2 int 1'
match3_before() { open_game match3 menu/start; echo 'tap menu/start'; }
match3_during() { printf 'match3 win\nwait 1\ntap win/next\nwait 1\n'; }
match3_after() { open_game match3 Match3Game; }

kind[flipper]='win;TW_Helper_CurrentLevel'
store[flipper]='StartValueEarn int 1'
flipper_before() { open_game flipper label/level; echo 'wait 0.5'; }
flipper_during() {
  jq -r -L "$(dirname "${BASH_SOURCE[0]}")/../flipper" 'include "play_board"; play(.solution)' "$flipper_board"
  printf 'until visible win/next\nwait 2\n'
}
flipper_after() { open_game flipper label/level; }

kind[popit_gifts]='reward;^Pop(Toy|Skin)_;PrizeProgress'
store[popit_gifts]='PrizeProgress int 100'
popit_gifts_before() {
  open_game pop-it toy/0
  printf 'tap toy/0\nuntil visible popit/gifts\n'
}
popit_gifts_during() {
  printf 'tap popit/gifts\nuntil visible box/0\n'
  printf 'tap box/%s\nwait 1.2\n' 4 0 2
  printf 'tap box/%s\nvideo finish\nwait 1.2\n' 5 3 1
  printf 'wait 2\n'
}
popit_gifts_after() { open_game pop-it toy/0; }

kind[popit_buy]='buy;^Pop(Toy|Skin)_'
store[popit_buy]='shopcurrency int 1100'
popit_buy_before() { open_game pop-it toy/0; }
popit_buy_during() { printf 'tap toy/1\ntap dialog/yes\nwait 1\n'; }
popit_buy_after() { popit_buy_before; }

kind[road_buy]='buy;^lockitem_|_CurrentItemNum$|_LastModel$'
store[road_buy]='shopcurrency int 800'
road_buy_before() { open_game color-road open/shop; echo 'tap open/shop'; }
road_buy_during() { printf 'tap cell/1\ntap dialog/yes\nwait 1\n'; }
road_buy_after() { open_game color-road open/shop; }

kind[jelly_buy]='buy;^lockitem_32|JS_Slime_LastModel'
store[jelly_buy]='IsTutorial int 0; shopcurrency int 9000'
jelly_buy_before() { jelly_slice_before; printf 'tap menu/shop\n'; }
jelly_buy_during() { printf 'tap cell/2\ntap dialog/yes\nwait 1\n'; }
jelly_buy_after() { jelly_slice_after; }

kind[shop_room]='buy;^SM_RoomUpgrader_|^lockitem_'
store[shop_room]='shopcurrency int 3000'
shop_room_before() {
  open_game slime-shop slime/start
  printf 'tap open/shop\nwait 1\n'
}
shop_room_during() { printf 'tap cell/0\ntap dialog/yes\nwait 1\n'; }
shop_room_after() { open_game slime-shop slime/start; }

# Match-three keeps its boosters in its own profile, beside the hub's crystals that pay for them.
kind[match3_buy]='buy;^currentUser'
store[match3_buy]="${store[match3]}; CustomCurrencyValue int 110"
match3_buy_before() { match3_before; printf 'match3 ready\ntap match3/shop\n'; }
match3_buy_during() { printf 'tap buy/glove\ntap dialog/yes\nwait 1\n'; }
match3_buy_after() { match3_after; }

kind[flipper_buy]='buy;^lockitem_|^qwertrewBall|^TW_Shop_Balls_CurrentItemNum$'
store[flipper_buy]='shopcurrency int 1000'
flipper_buy_before() { open_game flipper open/shop; echo 'tap open/shop'; }
flipper_buy_during() { printf 'tap cell/1\ntap dialog/yes\nwait 1\n'; }
flipper_buy_after() { open_game flipper open/shop; }

paying_cases="color_road slime_road slime_shop jelly_slice jelly_chests match3 flipper popit_gifts popit_buy road_buy
  jelly_buy shop_room match3_buy flipper_buy"
