# With SLIME_PLAY_KEEP_KEYS, each run from the hub that held leaves a file of its own with the keys its play wrote:
# not those that still hold what the script set, and nothing from a run that failed or began in another scene.
export SLIME_PLAY_KEEP_KEYS=$PWD/kept
"$1/slime-play" - <<'END'
set ChristmasPresentGot string 0
set "left alone" string "as set"
set shopcurrency int 300
set StartValueEarn int 0
start
tap open/bonuses
tap calendar/claim
until key DailyRewardDay_0 == 1
END
jq -e '.keys | .DailyRewardDay_0 == 1 and .shopcurrency == 800
  and (has("left alone") or has("ChristmasPresentGot") or has("StartValueEarn") | not)' kept/0.json

! "$1/slime-play" - <<<$'set ChristmasPresentGot string 0\nstart\nexpect key shopcurrency == 1' 2>/dev/null
"$1/slime-play" --scene Gallery - <<<$'start\nwait 1'
printf 'start\nquit\n' | "$1/slime-play" -
[[ $(ls kept) == $'0.json\n1.json' ]]
