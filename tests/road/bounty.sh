#!/usr/bin/env bash
# A new captain's first bounty and first death in the real game, in a window on a virtual display, played as a
# reckless newcomer would: the guns sink the ships and props about the home waters until the wanted bar fills and the
# sea patrol comes, then the ship sails on into the elves' waters, above her level, and goes down under enemy guns
# without ever stopping to mend; and the captain sails again.
# Usage: bounty.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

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

step "A new captain at sea"
launch --print-ship
new_captain_at_sea
printing() { [[ -n $(ship) ]]; }
within 10 printing || fail "the game printed nothing of its ship"
shot 1-at-sea
(($(ship_health) > 0)) || fail "the ship set sail with no health: $(ship)"
answer_advice
empty=$(wanted)

# Places where the ship chased an enemy for a long while and came no nearer, as "X Z" pairs: an enemy ashore beyond a
# reef, or one that keeps its distance. An enemy within twelve of one of them is not made for again.
shunned=
# The awk function that tells whether an enemy lies by a shunned place.
shunning='function shunned(ex, ez,   i, n, s) {
    n = split(shun, s, " ")
    for (i = 1; i < n; i += 2) if ((s[i] - ex) ^ 2 + (s[i + 1] - ez) ^ 2 < 144) return 1
    return 0 }'
# The nearest enemy that the game printed after the ship's latest place, as "X Z", or nothing when none is within
# the given distance.
nearest_enemy() {
    awk -v sight="$1" -v shun="$shunned" "$shunning"'
        /^ship:/ { x = $2; z = $3; best = ""; far = sight * sight }
        /^enemy:/ { d = ($2 - x) ^ 2 + ($3 - z) ^ 2; if (d < far && !shunned($2, $3)) { far = d; best = $2 " " $3 } }
        END { print best }' "$work/game.log"
}
# The enemy that a careless captain makes for, as "X Z": the one with the most enemies still asleep about it, which
# its fight rouses, and the nearest of equals; or nothing when none is within the given distance. A sleeper that she
# has already come close to without waking it sleeps in a camp that she cannot reach, up a shore, and counts for
# nothing; nor is it made for.
biggest_crowd() {
    awk -v sight="$1" -v shun="$shunned" "$shunning"'
        /^ship:/ { x = $2; z = $3; n = 0 }
        /^enemy:/ {
            n++; ex[n] = $2; ez[n] = $3; key = int($2) " " int($3)
            if ($4 == "asleep" && ($2 - x) ^ 2 + ($3 - z) ^ 2 < 36) unreached[key] = 1
            asleep[n] = $4 == "asleep"; rousable[n] = asleep[n] && !(key in unreached)
        }
        END {
            best = ""; far = sight * sight
            for (i = 1; i <= n; i++) {
                d = (ex[i] - x) ^ 2 + (ez[i] - z) ^ 2
                if (d >= far || (asleep[i] && !rousable[i]) || shunned(ex[i], ez[i])) continue
                crowd = 0
                for (j = 1; j <= n; j++) if (rousable[j] && (ex[j] - ex[i]) ^ 2 + (ez[j] - ez[i]) ^ 2 < 144) crowd++
                if (best == "" || crowd > most || (crowd == most && d < near)) { best = ex[i] " " ez[i]; most = crowd; near = d }
            }
            print best }' "$work/game.log"
}
# Whether an enemy that is awake lies within ten of the ship.
in_a_fight() {
    awk '/^ship:/ { x = $2; z = $3; near = 0 }
        /^enemy:/ && $4 == "awake" && ($2 - x) ^ 2 + ($3 - z) ^ 2 < 100 { near = 1 }
        END { exit !near }' "$work/game.log"
}
# Hunts as a reckless captain does, for up to SECONDS of play or until the condition holds, and says whether it did: the
# bow is turned at the nearest enemy in sight, whose guns the ship's own answer by themselves, and with none in sight
# the ship sails on round the given places, X Z pairs, waking the camps on the islands that she passes. She boosts
# whenever she can, except in a fight, which she would only leave behind, and never stops to mend. With sight set, only
# the enemies that near are turned at. A ship that has made less than two lengths in five seconds is wedged, in a bay,
# on a shore or up a beach, chasing an enemy that she cannot reach: she turns hard off it and sails the route for a
# while before she hunts again. An enemy chased for half a minute without coming nearer while nothing hits her is given
# up, and its place shunned.
hunt_until() {
    local limit=$(($(printed) + $1)) route leg=0 roam_until=0 lines=0 still=0 x z enemy distance turn
    local chased= closest=1000000 since=$(printed) health=0 hull gap
    local -a trail=()
    read -ra route <<<"$2"
    shift 2
    while (($(printed) < limit)); do
        "$@" && return 0
        next_line
        "$@" && return 0
        # Held still: by a window, which is answered, or, when no window is found for a few seconds, by a beach that
        # she has run up on, which she is turned off like any other wedge.
        if held; then
            answer
            ((++still < 4)) && continue
        else
            still=0
        fi
        read -r x z _ <<<"$(ship)"
        trail[lines % 5]="$x $z"
        if ((++lines >= 5)) && awk -v from="${trail[lines % 5]}" -v x="$x" -v z="$z" 'BEGIN {
            split(from, f, " "); exit !((f[1] - x) ^ 2 + (f[2] - z) ^ 2 < 4) }'; then
            lines=0
            roam_until=$(($(printed) + 12))
            turn_by 120
            continue
        fi
        in_a_fight || xdotool key space
        enemy=
        (($(printed) < roam_until)) || enemy=$(${quarry:-nearest_enemy} "${sight:-30}")
        if [[ -n $enemy ]]; then
            read -r distance turn <<<"$(bearing "${enemy% *}" "${enemy#* }")"
            # The chase is measured against the place that it set out for, since the quarry may switch back and
            # forth between enemies of one crowd; one made for far from that place begins a new chase.
            if [[ -z $chased ]] || awk -v a="$chased" -v b="$enemy" 'BEGIN {
                split(a, p, " "); split(b, q, " "); exit !((p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 > 225) }'; then
                chased=$enemy
                closest=1000000
                since=$(printed)
            fi
            read -r gap _ <<<"$(bearing "${chased% *}" "${chased#* }")"
            # Coming nearer, or being hit, as in a fight at close range, is a chase that goes somewhere.
            hull=$(ship_health)
            if awk -v d="$gap" -v c="$closest" 'BEGIN { exit !(d < c - 2) }' || ((hull < health)); then
                closest=$gap
                since=$(printed)
            elif (($(printed) - since > 30)); then
                shunned+=" $chased $enemy"
                chased=
                continue
            fi
            health=$hull
        else
            chased=
            read -r distance turn <<<"$(bearing "${route[leg]}" "${route[leg + 1]}")"
            if awk -v d="$distance" 'BEGIN { exit !(d < 5) }'; then
                leg=$(((leg + 2) % ${#route[@]}))
                read -r distance turn <<<"$(bearing "${route[leg]}" "${route[leg + 1]}")"
            fi
        fi
        turn_by "$turn"
    done
    "$@"
}

step "The wanted bar fills"
# Every ship sunk or prop broken adds to the bounty. The ship hunts in the home waters, round the dabloon island east
# of the start between the islands about it. Half a stage shows on the bar; the sea patrol comes at the tenth.
home="-45 -105 -15 -105 -15 -135 -45 -135"
destroyed() {
    local kills props
    kills=$(profile_value '<TotalEnemiesKilled>(\d+)<')
    props=$(profile_value '<TotalObstaclesDestroyed>(\d+)<')
    echo $((${kills:-0} + ${props:-0}))
}
half_full() { (($(destroyed) >= 5 && $(wanted) > empty + 100)); }
hunt_until 240 "$home" half_full || fail "five kills did not show on the wanted bar ($empty, then $(wanted) pixels)"
shot 2-wanted
came_or_sunk() { came || sunk; }
hunt_until 240 "$home" came_or_sunk || fail "the wanted bar did not call the sea patrol ($(destroyed) destroyed)"
came || fail "the ship sank before the sea patrol came"

step "A death under enemy guns"
# With the hunters in her wake, she makes for the elves' waters to the north-east, well above her level, turning only
# at enemies close by on the way. There she goes wherever the biggest crowd still sleeps, rousing camp after camp
# about the islands on her way, with those already roused in her wake, until she goes down.
among_elves() {
    sunk && return 0
    local x z
    read -r x z _ <<<"$(ship)"
    awk -v x="$x" -v z="$z" 'BEGIN { exit !(x > -20 && z > -80) }'
}
sight=5 hunt_until 120 "-15 -78" among_elves || fail "the ship did not reach the elves' waters: $(ship)"
elves="-15 -75 15 -75 15 -45 15 -15 -15 -15 -15 -45"
quarry=biggest_crowd sight=45 hunt_until 480 "$elves" sunk || fail "the enemies did not sink the ship: $(ship)"
sleep 1
shot 4-second-chance

step "Letting her sink"
click 520 517
sleep 2.5
shot 5-sunk
within 10 seen GameOverIntro || click_to GameOverIntro 520 517
within 30 seen Lose || fail "the voyage's end did not follow the game over"
# The board counts up its figures one by one, and lights its buttons only once the total has been counted.
within 60 lit green 690 620 || fail "the voyage's end did not light its Retry within 60 s"
shot 6-voyage-end
seen game_over || fail "the game did not count the death"

step "Retry"
click_to WorldLoadingScreen 787 610
within 120 seen game_start 2 || fail "the retry did not set sail within 120 s"
printed=$(grep -c '^ship: ' "$work/game.log")
more_printed() { (($(grep -c '^ship: ' "$work/game.log") > printed + 3)); }
within 180 more_printed || fail "the game printed nothing of the new ship"
shot 7-again
(($(ship_health) > 0)) || fail "the ship of the retry set sail sunk: $(ship)"
(($(wanted) < empty + 20)) || fail "the retry kept the wanted bar of the run before"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The captain has been hunted, sunk and sailed again."
