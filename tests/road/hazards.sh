#!/usr/bin/env bash
# The hazards, the summons and the shark in the real game, in a window on a virtual display, driven with keys, clicks
# and drags. A captain whom the game has prepared, with a purse, the shark call and the kumata's drum, and with no gun
# fitted, buys a hazard at the harbour, fits it from the hold and hurts a camp with it; beats the drum, and the great
# ape rises astern, fights beside her and sinks again; and drags the shark's marker onto a ship, which the shark takes
# under, counted among her kills.
# Usage: hazards.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
set -euo pipefail
if [[ -n ${ROAD_SANITIZED:-} ]]; then
    echo "skipped: the sanitized game plays this road too slowly"
    exit 77
fi
game=$(realpath "$1")
source "$(dirname "$0")/common.sh" "$@"
# The fights stay in the first captain's waters, where the enemies are her match.
home_waters=1

# The items' keys are held for a few frames, since a loaded machine may draw none between a quick press and its release.
key() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
}
step "A captain prepared by the game, with a purse, the shark call and the kumata's drum"
prepared hazards-road
captain_to_sea
shot at-sea

step "A hazard bought at the harbour, fitted, and a camp hurt by it"
to_harbour
# The hazards, blades, thrown weapons and beams that work from a passive slot: all but the dragon's horn and the power
# stone, which go in the active one.
buy_from_shop "$(ids_of Hazards Thrown Beams | grep -vx -e dragon_horn -e power_stone)"
shot bought
echo "bought $bought"
fit_from_hold "$bought"
click 1230 40
afloat || fail "closing the harbour did not let the ship sail on"
find_enemy 5
sunk=$(kills)
hurt_by_hazard() { (($(kills) > sunk)); }
fight_until 120 hurt_by_hazard || fail "the $bought sank no ship of the camp"
shot hazard-sank

step "The kumata rises, fights and sinks"
find_enemy 6
summoned() { (($(friends) > 0)); }
for _ in $(seq 5); do
    key 2
    within 8 summoned && break
done
summoned || fail "the drum's key raised no creature"
sleep 2
shot kumata-risen
# In a fight it takes blows, or ships go down about it.
friend_health() { awk '/^ship:/ { h = 0 } /^friend:/ { h += $4 } END { print h + 0 }' "$work/game.log"; }
sunk=$(kills)
risen=$(friend_health)
fought() { (($(kills) > sunk || $(friend_health) < risen)); }
fight_until 40 fought || fail "the kumata fought nobody (its health $risen, the kills $sunk before and $(kills) now)"
shot kumata-fights
gone() { (($(friends) == 0)); }
# It fights for 45 seconds from its rising, and then sinks.
fight_until 70 gone || fail "the kumata did not sink again after its time"
shot kumata-sunk

step "The shark, dragged onto a ship, takes it under"
# Far enough off that the hazard about the hull does not reach the prey.
prey_near() {
    local enemy distance
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || return 1
    read -r distance _ <<<"$(bearing $enemy)"
    awk -v d="$distance" 'BEGIN { exit !(d > 3 && d < 6) }'
}
# Holds an enemy ship at that range for up to ten seconds: away from one that is nearer, at one that is further.
hold_range() {
    local enemy distance turn
    for _ in $(seq 10); do
        prey_near && return 0
        answer
        enemy=$(nearest_enemy)
        [[ -n $enemy ]] || return 1
        read -r distance turn <<<"$(bearing $enemy)"
        if awk -v d="$distance" 'BEGIN { exit !(d <= 3) }'; then
            turn=$((turn > 0 ? turn - 180 : turn + 180))
        fi
        turn_by "$turn"
        next_line
    done
    prey_near
}
# The enemy ship last printed nearest a place, as "X Z", so that one prey can be followed from line to line.
near_to() {
    awk -v px="$1" -v pz="$2" '/^ship:/ { best = 1e9; e = "" }
         /^enemy:/ && $5 != "tower" { d = ($2 - px) ^ 2 + ($3 - pz) ^ 2; if (d < best && d < 9) { best = d; e = $2 " " $3 } }
         END { print e }' "$work/game.log"
}
taken=
for _ in $(seq 8); do
    find_enemy 8
    hold_range || continue
    sunk=$(kills)
    key 1
    sleep 1
    shot shark-marker
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || continue
    read -r px py <<<"$(on_screen $enemy)"
    clear_of_hud "$px" "$py" || continue
    # The marker's button comes up on the HUD over the ship: it is dragged to where the prey lies, and held over her
    # as she sails until the shark comes, as the prey's place is printed each second.
    xdotool mousemove --window "$window" 640 360
    sleep 0.2
    xdotool mousedown 1
    for step in $(seq 8); do
        sleep 0.05
        xdotool mousemove --window "$window" $((640 + (px - 640) * step / 8)) $((360 + (py - 360) * step / 8))
    done
    for _ in $(seq 8); do
        sleep 0.5
        enemy=$(near_to $enemy)
        [[ -n $enemy ]] || break
        read -r px py <<<"$(on_screen $enemy)"
        clear_of_hud "$px" "$py" && xdotool mousemove --window "$window" "$px" "$py"
    done
    shot shark-dragged
    xdotool mouseup 1
    # Counted as a kill, and gone from where the marker lay: the hazard about the hull reaches no further than 2.
    took() {
        (($(kills) > sunk)) && awk -v at="$enemy" '/^ship:/ { n = 0 } /^enemy:/ {
            split(at, p, " "); if (($2 - p[1]) ^ 2 + ($3 - p[2]) ^ 2 < 1.5 ^ 2) n++ } END { exit n > 0 }' "$work/game.log"
    }
    if within 8 took; then
        taken=1
        break
    fi
    sleep 16
done
[[ -n $taken ]] || fail "the shark took no ship"
shot shark-took

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The hazards, the summons and the shark are open."
