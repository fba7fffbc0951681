#!/bin/sh
# What the services leave in the data folder, and take from it.
set -eu
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp "$1/assets/shell/mascot_pink.png" "$data/slime.png"
echo '{"testCrashReports": true, "cameraPicture": "slime.png"}' >"$data/settings.json"

"$1/slime-play" --data "$data" --scene Services - <<SCRIPT
allow "Test exception"
start
tap try/event
tap try/picker
tap picture/0
expect text label/answer "picture 660x570"
tap try/picker
drop $data/settings.json
expect text label/answer "no picture"
tap try/camera
until text label/answer "camera 640x553"
wait 61
SCRIPT

grep -q '"event":"Tap_Services"' "$data/analytics.jsonl"
[ "$(grep -c 'Test exception please ignore!' "$data/crashes.jsonl")" = 2 ]
