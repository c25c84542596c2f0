#!/bin/bash
# The story's clock runs on from game to game, as a player's does: a boost dealt in one game runs out in a later one
# once its hour is up. The captain was kept after the fourth chapter, whose chest gave her an hour of experience on
# seed 3; her clock stands 100 s before its end, an hour of the story on. The next two chapters, a game of about a
# minute each, are played on: neither, started at her clock, outlasts the boost, but the second, started where the
# first ended, does.
#
#   tests/play/chapters/clock-runs-on.sh BIN_DIR [FOLDER]
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
folder=${2:-$(mktemp -d)}

"$here/chain.sh" "$bin" "$folder" --captain "$here/../captains/boost-nearly-run-out" --seed 3 \
    --from summon_to_fishing_hut --to kill_crab_monster || exit 1
clock=$(cat "$folder/data/Clock")
echo "clock-runs-on: her clock stands at $clock"
"$bin/playtest" "$here/../common/xp-boost-run-out.play" --as-player --seed 3 --data-dir "$folder/data" \
    --shots "$folder/shots/boost" --clock "$clock"
