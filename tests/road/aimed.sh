#!/usr/bin/env bash
# The aimed and fired items in the real game, in a window on a virtual display, driven with keys, clicks, drags and a
# gamepad. A captain whom the game itself has prepared, with a purse and the mutiny skull fitted, buys a fired item at
# the harbour, fits it from the hold in place of her cannon and sinks a ship with it; throws the skull at an enemy
# with a click and sees crews turn; fits the oil patch and drags its marker out over an enemy, who wallows; fits the
# doomsday keg and fires it, the HUD gone and the sea at half speed until its release; fits the storm bottle, whose
# sky goes dark; and fits the spotter's mortar, whose reticle a gamepad's right stick steps and whose shell it fires.
# Usage: aimed.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"
# The fights stay in the first captain's waters, where the enemies are her match.
home_waters=1

step "A captain prepared by the game, with a purse and the aimed items"
prepared aimed-road

step "Out to sea"
mkfifo "$work/gamepad"
# Held open for writing, so that the game's end of the pipe never waits for a writer.
exec 7<>"$work/gamepad"
pad() { echo "$*" >&7; }
pad_press() {
    pad down "$1"
    sleep 0.3
    pad up "$1"
}
captain_to_sea --gamepad-pipe "$work/gamepad"
shot at-sea

# The items' keys are held for a few frames, since a loaded machine may draw none between a quick press and its release.
slot() {
    xdotool keydown 1
    sleep 0.3
    xdotool keyup 1
}
turned() { (($(awk '/^ship:/ { n = 0 } /^enemy:/ && $4 == "turned" { n++ } END { print n + 0 }' "$work/game.log") > 0)); }
# Whether the ship has gone down, and waits on the shipwrights' second chance.
down() { (($(ship_health | awk '{ print $1 + 0 }') < 1)) && [[ -n $(ship) ]]; }

step "A fired item bought at the harbour, fitted and sinking a ship"
to_harbour
# The fired items that a harbour sells and that fire by themselves at a ship: the rockets but for the homing rocket,
# whose reach of three the first waters' ships keep just outside as they circle a ship that goes at them, the ordnance
# but for the mines, which are laid astern for a chaser to sail into, where a ship that goes at the enemy leads none,
# the tenders' harpoon, and the guns among the aimed items. The tenders' repairs sink no ship.
buy_from_shop "$(ids_of Rockets Ordnance Tenders |
    grep -vx -e homing_rocket -e rumble_mines -e repair_parcels -e repair_burst
    printf '%s\n' rifle long_rifle hex_doll)"
shot bought
echo "bought $bought"
fit_from_hold "$bought"
shot bought-fitted
click 1230 40
afloat || fail "closing the harbour did not let the ship sail on"

# Out to the first enemies, which the new item, fired by itself with no gun beside it, sinks.
sunk=$(kills)
sank_one() { (($(kills) > sunk)); }
find_enemy
# A common piece, such as the first harbour sells, takes a while to sink a ship of a crowd, which may sink her
# meanwhile: she is patched up and fights on.
fight_until 240 sank_one || fail "the $bought sank no ship in four minutes"
shot bought-sank

step "The mutiny skull, thrown with a click at an enemy"
# Its key makes it wait for a click on a ship, and it takes no other: the click follows the nearest enemy, as the
# enemy may sail off first, until crews turn. The skull flies a second, and a ship that sinks meanwhile turns no crew,
# so the click goes for one with health to spare.
hale_enemy() {
    awk -v home="${home_waters:-}" '/^ship:/ { x = $2; z = $3; best = 1e9; e = "" }
         /^enemy:/ && $4 == "awake" && $5 == "ship" && $6 >= 40 && (!home || $3 < -90) {
             d = ($2 - x) ^ 2 + ($3 - z) ^ 2; if (d < best) { best = d; e = $2 " " $3 } }
         END { print e }' "$work/game.log"
}
for _ in $(seq 12); do
    find_enemy
    # A window that came up meanwhile, such as a daily quest's reward, would take the key and the click.
    answer
    shot mutiny-enemy
    slot
    # A ship's place is a line old by the time a click lands, and a ship sails a length in less than that, so the click
    # goes where she will be a moment after the line, as her pace and the ship's from the last two lines tell.
    for _ in $(seq 8); do
        next_line
        # A ship that goes down meanwhile brings the shipwrights' window, whose Let her sink a click at an enemy could
        # press: she is patched up, and the skull's key pressed again.
        if down; then
            answer
            break
        fi
        enemy=$(hale_enemy)
        [[ -n $enemy ]] || enemy=$(nearest_enemy)
        [[ -n $enemy ]] || break
        for soon in 0.4 0.9; do
            read -r _ _ px py <<<"$(ahead_of $enemy $soon $soon)"
            # Not on the HUD's buttons along the edges, which a click would press.
            [[ -n ${py:-} ]] && clear_of_hud "$px" "$py" && click "$px" "$py"
            sleep 0.4
        done
        turned && break
    done
    within_play 3 turned && break
done
turned || fail "the mutiny skull turned no crew"
shot mutiny-turned

step "The oil patch, dragged out over an enemy"
fit_active oil_patch
# Whatever sails into the patch wallows.
slowed() { (($(held_by slow) > 0)); }
# The hand holds the marker only where no button of the HUD lies under it, so she closes on her prey until it shows
# well inside them: an enemy in her wake shows low on the screen, above the slots' row.
prey_clear() {
    local enemy px py
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || return 1
    read -r px py <<<"$(on_screen $enemy)"
    ((px > 300 && px < 940 && py > 160 && py < 500))
}
for try in $(seq 12); do
    # The patch comes round nine seconds of the game's time after it is fitted or poured, which a loaded machine plays
    # slower than the clock: the ship stands off meanwhile, rather than run up a shore with the key pressed.
    stand_off 6
    line_pace
    find_enemy
    fight_until 20 prey_clear || continue
    # The marker's button comes up on the HUD over the ship, and the patch follows the marker for three seconds from
    # the key, then settles where it lies and works for two seconds more: the button is dragged onto the enemy and
    # held where she will be a little after it settles, so that she sails into it whether it settles a moment early
    # or late, and before a turn of hers takes her off the line that she held.
    marker_by_key 1 20 || continue
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || continue
    echo "try $try: the oil poured at the enemy at $enemy, from $(ship | cut -d' ' -f1,2), $pace s a line"
    hold_marker_on "$enemy" 3 0.6 oil-marker
    shot oil-dragged
    within_play 6 slowed && break
done
slowed || fail "the oil patch slowed no enemy in twelve tries"
shot oil-settled

step "The doomsday keg: the HUD gone and the sea at half speed until its release"
fit_active doomsday_keg
# The keg's cooldown begins as it is fitted, and runs for forty seconds. The HUD is seen by the purse's coin, which it
# shows whatever the hull holds.
hud_shown() { gold 38 150 && gold 52 150; }
not_shown() { ! hud_shown; }
# A window over the sea dims the HUD, as the shipwrights' second chance does when the ship has just gone down: it is
# answered first.
hud_back() { answer && hud_shown; }
within 20 hud_back || fail "the HUD's purse is not where it lies"
stand_off 40
# The helm is held over from here on, so that the ship circles in open water, where she runs up no shore while the
# keg falls. The game prints a line each second of its own clock, which the time scale does not slow: at half speed
# she comes round half as far between two lines.
xdotool keydown d
# The turn in degrees between two printed lines.
turned_by() {
    awk -v a="$(cut -d' ' -f3 <<<"$1")" -v b="$(cut -d' ' -f3 <<<"$2")" 'BEGIN { d = b - a; while (d < 0) d += 360; print d }'
}
moved_between() { [[ $(cut -d' ' -f1,2 <<<"$2") != $(cut -d' ' -f1,2 <<<"$1") ]]; }
# The least and the most that she came round between two lines, over a few lines from the last, each one in which
# she moved at all: a window that holds the run, such as a daily quest's reward, stops her, and one second of them
# may hold the moment at which the sea slowed or sped up again, which the others show whole. With a condition, only
# while it holds.
turn_range() {
    local lines=$1 before after turn least= most=
    shift
    for _ in $(seq "$lines"); do
        before=$(ship)
        next_line
        after=$(ship)
        (($#)) && ! "$@" && break
        moved_between "$before" "$after" || continue
        turn=$(turned_by "$before" "$after")
        [[ -z $least ]] || awk -v t="$turn" -v l="$least" 'BEGIN { exit !(t < l) }' && least=$turn
        [[ -z $most ]] || awk -v t="$turn" -v m="$most" 'BEGIN { exit !(t > m) }' && most=$turn
    done
    [[ -n $least ]] && echo "$least $most"
}
# A window over the sea dims the HUD as well, but holds the ship still: with the HUD gone and the ship under way the
# keg is falling, and the sea slow for some eight seconds of the game's clock.
slow=
keg_falling() {
    local range
    not_shown || return 1
    range=$(turn_range 3 not_shown) || return 1
    slow=${range% *}
}
for _ in $(seq 20); do
    answer
    slot
    sleep 1
    # The circle counts down from three, and then the keg falls.
    within_play 6 keg_falling && break
done
shot keg-falling
[[ -n $slow ]] || fail "the HUD did not go while the keg fell"
# The sea stays slow for some eight seconds of the game's clock, which two crowded cores may take twice as long to play,
# and a ship that went down meanwhile is patched up first: the HUD is looked for at each line, for twenty of them.
for _ in $(seq 20); do
    hud_back && break
    next_line
done
hud_back || fail "the HUD did not come back after the keg's blast"
shot keg-home
sleep 1
# A chest that she sails over as she circles holds her still until it is taken, and three lines without a move give no
# turn to measure: the chest is taken and the lines read again.
fast=
for _ in $(seq 5); do
    answer
    fast=$(turn_range 3 | cut -d' ' -f2) && break
done
xdotool keyup d
[[ -n $fast ]] || fail "the ship did not come round at all after the keg's blast"
awk -v s="$slow" -v f="$fast" 'BEGIN { exit !(s < 0.7 * f) }' ||
    fail "the sea did not slow while the keg fell (she came round $slow degrees in a second, against $fast)"

step "The storm bottle: the sky goes dark"
fit_active storm_bottle
brightness() { pixels -left 300 -top 200 -width 680 -height 300 | awk '{ s += $1 + $2 + $3 } END { print int(s / NR) }'; }
# Its cooldown too begins as it is fitted, in the game's time, which a loaded machine plays slower than the clock: the
# key is pressed until the sky goes dark.
stand_off 30
afloat || fail "the ship did not sail on before the storm"
clear_sky=$(brightness)
# The sea's brightness changes with what sails into the picture, so the sky is judged by the look that found it dark,
# not by a later one.
dark_sky=$clear_sky
darkened() {
    dark_sky=$(brightness)
    ((dark_sky * 10 < clear_sky * 8))
}
for _ in $(seq 10); do
    slot
    within_play 5 darkened && break
    stand_off 2
done
shot storm
((dark_sky * 10 < clear_sky * 8)) || fail "the storm did not darken the sea ($dark_sky against $clear_sky)"

step "The spotter's mortar, aimed with a gamepad's reticle"
# The virtual display takes no gamepad, and the kernel here offers no device to make one with, so the game's own
# piped gamepad stands in: SDL's virtual controller, whose presses reach the game as any gamepad's do.
fit_active spotters_mortar
pad connect
# The mortar comes round a few seconds after it is fitted.
stand_off 6
# While the mortar waits for the pick, the game says so; the reticle rides on its target, and the game prints where it
# lies and the id of the ship under it, as it prints each enemy's.
aiming() { awk '/^ship:/ { a = 0 } /^aiming/ { a = 1 } END { exit !a }' "$work/game.log"; }
not_aiming() { ! aiming; }
reticle_at() { awk '/^ship:/ { r = "" } /^reticle:/ { r = $2 " " $3 " " $4 } END { print r }' "$work/game.log"; }
reticle_shown() { [[ -n $(reticle_at) ]]; }
stepped() { [[ -n $(reticle_at) && $(reticle_at | cut -d' ' -f3) != "${first##* }" ]]; }
# The health of the enemy of that id in the last printed lines; empty once she is no longer among them.
health_of() { awk -v id="$1" '/^ship:/ { h = "" } /^enemy:/ && $8 == id { h = $6 } END { print h }' "$work/game.log"; }
# How many enemies that are awake lie within that distance of the ship.
awake_within() {
    awk -v r="$1" '/^ship:/ { x = $2; z = $3; n = 0 }
        /^enemy:/ && $4 == "awake" && $5 == "ship" && ($2 - x) ^ 2 + ($3 - z) ^ 2 < r * r { n++ }
        END { print n + 0 }' "$work/game.log"
}
two_about() { (($(awake_within 4) >= 2)); }
# The slot's shoulder button starts the pick, which shows a reticle over a ship near her, the right stick steps it to
# the next, and the shoulder again fires at the ship under it, who loses health or sinks. The pick sees only ships
# within five of her and on the screen, so she closes with a crowd first, where two ships lie near her, and the stick
# finds one for the reticle if the first look found none. A pick that shows none is fired off into the water, which
# ends it. A ship alone gives the stick no other to step to, and the shell may miss a ship that turns away: the mortar
# is fired again by other crowds until the stick has stepped the reticle and a shell has struck.
stepped_once= struck=
for try in $(seq 12); do
    # Each try may sink the ships about her, and the next crowd may lie a long way down the coast.
    find_enemy 5 240
    fight_until 20 two_about || true
    # A window that came up meanwhile, such as a daily quest's reward, holds the run and would take the press.
    answer
    pad_press leftshoulder
    # The mortar may still be coming round, or a window have taken the press.
    within 4 aiming || continue
    within 3 reticle_shown || for _ in 1 2 3; do
        pad axis rightx 1
        sleep 0.3
        pad axis rightx 0
        within 2 reticle_shown && break
    done
    if ! reticle_shown; then
        echo "try $try: the pick found no ship near her"
        for _ in 1 2 3; do
            pad_press leftshoulder
            within 8 not_aiming && break
            answer
        done
        continue
    fi
    first=$(reticle_at)
    shot reticle
    stepped=
    for _ in 1 2 3; do
        # A push held for a fifth of a second steps again, which with two ships about her brings the reticle back to
        # the first: the stick is let go sooner.
        pad axis rightx 1
        sleep 0.1
        pad axis rightx 0
        if within 3 stepped; then
            stepped=1 stepped_once=1
            shot reticle-stepped
            break
        fi
    done
    aim=$(reticle_at)
    target=${aim##* } before=$(health_of "${aim##* }")
    sunk=$(kills)
    # The pick ends with the press that fires, as the next line that the game prints shows, which a crowded machine
    # may be slow to. A window that came up meanwhile, such as the first mate's advice, holds the run and takes the
    # press: it is answered and the shoulder pressed again.
    for _ in 1 2 3; do
        pad_press leftshoulder
        within 8 not_aiming && break
        answer
    done
    aiming && fail "the shoulder button fired no shell at the reticle"
    echo "try $try: the reticle ${stepped:+stepped from the ship at ${first% *} to another and }fired at ${aim% *}"
    # The shell flies for a second or two, and strikes the ship under the reticle for more than thirty, or sinks her:
    # gone from the lines, with a kill more.
    struck_her() {
        local now
        now=$(health_of "$target")
        [[ -z $now ]] && (($(kills) > sunk)) && return 0
        [[ -n $before && -n $now ]] && ((before - now >= 30))
    }
    if within_play 6 struck_her; then
        struck=1
        shot reticle-fired
    else
        after=$(health_of "$target")
        echo "  the ship under it held ${before:-no} health, and then ${after:-none}"
    fi
    [[ -n $stepped_once && -n $struck ]] && break
    stand_off 4
done
[[ -n $stepped_once ]] || fail "the right stick stepped the reticle to no other ship"
[[ -n $struck ]] || fail "no shell fired at the reticle struck a ship"
pad disconnect

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The aimed items are open."
