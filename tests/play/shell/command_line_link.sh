#!/bin/sh
# `slime-toy LINK` reaches both the game that it starts and one that is running.
set -eu
home=$(mktemp -d)
export XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

"$1/slime-toy" 'slimetoy://gift/slimetoy.example/?1_1_1_1_5_5_5_0_100' 2>"$home/log" &
game=$!
trap 'kill $game; wait $game; rm -rf "$home"' EXIT

await_gifts() {
  for _ in $(seq 600); do
    [ "$(grep -sc GiftRecieve "$home"/*/analytics.jsonl)" = "$1" ] && return
    sleep 0.1
  done
  cat "$home/log"
  echo "gift $1 never arrived"
  exit 1
}

await_gifts 1
"$1/slime-toy" 'slimetoy://gift/slimetoy.example/?2_2_2_2_6_6_6_0_200'
await_gifts 2
