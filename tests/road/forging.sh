#!/usr/bin/env bash
# Forging at the anvil in the real game, in a window on a virtual display, driven with the mouse: a captain who owns a
# forge sails to it, opens its first level, drags a card that no recipe takes onto the anvil and is told so, lays a
# cannon and a long gun there, which lights the craft button, and forges the twin cannons. The countdown names them,
# the job outlives a restart, and finishing it at once gives them to her hold. A gamepad cannot be plugged into the
# virtual display, so the anvil's gamepad path is left to the play script sea/forge.play.
# Usage: forging.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"
source "$here/forts.sh"

# The items of the hold, by id, as the saved profile lists them.
holds() { profile_value "<Item id=\"$1\" count=\"(\\d+)\""; }

step "A captain prepared by the game, with a forge whose first level she owns"
"$playtest" "$here/forging-captain.play" --data-dir "$data" --shots "$work/prepared" >"$work/prepare.log" 2>&1 ||
    fail "the captain could not be prepared: $(tail -3 "$work/prepare.log")"
[[ $(saved_state blacksmith_1) == IDLE ]] || fail "the prepared forge is $(saved_state blacksmith_1)"

step "Out to sea, and to the forge"
captain_to_sea
printed_forge() { [[ -n $(latest_fort blacksmith_1) ]]; }
within 20 printed_forge || fail "the game printed no forge"
read -r _ forge_x forge_z <<<"$(latest_fort blacksmith_1)"
# The forge stands at its island's middle, and its ring reaches the water where the site was taken.
ring_x=$(awk -v x="$forge_x" 'BEGIN { print x + 3 }') ring_z=$(awk -v z="$forge_z" 'BEGIN { print z - 3 }')
sail_to "$ring_x" "$ring_z" 3 180
open_by_e StructureMenu "$ring_x" "$ring_z"
sleep 1.5
shot forge-levels

step "The forge's first level opens the anvil"
click 384 360
sleep 1.5
tip_away 700 350 4
sleep 1
shot anvil

step "A card that no recipe takes is refused with its reason"
drag 640 230 400 500
sleep 1
lit green 560 482 || fail "no refusal came up for the bilge pump"
shot refused
click 640 482
sleep 1

step "A cannon and a long gun light the craft button"
gold 985 600 && fail "the craft button is lit before any recipe is met"
drag 840 230 400 500
sleep 1.5
shot one-laid
gold 985 600 && fail "the craft button is lit with one item of the recipe on the anvil"
drag 840 230 400 500
sleep 1.5
shot recipe-met
gold 985 600 || fail "the craft button did not light for the cannon and the long gun"

step "Forging the twin cannons"
gold=$(saved_gold)
click 1051 590
sleep 1.5
shot forge-confirm
click 766 563
sleep 1.5
shot forging
[[ $(saved_info blacksmith_1) == twin_cannon ]] || fail "the forge is making '$(saved_info blacksmith_1)'"
[[ $(saved_state blacksmith_1) == PREPARING_SERVICE ]] || fail "the forge is $(saved_state blacksmith_1)"
[[ -z $(holds long_gun) ]] || fail "the long gun is still in the hold"
(($(saved_gold) == gold - 300)) || fail "the forging cost $((gold - $(saved_gold))) gold, not 300"
xdotool key Escape
sleep 1
afloat || fail "closing the forge's menu did not let the ship sail on"
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"

step "After a restart the job goes on, and finishing it gives the twin cannons"
captain_to_sea
[[ $(saved_state blacksmith_1) == PREPARING_SERVICE && $(saved_info blacksmith_1) == twin_cannon ]] ||
    fail "after the restart the forge is $(saved_state blacksmith_1) with '$(saved_info blacksmith_1)'"
sail_to "$ring_x" "$ring_z" 3 60
open_by_e StructureMenu "$ring_x" "$ring_z"
sleep 1.5
shot forge-countdown
click 800 455
sleep 1.5
shot finish-confirm
click 766 583
sleep 1.5
shot collected
[[ $(holds twin_cannon) == 1 ]] || fail "the hold has '$(holds twin_cannon)' twin cannons"
[[ $(saved_state blacksmith_1) == IDLE ]] || fail "the forge is $(saved_state blacksmith_1) after collecting"
xdotool key Escape
sleep 1
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The road is open."
