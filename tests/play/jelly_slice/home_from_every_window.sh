# Home from the lose window, the win window, the chest room with keys left and the shop: each lands in a hub that
# works, pays nothing on the way out or twice, and the next visit opens on the menu and plays.
open_jelly() { printf 'tap tab/games\ntap game/jelly-slice\nuntil visible menu/play\nwait 1\n'; }
# A short-lived effect of a purchase still lies in the hub a second after home; three seconds on it has gone.
home() { printf 'tap home\nuntil visible tab/games\nwait 3\ndump\n'; }
# The hub still opens a slime and comes back.
hub_works() { printf 'tap tab/slimes\ntap inner/0\ntap cell/2\nuntil visible home\nwait 1\ntap home\nuntil visible tab/games\n'; }
run() { printf 'tap menu/play\ntap 100 700\n'; }

{
  # Level 4 is lost by a jelly that runs straight on, levels 2 and 3 are won.
  printf 'set %s\n' 'ChristmasPresentGot string 0' 'IsTutorial int 0' 'JS_CurrentLevel int 4' 'shopcurrency int 5000'
  echo start
  open_jelly
  run
  printf 'until visible lose/retry\nwait 1\ndump\n'
  home
  hub_works
  open_jelly
  printf 'expect text menu/level "Level 4"\ndump\n'
  # Home in the middle of a run, too.
  run
  printf 'wait 1\nexpect text label/health "100%%"\n'
  home
  printf 'quit\nset JS_CurrentLevel int 2\nstart\n'

  # From the win window, once the health left is counted into coins.
  open_jelly
  run
  printf 'until visible win/next\nwait 3\ndump\n'
  home
  hub_works
  open_jelly
  printf 'expect hidden chest/0\nexpect text menu/level "Level 3"\ndump\n'

  # From the chest room, one chest opened and two keys left.
  run
  printf 'until visible win/next\nwait 3\ntap win/next\nuntil visible chest/0\ntap chest/0\nwait 2\ndump\n'
  home
  hub_works
  open_jelly
  printf 'expect hidden chest/0\nexpect text menu/level "Level 4"\ndump\n'

  # From the shop, once a skin is bought and worn: its window closes first, as every shop's does.
  printf 'tap menu/shop\ntap cell/2\ntap dialog/yes\nwait 1\ntap cell/2\nwait 1\nexpect jelly wears 2\ndump\n'
  printf 'tap window/close\nuntil hidden window/close\n'
  home
  open_jelly
  printf 'expect jelly wears 2\ndump\n'
  # And a level won after all that opens a chest room of three keys.
  printf 'quit\nset JS_CurrentLevel int 3\nstart\n'
  open_jelly
  run
  printf 'until visible win/next\nwait 3\ntap win/next\nuntil visible chest/0\nexpect visible chests/key/2\n'
} | "$1/slime-play" - >dumps

# Each home leaves what was paid as it was, and so does the next visit.
jq -es '
  map({coins: .keys.shopcurrency, crystals: .keys.CustomCurrencyValue, level: .keys.JS_CurrentLevel,
       chests: .keys.JS_ChestsOpened, skins: [.keys | to_entries[] | select(.key | test("^lockitem_32"))],
       nodes, scenes}) as $at
  | length == 13
  # The lose window, the hub, the menu; then the hub after a run left halfway.
  and ($at[0:3] | map(del(.nodes, .scenes)) | unique | length == 1) and $at[0].level == 4
  and ($at[3] | .coins >= $at[2].coins and .level == 4)
  # The win window (coins and crystals paid), the hub, the menu on the next level.
  and ($at[4:7] | map(del(.nodes, .scenes)) | unique | length == 1) and $at[4].coins > $at[3].coins
  and $at[4].level == 3
  # The chest room with a chest opened, the hub, the menu.
  and ($at[7:10] | map(del(.nodes, .scenes)) | unique | length == 1) and $at[7].chests == 1
  and ($at[7].skins | length == 1) and $at[7].level == 4
  # The skin bought, the hub, the menu.
  and ($at[10:13] | map(del(.nodes, .scenes)) | unique | length == 1) and $at[10].coins == $at[9].coins - 900
  # Every hub that home brought back is whole, with the game unloaded.
  and ([$at[1, 3, 5, 8, 11] | .nodes] | unique | length == 1)
  and all($at[1, 3, 5, 8, 11]; .scenes == ["game1"])' dumps
