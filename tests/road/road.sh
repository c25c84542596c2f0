#!/usr/bin/env bash
# A stranger's first minutes with the real game, in a window on a virtual display, driven with keys and clicks:
# consent, a new captain, the first mate's walk round the HUD, steering, a first kill, the harbour's shop, leaving by
# the menus, Quit from the title, and a last launch that finds the captain again.
# Usage: road.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, where they are kept in any case.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on.
# Its game plays in a sanitized build too, which ctest gives it the time for.
road_runs_sanitized=1
source "$(dirname "$0")/common.sh" "$@"

step "First launch: consent, a new captain and the first mate's walk round at sea"
launch
new_captain_at_sea

step "Steering"
# The turn button sinks in while its key is held, and its rim leaves the place where it lies at rest.
rim() { count 'r < 90 && g < 60 && b < 40' -left 15 -top 628 -width 6 -height 30; }
resting=$(rim)
xdotool keydown a
sleep 0.6
pressed=$(rim)
xdotool keyup a
sleep 1
released=$(rim)
((resting > 20 && released > 20)) || fail "the turn button's rim is not where it rests ($resting, $released)"
((pressed * 2 < resting)) || fail "holding A did not press the turn button ($pressed of $resting)"

step "A first kill"
# The guns fire by themselves; the ship turns now and then to find the guards of the first island. A crowded machine
# plays the fight slower than the clock.
for _ in $(seq 80); do
    has_experience && break
    answer
    xdotool keydown d
    sleep 0.4
    xdotool keyup d
    sleep 2.5
done
has_experience || fail "no enemy was sunk within four minutes of sailing"
shot first-kill

step "The harbour's shop"
dismiss=1 click_to MenuTabNoAds 1232 214
click_to Shop 645 44
within 10 seen store_opened || fail "the shop did not open its stock"
shot shop
click 640 600
sleep 1

step "Leaving by the menus"
# Esc closes the harbour and then opens the pause menu, whose Back to port leads to the captain's page. A window
# of advice that waited for the harbour to close may come up over the menu, so each try first answers one.
xdotool key Escape
before=$(visits Profile)
for _ in $(seq 8); do
    sleep 1
    answer
    sleep 1
    paused=$(visits Pause)
    xdotool key Escape
    within 3 more Pause "$paused" || continue
    sleep 1
    click 513 583
    # The port takes a while to load, and an Enter meant for a window of advice would set sail again from it.
    within 60 more Profile "$before" && break
done
(($(visits Profile) > before)) || fail "the pause menu's Back to port did not lead to the captain's page"
sleep 2
kept=$(experience)
# The game ends as it does when its window is closed.
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"

step "Second launch: Quit from the title"
titles=$(visits MainMenu)
launch
within 60 more MainMenu "$titles" || fail "the second launch did not reach the main menu"
click_to ProfileSelect 246 331
for _ in $(seq 10); do
    running || break
    sleep 1
    click 960 100
    sleep 1.5
    click 246 600
    # Not within: a game that closes is what this waits for.
    for _ in $(seq 12); do
        running || break
        sleep 0.25
    done
done
! running || fail "Quit did not close the game"
wait "$player" || fail "the game exited with status $? after Quit"

step "Third launch: the captain is there"
titles=$(visits MainMenu)
launch
within 60 more MainMenu "$titles" || fail "the third launch did not reach the main menu"
click_to ProfileSelect 246 331
click_to Profile 600 320
shot captain-again
[[ $(experience) == "$kept" ]] || fail "the captain's experience was $kept before the restarts and is $(experience) after"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The road is open."
