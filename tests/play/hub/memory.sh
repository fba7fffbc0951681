#!/bin/bash
# Looking at every shelf, and then kneading 300 sequins with two fingers, each stay within 250 MB.
set -euo pipefail
build=$1
if grep -q "SLIME_SANITIZE.*=ON" "$build/CMakeCache.txt"; then exit 0; fi  # a sanitizer needs several times as much

shelves() {  # mode tab, how many inner tabs
  echo "tap tab/$1"
  for ((inner = 0; inner < $2; ++inner)); do
    printf '%s\n' "tap inner/$inner" "frames 6" "measure 0.01"
    for _ in 1 2; do printf '%s\n' "drag 360 200 360 900 0.4" "measure 0.01"; done
  done
}
count() { grep -c "lists/$1" "$build/assets/select/shelves.json"; }

{
  printf '%s\n' "set ChristmasPresentGot string 0" start
  shelves slimes "$(count slimes)"
  shelves crystal "$(count crystals)"
  shelves ice "$(count ice)"
} | "$build/slime-play" - | jq -es 'map(.rss_mb) | max | debug | . <= 250'

printf '%s\n' "set SlimeLab_item int 111" start "down 0 250 500" "down 1 500 850" "measure 0.5" |
  "$build/slime-play" --scene SlimeLab - | jq -e 'debug | .rss_mb <= 250'
