#!/bin/bash
# The designers' store operations make, read and delete a key of the game's saved values, and say what they did.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
key() { "$build/slime-design" flipper-key "$@" --data "$data" 2>&1; }

[ "$(key add TW_Helper_Test 7)" = "Ключ создан" ]
[ "$(key get TW_Helper_Test)" = "7" ]
[ "$(key add Title "Дальше" --type string)" = "Ключ создан" ]
[ "$(key get Title --type string)" = "Дальше" ]
[ "$(key delete TW_Helper_Test)" = "Ключ удалён" ]
[ "$(key get TW_Helper_Test)" = "Такого ключа не существует" ]
[ "$(key delete TW_Helper_Test)" = "Такого ключа не существует" ]
if key add Bad 1 --type bool >/dev/null; then exit 1; fi
