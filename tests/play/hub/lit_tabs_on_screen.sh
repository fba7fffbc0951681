#!/bin/bash
# The hub's tabs, each lit in turn, stand wholly on the screen: a lit tab grows, and the last one once ran past the edge.
set -euo pipefail
tabs=(slimes crystal ice collection paint photo fluid games)
{
  printf '%s\n' "set ChristmasPresentGot string 0" "set Make_FirstEnter int 1" start
  for tab in "${tabs[@]}"; do printf '%s\n' "tap tab/$tab" "wait 0.5" dump; done
} | "$1/slime-play" --data data - | jq -es '
  length == 8 and all(.[]; [.controls[] | select(.name | startswith("tab/"))] |
    length == 8 and all(.[]; .rect[0] >= 0 and .rect[0] + .rect[2] <= 720 and .rect[1] >= 0))'
