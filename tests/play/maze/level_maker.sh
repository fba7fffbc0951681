# A board is drawn with the three mouse buttons, judged, turned and written out.
mkdir data
"$1/slime-play" --data data --scene MazeMaker - <<'END'
start
expect text maker/size "(8x8)"
expect hidden maker/save
drag 240 1220 10 1220 0.1
expect text maker/size "! (4x8) !"
drag 240 1140 10 1140 0.1
expect text maker/size "(4x4)"
tap maker/generate
drag 120 890 600 890 0.3
drag 280 890 280 410 0.3
key middlemouse down
tap maker/cell/0/0
key middlemouse up
frames 1
tap maker/save
expect text maker/verdict "Saved, but the ball can get stuck"
key rightmouse down
drag 440 890 600 890 0.3
key rightmouse up
frames 1
tap maker/save
expect text maker/verdict "Saved: 2 swipes"
tap maker/rotate
END
[[ $(jq -c . data/Maze_Level_.json) == '["###o","....","####","####"]' ]]
