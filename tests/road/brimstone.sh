#!/usr/bin/env bash
# A ship bought on the harbour's ship page, in the real game in a window on a virtual display, driven with keys and
# clicks. A captain of level 10 whom the game has prepared, with a purse for it, sails to the harbour, finds the
# Brimstone among the raiders and buys it; the game closes and starts again, and she is in her fleet and under sail,
# with the Brimstone's hull. At a camp her barrage of burning shells, with no gun beside it, hurts the enemies.
# Usage: brimstone.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

# The Brimstone's price, and the hull of the captain's first ship, as the ship page shows them.
price=12500
first_hull=500
saved_ship() { profile_value '<NextShip>(\w+)<'; }
owns_brimstone() { profile_value '(<Ship id="Brimstone">)' | grep -q .; }
gold_saved() { profile_value '<Gold>(\d+)<'; }

step "A captain of level 10 prepared by the game, with a purse for the Brimstone"
prepared brimstone-road
purse=$(gold_saved)
((purse >= price)) || fail "the prepared captain holds $purse gold, too little for the Brimstone"
captain_to_sea
shot at-sea
[[ $(ship_kind) == Starter ]] || fail "the captain did not set out in her first ship ($(ship))"

step "The Brimstone bought on the ship page"
to_harbour
click_to ShipMenu 467 44
tip_away 640 70 3
sleep 1
shot ship-page
# The raiders' column opens scrolled to the middle; dragged down twice it shows its cheapest three, the Rum Runner,
# the Savage and the Brimstone.
drag 630 300 630 560
drag 630 300 630 560
sleep 1.5
shot raiders
click_to ShipInspectionMenu 630 530
tip_away 367 385 3
sleep 0.5
shot brimstone-inspected
gold 540 650 || fail "the inspection of the third raider shows no Unlock"
for _ in $(seq 5); do
    click 607 645
    sleep 1.5
    gold 690 585 && break
done
gold 690 585 || fail "the Unlock asked for no payment"
shot brimstone-window
click 766 570
within 10 owns_brimstone || fail "the Buy of the third raider did not give the captain the Brimstone"
[[ $(saved_ship) == Brimstone ]] || fail "the Brimstone was bought, but the captain sails the $(saved_ship)"
(($(gold_saved) == purse - price)) || fail "the Brimstone cost $((purse - $(gold_saved))) gold instead of $price"
within 10 seen ship_acquired || fail "the purchase was not counted"
sleep 6
shot brimstone-bought

step "The game closes and starts again"
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"
harbours=$(visits MenuTabNoAds)
captain_to_sea
shot brimstone-at-sea
[[ $(ship_kind) == Brimstone ]] || fail "after the restart the captain sails the $(ship_kind), not her Brimstone"
read -r _ _ _ health _ <<<"$(ship)"
((health > first_hull)) || fail "the Brimstone came out with a hull of $health, no more than her first ship's"
owns_brimstone || fail "after the restart the Brimstone is no longer in the captain's fleet"
# She comes out where she left, at the harbour, whose menu opens as she lies there.
if ! within 10 more MenuTabNoAds "$harbours"; then
    to_harbour
fi
click_to ShipMenu 467 44
sleep 1
shot fleet-after-restart
click 1230 40
afloat || fail "closing the harbour did not let the ship sail on"

step "Her barrage at a camp"
# Every ability cools down as a run begins; she waits for it at sea, clear of the camps, in the game's time, which a
# crowded machine runs slower than the clock.
within 90 ability_ready ||
    fail "the Brimstone's barrage was never ready ($(ship))"
fired=0
for _ in $(seq 8); do
    find_enemy 5
    # The shells walk out ahead of the bow: the bow is put on the nearest enemy first.
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || continue
    read -r _ turn <<<"$(bearing $enemy)"
    turn_by "$turn"
    next_line
    before=$(enemies_health)
    xdotool keydown space
    sleep 0.3
    xdotool keyup space
    sleep 0.5
    shot barrage
    next_line
    [[ $(ability_state) == cooling ]] || continue
    fired=1
    next_line
    next_line
    after=$(enemies_health)
    ((after < before)) && break
    fired=2
    within 14 ability_ready || true
done
((fired > 0)) || fail "Space never fired the Brimstone's barrage ($(ship))"
((after < before)) || fail "the barrage hurt no enemy of the camp ($before health before, $after after)"
shot barrage-landed

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The Brimstone is bought and sails."
