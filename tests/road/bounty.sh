#!/usr/bin/env bash
# A new captain's first bounty and first death in the real game, in a window on a virtual display: the wanted bar
# fills, the sea patrol comes, the ship goes down under enemy guns, and the
# captain sails again. The developers' buttons (--develop) stand in for the ten kills that fill the bar, and keep the
# hull low, so that the enemies sink the ship within a minute or two; the rest is as a player sees it.
# Usage: bounty.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on.
set -euo pipefail

game=$(realpath "$1")
source "$(dirname "$0")/common.sh" "$@"

# The developers' buttons above the guns. A window of advice may come up at any moment and take the clicks, so each
# press first answers one.
raise_bounty() {
    for _ in $(seq "$1"); do
        answer_advice
        click 609 593
        sleep 0.3
    done
}
# The damage button takes a quarter of a whole hull, 125, and is pressed only while the ship has well over that
# left (the health read may be a second old), so that the last blow is always an enemy's.
batter() {
    for _ in $(seq 3); do
        (($(ship_health) > 180)) || return 0
        click 671 593
        sleep 1.2
    done
}

# Pixels in a box, given by its left, top, width and height, whose colour passes an awk test of r, g and b.
count() {
    local test=$1
    shift
    pixels "$@" | tr -s ' \n' '\n\n' | grep . | paste - - - | awk "{ r = \$1; g = \$2; b = \$3 } $test { n++ }
        END { print n + 0 }"
}
# The wanted bar's red fill.
wanted() { count 'r > 190 && g < 130 && b < 100' -left 531 -top 45 -width 214 -height 10; }
# A window of advice, found by the end of the red ribbon over it, which reaches farther than the hunters' banner.
advice() { (($(count 'r > 150 && g < 70 && b < 70' -left 430 -top 100 -width 20 -height 10) > 20)); }
no_advice() { ! advice; }
# Whether the hunters' banner has been seen; a picture is kept of the first time.
hunted() {
    [[ -f ${ROAD_SHOTS:-$work/shots}/3-hunters.png ]] && return 0
    hunters_named && shot 3-hunters
}
# Answers the windows of advice that are up, keeping a picture of the first of them.
answer_advice() {
    for _ in $(seq 10); do
        hunted || true
        advice || return 0
        [[ -f ${ROAD_SHOTS:-$work/shots}/advice.png ]] || shot advice
        xdotool key Return
        within 2 no_advice || true
    done
    fail "a window of advice did not go away"
}
# The red banner that names the hunters, whose middle the ribbon of a window of advice leaves half cream.
banner() { no_advice && (($(count 'r > 180 && g < 110 && b < 80' -left 540 -top 100 -width 200 -height 8) > 1000)); }
# Seen twice, since a window of advice may be on its way in.
hunters_named() { banner && sleep 0.3 && banner; }
# Hunters sunk, as the saved profile counts them.
hunters_sunk() { (($(profile_value '<TotalBountiesKilled>(\d+)<' || echo 0) > 0)); }
# The hunters came: their banner was seen or, when windows of advice hid it, some of them have been sunk.
came() { hunted || hunters_sunk; }
sunk() { (($(ship_health || echo 1) < 1)); }

echo "== A new captain at sea"
launch --print-ship --develop
new_captain_at_sea
printing() { [[ -n $(ship) ]]; }
within 10 printing || fail "the game printed nothing of its ship"
shot 1-at-sea
(($(ship_health) > 0)) || fail "the ship set sail with no health: $(ship)"
answer_advice
empty=$(wanted)

echo "== The wanted bar fills"
# Each press adds the bounty of one kill; the first stage fills at ten.
raise_bounty 5
sleep 1
answer_advice
half=$(wanted)
shot 2-wanted
((half > empty + 100)) || fail "half a stage of bounty did not show on the wanted bar ($empty, then $half pixels)"

echo "== The sea patrol comes hunting"
# They come with a banner that stays as long as they are afloat, and find a ship already battered, so that they are the
# likeliest to sink her. The first mate may have more advice meanwhile.
batter
raise_bounty 5
for _ in $(seq 20); do
    answer_advice
    within 1 came && break
    # A press that a window took is made again; once the hunters are out, presses change nothing.
    raise_bounty 1
done
came || fail "a full wanted bar did not call the sea patrol"

echo "== A death under enemy guns"
# The ship's own guns may sink the patrol before it has done its work, and the sea about may then stay empty. So
# whenever no hunters are out the bar is raised again, which brings the next and stronger stage; while they are out,
# the presses change nothing. The ship turns now and then to meet more enemies, and a level won on the way mends the
# hull, so it is battered again.
for turn in $(seq 120); do
    sunk && break
    answer_advice
    batter
    hunters_named || raise_bounty 10
    if ((turn % 4 == 0)); then
        xdotool keydown d
        sleep 0.5
        xdotool keyup d
    fi
    within 2 sunk || true
done
sunk || fail "the enemies did not sink the ship within five minutes: $(ship)"
sleep 1
shot 4-second-chance

echo "== Letting her sink"
click 520 517
sleep 2.5
shot 5-sunk
within 10 seen GameOverIntro || click_to GameOverIntro 520 517
within 30 seen Lose || fail "the voyage's end did not follow the game over"
sleep 1
shot 6-voyage-end
seen game_over || fail "the game did not count the death"

echo "== Retry"
click_to WorldLoadingScreen 787 610
within 120 seen game_start 2 || fail "the retry did not set sail within 120 s"
printed=$(grep -c '^ship: ' "$work/game.log")
more_printed() { (($(grep -c '^ship: ' "$work/game.log") > printed + 3)); }
within 90 more_printed || fail "the game printed nothing of the new ship"
shot 7-again
(($(ship_health) > 0)) || fail "the ship of the retry set sail sunk: $(ship)"
(($(wanted) < empty + 20)) || fail "the retry kept the wanted bar of the run before"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The captain has been hunted, sunk and sailed again."
