# The control names that scripts outside the repository rely on.
{
  printf 'set ChristmasPresentGot string 0\nstart\n'
  for name in chest/coins label/coins label/crystals; do echo "expect visible $name"; done
  for window in bonuses achievements settings plus; do
    printf 'tap open/%s\ntap window/close\nuntil hidden window/close\n' "$window"
  done
  printf 'tap chest/coins\ntap dialog/no\ntap chest/coins\ntap dialog/yes\nvideo finish\nuntil hidden dialog/yes\n'
  for tab in slimes crystal ice; do printf 'tap tab/%s\ntap inner/0\n' "$tab"; done
  for tab in slimes paint crystal ice fluid; do printf 'tap tab/%s\ntap cell/0\nwait 1\ntap home\n' "$tab"; done
  for game in helix paint-pop slime-hit maze glass pull-pin stretch; do
    printf 'tap tab/games\ntap game/%s\nuntil hidden tab/games\ntap home\n' "$game"
  done
  printf 'tap tab/photo\ntap tab/collection\nuntil visible cell/0\n'
} | "$1/slime-play" -
