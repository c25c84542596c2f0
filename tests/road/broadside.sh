#!/usr/bin/env bash
# The broadside fought in its lair, in the real game in a window on a virtual display, driven with keys. A captain of
# level 12 whom the game has prepared, past her first win over it, sails from the home waters along the south edge of
# the sea to the far corner, where the broadside's lair has no gate. Its tune and its bar come up as she sails in, its
# rains of arrows land on her as she circles inside, her guns sink it, and its chest, sailed over and opened, pays the
# long gun of its second tier; then the tune of the waters comes back.
# Usage: broadside.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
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
chest_up() { [[ -n $(chest_afloat) ]]; }
hurt() { (($(ship_health) < hull)); }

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
within 20 fighting || fail "the lair did not wake to the broadside's tune and bar ($(shown music), $(shown bar))"
shot broadside-wakes
woke=$(printed)
hull=$(ship_health)

step "Circling inside, the rains land on her and her guns sink it"
circle_until "$lair_x" "$lair_z" 3 60 boss_afloat || fail "the broadside never came in sight ($(ship))"
first=$(boss_health)
circle_until "$lair_x" "$lair_z" 3 60 hurt && shot broadside-volley
circle_until "$lair_x" "$lair_z" 3 360 sunk || fail "the broadside was not sunk in six minutes (it has $(boss_health) of $first left)"
shot broadside-sunk
# Its rains fall only while she lies on its beam, and its wreck pays a whole hull back: the least hull of the fight tells.
least=$(grep '^ship: ' "$work/game.log" | tail -n +"$woke" |
    awk 'least == "" || $5 < least { least = $5 } END { print least + 0 }')
((least < hull)) || fail "no rain of arrows landed on the ship in the whole fight (her hull never fell below $hull)"

step "Its chest pays its second tier"
circle_until "$lair_x" "$lair_z" 3 30 chest_up || fail "no chest came up when the broadside sank"
for _ in $(seq 5); do
    chest=$(chest_afloat)
    [[ -n $chest ]] || break
    sail_over "${chest% *}" "${chest#* }"
    take_chest
done
(($(visits OpenChestMenu_Game) > 0)) || fail "the broadside's chest was not opened"
within 10 eval 'owned | grep -qx long_nine' || fail "the chest did not pay the long gun ($(owned | tr '\n' ' '))"
within 20 eval '! hears BROADSIDE' || fail "the broadside's tune played on after its fall"
shot after-the-fight

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The broadside is fought and its chest taken."
