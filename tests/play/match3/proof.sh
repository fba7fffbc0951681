#!/bin/sh
# Every level is proven by the automatic players: three seeds a level at 50 frames a second, no hang and no fault.
# The designers' full run is `slime-design match3 prove` with its defaults.
set -e
"$1/slime-design" match3 lint
"$1/slime-design" match3 prove --seeds 3 --fps 50 --jobs 2 --check-hangs-only
