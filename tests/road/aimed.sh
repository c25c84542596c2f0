#!/usr/bin/env bash
# The aimed and fired items in the real game, in a window on a virtual display, driven with keys, clicks and drags. A
# captain whom the game itself has prepared, with a purse and the mutiny skull fitted, throws the skull at an
# enemy with a click and sees crews turn; fits the oil patch from the hold and drags its marker out over an enemy and
# taps it; fits the doomsday keg and fires it, the HUD gone and the sea at half speed until its release; fits the storm
# bottle, whose sky goes dark; and then buys a fired item at the harbour, fits it in place of her cannon from the hold
# and sinks a ship with it.
# Usage: aimed.sh SKERROW [FOLDER]. What the game saw and printed is kept in FOLDER (else a temporary one) on failure,
# with a picture of each step in FOLDER/shots, or in ROAD_SHOTS when that is set.
# Exits 77, which ctest counts as skipped, when there is no virtual display to run on, or in a sanitized build
# (ROAD_SANITIZED set), whose game plays too slowly for it. A gamepad cannot be plugged into the virtual display, so
# the reticle that a gamepad steps is left to the play script sea/aimed-items.play.
set -euo pipefail
if [[ -n ${ROAD_SANITIZED:-} ]]; then
    echo "skipped: the sanitized game plays this road too slowly"
    exit 77
fi

game=$(realpath "$1")
playtest=$(dirname "$game")/playtest
source "$(dirname "$0")/common.sh" "$@"
here=$(realpath "$(dirname "$0")")

step "A captain prepared by the game, with a purse and the aimed items"
"$playtest" "$here/aimed-captain.play" --data-dir "$data" --shots "$work/prepared" >"$work/prepare.log" 2>&1 ||
    fail "the captain could not be prepared: $(tail -3 "$work/prepare.log")"

step "Out to sea"
titles=$(visits MainMenu)
launch --print-ship
within 60 more MainMenu "$titles" || fail "the game did not reach the main menu"
click_to ProfileSelect 246 331
click_to Profile 600 320
starts=$(grep -c '"game_start"' "$events" || true)
click_to WorldLoadingScreen 640 447
within 120 seen game_start $((starts + 1)) || fail "the sea did not load within 120 s"
printing() { [[ -n $(ship) ]]; }
within 60 printing || fail "the ship did not come out to sea"
afloat || fail "the ship did not set sail"
shot at-sea

# The items' keys are held for a few frames, since a loaded machine may draw none between a quick press and its release.
slot() {
    xdotool keydown 1
    sleep 0.3
    xdotool keyup 1
}

clear_of_hud() { (($1 > 240 && $1 < 1000 && $2 > 110 && $2 < 560)); }
# The ship nearest the ship that is still her enemy, as "X Z": one that is awake, or with "any", one still asleep.
nearest_enemy() {
    awk -v any="${1:-}" '/^ship:/ { x = $2; z = $3; best = 1e9; e = "" }
         /^enemy:/ && $5 != "tower" && ($4 == "awake" || (any && $4 == "asleep")) {
             d = ($2 - x) ^ 2 + ($3 - z) ^ 2; if (d < best) { best = d; e = $2 " " $3 } }
         END { print e }' "$work/game.log"
}
turned() { (($(awk '/^ship:/ { n = 0 } /^enemy:/ && $4 == "turned" { n++ } END { print n + 0 }' "$work/game.log") > 0)); }

# The ship sails at the nearest enemy, which wakes her camp, until one that is awake is near her.
enemy_near() {
    local enemy distance
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || return 1
    read -r distance _ <<<"$(bearing $enemy)"
    awk -v d="$distance" 'BEGIN { exit !(d < 6) }'
}
find_enemy() {
    local limit=$((SECONDS + 60)) enemy turn
    while ((SECONDS < limit)); do
        enemy_near && return 0
        answer
        # A ship that runs up a beach after a tower ashore is turned hard off it.
        if crawling; then
            turn_by 100
            next_line
            next_line
            continue
        fi
        enemy=$(nearest_enemy any)
        if [[ -n $enemy ]]; then
            read -r _ turn <<<"$(bearing $enemy)"
            turn_by "$turn"
        else
            turn_by 30
        fi
        next_line
    done
    fail "no enemy came near the ship within a minute ($(ship))"
}

# The items of the hold, by id, as the saved profile lists them.
owned() {
    perl -e 'local $/; open my $f, "<:raw", $ARGV[0] or exit 1; my $b = <$f>;
             my $x = join "", map { chr($_ >> 1) } unpack "n*", substr($b, 2);
             print "$1\n" while $x =~ /<Item id="([^"]+)" count=/g;' "$data/Saves/Anne.brnk" 2>/dev/null | sort
}
# The gold that an item costs, from its table.
cost() {
    awk -v id="$1" '$1 == "ID:" { found = ($2 == id) } found && $1 == "Cost:" { sub(/.*Gold: */, ""); print $0 + 0; exit }' \
        "$here/../../content/resources/Items/"*.yaml
}
# The hold lists its cards by price, cheapest first. Scrolled to the first, each card lies a place to the right of the
# one before, and a drag by a place's width brings the next one to the middle: this brings an item's card into sight
# in the open hold, and says where it lies across.
to_card() {
    local id=$1 index=0 other first
    for other in $(owned); do
        [[ $other == "$id" ]] && continue
        (($(cost "$other") <= $(cost "$id"))) && index=$((index + 1))
    done
    drag 300 480 1100 480
    drag 300 480 1100 480
    sleep 1
    first=$((index > 2 ? index - 2 : 0))
    for _ in $(seq "$first"); do
        drag 870 480 645 480
        sleep 0.8
    done
    echo $((640 + 220 * (index - first)))
}
# Opens the harbour's hold from the sea, and drags an item's card onto the active slot.
fit_active() {
    local id=$1 x
    dismiss=1 click_to HarbourMenu 1232 214
    tip_away 850 230 2
    click_to Inventory 810 44
    sleep 1.5
    tip_away 640 90 2
    x=$(to_card "$id")
    for _ in $(seq 5); do
        drag "$x" 300 220 615
        within 5 active_is "$id" && break
    done
    active_is "$id" || fail "dragging the $id from the hold did not fit it"
    shot "fitted-$id"
    click 1230 40
    afloat || fail "closing the harbour did not let the ship sail on"
}
active_is() { profile_value '<Active><Item id="([a-z_]+)"' | grep -qx "$1"; }

step "A fired item bought at the harbour, fitted and sinking a ship"
# The harbour lies across the start island, round its western end.
sail_to -79 -130 3
sail_to -78 -110 3
sail_to -62 -108 2
open_by_e HarbourMenu
tip_away 850 230 2
click_to Shop 645 44
within 10 seen store_opened || fail "the shop did not open its stock"
sleep 1.5
tip_away 640 90 2
shot shop
tip_away 600 600 3
# The fired items that a harbour sells: those of the rockets', the ordnance's and the aimed items' tables.
fired=$(sed -n 's/^    ID: \([a-z_]*\)$/\1/p' "$here/../../content/resources/Items/"{Rockets,Ordnance,Aimed}.yaml | sort)
had=$(owned)
bought=
# A card of today's wares opens them all up close, the card in the middle with its Purchase, whose Pay spends the
# gold. The cards are bought from the cheapest on, a click on the next bringing it to the middle, until one of
# them is a fired item. A row of four lies further left than a row of three, and a click beside a card does nothing.
for x in 349 446; do
    click "$x" 290
    sleep 2
    tip_away 640 100 2
    gold 430 560 && break
done
gold 430 560 || fail "no card of the shop opened up close with its Purchase"
for _ in $(seq 7); do
    click 513 547
    within 5 lit green 700 548 || fail "the card's Purchase asked for no payment"
    click 766 563
    sleep 2
    bought=$(comm -13 <(echo "$had") <(owned) | grep -xF "$fired" | head -1 || true)
    [[ -n $bought ]] && break
    had=$(owned)
    click 860 300
    sleep 1.5
done
[[ -n $bought ]] || fail "the harbour's stock held no fired item to buy"
shot bought
echo "bought $bought"

click_to Inventory 810 44
sleep 1.5
tip_away 640 90 2
card_x=$(to_card "$bought")
passive_is() { profile_value '<Passive><Item id="([a-z_A-Z]+)"' | grep -qx "$1"; }
for _ in $(seq 3); do
    drag "$card_x" 300 600 640
    within 5 passive_is "$bought" && break
done
passive_is "$bought" || fail "dragging the $bought from the hold did not fit it in the cannon's place"
shot bought-fitted
click 1230 40
afloat || fail "closing the harbour did not let the ship sail on"

# Out to the first enemies, which the new item, fired by itself, and the scattergun sink.
kills=$(experience)
for _ in $(seq 90); do
    (($(experience || echo 0) > kills)) && break
    find_enemy
    next_line
done
(($(experience || echo 0) > kills)) || fail "the $bought sank no ship"
shot bought-sank

step "The mutiny skull, thrown with a click at an enemy"
# The skull's cooldown begins as the ship sets sail, and runs for twenty-five seconds: she circles by the start until
# it is ready, so that the guns do not sink the first enemies before it can be thrown.
ready_at=$((SECONDS + 26))
while ((SECONDS < ready_at)); do
    answer
    turn_by 90
    next_line
done
# Its key makes it wait for a click on a ship, and it takes no other: the click follows the nearest enemy, as the
# guns may sink one first, until crews turn.
for _ in $(seq 8); do
    find_enemy
    shot mutiny-enemy
    slot
    for _ in $(seq 12); do
        enemy=$(nearest_enemy)
        [[ -n $enemy ]] || break
        read -r px py <<<"$(on_screen $enemy)"
        # Not on the HUD's buttons along the edges, which a click would press.
        clear_of_hud "$px" "$py" && click "$px" "$py"
        sleep 0.4
        turned && break
    done
    within 3 turned && break
done
turned || fail "the mutiny skull turned no crew"
shot mutiny-turned

step "The oil patch, dragged out over an enemy"
fit_active oil_patch
find_enemy
slot
# The marker's button comes up on the HUD over the ship: it is dragged to where the enemy lies, then tapped.
sleep 1
shot oil-marker
enemy=$(nearest_enemy)
read -r px py <<<"$(on_screen $enemy)"
drag 640 360 "$px" "$py"
sleep 0.3
shot oil-dragged
click "$px" "$py"
sleep 3
shot oil-settled

step "The doomsday keg: the HUD gone and the sea at half speed until its release"
fit_active doomsday_keg
# The keg's cooldown begins as it is fitted, and runs for forty seconds.
hud_shown() { lit green 150 48; }
not_shown() { ! hud_shown; }
hud_shown || fail "the HUD's hull bar is not where it lies"
sleep 40
for _ in $(seq 20); do
    slot
    sleep 1
    # The circle counts down from three, and then the keg falls.
    within 6 not_shown && break
done
shot keg-falling
hud_shown && fail "the HUD showed while the keg fell"
# At half speed the ship makes half her way in each second of the clock.
paces() {
    local before after
    before=$(ship)
    next_line
    after=$(ship)
    awk -v a="$before" -v b="$after" 'BEGIN { split(a, p, " "); split(b, q, " ");
        printf "%.2f\n", sqrt((p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2) }'
}
slow=$(paces)
within 15 hud_shown || fail "the HUD did not come back after the keg's blast"
shot keg-home
sleep 1
fast=$(paces)
awk -v s="$slow" -v f="$fast" 'BEGIN { exit !(s < 0.7 * f) }' ||
    fail "the sea did not slow while the keg fell ($slow against $fast a second)"

step "The storm bottle: the sky goes dark"
fit_active storm_bottle
brightness() { pixels -left 300 -top 200 -width 680 -height 300 | awk '{ s += $1 + $2 + $3 } END { print int(s / NR) }'; }
clear_sky=$(brightness)
sleep 30
slot
sleep 4
dark_sky=$(brightness)
shot storm
((dark_sky * 10 < clear_sky * 8)) || fail "the storm did not darken the sea ($dark_sky against $clear_sky)"

if grep -E "^error:" "$work/game.log"; then
    fail "the game logged errors"
fi
echo "The aimed items are open."
