# Source this to turn the stops of tour.txt into lines of a slime-play script.
tour_file=$(dirname "${BASH_SOURCE[0]}")/tour.txt

stops() { awk '!/^#/ { print $1 }' "$tour_file"; }

stop_column() { awk -F '|' -v name="$1" -v column="$2" '$1 ~ "^" name " *$" { print $column }' "$tour_file" | tr ';' '\n'; }
go_to() { stop_column "$1" 2; }
play_at() { stop_column "$1" 3; }

# Lifts the fingers, and goes back to the select screen.
leave() {
  printf 'up 0\nup 1\nframes 2\n'
  [[ $1 == select ]] || printf 'tap home\nwait 0.2\nuntil visible tab/games\n'
}

# A first start, but without the present that covers the hub, the shortcut from the collection into the maker, or
# the pop-it lesson, which holds its first game until it is done.
begin() { printf 'set ChristmasPresentGot string 0\nset Make_FirstEnter int 1\nset PopIt_IsTutorial int 0\nstart\n'; }

# A store from deep inside the games: late levels and the last flipper board, the prize bar and an unlock one step
# from full, a slime shop far on with an upgraded room and a reward owed from its last day, and a jelly slice that has
# opened many chests.
deep() {
  printf 'set %s\n' 'SR_CurrentLevel int 187' 'SlimeRoad_CurrentLevel int 243' 'JS_CurrentLevel int 58' \
    'JS_ChestsOpened int 9' 'IsTutorial int 0' 'TW_Helper_CurrentLevel int 63' 'Match3_CurrentLvl int 36' \
    'TutorialComplete4Level_1 int 1' 'TutorialComplete4Level_2 int 1' 'PrizeProgress int 99' 'PrizeOpened int 2' \
    'PopToy_SunnyFlower_AdsLeft int 1' 'SM_LockController_progressUnlock float 0.75' \
    'SM_RoomUpgrader_curLevelUpgrade int 6' 'SM_GameOver_countMadeSlimes int 40' 'SM_GameOver_owedCoins int 40'
}
