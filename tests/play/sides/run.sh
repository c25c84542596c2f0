#!/bin/bash
# Plays the story's opening on a new captain, through the crab at the fishermen's hut, and then, on the same data
# folder, the side missions that she takes at the huts one after the other, each script taking up where the one
# before left her.
#
#   tests/play/sides/run.sh BIN_DIR [FOLDER] [--seed N]
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
shift
folder=""
seed=1
while [ $# -gt 0 ]; do
    case $1 in
    --seed) seed=$2; shift ;;
    *) folder=$1 ;;
    esac
    shift
done
[ -n "$folder" ] || folder=$(mktemp -d)

if ! "$here/../chapters/chain.sh" "$bin" "$folder" --to kill_crab_monster; then
    echo "sides: the story's opening failed"
    exit 1
fi
for job in fetch rum-hunt delivery tow escort bird-watching ship-on-loan; do
    echo "sides: $job"
    if ! "$bin/playtest" "$here/$job.play" --as-player --seed "$seed" --data-dir "$folder/data" --shots "$folder/shots/$job"; then
        echo "sides: $job failed; its data folder is $folder/data"
        exit 1
    fi
done
echo "sides: every job taken and paid"
