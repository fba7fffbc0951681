# Leaving a won level as a player does: on to the chest room, three chests opened, and back to the menu.
through_the_chests() {
  cat <<'PLAY'
tap win/next
tap chest/0
wait 2
tap chest/1
wait 2
tap chest/2
until visible chests/no_thanks
tap chests/no_thanks
until visible menu/play
PLAY
}
