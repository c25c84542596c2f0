#!/usr/bin/env bash
# The story's opening in the real game, in a window on a virtual display, steered by the ship's printed place: a new
# captain sails to the pirates' cove and hears its tale, fights the dabloon island's guards and gold boat, turns over
# the cards of its chest and takes the island's dabloon; spends it at the cove on a brass cannon, dragging the old
# cannon into the upgrade slot; then, at the harbour, drags the new patch kit from the hold onto the ship, and mends
# the hull with its key at sea.
# Usage: chapters.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on.
set -euo pipefail

game=$(realpath "$1")
source "$(dirname "$0")/common.sh" "$@"

echo "== A new captain at sea"
launch --print-ship
new_captain_at_sea
shot at-sea

# The game started with --print-ship prints "ship: X Z HEADING HEALTH" each second, then "chest: X Z" for each chest
# afloat. The helm is steered from these: a key held for as long as the turn takes, then the next line awaited.
printed() { grep -c '^ship:' "$work/game.log" || true; }
# The latest place, heading and health, and the first chest printed after them.
chest_afloat() { awk '/^ship:/ { c = "" } /^chest:/ && c == "" { c = $2 " " $3 } END { print c }' "$work/game.log"; }
next_line() {
    local before
    before=$(printed)
    for _ in $(seq 50); do
        (($(printed) > before)) && return 0
        sleep 0.1
    done
    running || fail "the game stopped: $(tail -3 "$work/game.log")"
    fail "the game printed no place for five seconds"
}
# Turns the bow by DEGREES, clockwise when positive, at the helm's pace of about a hundred degrees a second.
turn_by() {
    local degrees=$1 key=d
    ((degrees < 0)) && key=a degrees=$((-degrees))
    ((degrees > 8)) || return 0
    xdotool keydown $key
    sleep "$(awk -v d="$degrees" 'BEGIN { printf "%.2f", d / 110 }')"
    xdotool keyup $key
}
# The distance to a place and the turn that points the bow at it: "DISTANCE DEGREES".
bearing() {
    local x z heading
    read -r x z heading _ <<<"$(ship)"
    awk -v x="$x" -v z="$z" -v h="$heading" -v tx="$1" -v tz="$2" 'BEGIN {
        dx = tx - x; dz = tz - z; t = atan2(dx, dz) * 57.29578 - h
        while (t > 180) t -= 360; while (t <= -180) t += 360
        printf "%.1f %.0f\n", sqrt(dx * dx + dz * dz), t }'
}
# Whether the run stands still: the same place twice running, as while a window of the first mate's advice holds it.
last_place=
held() {
    local place
    place=$(ship)
    [[ $place == "$last_place" ]] && return 0
    last_place=$place
    return 1
}
# Whether the ship moves between two lines: no window holds the run.
moving() {
    local before
    before=$(ship)
    next_line
    [[ $(ship) != "$before" ]]
}
# Answers whatever holds the run, such as the first mate's advice queued behind a screen, until the ship sails on.
afloat() {
    for _ in $(seq 8); do
        moving && return 0
        answer
    done
    return 1
}
# Sails to a place until the ship is that near it, answering any advice on the way. It fails when the ship has come
# no nearer for that many seconds: a loaded machine sails slowly, and windows of advice hold the run, but neither
# stops the ship gaining on the place, as a shore or a circle round it would.
sail_to() {
    local x=$1 z=$2 near=$3 patience=${4:-30} best=1000000 stuck=0 limit last distance turn
    limit=$((SECONDS + patience))
    last=$((SECONDS + 300))
    while ((SECONDS < limit && SECONDS < last)); do
        next_line
        # Held still: by a window, which is answered, or by a shore. Neither counts against the patience, up to five
        # minutes in all. A ship wedged on a rock while she points at the place is turned hard off it, and comes round
        # again from clear water.
        if held; then
            answer
            limit=$((limit + 1))
            if ((++stuck >= 3)); then
                stuck=0
                turn_by 100
                next_line
                next_line
            fi
        else
            stuck=0
        fi
        read -r distance turn <<<"$(bearing "$x" "$z")"
        awk -v d="$distance" -v n="$near" 'BEGIN { exit !(d <= n) }' && return 0
        if awk -v d="$distance" -v b="$best" 'BEGIN { exit !(d < b - 1) }'; then
            best=$distance
            limit=$((SECONDS + patience))
        fi
        turn_by "$turn"
    done
    fail "the ship came no nearer than $best to $x,$z in $patience s ($(ship))"
}
# Sails clockwise round a place at a distance, leaning in or out to hold it, until the condition holds; a chest
# afloat nearby is sailed over on the way.
circle_until() {
    local x=$1 z=$2 radius=$3 limit=$((SECONDS + $4)) chest px pz heading
    shift 4
    while ((SECONDS < limit)); do
        "$@" && return 0
        next_line
        if held; then
            answer
            continue
        fi
        chest=$(chest_afloat)
        if [[ -n $chest ]]; then
            sail_over "${chest% *}" "${chest#* }"
            continue
        fi
        read -r px pz heading _ <<<"$(ship)"
        turn_by "$(awk -v x="$x" -v z="$z" -v r="$radius" -v px="$px" -v pz="$pz" -v h="$heading" 'BEGIN {
            ox = px - x; oz = pz - z; d = sqrt(ox * ox + oz * oz); if (d == 0) { ox = 1; d = 1 }
            ox /= d; oz /= d; c = 4 * (d - r) / r; if (c > 1.5) c = 1.5; if (c < -1.5) c = -1.5
            wx = oz - ox * c; wz = -ox - oz * c; t = atan2(wx, wz) * 57.29578 - h
            while (t > 180) t -= 360; while (t <= -180) t += 360; printf "%.0f\n", t }')"
    done
    "$@" || fail "circling $x,$z did not end it within the time ($(ship))"
}
# Presses E, inside the ring round a place, until the screen of that place shows.
open_by_e() {
    local screen=$1 before
    before=$(visits "$screen")
    for _ in $(seq 12); do
        xdotool key e
        sleep 0.3
        more "$screen" "$before" && return 0
        answer
    done
    fail "E did not open the $screen screen ($(ship))"
}
# Whether a button at that place is lit: gold or green, as a button that can be pressed is, or red, as the Close of a
# window that no other window covers.
lit() {
    local red green blue
    read -r red green blue <<<"$(pixels -left "$2" -top "$3" -width 1 -height 1)"
    case $1 in
    gold) ((red > 200 && green > 140 && blue < 90)) ;;
    red) ((red > 180 && green < 100 && blue < 80)) ;;
    green) ((green > 150 && red < 130 && blue < 100)) ;;
    esac
}
gold() { lit gold "$@"; }
# Steers at a chest until it is taken and its screen comes up. Close by, a sharp turn would only circle the chest,
# so the ship sails on a little to come round at it again.
sail_over() {
    local x=$1 z=$2 opened distance turn
    opened=$(visits OpenChestMenu_Game)
    for _ in $(seq 40); do
        more OpenChestMenu_Game "$opened" && return 0
        [[ -n $(chest_afloat) ]] || return 0
        read -r distance turn <<<"$(bearing "$x" "$z")"
        if ((${turn#-} < 100)) || awk -v d="$distance" 'BEGIN { exit !(d > 3) }'; then
            turn_by "$turn"
        fi
        next_line
        held && return 0
    done
}

echo "== The first chapter: to the pirates' cove"
first_chapter() { [[ $(grep -o '"missionID":"[a-z_]*"' "$events" | head -1) == '"missionID":"dabloon_defeat_island"' ]]; }
within 60 first_chapter || fail "the story did not begin with the dabloon island"
sail_to -50 -127 3
sail_to -55 -138 4
sail_to -84 -146 3
sail_to -89 -139 2
# Inside the ring round the cove's bay, E opens the cove.
open_by_e PiratesCoveMenu
# The old salts' tale comes up over the cove, on a loaded machine a while after it; its Aye closes the cove as well
# and sends the ship on to the dabloon island. An Aye of the first mate's pressed as the tale came in may leave the
# cove open, and its Close is then pressed.
within 20 lit green 560 583 || fail "the old salts' tale did not come up over the cove"
sleep 1
shot cove-tale
click 640 583
sleep 1.5
lit red 1030 141 && click 1047 141
sleep 1
shot cove-left

echo "== The dabloon island: its guards, its gold boat and its chest"
# The ship may have run on to the head of the bay, against the cove's jetty, so she turns and sails out of its mouth
# first.
sail_to -86 -147 3
sail_to -40 -128 3
shot dabloon-island
circle_until -30 -120 5 300 more OpenChestMenu_Game 0
sleep 1.5
shot chest
# Whether the card at that place still lies face down: the back is dark brown where every face is bright.
face_down() {
    local red green blue
    read -r red green blue <<<"$(pixels -left $(($1 - 50)) -top 300 -width 1 -height 1)"
    ((red < 80 && green < 80 && blue < 80))
}
# The chest opens and each card is turned over before Collect. The first mate's tip over the cards takes the first
# clicks, and a card turns only when none is turning, so each card is clicked until its face shows.
click 640 630
sleep 2.5
shot chest-cards
for _ in $(seq 15); do
    down=0
    for x in 410 640 870; do
        if face_down $x; then
            down=1
            click $x 350
            sleep 1
        fi
    done
    ((down)) || break
done
((down == 0)) || fail "the chest's cards did not turn over"
sleep 1
shot chest-turned
click 640 630
afloat || fail "the chest's Collect did not let the ship sail on"
counted() { [[ $(profile_value '<Mission id="dabloon_defeat_island">.*?<Goal>(\d+)<') == 1 ]]; }
within 10 counted || fail "the chapter did not count the gold boat's chest"

echo "== The island cleared: its dabloon"
# The next chapter is given as the island pays.
paid() { grep -q '"missionID":"dabloon_upgrade"' "$events"; }
purse() { [[ $(profile_value '<CollectedDabloons>(\d+)<') == 1 ]]; }
circle_until -30 -120 5 180 paid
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

echo "== The dabloon spent at the cove"
# The next chapter sends the ship back to the cove, whose upgrades take dabloons. The dabloon is spent there as soon
# as the ship arrives; the chapter counts the upgrade even before its word comes.
sail_to -50 -127 3
sail_to -55 -138 4
sail_to -84 -146 3
sail_to -89 -139 2
open_by_e PiratesCoveMenu
sleep 1.5
shot cove-upgrades
# A tip on the first visit with dabloons says what they buy; any click carries on.
click 640 250
sleep 1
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
completed() { grep -q "\"mission_completed\".*\"missionID\":\"$1\"" "$events"; }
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

echo "== The new patch kit fitted at the shop"
# The chapter after sends the ship round the start island to its harbour, whose hold has the chapters' new gear:
# out of the cove's bay to the south, east past its arm, and up the channel between the two islands.
sail_to -86 -147 3
sail_to -76 -145 3
sail_to -79 -130 3
sail_to -78 -110 3
sail_to -62 -108 2
open_by_e HarbourMenu
sleep 1.5
shot harbour
# A tip points at the hold.
click 640 600
sleep 1
click_to Inventory 820 44
sleep 1.5
shot hold
# And one there says how to fit an item; then the patch kit's card goes onto slot 1, bottom left, whose gear is
# worked by a key.
click 1000 600
sleep 1
fitted() { profile_value '<Item id="(ShipRepair_Tutorial)"' | grep -q .; }
for _ in $(seq 5); do
    drag 420 300 240 660
    within 5 fitted && break
    click 1000 600
    sleep 1
done
fitted || fail "dragging the patch kit onto a slot did not fit it"
shot patch-kit-fitted
click 1230 40
afloat || fail "closing the harbour did not let the ship sail on"
sleep 1
shot patch-kit-at-sea
# Its key mends the hull over a moment, once the kit's first cooldown, which begins as it is fitted, has run out: the
# key is pressed until the hull gains, as nothing else mends it there. It is held for a few frames, since a loaded machine may draw none between a
# quick press and its release. A hull that the fights left whole has nothing to mend, and the kit waits.
lowest=$(ship_health)
mend() {
    local health
    health=$(ship_health)
    ((health < lowest)) && lowest=$health
    ((health > lowest)) && return 0
    xdotool keydown 1
    sleep 0.3
    xdotool keyup 1
    sleep 1
    (($(ship_health) > lowest))
}
if ((lowest < 500)); then
    within 120 mend || fail "the patch kit's key did not mend the hull ($lowest, then $(ship_health))"
fi
shot patch-kit-used
acquired() { grep -q "\"mission_acquired\".*\"missionID\":\"$1\"" "$events"; }
within 60 acquired equip_tutorial_items || fail "the chapter of the new items did not begin"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The opening chapters are open, the dabloon spent and the new gear fitted."
