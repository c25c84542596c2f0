#!/bin/bash
# Plays the story through, chapter by chapter, on one data folder: the script of each chapter in the chain, in the
# chain's order, each taking up the captain that the one before left. A chapter's script restarts the game once in
# the middle of it and ends when the chapter does. Every script plays as a player does: one that sets a stage or
# cheats is refused.
#
#   tests/play/chapters/chain.sh BIN_DIR [FOLDER] [--strict] [--from ID] [--to ID] [--seed N] [--pilot] [--keep DIR]
#                                [--replay FOLDER] [--captain DIR]
#
# Every game of the run starts its calendar clock where her game before ended, or was killed, so that what lasts a
# while in the game (a boost, a structure's building, the day's quests) runs out in the story's time as it does for a
# player. The clock goes with her folder, in its file Clock.
#
# Without --strict the run stops, and passes, at the first chapter that has no script yet; with it, that fails.
# --to ends the run, and passes, once that chapter has been played. --seed gives the seed of every game in the run.
#
# With --pilot each chapter is first played straight through on a copy of the captain's folder, for its time, and then
# on her own folder, where the game is killed (SIGKILL) at a frame that the seed draws, between the script's own
# restart and its end. The game is started again, the captain must set sail as her last save left her, and the
# script goes on from its restart until the chapter is done. In one chapter, drawn from the seed too, the game is also
# quit through the menus on the way and checked the same. Each chapter's line gives its game time, the captain's
# level, gold and ship; a run through the whole chain ends with the story complete in her file.
#
# --keep copies her data folder to DIR/ID as each chapter ID is done, whole or not at all, for other runs to take up
# with --from the next chapter.
#
# --captain DIR starts the run on a copy of a data folder that an earlier run kept, to play on with --from the chapter
# after the one that it was kept at.
#
# --replay FOLDER, with --pilot, plays the kills and the quit of the pilot that runs, or ran, on the same seed in FOLDER
# from the captain that this run starts with: each chapter's frames, its restart and the chapter of the quit come from
# that run, once it has them, and the chapter is not played straight here. The same game then takes the same course,
# which a slower build (the sanitized one) can follow in parts, each from a captain that FOLDER's run kept.
set -u
here=$(cd "$(dirname "$0")" && pwd)
common=$(cd "$here/../common" && pwd)
bin=$1
shift
folder=""
strict=false
pilot=false
from=""
to=""
seed=1
keep=""
replay=""
kept_captain=""
while [ $# -gt 0 ]; do
    case $1 in
    --strict) strict=true ;;
    --pilot) pilot=true ;;
    --from) from=$2; shift ;;
    --to) to=$2; shift ;;
    --seed) seed=$2; shift ;;
    --keep) keep=$2; shift ;;
    --replay) replay=$2; shift ;;
    --captain) kept_captain=$2; shift ;;
    *) folder=$1 ;;
    esac
    shift
done
[ -n "$folder" ] || folder=$(mktemp -d)
data=$folder/data
if [ -n "$kept_captain" ]; then
    rm -rf "$data"
    mkdir -p "$folder"
    cp -a "$kept_captain" "$data" || { echo "chain: the captain in $kept_captain could not be copied"; exit 1; }
fi
# From the start, the first chapter's captain is a new one.
[ -n "$from" ] || rm -rf "$data" "$folder/shots" "$folder/logs"
mkdir -p "$data" "$folder/shots" "$folder/logs"
# For a run that replays this one: whether it is still going, and where its quit falls.
rm -f "$folder/ended" "$folder/quit"
trap 'touch "$folder/ended"' EXIT

chain=$("$bin/check-content" | sed -n 's/^story chain: //p')
if [ -z "$chain" ]; then
    echo "chain: check-content names no chapters"
    exit 1
fi
read -r -a chapters <<<"$chain"
last=${chapters[${#chapters[@]} - 1]}

# Also from inside a command substitution, whose output is the caller's: the message goes to the error stream, and
# the caller ends the run too.
fail() {
    echo "chain: $*; the data folder is $data, the logs are in $folder/logs (seed $seed)" >&2
    exit 1
}

# The calendar clock as her last game ended, or was killed: the next one starts there, as a player's clock runs on
# between her games. None before her first game, which starts at the playtest's own moment.
clock=$data/Clock

# A game of the run: the log goes to a file, and the lines that matter to the terminal. It starts at her clock, and
# moves it on to where it ended, unless `on_copy=true` plays it on a copy of her folder.
play() {
    local log=$1
    shift
    local start=()
    [ -s "$clock" ] && start=(--clock "$(cat "$clock")")
    # In a shell of its own, which keeps the news of a game killed on purpose to itself.
    ("$bin/playtest" "$@" "${start[@]}" --as-player --seed "$seed" >"$log" 2>&1; exit $?) 2>/dev/null
    local status=$?
    grep -vE '^(restart at frame|captain:|screenshot:|clock:)' "$log" | sed 's/^/  /'
    local ended
    ended=$(sed -n 's/^clock: //p' "$log" | tail -1)
    [ -z "$ended" ] || ${on_copy:-false} || echo "$ended" >"$clock"
    return $status
}

# A number from 0 to LIMIT - 1 that the seed and the chapter's place in the chain give.
draw() {
    local x=$((($1 * 2654435761 + $2 * 40503 + 977) & 0xffffffff))
    x=$(((x ^ (x >> 15)) * 2246822519 & 0xffffffff))
    x=$(((x ^ (x >> 13)) * 3266489917 & 0xffffffff))
    echo $(((x ^ (x >> 16)) % $3))
}

seconds() { awk -v frames="$1" 'BEGIN { printf "%.0f", frames / 60 }'; }

# The captain that a game left, from the line that it printed as it closed.
captain() {
    sed -n 's/^captain: chapter [^,]*, level \([0-9]*\) ([0-9]* xp), \([0-9]*\) gold, gems [^,]*, ship \(.*\)$/level \1, \2 gold, ship \3/p' "$1" |
        tail -1
}

# The line of the script that a game was at when it was killed or quit, which the next start takes up.
line_at() { sed -n "s/^$1.* at frame [0-9]* at .*line \([0-9]*\).*/\1/p" "$2" | tail -1; }

# Copies her last save aside, to hold the next start to it.
keep_last_save() {
    rm -rf "$data/LastSave"
    mkdir -p "$data/LastSave"
    cp "$data"/Saves/*.brnk "$data/LastSave/" || fail "no captain was saved before $1"
}

# Whether her last save, copied aside, comes back as it was; gives the chapter that she sails in.
check_restart() {
    local log=$1
    keep_last_save "$2"
    play "$log" "$common/as-saved.play" --data-dir "$data" --shots "$folder/shots/$id-$2" >&2 ||
        fail "the captain was not as her last save after $2 in $id" >&2
    sed -n 's/^captain: chapter \([^,]*\),.*/\1/p' "$log" | tail -1
}

# The chapters in a row, from the first that the run plays, that have scripts and that it plays: the quit falls in
# one of them. From the start of the story the first is the first chapter.
first=0
if [ -n "$from" ]; then
    while [ "$first" -lt ${#chapters[@]} ] && [ "${chapters[$first]}" != "$from" ]; do first=$((first + 1)); done
fi
scripted=0
for id in "${chapters[@]:$first}"; do
    [ -f "$here/$id.play" ] || break
    scripted=$((scripted + 1))
    [ "$id" = "$to" ] && break
done
# A file of the replayed run's, once it holds PATTERN; nothing if that run ended without it.
replayed() {
    local file=$replay/$1 ended=false
    until grep -qs -- "$2" "$file"; do
        $ended && return
        [ -f "$replay/ended" ] && ended=true || sleep 2
    done
    cat "$file"
}

quit_chapter=-1
if $pilot && [ -n "$replay" ]; then
    quit_id=$(replayed quit .)
    [ -n "$quit_id" ] || fail "the run in $replay ended before it drew its quit"
    for i in "${!chapters[@]}"; do [ "${chapters[$i]}" = "$quit_id" ] && quit_chapter=$i; done
elif $pilot && [ "$scripted" -gt 0 ]; then
    quit_chapter=$((first + $(draw "$seed" 1000 "$scripted")))
fi
if [ "$quit_chapter" -ge 0 ]; then
    echo "${chapters[$quit_chapter]}" >"$folder/quit"
    echo "chain: seed $seed; the game is quit through the menus in chapter $((quit_chapter + 1))"
fi

started=$([ -z "$from" ] && echo true || echo false)
played=0
index=-1
total=0
for id in "${chapters[@]}"; do
    index=$((index + 1))
    [ "$id" = "$from" ] && started=true
    $started || continue
    script="$here/$id.play"
    if [ ! -f "$script" ]; then
        echo "chain: no script for the chapter $id; $played chapters played, the story is not complete yet"
        $strict && exit 1
        exit 0
    fi
    if ! grep -q "^include ../common/relaunch.play\|^restart" "$script"; then
        fail "the script of $id never restarts the game"
    fi
    echo "chain: $id"
    logs=$folder/logs/$id
    if ! $pilot; then
        play "$logs.log" "$script" --data-dir "$data" --shots "$folder/shots/$id" || fail "the chapter $id failed"
    else
        if [ -z "$replay" ]; then
            # Straight through, on a copy, for the chapter's time and the frame of its restart.
            rm -rf "$folder/straight"
            cp -a "$data" "$folder/straight"
            on_copy=true play "$logs.log" "$script" --data-dir "$folder/straight" --shots "$folder/shots/$id" ||
                fail "the chapter $id failed"
        else
            replayed "logs/$id.log" '^passed .* frames$' >"$logs.log"
            [ -s "$logs.log" ] || fail "the run in $replay ended before it played $id straight"
        fi
        frames=$(sed -n 's/^passed .* in \([0-9]*\) frames$/\1/p' "$logs.log")
        restart=$(sed -n 's/^restart at frame \([0-9]*\)$/\1/p' "$logs.log" | head -1)
        [ -n "$frames" ] && [ -n "$restart" ] || fail "the chapter $id gave no frames or no restart"
        span=$((frames - restart))
        [ "$span" -gt 0 ] || span=1
        kill_at=$((restart + 1 + $(draw "$seed" "$index" "$span")))
        # The same on her own folder, killed on the way.
        play "$logs-killed.log" "$script" --data-dir "$data" --shots "$folder/shots/$id-killed" --kill-at "$kill_at"
        grep -q "^killed at frame" "$logs-killed.log" || fail "the game of $id was not killed at frame $kill_at$(
            [ -z "$replay" ] || echo ", which the run in $replay reached")"
        take_up=$(line_at killed "$logs-killed.log")
        sailing=$(check_restart "$logs-after-kill.log" "the kill") || exit 1
        latest=$logs-after-kill.log
        quit=false
        [ "$index" = "$quit_chapter" ] && quit=true
        note="killed at $(seconds "$kill_at") s"
        round=0
        while [ "$sailing" = "$id" ]; do
            round=$((round + 1))
            [ "$round" -le 3 ] || fail "the chapter $id was still under way after three goes from its restart"
            if $quit; then
                quit_at=$((1 + $(draw "$seed" $((index + 500)) "$span")))
                play "$logs-go-on-$round.log" "$script" --take-up-at "$take_up" --data-dir "$data" \
                    --shots "$folder/shots/$id-go-on-$round" --quit-at "$quit_at" \
                    --quit-with "$common/quit-through-menus.play" || fail "the chapter $id failed after a restart"
                quit=false
                note="$note, quit through the menus $(seconds "$quit_at") s after the next start"
                take_up=$(line_at quitting "$logs-go-on-$round.log")
                sailing=$(check_restart "$logs-after-quit.log" "the quit") || exit 1
                latest=$logs-after-quit.log
            else
                play "$logs-go-on-$round.log" "$script" --take-up-at "$take_up" --data-dir "$data" \
                    --shots "$folder/shots/$id-go-on-$round" || fail "the chapter $id failed after a restart"
                latest=$logs-go-on-$round.log
                sailing=$(sed -n 's/^captain: chapter \([^,]*\),.*/\1/p' "$latest" | tail -1)
            fi
        done
        if $quit; then
            # The kill came after the chapter's end: the quit is made at sea in the next chapter's opening moments,
            # held to her save as the start after the kill left it, with the pirate pass's chest opened on the way.
            keep_last_save "the quit"
            play "$logs-quit.log" "$common/as-saved.play" --data-dir "$data" --shots "$folder/shots/$id-quit" \
                --quit-at 1 --quit-with "$common/quit-through-menus.play" || fail "the quit after $id failed"
            note="$note, quit through the menus after it"
            check_restart "$logs-after-quit.log" "the quit" >/dev/null || exit 1
            latest=$logs-after-quit.log
        fi
        total=$((total + frames))
        echo "chain: $id took $(seconds "$frames") s of game time; $(captain "$latest"); $note"
    fi
    played=$((played + 1))
    if [ -n "$keep" ]; then
        mkdir -p "$keep"
        rm -rf "$keep/$id.copying"
        cp -a "$data" "$keep/$id.copying" && mv "$keep/$id.copying" "$keep/$id" || fail "her folder after $id could not be kept"
    fi
    # Run to the story's last chapter, the chain ends as a whole run does, with the story complete in her file.
    if [ "$id" = "$to" ] && [ "$id" != "$last" ]; then
        echo "chain: $played chapters played, through to $to"
        exit 0
    fi
done
if $pilot; then
    play "$folder/logs/end.log" "$common/saved-chapter.play" --data-dir "$data" --shots "$folder/shots/end" ||
        fail "the captain's file could not be read at the end"
    grep -qx "$last done" "$folder/logs/end.log" || fail "the story is not complete in the captain's file"
    echo "chain: the story is complete in the captain's file, after $(seconds "$total") s of game time"
fi
echo "chain: all $played chapters played, through to the end of the story"
