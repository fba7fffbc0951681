#!/bin/bash
# Unlocks every slime of every list, and picks each one in turn. A missing material, icon or item fails the driver.
set -euo pipefail
build=$1

visit() {  # mode tab, inner tab, list file
  local cell=0 index
  echo "tap tab/$1"
  echo "tap inner/$2"
  while read -r row; do
    index=$(sed -n 's/.*"itemIndex": \([0-9]*\).*/\1/p' <<<"$row")
    echo "set lockitem_${index:-0} int 1" >&3
    printf '%s\n' "tap cell/$((cell++))" "frames 2" "expect hidden tab/slimes" "tap home" "until visible tab/slimes"
  done < <(grep IsEnableItem "$build/assets/$3.json")
}

lists() { grep -o "lists/$1[a-z/]*" "$build/assets/select/shelves.json"; }

visit_all() {  # mode tab, folder of its lists
  local inner=0 list
  for list in $(lists "$2"); do visit "$1" $((inner++)) "$list"; done
  ((inner > 0))
}

{
  echo "set ChristmasPresentGot string 0"
  echo "set IsUserClickButtonRate int 1"
  taps=$(visit_all slimes slimes && visit_all crystal crystals && visit_all ice ice)
  echo start
  echo "$taps"
} 3>&1 | "$build/slime-play" -
