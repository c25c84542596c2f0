#!/bin/bash
# Plays the story through, chapter by chapter, on one data folder: the script of each chapter in the chain, in the
# chain's order, each taking up the captain that the one before left. A chapter's script restarts the game once in
# the middle of it and ends when the chapter does.
#
#   tests/play/chapters/chain.sh BIN_DIR [FOLDER] [--strict] [--from ID] [--to ID]
#
# Without --strict the run stops, and passes, at the first chapter that has no script yet; with it, that fails.
# --to ends the run, and passes, once that chapter has been played.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
shift
folder=""
strict=false
from=""
to=""
while [ $# -gt 0 ]; do
    case $1 in
    --strict) strict=true ;;
    --from) from=$2; shift ;;
    --to) to=$2; shift ;;
    *) folder=$1 ;;
    esac
    shift
done
[ -n "$folder" ] || folder=$(mktemp -d)
# From the start, the first chapter's captain is a new one.
[ -n "$from" ] || rm -rf "$folder/data" "$folder/shots"
mkdir -p "$folder/data" "$folder/shots"

chain=$("$bin/check-content" | sed -n 's/^story chain: //p')
if [ -z "$chain" ]; then
    echo "chain: check-content names no chapters"
    exit 1
fi

started=$([ -z "$from" ] && echo true || echo false)
played=0
for id in $chain; do
    [ "$id" = "$from" ] && started=true
    $started || continue
    script="$here/$id.play"
    if [ ! -f "$script" ]; then
        echo "chain: no script for the chapter $id; $played chapters played"
        $strict && exit 1
        exit 0
    fi
    if ! grep -q "^include ../common/relaunch.play\|^restart" "$script"; then
        echo "chain: the script of $id never restarts the game"
        exit 1
    fi
    echo "chain: $id"
    if ! "$bin/playtest" "$script" --seed 1 --data-dir "$folder/data" --shots "$folder/shots/$id"; then
        echo "chain: the chapter $id failed; its data folder is $folder/data"
        exit 1
    fi
    played=$((played + 1))
    if [ "$id" = "$to" ]; then
        echo "chain: $played chapters played, through to $to"
        exit 0
    fi
done
echo "chain: all $played chapters played, through to the end of the story"
