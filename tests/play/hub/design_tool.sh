#!/bin/bash
# The designers' commands change what they are asked to in the list files, and nothing else.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
design() { "$build/slime-design" --out "$out" "$@" >/dev/null; }

# Checking rewrites a table exactly as it was.
design fill lists/slimes/lava CheckAllSprites
cmp "$out/lists/slimes/lava.json" "$build/assets/lists/slimes/lava.json"
design materials Set_MaterialsNames_InnerTabs CheckAllMaterials
cmp "$out/select/shelves.json" "$build/assets/select/shelves.json"

# One command builds on another.
design fill lists/slimes/lava Set_Prices_StartAndAdditional SetCategory3 --start-price 7 --additional-price 10
design transfer lists/slimes/lava lists/ice --index-from 2 --count-items 4 --remove-old
tail -n 3 "$out/lists/ice.json" | head -n 1 | grep -q '"Category3".*"price": 27'
[ "$(grep -c IsEnableItem "$out/lists/slimes/lava.json")" = 13 ]

sed -i 's|"mode_6": {|&"assets": ["Slimes/candy/4", "Slimes/candy/none"], |' "$out/select/shelves.json"
design materials Set_MaterialsNames_Mode_6_7_8 Set_DeleteMaterials_Mode_6_7_8
grep -q '"mode_6": {"folder": "Slimes/candy/", "names": \["4", "none"\]}' "$out/select/shelves.json"
if design materials CheckAllMaterials 2>/dev/null; then exit 1; fi

# A failed command writes nothing.
cp "$out/lists/ice.json" "$out/before.json"
if design fill lists/ice Set_LockItemType_Simple HARD 2>/dev/null; then exit 1; fi
cmp "$out/lists/ice.json" "$out/before.json"
