#!/usr/bin/env bash
# The story's opening in the real game, in a window on a virtual display, steered by the ship's printed place: a new
# captain sails to the pirates' cove and hears its tale, fights the dabloon island's guards and gold boat, turns over
# the cards of its chest and takes the island's dabloon; spends it at the cove on a brass cannon, dragging the old
# cannon into the upgrade slot; then, at the harbour, drags the new patch kit from the hold onto the ship, and mends
# the hull with its key at sea.
# Usage: chapters.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

step "A new captain at sea"
launch --print-ship
new_captain_at_sea
shot at-sea

step "The first chapter: to the pirates' cove"
first_chapter() { [[ $(grep -o '"missionID":"[a-z_]*"' "$events" | head -1) == '"missionID":"dabloon_defeat_island"' ]]; }
within 60 first_chapter || fail "the story did not begin with the dabloon island"
sail_to -50 -127 3
sail_to -55 -138 4
sail_to -84 -146 3
sail_to -89 -139 2
# Inside the ring round the cove's bay, E opens the cove.
open_by_e PiratesCoveMenu -89 -139 2
# The old salts' tale comes up over the cove, on a loaded machine a while after it; its Aye closes the cove as well
# and sends the ship on to the dabloon island. An Aye of the first mate's pressed as the tale came in may leave the
# cove open, and its Close is then pressed.
within 60 lit green 560 583 || fail "the old salts' tale did not come up over the cove"
sleep 1
shot cove-tale
click 640 583
sleep 1.5
lit red 1030 141 && click 1047 141
sleep 1
shot cove-left

step "The dabloon island: its guards, its gold boat and its chest"
# The ship may have run on to the head of the bay, against the cove's jetty, so she turns and sails out of its mouth
# first.
sail_to -86 -147 3
sail_to -40 -128 3
shot dabloon-island
completed() { grep -q "\"mission_completed\".*\"missionID\":\"$1\"" "$events"; }
# The chest counts as one of the chapter's two goals, or ends it when the guns had cleared the island first.
counted() {
    [[ $(profile_value '<Mission id="dabloon_defeat_island">.*?<Goal>(\d+)<') == 1 ]] || completed dabloon_defeat_island
}
# Another ship that the guns sink about the island may leave a chest of its own, which is taken on the way and does
# not count; the ship circles on until the gold boat's has.
for _ in $(seq 4); do
    chests=$(visits OpenChestMenu_Game)
    circle_until -30 -120 5 300 more OpenChestMenu_Game "$chests" ||
        fail "circling the dabloon island did not bring up its gold boat's chest ($(ship))"
    take_chest
    within 10 counted && break
done
counted || fail "the chapter did not count the gold boat's chest"

step "The island cleared: its dabloon"
# The next chapter is given as the island pays.
paid() { grep -q '"missionID":"dabloon_upgrade"' "$events"; }
purse() { [[ $(profile_value '<CollectedDabloons>(\d+)<') == 1 ]]; }
circle_until -30 -120 5 180 paid || fail "circling the dabloon island did not clear it ($(ship))"
sleep 1.5
shot dabloon
# Its window's Take it, and the Aye of any advice that comes up before or after it.
for _ in $(seq 8); do
    moving && break
    click 640 510
    sleep 0.5
    answer
done
moving || fail "the island's dabloon did not let the ship sail on"
shot dabloon-taken
within 10 purse || fail "the island's dabloon was not put in the purse"

step "The dabloon spent at the cove"
# The next chapter sends the ship back to the cove, whose upgrades take dabloons. The dabloon is spent there as soon
# as the ship arrives; the chapter counts the upgrade even before its word comes.
sail_to -50 -127 3
sail_to -55 -138 4
sail_to -84 -146 3
sail_to -89 -139 2
open_by_e PiratesCoveMenu -89 -139 2
sleep 1.5
shot cove-upgrades
# A tip on the first visit with dabloons says what they buy, in a note at the bottom right.
tip_away 850 600 3
# Upgrade items opens the upgrades, whose Close shows red once no tip covers it; a tip that came late takes a click.
for _ in $(seq 10); do
    lit red 1062 60 && break
    click 640 538
    sleep 1.5
done
shot upgrade-menu
# Another tip over the cards; then the cannon's card is dragged into the slot, which lights the Upgrade button.
click 640 428
sleep 1
for _ in $(seq 5); do
    drag 640 300 334 528
    sleep 1
    gold 900 553 && break
    click 640 428
done
gold 900 553 || fail "dragging the cannon into the upgrade slot did not light the Upgrade button"
shot upgrade-placed
click 955 553
sleep 1.5
shot upgrade-confirm
click 766 537
upgraded() { [[ $(profile_value '<CollectedDabloons>(\d+)<') == 0 ]] && profile_value '(Cannon_Brass)' | grep -q .; }
within 10 upgraded || fail "the upgrade did not spend the dabloon on a brass cannon"
within 10 completed dabloon_upgrade || fail "the upgrade did not end its chapter"
# The question sparkles for some seconds of the game's time, which a loaded machine stretches, and goes; then the
# upgrades' Close can be pressed again.
within 60 lit red 1062 60 || fail "the upgrade's question did not go away"
sleep 0.5
shot upgraded
click 1080 60
within 5 lit red 1030 141 || fail "closing the upgrades did not lead back to the cove"
click 1047 141
sleep 1
shot brass-cannon

step "The new patch kit fitted at the shop"
# The chapter after sends the ship round the start island to its harbour, whose hold has the chapters' new gear:
# out of the cove's bay to the south, east past its arm, and up the channel between the two islands.
sail_to -86 -147 3
sail_to -76 -145 3
sail_to -79 -130 3
sail_to -78 -110 3
sail_to -62 -108 2
open_by_e MenuTabNoAds -62 -108 2
# A tip in the middle says that new gear is aboard.
within 10 note_at 430 290 || true
shot harbour
tip_away 430 290 1
click_to Inventory 820 44
sleep 1.5
shot hold
# And one there, at the top, says how to fit an item; then the patch kit's card goes onto slot 1, bottom left, whose
# gear is worked by a key. The kit is in the hold from the start, so only the ship's first slot tells that it is fitted.
tip_away 600 25 3
fitted() { profile_value '<Active><Item id="(ShipRepair_Tutorial)"' | grep -q .; }
for _ in $(seq 5); do
    drag 420 300 240 660
    within 5 fitted && break
    tip_away 600 25 1
done
fitted || fail "dragging the patch kit onto a slot did not fit it"
shot patch-kit-fitted
click 1230 40
afloat || fail "closing the harbour did not let the ship sail on"
sleep 1
shot patch-kit-at-sea
# Its key mends the hull over a moment, once the kit's first cooldown, which begins as it is fitted, has run out: the
# key is pressed until the hull gains, as nothing else mends it there. It is held for a few frames, since a loaded
# machine may draw none between a quick press and its release. A hull that the fights left whole has nothing to mend,
# and the kit waits.
lowest=$(ship_health)
mend() {
    local health
    health=$(ship_health)
    ((health < lowest)) && lowest=$health
    ((health > lowest)) && return 0
    # A window of advice that comes up meanwhile holds the cooldown too.
    answer
    xdotool keydown 1
    sleep 0.3
    xdotool keyup 1
    sleep 1
    (($(ship_health) > lowest))
}
if ((lowest < 500)); then
    within_play 120 mend || fail "the patch kit's key did not mend the hull ($lowest, then $(ship_health))"
fi
shot patch-kit-used
acquired() { grep -q "\"mission_acquired\".*\"missionID\":\"$1\"" "$events"; }
within 60 acquired equip_tutorial_items || fail "the chapter of the new items did not begin"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The opening chapters are open, the dabloon spent and the new gear fitted."
