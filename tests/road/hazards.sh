#!/usr/bin/env bash
# The hazards, the summons and the shark in the real game, in a window on a virtual display, driven with keys, clicks
# and drags. A captain whom the game has prepared, with a purse, the shark call and the kumata's drum, and with no gun
# fitted, drags the shark's marker onto a ship, which the shark takes under, counted among her kills; beats the drum,
# and the great ape rises astern, fights beside her and sinks again; and buys a hazard at the harbour, fits it from the
# hold and sinks a ship of a camp with it.
# Usage: hazards.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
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

step "The shark, dragged onto a ship, takes it under"
# Not so near that she runs into the hull while the shark comes.
prey_near() {
    local enemy distance
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || return 1
    read -r distance _ <<<"$(bearing $enemy)"
    awk -v d="$distance" 'BEGIN { exit !(d > 1.5 && d < 6) }'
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
        if awk -v d="$distance" 'BEGIN { exit !(d <= 1.5) }'; then
            turn=$((turn > 0 ? turn - 180 : turn + 180))
        fi
        turn_by "$turn"
        next_line
    done
    prey_near
}
taken=
for try in $(seq 8); do
    line_pace
    find_enemy 8
    hold_range || continue
    sunk=$(kills)
    # Its key brings up the marker's button over the ship, which is dragged onto the prey and held over her as she
    # sails: the shark rises under the marker three seconds after the key, and its jaws close on her a moment later.
    marker_by_key 1 20 || continue
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || continue
    echo "try $try: the shark called at the enemy at $enemy, from $(ship | cut -d' ' -f1,2)"
    hold_marker_on "$enemy" 3 0.6 shark-marker
    shot shark-dragged
    # Counted as a kill, and gone from where the marker lay: nothing else aboard sinks ships yet.
    took() {
        (($(kills) > sunk)) && awk -v at="$marked" '/^ship:/ { n = 0 } /^enemy:/ {
            split(at, p, " "); if (($2 - p[1]) ^ 2 + ($3 - p[2]) ^ 2 < 1.5 ^ 2) n++ } END { exit n > 0 }' "$work/game.log"
    }
    if within_play 8 took; then
        taken=1
        break
    fi
done
[[ -n $taken ]] || fail "the shark took no ship"
shot shark-took

step "The kumata rises, fights and sinks"
summoned() { (($(friends) > 0)); }
gone() { (($(friends) == 0)); }
# In a fight it takes blows, or ships about it lose health or go down: nothing else aboard hurts them.
friend_health() { awk '/^ship:/ { h = 0 } /^friend:/ { h += $4 } END { print h + 0 }' "$work/game.log"; }
# Whether an enemy of the last printed lines has less health than the enemy nearest her place in the lines before.
enemy_hurt() {
    awk '/^ship:/ { n++; m[n % 2] = 0 }
         /^enemy:/ && n { i = n % 2; k = ++m[i]; ex[i, k] = $2; ez[i, k] = $3; eh[i, k] = $6 }
         END {
             i = n % 2; j = 1 - i
             for (k = 1; k <= m[i]; k++) {
                 best = 9; h = -1
                 for (l = 1; l <= m[j]; l++) {
                     d = (ex[i, k] - ex[j, l]) ^ 2 + (ez[i, k] - ez[j, l]) ^ 2
                     if (d < best) { best = d; h = eh[j, l] }
                 }
                 if (eh[i, k] < h) exit 0
             }
             exit 1 }' "$work/game.log"
}
fought() { (($(kills) > sunk || $(friend_health) < risen)) || enemy_hurt; }
# An ape that wades up behind an island may find no fight before its time is up: the drum is beaten again once it
# has sunk and the drum has come round.
for round in 1 2 3; do
    find_enemy 6
    for _ in $(seq 8); do
        key 2
        within 8 summoned && break
        answer
    done
    summoned || fail "the drum's key raised no creature"
    sleep 2
    shot kumata-risen
    sunk=$(kills)
    risen=$(friend_health)
    if fight_until 40 fought; then
        shot kumata-fights
        # It fights for 45 seconds of the game's time from its rising, and then sinks: a crowded machine plays them in
        # twice that on the clock, and more.
        fight_until 150 gone || fail "the kumata did not sink again after its time"
        shot kumata-sunk
        break
    fi
    echo "round $round: the kumata fought nobody (its health $risen, the kills $sunk before and $(kills) now)"
    fight_until 150 gone || fail "the kumata did not sink again after its time"
    ((round < 3)) || fail "the kumata fought nobody in three risings"
done

step "A hazard bought at the harbour, fitted, and a camp hurt by it"
to_harbour
# The hazards, blades, thrown weapons and beams that work from a passive slot: all but the dragon's horn and the power
# stone, which go in the active one, and the traps, which are tossed astern for a chaser to sail into, where a ship
# that goes at the enemy leads none.
buy_from_shop "$(ids_of Hazards Thrown Beams | grep -vx -e dragon_horn -e power_stone -e bear_trap -e steel_trap -e steel_trap_kraken)"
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

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The hazards, the summons and the shark are open."
