#!/usr/bin/env bash
# A captain who holds a fort takes a second guarded site in the real game, in a window on a virtual display, driven
# with keys and clicks. She sails to the nearest site's water and holds it: the bar stands orange at a quarter while a
# guard is in reach, then fills green, until the keep falls and a fort stands, with its picture window once. She builds
# a forge there, which takes its price once and opens its countdown; and after a restart both stand, the forge's build
# having counted the time away.
# Usage: capture.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set, kept when it passes too.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it.
source "$(dirname "$0")/common.sh" "$@"
source "$here/forts.sh"

step "A captain prepared by the game, with a fort on the site nearest her start"
"$playtest" "$here/capture-captain.play" --data-dir "$data" --shots "$work/prepared" >"$work/prepare.log" 2>&1 ||
    fail "the captain could not be prepared: $(tail -3 "$work/prepare.log")"
[[ $(saved_structures) == structure_empty ]] || fail "the prepared captain holds no fort: $(saved_structures)"

step "Out to sea"
captain_to_sea
printed_zone() { [[ -n $(nearest_zone) ]]; }
within 20 printed_zone || fail "the game printed no guarded site's water"
read -r zone_x zone_z <<<"$(nearest_zone)"

step "To the guarded site whose water lies at $zone_x,$zone_z"
sail_to "$zone_x" "$zone_z" 3 180
shot at-the-site

step "Holding the water"
# The bar over the zone, where the sea shows it: orange at a quarter while a guard is in reach, green as it fills. Its
# box, as "LEFT TOP RIGHT BOTTOM" in the window's pixels, by the ship's place in the last line.
bar_box() {
    local x y
    read -r x y <<<"$(on_screen "$zone_x" "$zone_z")"
    echo $((x - 90)) $((y - 160)) $((x + 90)) $((y - 20))
}
# How many pixels of the bar pass a test, in a picture taken after the last line. The ship sails on, and the sea with
# her, while the picture is taken, so the bar is looked for over the whole way it went between that line and the next:
# from its box by the line before the picture to its box by the line after it, cut to the window.
bar_pixels() {
    local test=$1 picture left top right bottom l t r b
    read -r left top right bottom <<<"$(bar_box)"
    picture=$(grab)
    next_line
    read -r l t r b <<<"$(bar_box)"
    left=$((l < left ? l : left)) top=$((t < top ? t : top)) right=$((r > right ? r : right))
    bottom=$((b > bottom ? b : bottom))
    left=$((left < 0 ? 0 : left)) top=$((top < 0 ? 0 : top))
    right=$((right > 1280 ? 1280 : right)) bottom=$((bottom > 720 ? 720 : bottom))
    ((right - left > 0 && bottom - top > 0)) || { echo 0 && return 0; }
    grabbed=$picture count "$test" -left "$left" -top "$top" -width $((right - left)) -height $((bottom - top))
}
orange_bar() { (($(bar_pixels 'r > 220 && g > 100 && g < 160 && b < 60') > 80)); }
green_bar() { (($(bar_pixels 'g > 200 && r < 90 && b < 90') > 20)); }
# A site's guards and towers fight hard: she mends and rains fire as her slots come round, and when her hull goes she
# pays the shipwrights to patch it, as a captain set on the site would.
use_slots() {
    local key
    for key in 1 2; do
        xdotool keydown $key
        sleep 0.15
        xdotool keyup $key
    done
}
second_chance() { gold 760 515 && lit red 520 515; }
# The picture window of a site taken comes up half a second after the keep falls, perhaps before the last line has
# told of it; whatever answers its Aye first looks at it.
window_shown() { [[ $(profile_value '<Window Name="CAPTURED_STRUCTURE" HasShownWindow="(\w+)"') == True ]]; }
window_seen=0
look_at_window() {
    if ((!window_seen)) && window_shown; then
        window_seen=1
        shot captured-window
    fi
}
before_aye=look_at_window
contested=0 filling=0 tended=0
# Each time a line has come, the bar is read first, while the line still tells where the ship is and how the hold
# stands: the water is held free for only the few seconds that the bar takes to fill. A window of advice that holds
# the run hides the bar, and the lines printed meanwhile tell of the moment before it came, so it is answered first and
# the line printed after it read. Other windows, the slots and the second chance are seen to every few seconds, so
# that the helm still turns each second where every look at the screen is slow.
watch_capture() {
    local state seconds
    if held; then
        answer
        next_line
    fi
    state=$(zone_state "$zone_x" "$zone_z")
    [[ -z $state ]] && return 0
    if [[ $state == *contested* ]] && ((!contested)) && orange_bar; then
        contested=1
        shot capture-contested
    fi
    if [[ $state == *free* ]] && ((!filling)); then
        read -r _ _ _ _ seconds _ <<<"$state"
        if ((seconds >= 1)) && green_bar; then
            filling=1
            shot capture-filling
        fi
    fi
    ((SECONDS - tended >= 3)) || return 1
    tended=$SECONDS
    answer
    use_slots
    if second_chance; then
        shot second-chance
        click 760 515
        pay_second_chance
    fi
    return 1
}
# Her guns must sink the guards first, and on a crowded machine that may take minutes.
circle_until "$zone_x" "$zone_z" 2.5 480 watch_capture || fail "the site was not taken within eight minutes ($(ship))"
((contested)) || fail "no orange bar at a quarter was seen while a guard was in reach"
((filling)) || fail "no green bar was seen filling once the water was held"

step "The fort stands, with its picture window once"
# One that finds another window up comes in its turn with the first mate's lessons, once the helm has rested: the
# lessons that come first are answered meanwhile.
window_or_answer() { window_shown || { answer && window_shown; }; }
within 60 window_or_answer || fail "the picture window of a captured site did not show"
if ((!window_seen)); then
    sleep 1
    look_at_window
fi
answer
# Held against the shore by the water, she turns off it to sail on.
afloat || { turn_by 150 && afloat; } || fail "the picture window did not let the ship sail on"
near_fort() { [[ -n $(fort_near structure_empty "$zone_x" "$zone_z") ]]; }
within 5 near_fort || fail "no fort stands at the taken site"
shot captured

step "A forge on the new fort"
# The fort's ring reaches out over the water that was held.
open_by_e BuildStructureMenu "$zone_x" "$zone_z"
sleep 1
shot build-menu
gold=$(saved_gold) goods=$(saved_goods)
click 440 410
sleep 1.5
shot build-confirm
click_to StructureMenu 766 583
sleep 1.5
shot forge-countdown
(($(saved_gold) == gold - 600)) || fail "the forge cost $((gold - $(saved_gold))) gold, not 600"
(($(saved_goods) == goods - 60)) || fail "the forge cost $((goods - $(saved_goods))) goods, not 60"
[[ $(saved_structures) == *blacksmith_1* && $(saved_structures) == *structure_empty* ]] ||
    fail "the saved structures are $(saved_structures)"
xdotool key Escape
sleep 1
# She lies by the fort's jetty: she turns off the shore to sail on.
turn_by 150
afloat || fail "closing the forge's menu did not let the ship sail on"
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"
built=$(saved_time blacksmith_1)

step "After a restart both stand, and the forge counted the time away"
sleep 20
captain_to_sea
both() { [[ -n $(fort_near blacksmith_1 "$zone_x" "$zone_z") && -n $(latest_fort structure_empty) ]]; }
within_play 20 both || fail "after the restart the forts printed are: $(latest_forts)"
shot after-restart
kill -TERM "$player"
wait "$player" || fail "the game exited with status $? when told to close"
(($(saved_time blacksmith_1) >= built + 20)) ||
    fail "the forge's build counted $(($(saved_time blacksmith_1) - built)) s over a restart of 20 s or more"
[[ $(saved_state blacksmith_1) == BUILDING ]] || fail "the forge is $(saved_state blacksmith_1) after the restart"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The road is open."
