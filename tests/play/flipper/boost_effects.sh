# What each boost does on the board, and the shop's ball on the board after a restart: slow motion makes gravity a
# thirtieth (wood, steam), the super ball comes on (neon), steam's right boost gives 30 seconds more, and a ball
# bought and worn is the one the board shows at the next start.
open() {
  echo "start"
  echo "tap tab/games"
  echo "tap game/flipper"
  echo "until visible label/level"
  echo "wait 0.5"
}
states=$({
  echo "set ChristmasPresentGot string 0"
  echo "set shopcurrency int 1000"
  open
  echo "drag 360 433.6 400 433.6 0.2"
  echo "flipper state"
  echo "tap boost/left"
  echo "flipper state"
  echo "quit"
  echo "set TW_Helper_CurrentLevel int 22"
  open
  echo "drag 360 433.6 400 433.6 0.2"
  echo "flipper state"
  echo "tap boost/right"
  echo "flipper state"
  echo "quit"
  echo "set TW_Helper_CurrentLevel int 43"
  open
  echo "drag 360 433.6 400 433.6 0.2"
  echo "flipper state"
  echo "tap boost/left"
  echo "flipper state"
  echo "tap open/shop"
  echo "tap cell/1"
  echo "until visible dialog/yes"
  echo "tap dialog/yes"
  echo "until hidden dialog/yes"
  echo "tap cell/1"
  echo "until hidden window/close"
  echo "restart"
  echo "tap tab/games"
  echo "tap game/flipper"
  echo "until visible label/level"
  echo "flipper state"
} | "$1/slime-play" -)
echo "$states"
jq -e -s '
  length == 7 and
  .[0].superBall == false and .[0].ball == 0 and
  (.[1].gravity - .[0].gravity / 30 | fabs) < 1e-4 and
  (.[3].seconds - .[2].seconds - 30 | fabs) < 0.2 and
  .[4].superBall == false and .[5].superBall == true and
  .[6].ball == 1' <<<"$states"
