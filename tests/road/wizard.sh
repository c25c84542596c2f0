#!/usr/bin/env bash
# A chapter from the middle of the story, in the real game in a window on a virtual display, driven with keys and
# clicks. A captain whom the story has brought to the wizard's tower, prepared by the game, sets sail from the human
# waters; the first mate's word comes with a mark on the chart, and she follows it until the tower is in sight. The
# game closes and starts again there, and the chapter keeps the tower found. She sails into the ring off the tower's
# beach, calls with E, and reads the wizard's pages to the last: the chapter ends, the wizard's book is hers and the
# story goes on to the necromancer's chase in her file.
# Usage: wizard.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

chapter() { profile_value 'CurrentStoryID="([a-z_]+)"'; }
has_book() { [[ -n $(profile_value '(<Collectable id="WIZARD_BOOK" Owned="True")') ]]; }
# The last printed line of a kind ("mark", "call", "notice"), without its word; of the calls, the nearest.
shown() {
    awk -v kind="$1" '/^ship:/ { v = "" } $1 == kind ":" && v == "" { $1 = ""; v = substr($0, 2) } END { print v }' \
        "$work/game.log"
}
nearest_call() {
    awk '/^ship:/ { x = $2; z = $3; best = 1e9; c = "" }
         /^call:/ { d = ($2 - x) ^ 2 + ($3 - z) ^ 2; if (d < best) { best = d; c = $2 " " $3 } }
         END { print c }' "$work/game.log"
}
marked() { [[ -n $(shown mark) ]]; }
# The word that the tower is in sight stays up for a few seconds, so it is counted in all that the game has printed.
sightings() { grep -c "^notice: There's his tower, Cap'n, leaning like it's had too much rum" "$work/game.log" || true; }
sighted=0
in_sight() { (($(sightings) > sighted)); }
# Steers for the mark, taken up afresh each line as a player glances at the chart, until the condition holds, for up to
# SECONDS of play; a shore or a rock that holds her is turned off.
follow_mark_until() {
    local until=$(($(printed) + $1)) mark distance turn
    shift
    while (($(printed) < until)); do
        "$@" && return 0
        mark=$(shown mark)
        [[ -n $mark ]] || fail "the mark left the chart before the tower was in sight ($(ship))"
        next_line
        if crawling; then
            answer
            turn_by 100
            next_line
            continue
        fi
        read -r distance turn <<<"$(bearing ${mark})"
        turn_by "$turn"
    done
    "$@"
}

step "A captain on the wizard's chapter, prepared by the game"
prepared wizard-road
[[ $(chapter) == find_wizard_tower ]] || fail "the prepared captain is on the chapter $(chapter)"
captain_to_sea
shot at-sea
read -r start_x start_z _ <<<"$(ship)"

step "The first mate's word, with the tower's island marked on the chart"
# The word comes once the chapter has waited a while; she sails round where she came out, clear of the shore.
circle_until "$start_x" "$((${start_z%.*} + 8))" 6 240 marked || fail "no mark came up on the chart ($(ship))"
shot tower-marked

step "The mark followed until the tower is in sight"
follow_mark_until 300 in_sight || fail "the tower did not come in sight on the way to the mark $(shown mark) ($(ship))"
shot tower-in-sight
[[ $(chapter) == find_wizard_tower ]] || fail "the chapter ended before the ship called at the tower ($(chapter))"

step "The game closes and starts again, and the tower stays found"
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"
sighted=$(sightings)
captain_to_sea
[[ $(chapter) == find_wizard_tower ]] || fail "after the restart the captain is on the chapter $(chapter)"
within 60 in_sight || fail "the restored chapter did not say that the tower is in sight ($(shown notice))"
marked || fail "the restored chapter did not mark the tower again"
shot tower-found-again

step "Into the ring off the tower's beach, and a call with E"
follow_mark_until 120 eval '[[ -n $(nearest_call) ]]' || fail "no place to call at came in sight ($(ship))"
read -r call_x call_z <<<"$(nearest_call)"
sail_to "$call_x" "$call_z" 1.2 60
open_by_e WizardTowerMenu "$call_x" "$call_z" 1.2
sleep 1
shot wizard-greeting

step "The wizard's pages read to the last"
# The green Next under each page; the last one closes the menu, which ends the chapter.
lit green 560 545 || fail "the wizard's first page shows no Next"
click 640 532
sleep 1.5
shot wizard-book
lit green 560 545 || fail "the wizard's book shows no Next"
click 640 532
within 20 eval '[[ $(chapter) == chase_necromancer ]]' ||
    fail "reading the wizard's pages did not end the chapter (the story stands at $(chapter))"
has_book || fail "the wizard's book is not in the captain's file"
afloat || fail "the ship did not sail on after the wizard's pages"
shot chapter-done

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The wizard's tower is found and its chapter ended."
