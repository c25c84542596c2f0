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
# Esc closes the harbour and then opens the pause menu.
xdotool key Escape
back_to_port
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
quit_from_captains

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
