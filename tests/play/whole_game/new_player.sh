# A new player, from an empty data folder, in English and then in Russian, by pointer alone: the present, then each
# of the runners, the flipper, match-three, pop-it and the slime shop from the hub's list. First visits with their
# lessons, a win, a loss, a shop and its purchase, and `home` from the middle of play and from the windows, each back
# to a hub whose wallets show what the games paid. With SHOTS set to a folder, each place is photographed there.
here=$(dirname "$0")
build=$1

# Back at the hub's list, with the wallets in view.
hub() { printf '%s\n' 'tap home' 'until visible tab/games' 'expect visible label/coins' 'tap tab/games'; }
shot() { [[ -z ${SHOTS:-} ]] || echo "shot \"$SHOTS/$language-$1.png\""; }

journey() {
  echo "set Language string $language"
  printf '%s\n' start 'until visible present/open'
  shot present
  # The present opens at a tap and pays into the wallets.
  printf '%s\n' 'tap present/open' 'until key shopcurrency == 10300' 'until hidden present/open' 'tap tab/games'

  # Colour road: the lesson's hint, a ball bought and worn, a win, then a loss whose second chance is declined, and
  # home from the loss.
  printf '%s\n' 'tap game/color-road' 'until visible open/shop' 'wait 0.5'
  shot color-road
  printf '%s\n' 'tap open/shop' 'tap cell/1' 'tap dialog/yes' 'until key shopcurrency == 10000' 'wait 0.5'
  shot color-road-shop
  # Choosing the ball closes the shop.
  printf '%s\n' 'tap cell/1' 'expect key SR_Ball_LastModel == 1' 'road win' 'until visible win/next' 'wait 1'
  shot color-road-won
  printf '%s\n' 'expect key SR_CurrentLevel == 2' 'tap win/next' 'until visible open/shop' 'road lose' \
    'until visible dialog/no' 'wait 1'
  shot color-road-second-chance
  printf '%s\n' 'tap dialog/no' 'until visible lose/retry' 'wait 1'
  shot color-road-lost
  hub

  # Slime road: a win, and home straight from its window.
  printf '%s\n' 'tap game/slime-road' 'until visible open/shop' 'road win' 'until visible win/next' 'wait 1'
  shot slime-road-won
  printf '%s\n' 'expect key SlimeRoad_CurrentLevel == 2'
  hub

  # Jelly slice: the lesson's level, cut by itself, and healed.
  printf '%s\n' 'tap game/jelly-slice' 'until visible menu/tutorial' 'tap menu/tutorial'
  for step in 0 1 2 3 4; do printf '%s\n' "until visible tutorial/$step" 'tap tutorial/go'; done
  printf '%s\n' 'tap medkit' 'until visible win/next' 'wait 1'
  shot jelly-slice-won
  printf '%s\n' 'expect key JS_CurrentLevel == 2'
  hub

  # The flipper: its first board won by its recorded launch, then home from the win window.
  printf '%s\n' 'tap game/flipper' 'until visible label/level' 'wait 0.5'
  shot flipper
  jq -r -L "$here/../flipper" 'include "play_board"; play(.solution)' \
    "$build/assets/flipper/styles/$(jq -r '.[0] | "\(.style)/levels/LEVEL_\(.level)"' "$build/assets/flipper/levels.json").json"
  printf '%s\n' 'until visible win/next' 'wait 1'
  shot flipper-won
  printf '%s\n' 'expect key TW_Helper_CurrentLevel == 2'
  hub

  # Match-three: the friend's lesson, the first level won, and home in the middle of the second.
  printf '%s\n' 'tap game/match3' 'until visible tutorial/bubble' 'wait 0.5'
  shot match3-lesson
  printf '%s\n' 'tap tutorial/bubble' 'wait 0.5' 'tap tutorial/bubble' 'until visible tutorial/hand' 'match3 move' \
    'until visible tutorial/bubble' 'tap tutorial/bubble' 'until key TutorialComplete4Level_1 == 1' 'match3 win' 'wait 1'
  shot match3-won
  printf '%s\n' 'tap win/next' 'until visible tutorial/bubble' 'expect key Match3_CurrentLvl == 2'
  hub

  # Pop-it: the lesson, whose skin is worn from the skins' own strip, as its hint asks.
  printf '%s\n' 'tap game/pop-it' 'until visible tutorial/1' 'tap 150 884' 'until visible tutorial/2' 'tap 570 884' \
    'until visible tutorial/3' 'drag 150 884 570 884 0.3' 'until visible tutorial/4' 'tap tutorial/turn' \
    'until visible tutorial/5' 'tap tutorial/skins' 'until visible tutorial/6' 'wait 0.6'
  shot pop-it-lesson
  # A locked skin asks to be bought first, and the lesson waits.
  printf '%s\n' 'tap wear/2' 'tap dialog/no' 'expect visible tutorial/6' 'tap wear/1' 'until visible tutorial/done' \
    'tap tutorial/done' 'expect key PopIt_IsTutorial == 0' \
    'wait 0.8' 'drag 150 170 600 170 0.15' 'wait 0.8' 'drag 150 884 570 884 0.3' 'drag 150 800 570 800 0.3'
  shot pop-it
  printf '%s\n' 'tap popit/back' 'until visible toy/0' 'wait 0.5'
  shot pop-it-shelves
  hub

  # The slime shop: the first order through its lessons, the reward taken, a room object bought, and home in the
  # middle of the next order.
  printf '%s\n' 'tap game/slime-shop' 'until visible slime/start' 'tap slime/start' 'until visible tutorial/glue' \
    'down 0 160 380'
  for point in '200 360' '160 400' '380 570' '420 600' '610 380' '580 360' '170 390' '400 580' '610 390'; do
    echo "move 0 $point 2"
  done
  printf '%s\n' 'up 0' 'until visible color/0' 'down 0 160 380' 'move 0 400 580 3' 'move 0 610 380 3' 'up 0' \
    'tap slime/done' 'until visible item/0' 'down 0 160 380' 'move 0 400 580 3' 'up 0' 'tap slime/done' \
    'until visible window/gameover' 'wait 1'
  shot slime-shop-order
  printf '%s\n' 'tap slime/get' 'until visible slime/start' 'tap open/shop' 'tap cell/0' 'tap dialog/yes' \
    'until key SM_RoomUpgrader_UnlockedIndexes == 0' 'wait 0.5'
  shot slime-shop-shop
  printf '%s\n' 'tap window/close' 'tap slime/start' 'wait 2'
  hub
  printf '%s\n' 'expect key shopcurrency > 10000' 'expect key CustomCurrencyValue > 110'
}

for language in English Russian; do
  journey | "$build/slime-play" - || exit 1
done
