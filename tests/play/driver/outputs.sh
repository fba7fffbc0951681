# What the driver writes has the form that scripts outside the repository read.
ln -s picture.png link.png
"$1/slime-play" - >out <<'END'
set tenth float 0.1
set "two words" string "a # b"
set record string "<a b=\"(1, 2)\" c=\"\\\"/>"
set ChristmasPresentGot string 0
start
dump
measure 0.05
monkey 1
shot link.png
END

jq -es '
  length == 3
  and (.[0] | keys_unsorted == ["scenes", "controls", "keys", "events", "shared", "nodes", "sounds", "playing", "frames"]
    and .keys.tenth == 0.1 and .keys["two words"] == "a # b" and .nodes > 0
    and .keys.record == "<a b=\"(1, 2)\" c=\"\\\"/>"
    and (.controls[] | select(.name == "label/coins") | (.rect | length == 4 and .[1] > 1000) and .text == "300"))
  and (.[1] | .frame_ms.p99 >= .frame_ms.p50 and .frame_ms.p50 > .logic_ms.p50 and .draw_calls > 0 and .rss_mb > 0)
  and (.[2] | .scenes != [] and (.controls | type) == "number")' out

# A shot is written through a link, not over it; a PNG's size stands at byte 16.
[[ -L link.png && $(od -An -j16 -N8 -tu4 --endian=big picture.png | xargs) == '540 960' ]]
