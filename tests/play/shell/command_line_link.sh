#!/bin/sh
# `slime-toy LINK` reaches both the game that it starts and one that is running.
set -eu
home=$(mktemp -d)
export XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

"$1/slime-toy" --scene Services 'slimetoy://gift/slimetoy.example/?1_2' 2>"$home/log" &
game=$!
trap 'kill $game; wait $game; rm -rf "$home"' EXIT

await() {
  for _ in $(seq 600); do
    grep -qs "$1" "$home/log" && return
    sleep 0.1
  done
  cat "$home/log"
  echo "never logged: $1"
  exit 1
}

await 'link 1 2'
"$1/slime-toy" 'slimetoy://gift/slimetoy.example/?3_4'
await 'link 3 4'
