#!/usr/bin/env bash
# Breaks the game's files on purpose, one case at a time, and checks that the player is told and nothing is lost. Each
# case runs the real program, in a window on a virtual display, on a data folder of its own that holds a good captain
# beside the broken thing, and checks what the player sees, what the terminal says, the exit status, and that the good
# captain and the broken file are byte for byte as before.
# Usage: breakage.sh SKERROW BUILD_FOLDER [FOLDER]. What each case saw and printed is kept in FOLDER on failure.
# BREAKAGE_NO_MOUNT=1 takes the ways that need no mount, as where the run may not make one.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on.
set -euo pipefail

build=$(realpath "$2")
corpus=$(realpath "$(dirname "$0")/../fuzz/saves")
set -- "$1" "${3:-}"
# Slow as the sanitized game is, each case is short.
road_runs_sanitized=1
source "$(dirname "$0")/../road/common.sh" "$@"

built=$game
mounted=()
unmount_all() {
    local point
    for point in "${mounted[@]}"; do
        umount "$point" 2>/dev/null || true
    done
}
trap 'status=$?; unmount_all; (exit $status); finish' EXIT

# A case's own data folder, with the good captain and the settings of a player who has been through the consent.
good=$work/good
begin() {
    step "$1"
    data=$work/$2/data
    events=$data/analytics.jsonl
    mkdir -p "$data/Saves"
    cp "$good/Saves/Anne.brnk" "$data/Saves/"
    cp "$good/preferences.yaml" "$data/"
    : >"$work/game.log"
}
digest() { sha256sum "$@" | cut -d' ' -f1 | paste -sd' '; }
# Tells the game to close, as a closed window tells it, and keeps its exit status in `ended`.
ended=
close_game() {
    kill -TERM "$player"
    ended=0
    wait "$player" || ended=$?
    player=
}
# The game's lines on the terminal that match, counted.
said() { grep -c -- "$1" "$work/game.log" || true; }
no_window() { ! xdotool search --onlyvisible --name '^Skerrow$' >/dev/null 2>&1; }
# Runs the game to its end without waiting for a window, and gives its status; it must end within SECONDS.
run_to_end() {
    local seconds=$1
    shift
    local status=0
    timeout "$seconds" "$@" >"$work/out" 2>"$work/game.log" || status=$?
    ((status != 124)) || fail "the game was still running after $seconds s: $(tail -3 "$work/game.log")"
    echo "$status"
}
# Whether a damaged captain's card is on the list: its red mark lies on the left of the second row.
damaged_card_shown() {
    local red green blue
    read -r red green blue <<<"$(pixels -left 385 -top 441 -width 1 -height 1)"
    ((red > 170 && green < 110 && blue < 100))
}

step "A good captain, made by the game itself"
data=$good
events=$data/analytics.jsonl
launch
within 60 seen Consent || fail "the consent screen did not show"
click_to MainMenu 818 578
click_to ProfileSelect 246 331
click 630 206
sleep 2
xdotool type --delay 80 Anne
xdotool key Return
within 10 test -f "$data/Saves/Anne.brnk" || fail "the new captain was not saved"
sleep 1
close_game
((ended == 0)) || fail "the game did not close cleanly: $(tail -3 "$work/game.log")"
anne=$(digest "$good/Saves/Anne.brnk")

# A damaged save is listed as damaged, with its place, and both files stay as they were.
for file in DamagedCut DamagedNoise DamagedEmpty; do
    name=${file#Damaged}
    begin "A save that is ${name,,}" "save-${name,,}"
    cp "$corpus/$file.brnk.xml" "$data/Saves/$name.brnk"
    broken=$(digest "$data/Saves/$name.brnk")
    launch
    within 60 seen MainMenu || fail "the main menu did not show"
    click_to ProfileSelect 246 331
    sleep 1.5
    shot "damaged-${name,,}"
    within 5 damaged_card_shown || fail "the list shows no damaged card for $name"
    # The list is read again each time it is shown; the damage is told once.
    click 960 100
    sleep 1
    click_to ProfileSelect 246 331
    sleep 1
    close_game
    ((ended == 0)) || fail "the game did not end well: $(tail -3 "$work/game.log")"
    [[ $(said "$name.brnk") == 1 ]] || fail "the terminal did not name $name.brnk once: $(cat "$work/game.log")"
    [[ $(digest "$data/Saves/Anne.brnk" "$data/Saves/$name.brnk") == "$anne $broken" ]] ||
        fail "a file was changed"
done

# Root ignores the write bits, so the folder is made read-only by a bind mount, or else the game runs as nobody.
begin "A Saves folder that cannot be written" saves-locked
chmod 755 "$work" "$work/saves-locked" "$data"
as=()
may_mount() { [[ -z ${BREAKAGE_NO_MOUNT:-} ]]; }
if may_mount && mount --bind "$data/Saves" "$data/Saves" 2>/dev/null; then
    mounted+=("$data/Saves")
    mount -o remount,bind,ro "$data/Saves" || fail "the bind mount could not be made read-only"
    echo "(the Saves folder is a read-only bind mount)"
    reason="Read-only file system"
elif ((EUID == 0)) && command -v runuser >/dev/null && id nobody >/dev/null 2>&1; then
    chmod 555 "$data/Saves"
    chmod -R a+rwX "$data"
    chmod 555 "$data/Saves"
    as=(runuser -u nobody --)
    echo "(the game runs as nobody, for whom the Saves folder is locked)"
    reason="Permission denied"
elif ((EUID != 0)); then
    chmod 555 "$data/Saves"
    echo "(the Saves folder is locked)"
    reason="Permission denied"
else
    echo "(skipped: neither a bind mount nor another user is to be had)"
    reason=
fi
if [[ -n $reason ]]; then
    [[ $(run_to_end 10 "${as[@]}" "$game" --data-dir "$data" --size 1280x720) == 1 ]] ||
        fail "the game did not fail: $(cat "$work/game.log")"
    [[ $(cat "$work/game.log") == "Saves cannot be kept in $data/Saves: $reason." ]] ||
        fail "the game said: $(cat "$work/game.log")"
    no_window || fail "a window was left open"
    [[ $(digest "$data/Saves/Anne.brnk") == "$anne" ]] || fail "the captain's file was changed"
    unmount_all
    mounted=()
    chmod 755 "$data/Saves"
fi

# A full disk: a small file system where a mount may be made, else a file-size limit, under which a write fails
# with EFBIG because the signal that it would raise is ignored, and stays ignored in the game.
begin "A full disk" disk-full
limit=()
if may_mount && mount -t tmpfs -o size=64k skerrow-full "$data/Saves" 2>/dev/null; then
    mounted+=("$data/Saves")
    cp "$good/Saves/Anne.brnk" "$data/Saves/"
    dd if=/dev/zero of="$data/Saves/ballast" bs=1k count=1024 2>/dev/null || true
    echo "(the Saves folder is a full 64 KB tmpfs)"
    why="the disk is full"
else
    limit=(bash -c 'trap "" XFSZ; ulimit -f 12; exec "$@"' limited)
    echo "(the game's files may grow to 12 KB, and the signal of a larger write is ignored)"
    why="the file would be larger than this system allows"
fi
"${limit[@]}" "$game" --data-dir "$data" --size 1280x720 >>"$work/game.log" 2>&1 &
player=$!
within 60 xdotool search --onlyvisible --name '^Skerrow$' >/dev/null || fail "no game window within 60 s"
window=$(xdotool search --onlyvisible --name '^Skerrow$' | head -1)
within 60 seen MainMenu || fail "the main menu did not show"
click_to ProfileSelect 246 331
click_to Profile 600 320
click_to WorldLoadingScreen 640 447
within 120 seen game_start || fail "the sea did not load within 120 s"
# The first mate's walk round saves as it goes.
for _ in $(seq 60); do
    seen SaveNotice && break
    click 886 483
    within 1 seen SaveNotice || true
done
seen SaveNotice || fail "no notice of the failed save during the first mate's walk round"
sleep 2
shot save-notice
# Later saves that fail the same way add no notice.
click 640 500
for _ in $(seq 10); do
    click 886 483
    sleep 0.5
done
xdotool key Escape
sleep 2
[[ $(visits SaveNotice) == 1 ]] || fail "the failed saves gave $(visits SaveNotice) notices"
close_game
((ended == 1)) || fail "after a failed save the game ended with $ended"
[[ $(tail -1 "$work/game.log") == "The game's last save failed, because $why: "* ]] ||
    fail "the game's last words were: $(tail -1 "$work/game.log")"
[[ $(digest "$data/Saves/Anne.brnk") == "$anne" ]] || fail "the captain's file was changed"
unmount_all
mounted=()

# The installed game, damaged afterwards.
step "Installing a copy to damage"
prefix=$work/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
content=$prefix/share/skerrow/content
game=$prefix/bin/skerrow
scenes=$content/scenes
cp -r "$scenes" "$work/scenes"
# The time now, in milliseconds.
now_ms() { date +%s%3N; }

# A damaged scene stops the game within a second of its reading, with one sentence that names the file. The start reads
# its introduction two frames after the consent screen shows, which the analytics mark, so the second is timed from
# there. The main menu, read in the background behind the introduction's logo, is broken too, untimed.
declare -A scene_cases=([missing]="A missing introduction scene" [corrupt]="A corrupt introduction scene"
    [missing-menu]="A missing main menu scene")
for damage in missing corrupt missing-menu; do
    begin "${scene_cases[$damage]}" "scene-$damage"
    case $damage in
    missing) damaged=("$scenes/Intro_Medium.yaml" "$scenes/Intro_Small.yaml") && rm "${damaged[@]}" ;;
    corrupt)
        damaged=("$scenes/Intro_Medium.yaml" "$scenes/Intro_Small.yaml")
        for file in "${damaged[@]}"; do head -c 2000 /dev/urandom >"$file"; done
        ;;
    missing-menu) damaged=("$scenes/MainMenu.yaml") && rm "${damaged[@]}" ;;
    esac
    kept() { for file in "${damaged[@]}"; do [[ -f $file ]] && digest "$file" || echo none; done | paste -sd' '; }
    broken=$(kept)
    status=0
    "$game" --data-dir "$data" --size 1280x720 >"$work/out" 2>"$work/game.log" &
    player=$!
    consent=
    for _ in $(seq 3000); do
        [[ -z $consent ]] && seen Consent && consent=$(now_ms)
        running || break
        sleep 0.02
    done
    stopped=$(now_ms)
    ! running || fail "the game was still running a minute after its start: $(cat "$work/game.log")"
    wait "$player" || status=$?
    player=
    ! seen MainMenu || fail "the main menu showed without its file"
    ((status == 1)) || fail "the game ended with $status"
    grep -v '^warning: No sound device' "$work/game.log" >"$work/rest" || true
    named=
    for file in "${damaged[@]}"; do [[ $(cat "$work/rest") == *"content/scenes/${file##*/}"* ]] && named=1; done
    [[ $(wc -l <"$work/rest") == 1 && -n $named ]] || fail "the game said: $(cat "$work/game.log")"
    if [[ $damage != missing-menu ]]; then
        [[ -n $consent ]] || fail "the consent screen did not show"
        # A player sees the game stop at once; the sanitized game, twenty times slower, is given longer.
        bound=1000
        [[ -z ${ROAD_SANITIZED:-} ]] || bound=4000
        ((stopped - consent <= bound)) || fail "the game took $((stopped - consent)) ms to stop after the consent showed"
        echo "(stopped $((stopped - consent)) ms after the consent screen showed)"
    fi
    no_window || fail "a window was left open"
    [[ $(digest "$data/Saves/Anne.brnk") == "$anne" ]] || fail "the captain's file was changed"
    [[ $(kept) == "$broken" ]] || fail "the scene file was changed"
    rm -rf "$scenes" && cp -r "$work/scenes" "$scenes"
done

begin "Random bytes in the key bindings" bindings
bindings=$content/settings/bindings.yaml
cp "$bindings" "$work/bindings.yaml"
head -c 600 /dev/urandom >"$bindings"
broken=$(digest "$bindings")
launch
within 60 seen MainMenu || fail "the main menu did not show"
click_to ProfileSelect 246 331
# The shipped keys still work: Escape, the key of Back, closes the list, so that Play opens it again.
sleep 1
xdotool key Escape
sleep 1.5
before=$(visits ProfileSelect)
click 246 331
within 5 more ProfileSelect "$before" || fail "Escape did not close the list"
sleep 1
close_game
((ended == 0)) || fail "the game did not end well: $(tail -3 "$work/game.log")"
[[ $(said bindings.yaml) == 1 && $(said "^warning: .*bindings.yaml") == 1 ]] ||
    fail "the terminal did not warn once about the bindings: $(cat "$work/game.log")"
[[ $(digest "$bindings" "$data/Saves/Anne.brnk") == "$broken $anne" ]] || fail "a file was changed"
cp "$work/bindings.yaml" "$bindings"

begin "Damaged preferences" preferences
printf 'SFXVolume: [0.5\nHasConsented: "1\x01' >"$data/preferences.yaml"
broken=$(digest "$data/preferences.yaml")
launch
# Their defaults ask for consent again.
within 60 seen Consent || fail "the consent screen did not show"
shot preferences-damaged
sleep 1
close_game
((ended == 0)) || fail "the game did not end well: $(tail -3 "$work/game.log")"
[[ $(said preferences.yaml) == 1 && $(said "^warning: .*preferences.yaml") == 1 ]] ||
    fail "the terminal did not warn once about the preferences: $(cat "$work/game.log")"
[[ $(digest "$data/preferences.yaml" "$data/Saves/Anne.brnk") == "$broken $anne" ]] || fail "a file was changed"

begin "No display and no sound device" no-display
status=$(run_to_end 20 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u ALSOFT_DRIVERS \
    "$game" --data-dir "$data")
((status == 1)) || fail "without a display the game ended with $status"
grep -v '^warning: No sound device' "$work/game.log" >"$work/rest" || true
[[ $(cat "$work/rest") == "The game cannot open a window, because there is no display." ]] ||
    fail "without a display the game said: $(cat "$work/game.log")"
(($(wc -l <"$work/game.log") <= 2)) || fail "without a display the game said: $(cat "$work/game.log")"
[[ $(digest "$data/Saves/Anne.brnk") == "$anne" ]] || fail "the captain's file was changed"

echo "Every breakage was told and nothing was lost."
