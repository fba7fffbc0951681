# A game that the jelly-slice menu opens plays with nothing of jelly slice left over: once jelly slice has given up
# what it replaces, the game holds exactly the nodes it holds when opened straight from the hub. Both ways reseed the
# random numbers just before the tap, so that the game builds the same road (or glass) either way; unseeded, the road
# alone differs by tens of nodes from one way to the other.
build=$1
# The hub's card and the menu's button of each game, and the scene that they open.
games=("game/color-road menu/color-road ColorRoad" "game/slime-road menu/slime-road SlimeRoad"
  "game/glass menu/glass HalfGlass")
nodes() {
  "$build/slime-play" "$1" >"$1.txt" || exit 1
  grep -o '"nodes":[0-9]*' "$1.txt" | cut -d: -f2
}
for game in "${games[@]}"; do
  read -r card button scene <<<"$game"
  {
    echo "set ChristmasPresentGot string 0"
    echo "set IsTutorial int 0"
    echo "start"
    echo "tap tab/games"
    echo "seed 7"
    echo "tap $card"
    echo "until scene $scene"
    echo "wait 2"
    echo "dump"
  } >hub.play
  {
    echo "set ChristmasPresentGot string 0"
    echo "set IsTutorial int 0"
    echo "start"
    echo "tap tab/games"
    echo "tap game/jelly-slice"
    echo "until visible $button"
    echo "seed 7"
    echo "tap $button"
    echo "until scene $scene"
    # Jelly slice gives up the last of what it replaces 1.35 s after the game has come.
    echo "wait 2"
    echo "expect hidden menu/play"
    echo "dump"
  } >jelly.play
  fromHub=$(nodes hub.play)
  fromJelly=$(nodes jelly.play)
  echo "$scene: $fromHub nodes opened from the hub, $fromJelly from the jelly-slice menu"
  test -n "$fromHub" && test "$fromHub" -eq "$fromJelly" || exit 1
done
