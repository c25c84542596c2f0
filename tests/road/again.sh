#!/usr/bin/env bash
# Plays a long road a second time when the first try fails. A road is the real game in real time on a virtual display,
# on a machine that other work shares, so once in a while the ship wedges on a shore where the script's steering does
# not free her in time; a fault in the game fails both tries. The first try's folder is kept beside the second's.
# Usage: again.sh ROAD SKERROW FOLDER
set -uo pipefail
road=$1 game=$2 folder=$3
"$road" "$game" "$folder"
status=$?
if ((status == 0 || status == 77)); then
    exit "$status"
fi
rm -rf "$folder.first" && mv "$folder" "$folder.first"
echo "The first try failed (what it saw is in $folder.first); playing the road again"
exec "$road" "$game" "$folder"
