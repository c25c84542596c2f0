#!/usr/bin/env bash
# The broadside fought in its lair, in the real game in a window on a virtual display, driven with keys. A captain of
# level 12 whom the game has prepared, past her first win over it, sails from the home waters along the south edge of
# the sea to the far corner, where the broadside's lair has no gate. Its tune and its bar come up as she sails in, its
# rains of arrows land on her as she circles inside, her guns sink it, and its chest, sailed over and opened, pays the
# long gun of its second tier; then the tune of the waters comes back.
# Usage: broadside.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

# The lair's middle, and the line of its open side to the south: a ship that falls back over it leaves the fight.
lair_x=150 lair_z=-152
shown() { awk -v kind="$1" '/^ship:/ { v = "" } $1 == kind ":" { $1 = ""; v = substr($0, 2) } END { print v }' \
    "$work/game.log"; }
boss_health() { shown boss | awk '{ print $4 }'; }
boss_afloat() { [[ -n $(shown boss) ]]; }
hears() { [[ $(shown music) == "$1" ]]; }
bar_shows() { [[ $(shown bar) == "$1" ]]; }
fighting() { hears BROADSIDE && bar_shows Broadside; }
sunk() { ! boss_afloat; }
# She lies alongside as it sinks, so she may sail over its chest, and its screen come up, before the chest is looked for.
chest_up() { [[ -n $(chest_afloat) ]] || (($(visits OpenChestMenu_Game) > 0)); }
hurt() { (($(ship_health) < hull)); }
# Keeps close to the broadside, where her guns reach it and its rains fall about its ports, for up to SECONDS of play or
# until the condition holds: the bow goes at it, and past it once she is alongside. She keeps north of the lair's way out, well
# inside the line over which a retreat ends the fight (a crowded machine plays her turns late), and to the lair's middle
# while the broadside lies off in a corner of it.
stay_alongside() {
    local until=$(($(printed) + $1)) x z distance turn
    shift
    while (($(printed) < until)); do
        "$@" && return 0
        answer
        read -r x z _ <<<"$(shown boss)"
        if [[ -z $x ]] || ship | awk '{ exit !($2 < -155) }' ||
            ! awk -v x="$x" -v z="$z" -v lx="$lair_x" -v lz="$lair_z" 'BEGIN { exit !((x - lx) ^ 2 + (z - lz) ^ 2 < 64) }'; then
            x=$lair_x z=$lair_z
        fi
        read -r distance turn <<<"$(bearing "$x" "$z")"
        if awk -v d="$distance" 'BEGIN { exit !(d < 2.5) }'; then
            turn=$((turn > 0 ? turn - 90 : turn + 90))
        fi
        if crawling; then
            turn=120
        fi
        turn_by "$turn"
        next_line
    done
    "$@"
}

step "A captain of level 12 who has sunk the broadside once, prepared by the game"
prepared broadside-road
captain_to_sea
shot at-sea
[[ $(ship_kind) == Stalleon ]] || fail "the captain did not set out in her Stalleon ($(ship))"

step "Along the south edge of the sea to the lair in the far corner"
# South of the home island, out past the row of islands along the edge, and east in open water below them.
sail_to -50 -172 4
for x in 0 50 100 142; do
    sail_to "$x" -173 4
done
sail_to "$lair_x" -170 3
shot off-the-lair

step "In through its open side: the broadside wakes to its tune and bar"
sail_to "$lair_x" -158 1.5
# She circles inside while it wakes, which a crowded machine can take a while over, rather than sail on out of its far
# side.
circle_until "$lair_x" "$lair_z" 3 120 fighting || fail "the lair did not wake to the broadside's tune and bar ($(shown music), $(shown bar))"
shot broadside-wakes
woke=$(printed)
hull=$(ship_health)

step "Circling inside, the rains land on her and her guns sink it"
circle_until "$lair_x" "$lair_z" 3 60 boss_afloat || fail "the broadside never came in sight ($(ship))"
first=$(boss_health)
stay_alongside 90 hurt && shot broadside-volley
# She fights on while her guns wear the broadside down: the fight fails only when three minutes of play pass without
# its hull falling, or after fifteen in all.
fight_until=$(($(printed) + 900))
until sunk; do
    before=$(boss_health)
    stay_alongside 180 sunk && break
    (($(printed) < fight_until)) || fail "the broadside was not sunk in fifteen minutes (it has $(boss_health) of $first left)"
    (($(boss_health) < before)) ||
        fail "her guns made no mark on the broadside in three minutes (it has $(boss_health) of $first left)"
done
shot broadside-sunk
# Its blows: the seconds of the fight in which her hull fell with no other enemy in reach of her, any that followed
# her into the lair included (its wreck pays a whole hull back, so the hull at the end tells nothing).
blows=$(awk -v from="$woke" '
    function judge() { if (n > from && health < last && !near) hits++; if (n >= from) last = health }
    /^ship:/ { if (n) judge(); n++; sx = $2; sz = $3; health = $5; near = 0; bx = ""; others = "" }
    /^boss:/ { bx = $2; bz = $3 }
    /^enemy:/ && $4 == "awake" { others = others " " $2 " " $3 }
    /^(chest|zone|fort|bar|music):/ {
        k = split(others, o, " ")
        for (i = 1; i < k; i += 2) if ((o[i] - bx) ^ 2 + (o[i + 1] - bz) ^ 2 > 1 && (o[i] - sx) ^ 2 + (o[i + 1] - sz) ^ 2 < 49) near = 1 }
    END { print hits + 0 }' "$work/game.log")
((blows > 0)) || fail "none of the broadside's rains of arrows landed on the ship in the whole fight"
echo "  its blows landed in $blows seconds of the fight"

step "Its chest pays its second tier"
circle_until "$lair_x" "$lair_z" 3 30 chest_up || fail "no chest came up when the broadside sank"
take_chest
for _ in $(seq 5); do
    chest=$(chest_afloat)
    [[ -n $chest ]] || break
    sail_over "${chest% *}" "${chest#* }"
    take_chest
done
(($(visits OpenChestMenu_Game) > 0)) || fail "the broadside's chest was not opened"
within_play 10 eval 'owned | grep -qx long_nine' || fail "the chest did not pay the long gun ($(owned | tr '\n' ' '))"
within_play 20 eval '! hears BROADSIDE' || fail "the broadside's tune played on after its fall"
shot after-the-fight

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The broadside is fought and its chest taken."
