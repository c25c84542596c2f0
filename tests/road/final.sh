#!/usr/bin/env bash
# The final fight, in the real game in a window on a virtual display, driven with keys. A captain on the story's last
# chapter, with the trident fitted, whom the game has prepared, sails round the world's edge to the drowned arena. Its
# ring readies the sea and carries her in; the leviathan rises as the bridge comes down, and she has her ship back at
# the speed she had. Its bar and tune come up. She sinks the four guards on the rim and sweeps up their glow until the
# trident holds fifty; fights the leviathan through its volleys, its falling wrecks, its dive and its tentacles until
# it has surfaced again and the trident rises at half its strength; and strikes with the trident's key. The game says
# so, carries her home to the human waters, and the story is complete.
# Usage: final.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"

# The last printed line of a kind ("boss", "bar", "music", "notice", "trident"), without its word.
shown() {
    awk -v kind="$1" '/^ship:/ { v = "" } $1 == kind ":" { $1 = ""; v = substr($0, 2) } END { print v }' \
        "$work/game.log"
}
# The leviathan's place and heading, "X Z HEADING", taken once it has risen: the arena holds still.
frame=
take_frame() {
    local bx bz bh
    read -r bx bz bh _ <<<"$(shown boss)"
    [[ -n $bh ]] && frame="$bx $bz $bh"
}
hears() { [[ $(shown music) == "$1" ]]; }
bar_shows() { [[ $(shown bar) == "$1" ]]; }
boss_afloat() { [[ -n $(shown boss) ]]; }
glow() { shown trident | awk '{ print $1 + 0 }'; }
raised() { [[ $(shown trident) == *raised ]]; }
story_done() { [[ -n $(profile_value '(<Story CurrentStoryID="kill_final_boss" DidComplete="True")') ]]; }
# Where a place of the arena lies, given from the leviathan's plinth in its own frame (RIGHT and AHEAD, the leviathan
# looking over its bridge), as "X Z": the sea turns the arena's island as it turns any.
arena() {
    echo "$frame" | awk -v a="$1" -v b="$2" '{ r = $3 / 57.29578; fx = sin(r); fz = cos(r)
        printf "%.1f %.1f\n", $1 + a * fz + b * fx, $2 - a * fx + b * fz }'
}
# The guards still standing on the arena's rim: the towers printed within reach of the leviathan, but for itself.
guards_standing() {
    awk -v frame="$frame" 'BEGIN { split(frame, f, " ") } /^ship:/ { n = 0 }
        /^enemy:/ && $5 == "tower" { d = ($2 - f[1]) ^ 2 + ($3 - f[2]) ^ 2; if (d > 1 && d < 121) n++ }
        END { print n + 0 }' "$work/game.log"
}
# Only within the arena: out of it the guards sleep unseen, as whatever the ship has left behind does.
in_arena() {
    local x z
    read -r x z <<<"$(arena 0 -6)"
    ship | awk -v x="$x" -v z="$z" '{ exit !(($1 - x) ^ 2 + ($2 - z) ^ 2 < 64) }'
}
guards_down() { in_arena && (($(guards_standing) == 0)); }
# The health that the guards standing on the rim have left between them.
guards_health() {
    awk -v frame="$frame" 'BEGIN { split(frame, f, " ") } /^ship:/ { n = 0 }
        /^enemy:/ && $5 == "tower" { d = ($2 - f[1]) ^ 2 + ($3 - f[2]) ^ 2; if (d > 1 && d < 121) n += $6 }
        END { print n + 0 }' "$work/game.log"
}
# Plays a step of the fight, a command given its patience (which ends true once the step is done), round after round,
# up to LIMIT seconds of play in all, for as long as MEASURE says something new after each round: a fight that stands
# still fails.
persevere() {
    local limit=$(($(printed) + $1)) measure=$2 before
    shift 2
    while true; do
        before=$($measure)
        "$@" && return 0
        (($(printed) < limit)) || return 1
        [[ $($measure) != "$before" ]] || return 1
    done
}
# The distance the ship made between the last two lines.
pace() {
    grep '^ship: ' "$work/game.log" | tail -2 | awk 'NR == 1 { x = $2; z = $3 } NR == 2 {
        printf "%.2f\n", sqrt(($2 - x) ^ 2 + ($3 - z) ^ 2) }'
}
# Circles a place of the arena, given from the plinth, for up to SECONDS of play or until the condition holds.
circle_arena() {
    local a=$1 b=$2 radius=$3 seconds=$4 x z
    shift 4
    read -r x z <<<"$(arena "$a" "$b")"
    circle_until "$x" "$z" "$radius" "$seconds" "$@"
}
# The glow afloat nearest the ship, as "X Z", but for any within a length of the places given ("X Z X Z ...").
nearest_glow() {
    local x z
    read -r x z _ <<<"$(ship)"
    awk -v x="$x" -v z="$z" -v skip="$1" 'BEGIN { k = split(skip, s, " ") }
        /^ship:/ { n = 0 } /^glow:/ { gx[++n] = $2; gz[n] = $3 }
        END { best = -1
            for (i = 1; i <= n; i++) {
                near = 0
                for (j = 1; j < k; j += 2) if ((gx[i] - s[j]) ^ 2 + (gz[i] - s[j + 1]) ^ 2 < 1) near = 1
                d = (gx[i] - x) ^ 2 + (gz[i] - z) ^ 2
                if (!near && (best < 0 || d < best)) { best = d; g = gx[i] " " gz[i] }
            }
            if (best >= 0) print g }' "$work/game.log"
}
full() { (($(glow) >= 50)); }
# Sweeps up the glow afloat, the nearest first, until the trident holds what it needs. A spark that she has not reached
# in twenty seconds of play, as one against a wreck that the leviathan dropped, or one inside her turning circle that
# she only sails round, is left for the others and tried again once they are gone.
sweep_glow() {
    local until=$(($(printed) + $1)) ball distance turn chased= since=0 skipped=
    while (($(printed) < until)); do
        full && return 0
        answer
        ball=$(nearest_glow "$skipped")
        if [[ -z $ball && -n $skipped ]]; then
            skipped=
            continue
        fi
        if [[ -z $ball ]]; then
            circle_arena 0 -6.6 4 5 full && return 0
            continue
        fi
        if [[ $ball != "$chased" ]]; then
            chased=$ball since=$(printed)
        elif (($(printed) - since > 20)); then
            skipped="$skipped $ball" chased=
            continue
        fi
        read -r distance turn <<<"$(bearing $ball)"
        # Close by with the spark abeam or astern, a hard turn would only circle it: she sails on a little and comes
        # round at it again.
        if ((${turn#-} < 100)) || awk -v d="$distance" 'BEGIN { exit !(d > 3) }'; then
            turn_by "$turn"
        fi
        next_line
    done
    full
}
# Presses the trident's key once a second while she circles before the leviathan, until it has struck.
strike() {
    local until=$(($(printed) + $1))
    while (($(printed) < until)); do
        boss_afloat || return 0
        [[ $(phase) == dead ]] && return 0
        xdotool key 1
        circle_arena 0 -6.6 5 1 false || true
    done
    ! boss_afloat || [[ $(phase) == dead ]]
}

step "A captain on the last chapter, with the trident fitted, prepared by the game"
prepared final-road
captain_to_sea
shot at-sea
[[ $(shown trident) == "0 / 50" ]] || fail "the trident's slot does not count its glow ($(shown trident))"

step "Round the world's edge to the drowned arena"
# South past the home waters into the black water, which carries her to the north of the sea; then down the lane
# between the dwarves' and the vikings' islands.
sail_to -45 -150 4
sail_to -45 -182 4
sail_to 15 -182 4
over_the_edge() { ship | awk '{ exit !($2 > 100) }'; }
for _ in $(seq 60); do
    over_the_edge && break
    read -r _ turn <<<"$(bearing 15 -220)"
    turn_by "$turn"
    next_line
done
over_the_edge || fail "the black water did not carry the ship to the north of the sea ($(ship))"
shot over-the-edge
sail_to 15 137 4
shot final-waters
before=$(pace)

step "The arena's ring readies the sea and carries her in"
# The ring lies 20 about the arena's middle, across the lane: she sails on down the middle of the lane, clear of the
# guns on the arena's rim, and circles beyond its foot until she is taken out of her hands and carried in.
sail_to 15 108 4
circle_until 14 99 3 120 take_frame || fail "the arena's ring did not carry the ship to the leviathan ($(ship))"
shot leviathan-rises
next_line
next_line
after=$(pace)
awk -v a="$after" -v b="$before" 'BEGIN { exit !(a >= 0.5 * b && a > 0.3) }' ||
    fail "the ship came out of the arena's show at $after a line, where she went in at $before"
within_play 10 bar_shows "The Leviathan" || fail "the leviathan's bar did not show ($(shown bar))"
hears FINAL_BOSS || fail "the final fight's tune did not play ($(shown music))"
shot leviathan-bar

step "The four guards on the rim sink, and their glow fills the trident"
# Circling the water before the leviathan's mouth, she passes within reach of each guard in turn.
persevere 1500 guards_health circle_arena 0 -6 4.5 240 guards_down ||
    fail "$(guards_standing) of the guards on the rim still stand"
shot guards-down
persevere 900 glow sweep_glow 120 || fail "the trident holds $(glow) of the 50 glow it needs"
shot trident-full

step "The leviathan, worn down through a whole round of its attacks, lets the trident rise"
# Its phase is the last field of its line: idle, volley, summon, dive, tentacles, surface.
phase() { shown boss | awk '{ print $6 }'; }
seen_tentacles=0
round_done() {
    [[ $(phase) == tentacles ]] && seen_tentacles=1
    ((seen_tentacles)) && [[ $(phase) =~ ^(idle|volley|summon)$ ]] && raised
}
boss_state() { shown boss | awk '{ print $4, $6 }'; }
persevere 2400 boss_state circle_arena 0 -6.6 5 240 round_done ||
    fail "no round of the leviathan's attacks ended with it at the surface and the trident raised ($(shown boss), trident $(shown trident))"
shot trident-raised

step "The trident strikes it dead"
strike 120 || fail "the trident's key did not finish the leviathan ($(shown boss))"
shot trident-strikes
# She waits in the arena for the word, as the leviathan sinks and the bridge with it.
defeat_told() { [[ $(shown notice) == "You defeated the final boss!" ]]; }
circle_arena 0 -6.6 5 60 defeat_told ||
    fail "the game did not say that the final boss is defeated ($(shown notice))"
shot final-boss-defeated

step "Home in the human waters, with the story complete"
home() { ship | awk '{ exit !($2 < -75) }'; }
within_play 40 home || fail "the ship was not carried home ($(ship))"
shot home-again
within_play 20 story_done || fail "the captain's file does not hold the last chapter complete"
owned | grep -qx trident && fail "the trident is still in the hold"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The final fight is won and the story is complete."
