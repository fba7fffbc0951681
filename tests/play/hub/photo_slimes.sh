#!/bin/bash
# A picked, a dropped and a camera picture become slimes; a file that is no picture does not.
mkdir data
echo "no picture" >notes.png
"$1/slime-play" --data data - >shared.json <<'PLAY'
set ChristmasPresentGot string 0
start
shot data/hub.png
tap tab/photo
until visible photo/no_camera
expect hidden photo/take
expect hidden label/coins
expect hidden label/crystals
tap photo/gallery
tap window/close
tap photo/gallery
drop notes.png
until text label/toast "That file is not a picture"
expect absent mode

tap photo/gallery
tap picture/0
until visible color/0
expect key mode == 5
drag 200 500 500 800 0.5
tap paint/clear
tap photo/save
tap photo/share
dump
tap dialog/yes
tap window/close

tap photo/again
until visible photo/no_camera
drop data/hub.png
until visible photo/save
tap photo/again
tap tab/slimes
expect visible label/coins
expect visible label/crystals
tap cell/0
until visible home
expect hidden photo/save
expect hidden color/0
PLAY
shared=$(jq -r '.shared[1]' shared.json)
[[ $shared == */data/SlimeToy_2025-03-10-1200??.png && -s $shared ]]

echo '{"cameraPicture": "hub.png"}' >data/settings.json
"$1/slime-play" --data data - <<'PLAY'
start
tap tab/photo
tap photo/take
until key PicturesCountToReview == 1
expect key mode == 5
until key achieve_level_PhotoSlime == 1
expect hidden color/0
tap paint/draw
expect visible color/0
tap photo/again
tap photo/take
until key PicturesCountToReview == 2
tap photo/again
tap photo/take
tap photo/again
tap tab/collection
wait 0.5
expect hidden color/0
expect visible label/coins
PLAY

"$1/slime-play" --data data --scene CameraLab - <<'PLAY'
start
tap photo/take
tap photo/again
expect visible photo/take
PLAY
