#!/usr/bin/env bash
# A ship bought on the harbour's ship page, in the real game in a window on a virtual display, driven with keys and
# clicks. A captain of level 10 whom the game has prepared, with a purse for it, sails to the harbour, finds the
# Brimstone among the raiders and buys it; the game closes and starts again, and she is in her fleet and under sail,
# with the Brimstone's hull. At a camp her barrage of burning shells, with no gun beside it, hurts the enemies.
# Usage: brimstone.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on
# failure, with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

# The Brimstone's price, and the hull of the captain's first ship, as the ship page shows them.
price=12500
first_hull=500
saved_ship() { profile_value '<NextShip>(\w+)<'; }
owns_brimstone() { profile_value '(<Ship id="Brimstone">)' | grep -q .; }
gold_saved() { profile_value '<Gold>(\d+)<'; }

# The barrage's shells land in three lanes, the bow's and one a little to either side, walking out from two lengths
# ahead of the bow to about five while she sails on under it: an enemy is hit when it lies that far ahead with the bow
# on it. Nearer, the shells fly over it. She makes up to two lengths between the line read and the first volley on a
# crowded machine, so she fires on an enemy that the line shows 3.8 to 5.5 ahead; one that she would come round on
# must lie 2.8 off at least.
barrage_least=2.8 barrage_nearest=3.8 barrage_farthest=5.5 barrage_aim=10
# The enemy that the barrage is laid on, as "X Z STILL": the nearest that lies far enough off to come round on, of the
# towers of the camps if any is in sight, with STILL 2, else of the ships that lay still since the line before, with
# STILL 1, else of any. A ship at anchor in her camp wakes as she comes near and makes for her at once, out of the
# shells' walk, and a hunter keeps close on her beam as she turns; a tower stands.
barrage_target() {
    awk -v least="$barrage_least" '
        /^ship:/ { split("", then); for (k in now) then[k] = now[k]; split("", now); x = $2; z = $3 }
        /^enemy:/ && $4 != "turned" { now[$8] = $2 " " $3 " " $5 }
        END {
            best = 1e9; still = 0
            for (k in now) {
                split(now[k], p, " "); d = (p[1] - x) ^ 2 + (p[2] - z) ^ 2
                if (d < least * least) continue
                s = 0
                if (p[3] == "tower") s = 2
                else if (k in then) { split(then[k], q, " "); s = (p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 < 0.09 }
                if (s > still || (s == still && d < best)) { best = d; still = s; e = p[1] " " p[2] " " s }
            }
            print e }' "$work/game.log"
}
# The enemies in sight at the last printed line and the run's kills, on one line: "KILLS ID:HEALTH ...".
standing() {
    awk '/^ship:/ { s = $8 } /^enemy:/ { s = s " " $8 ":" $6 } END { print s }' "$work/game.log"
}
# Whether the standing of then has changed by a hit since: an enemy sunk, or one in sight then and now with less
# health.
hurt_since() {
    standing | awk -v then="$1" '{
        n = split(then, t, " "); for (i = 2; i <= n; i++) { split(t[i], f, ":"); h[f[1]] = f[2] }
        if ($1 > t[1]) hurt = 1
        for (i = 2; i <= NF; i++) { split($i, f, ":"); if ((f[1] in h) && f[2] < h[f[1]]) hurt = 1 } }
        END { exit !hurt }'
}
# Lays the barrage on an enemy of a camp and watches its shells land, for up to that many seconds of play. She sails at
# the enemy that barrage_target names, waking a camp on the way, until it lies within the shells' walk with the bow on
# it, turning by the printed heading as often as it takes, since a crowded machine plays a key's hold as a smaller
# turn. Space fires once the barrage has come round, and is pressed again while the printed ability stays ready; she
# holds the bow on the enemy while the volleys walk out, and the next seconds of play tell whether any shell struck.
# Counts the barrages fired in barrages.
barrages=0
lay_barrage() {
    local until=$(($(printed) + $1)) pinned=0 opening=0 enemy x z still distance turn before landed
    while (($(printed) < until)); do
        next_line
        # Held by a window, or run up a shore, where she may still lay the barrage on an enemy ahead until she is
        # turned off it.
        crawled 3 && ((turned_off)) && continue
        enemy=$(barrage_target)
        if [[ -z $enemy ]]; then
            # Only a hunter close by, or nothing in sight: she sails straight on, which opens the distance, or on to
            # look for a camp.
            [[ -n $(nearest_enemy) ]] || find_enemy 8
            continue
        fi
        read -r x z still <<<"$enemy"
        read -r distance turn <<<"$(bearing "$x" "$z")"
        # Ready, but too near to fire on: she sails off until it lies beyond the shells' walk, and comes round on it.
        if awk -v d="$distance" -v b="$barrage_farthest" 'BEGIN { exit !(d > b) }'; then
            opening=0
        elif ((still)) && ability_ready && awk -v d="$distance" -v a="$barrage_nearest" 'BEGIN { exit !(d < a) }'; then
            opening=1
        fi
        if ((opening)); then
            turn_by $((turn > 0 ? turn - 180 : turn + 180))
            continue
        fi
        if ((!still)) || ! ability_ready || ((${turn#-} > barrage_aim)) ||
            ! awk -v d="$distance" -v a="$barrage_nearest" -v b="$barrage_farthest" 'BEGIN { exit !(d >= a && d <= b) }'; then
            turn_by "$turn"
            continue
        fi
        before=$(standing)
        barrages=$((barrages + 1))
        echo "  barrage $barrages on the enemy at $x $z, $distance ahead, the bow $turn degrees off it"
        for _ in 1 2 3; do
            xdotool keydown space
            sleep 0.3
            xdotool keyup space
            next_line
            [[ $(ability_state) == cooling ]] && break
        done
        shot "barrage-$barrages"
        if [[ $(ability_state) != cooling ]]; then
            echo "  Space did not fire it"
            continue
        fi
        landed=$(($(printed) + 6))
        while (($(printed) < landed)); do
            hurt_since "$before" && return 0
            read -r _ turn <<<"$(bearing "$x" "$z")"
            turn_by "$turn"
            next_line
        done
        hurt_since "$before" && return 0
        echo "  it struck nothing"
    done
    return 1
}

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
# Off the jetty first, back along the way she came in, into open water on the way to the camps west of the isle.
sail_to -74 -108 2
lay_barrage 300 || fail "the barrage hurt no enemy in five minutes of play ($barrages fired; $(ship))"
shot barrage-landed

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The Brimstone is bought and sails."
