#!/bin/bash
# Painting, undoing and mixing; each is saved as a picture, which the photo mode can then open.
"$1/slime-play" --data data - <<'PLAY'
set ChristmasPresentGot string 0
start
tap tab/paint
tap cell/0
expect key PaintMode1Counter == 1
until visible color/0
drag 100 500 560 900 0.5
tap color/12
tap paint/width
tap slider/width
tap window/close
drag 100 900 500 400 0.5
tap paint/color
tap picker/color
tap window/close
drag 360 900 360 400 0.5
tap paint/undo
tap paint/draw
expect hidden paint/undo
expect key achieve_level_DrawOnSlime == 1
tap paint/save
expect hidden home
until visible label/toast
expect visible toast/picture

tap home
tap cell/1
expect key PaintMode2Counter == 1
tap upper/1
tap lower/8
expect hidden open/settings
tap paint/start
expect hidden paint/draw
drag 260 780 460 540 0.5
drag 460 540 260 780 0.5
tap paint/third
wait 0.5
tap third/8
tap dialog/yes
expect key lockitem_3088 == 1
tap third/8
expect hidden window/third
drag 360 660 500 860 0.5
tap paint/save

tap home
tap tab/photo
tap photo/gallery
tap picture/1
until visible photo/save
expect key mode == 5
PLAY
[ "$(ls data/SlimeToy/SlimeToy_2025-03-10-1200??.png | wc -l)" = 2 ]
