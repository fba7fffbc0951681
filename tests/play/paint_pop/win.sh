# Level 1, shot by shot whenever the coach says so; the wallets grow, and level 2 is there after a restart.
{
  cat <<'SCRIPT'
set ChristmasPresentGot string 0
set StartValueEarn int 1
set shopcurrency int 100
start
tap tab/games
tap game/paint-pop
SCRIPT
  for _ in {1..36}; do printf '%s\n' 'until visible hint/hold' 'tap fire' 'wait 0.12'; done
  cat <<'SCRIPT'
until visible win/next
expect text win/label "Level 1 Passed"
expect absent PaintPop_Controller_CurrentLevel
tap win/next
expect text label/level "2"
tap home
until visible tab/games
expect key shopcurrency == 172
expect key CustomCurrencyValue == 2
restart
tap game/paint-pop
until text label/level "2"
SCRIPT
} | "$1/slime-play" -
