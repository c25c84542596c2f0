# What the roads share: a virtual display, the game in a window on it, and ways to drive it and to read what it did.
# A road sources this first, with its own arguments, SKERROW [FOLDER]: game is then the program, playtest the play
# runner beside it and here the road's own folder. It exits 77, which ctest counts as skipped, when there is no
# virtual display to run on, and in a sanitized build (ROAD_SANITIZED set), whose game plays a road too slowly, unless
# the road has set road_runs_sanitized.
# shellcheck shell=bash
set -euo pipefail

if [[ -n ${ROAD_SANITIZED:-} && -z ${road_runs_sanitized:-} ]]; then
    echo "skipped: the sanitized game plays this road too slowly"
    exit 77
fi
game=$(realpath "$1")
# shellcheck disable=SC2034 # for the roads that source this
playtest=$(dirname "$game")/playtest
# shellcheck disable=SC2034
here=$(realpath "$(dirname "$0")")

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup --check installs it)"
        exit 77
    fi
done
for tool in xwd xwdtopnm pamcut pnmtopng perl; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing: run scripts/setup --check"; exit 1; }
done

work=${2:-$(mktemp -d)}
own_folder=${2:-}
# A folder of an earlier road is cleared; any other folder with something in it is left alone.
if [[ -d $work && -n $(ls -A "$work") && ! -f $work/display ]]; then
    echo "FAILED: $work holds other things; give an empty folder or one of an earlier road"
    exit 1
fi
rm -rf "$work" && mkdir -p "$work"
data=$work/data
events=$data/analytics.jsonl
server=
player=

stop() {
    [[ -n $1 ]] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
    return 0
}
finish() {
    local status=$?
    stop "$player"
    stop "$server"
    if ((status == 0)); then
        # A road that passed in a folder of its own keeps its pictures there, and the display's number that marks the
        # folder as a road's for the next one to clear; a temporary folder goes.
        if [[ -n $own_folder && -d $work/shots ]]; then
            find "$work" -mindepth 1 -maxdepth 1 ! -name shots ! -name display -exec rm -rf {} +
        else
            rm -rf "$work"
        fi
    else
        echo "What the game printed and wrote is in $work"
    fi
}
trap finish EXIT
# Whether the virtual display still serves the road, for a failure's message: a game that cannot open its window says
# only that it could not. The display's own log tells why it stopped, past the lines of the numbers that it found held
# by other servers as it started.
display_state() {
    local status=0 said
    if ! kill -0 "$server" 2>/dev/null; then
        wait "$server" || status=$?
        said=$(grep -v '^_XSERVTrans' "$work/xvfb.log" | tail -3 | tr '\n' ' ') || true
        echo "The virtual display ${DISPLAY:-} had stopped, with status $status${said:+: $said}"
    elif timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "The virtual display ${DISPLAY:-} runs and answers."
    else
        echo "The virtual display ${DISPLAY:-} runs but does not answer."
    fi
}
trap 'exit 1' INT TERM

fail() {
    echo "FAILED: $*"
    [[ -n $server ]] && display_state
    if [[ -n $server ]] && command -v xwd >/dev/null; then
        timeout 20 xwd -root -silent 2>/dev/null | xwdtopnm 2>/dev/null | pnmtopng >"$work/failure.png" 2>/dev/null &&
            echo "The screen at that moment is $work/failure.png"
    fi
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
start_display "$work" || fail "$display_fault"

# Starts the road from a captain whom the game has prepared (tests/road/captains), on a copy of her folder.
prepared() {
    local captain
    captain=$(realpath "$(dirname "${BASH_SOURCE[0]}")")/captains/saves/$1
    [[ -d $captain ]] || fail "there is no prepared captain $1: run tests/road/captains/make"
    mkdir -p "$data"
    cp -r "$captain/." "$data"
}

# Names the next step of a road, with the seconds that the road has taken so far.
step() { echo "== $1 ($SECONDS s)"; }

# Polls a condition, a shell command, for up to SECONDS.
within() {
    local seconds=$1
    shift
    local until=$((SECONDS + seconds))
    while ((SECONDS < until)); do
        "$@" && return 0
        running || fail "the game stopped: $(tail -3 "$work/game.log")"
        sleep 0.25
    done
    return 1
}
running() { kill -0 "$player" 2>/dev/null; }
# Polls a condition, a shell command, for up to SECONDS of play: once the ship is at sea the game prints a line each
# second that it plays, which a crowded machine makes slower than the clock on the wall. A game that stops printing
# still ends the wait, after ten times as long on the wall.
within_play() {
    local until=$(($(printed) + $1)) wall=$((SECONDS + 10 * $1 + 30))
    shift
    while (($(printed) < until && SECONDS < wall)); do
        "$@" && return 0
        running || fail "the game stopped: $(tail -3 "$work/game.log")"
        sleep 0.25
    done
    "$@"
}
seen() { [[ -f $events ]] && (($(grep -c "\"$1\"" "$events") >= ${2:-1})); }
visits() {
    local count
    count=$(grep -c "\"screenName\":\"$1\"" "$events" 2>/dev/null)
    echo "${count:-0}"
}
# Whether the game has shown a screen more often than the given count.
more() { (($(visits "$1") > $2)); }

# Starts the game, with any further options given, and waits for its window.
launch() {
    "$game" --data-dir "$data" --size 1280x720 "$@" >>"$work/game.log" 2>&1 &
    player=$!
    within 60 xdotool search --onlyvisible --name '^Skerrow$' >/dev/null || fail "no game window within 60 s"
    window=$(xdotool search --onlyvisible --name '^Skerrow$' | head -1)
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Drags with the left button held from one place to another, in steps, as a hand would.
drag() {
    local x=$1 y=$2 tx=$3 ty=$4 step
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    for step in $(seq 12); do
        sleep 0.05
        xdotool mousemove --window "$window" $((x + (tx - x) * step / 12)) $((y + (ty - y) * step / 12))
    done
    sleep 0.3
    xdotool mouseup 1
}

# Whether the card at that place still lies face down: the back is dark brown where every face is bright.
face_down() {
    local red green blue
    read -r red green blue <<<"$(pixels -left $(($1 - 50)) -top 300 -width 1 -height 1)"
    ((red < 80 && green < 80 && blue < 80))
}
# Whether the chest has dealt its three cards face down: the skull on the back of each shows pale in the middle of its
# place, where the chest, the sea or the glow round a card shows no such grey-white.
dealt() {
    local x grabbed
    grabbed=$(grab)
    for x in 410 640 870; do
        (($(count 'r > 100 && g > 100 && b > 100 && r - b < 40 && b - r < 40' -left $((x - 20)) -top 335 -width 40 \
            -height 40) > 500)) || return 1
    done
}
# Opens a chest whose screen has come up since the last one was taken, and turns each card over before Collect. The
# first mate's tip over the cards takes the first clicks, and a card turns only when none is turning, so each card is
# clicked until its face shows.
chests_taken=0
take_chest() {
    local down x
    (($(visits OpenChestMenu_Game) > chests_taken)) || return 0
    chests_taken=$(visits OpenChestMenu_Game)
    sleep 1.5
    shot chest
    click 640 630
    # The cards are dealt one by one, which a crowded machine is slow to do. A chest whose draw came short deals fewer,
    # which the turning below sees to.
    within 20 dealt || true
    sleep 0.5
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
}

# Takes a chest whose screen is up, and answers a window of the first mate's advice by its green Aye, when one is up.
# Enter would answer it too, but where no window is up, Enter presses whatever has the focus, such as the chart, or
# opens the place whose ring the ship is in.
# The reward of a daily quest done holds the run too, with a green Onward lower down; it is looked for only after the
# game has shown one that is not yet answered, since grass may be as green there. A reward counts as answered once the
# one that was clicked has gone: the next may already be up, its Onward not yet shown.
rewards_answered=0
rewards_clicked=0
answer() {
    local red green blue grabbed
    # A chest that the ship sailed over holds the run until it is opened.
    take_chest
    # One picture serves every look below, until a click changes what the next would see: each picture takes a while
    # on a crowded machine, and the helm waits for the answers.
    grabbed=$(grab)
    # A captain with a purse pays the shipwrights for a second chance, gold beside the red Let her sink.
    if gold 830 530 && lit red 450 530; then
        grabbed=
        click 760 516
        pay_second_chance
    fi
    # And is asked whether she is sure, in a window whose green Pay beside the red Cancel spends it.
    if lit green 700 560 && lit red 450 560; then
        click 766 563
        sleep 1
    fi
    read -r red green blue <<<"$(pixels -left 560 -top 556 -width 1 -height 1)"
    if ((green > 150 && red < 130 && blue < 100)); then
        # A road that waits to see a window names a command in before_aye, to look at it before it goes.
        [[ -n ${before_aye:-} ]] && "$before_aye"
        grabbed=
        click 640 556
    fi
    # An island cleared pays a dabloon in a window of its own, whose Take it is green on the cream.
    read -r red green blue <<<"$(pixels -left 560 -top 510 -width 1 -height 1)"
    if ((green > 150 && red < 130 && blue < 100)) && note_at 420 250; then
        grabbed=
        click 640 510
    fi
    if (($(visits QuestRewards) > rewards_answered)); then
        read -r red green blue <<<"$(pixels -left 560 -top 650 -width 1 -height 1)"
        if ((green > 150 && red < 130 && blue < 100)); then
            click 640 638
            rewards_clicked=$(visits QuestRewards)
        elif ((rewards_clicked == $(visits QuestRewards))); then
            rewards_answered=$rewards_clicked
        fi
    fi
    return 0
}

# The shipwrights' price is asked again in a window of its own, whose green Pay, beside the red Cancel, spends it.
pay_second_chance() {
    within 10 lit green 700 563 && lit red 450 563 && click 766 563
    sleep 1
}

# Clicks a place until the game shows the screen it leads to. A screen that is still sliding in ignores clicks,
# and a loaded machine may be slow to start one, so one click is not enough. At sea, a window of the first mate's
# advice may come up at any moment and take the click, so there each try first answers one.
click_to() {
    local screen=$1 x=$2 y=$3 before
    before=$(visits "$screen")
    for _ in $(seq 20); do
        ((${dismiss:-0})) && answer && sleep 0.5
        click "$x" "$y"
        within 3 more "$screen" "$before" && return 0
    done
    fail "clicking at $x,$y did not lead to the $screen screen"
}

# Presses a key until the game shows the screen it leads to.
press_to() {
    local screen=$1 key=$2 before
    before=$(visits "$screen")
    for _ in $(seq 20); do
        xdotool key "$key"
        within 3 more "$screen" "$before" && return 0
    done
    fail "pressing $key did not lead to the $screen screen"
}

# Reads one value from the saved profile, which is XML with each character shifted left by a bit, as UTF-16.
profile_value() {
    perl -e 'local $/; open my $f, "<:raw", $ARGV[0] or exit 1; my $b = <$f>;
             my $x = join "", map { chr($_ >> 1) } unpack "n*", substr($b, 2);
             print $x =~ /$ARGV[1]/ ? $1 : "";' "$data/Saves/Anne.brnk" "$1" 2>/dev/null
}
experience() { profile_value '<GameSave [^>]*exp="(\d+)'; }
has_experience() { (($(experience || echo 0) > 0)); }

# Pixels of the screen, as "R G B" lines, from a box given by its left, top, width and height.
# Within a caller that has set grabbed to a picture taken by grab, they are read from that picture.
pixels() {
    if [[ -n ${grabbed:-} ]]; then
        pamcut "$@" "$grabbed" | pnmnoraw | tail -n +4
    else
        xwd -root -silent | xwdtopnm 2>/dev/null | pamcut "$@" | pnmnoraw | tail -n +4
    fi
}
# The pixels in a box, given by its left, top, width and height, whose colour passes an awk test of r, g and b.
count() {
    local test=$1
    shift
    pixels "$@" | tr -s ' \n' '\n\n' | grep . | paste - - - | awk "{ r = \$1; g = \$2; b = \$3 } $test { n++ }
        END { print n + 0 }"
}
# Whether the window has drawn its screen: a screen is counted as it loads, and the window is black until the first
# picture of it is drawn.
drawn() { (($(count 'r + g + b > 60' -left 0 -top 360 -width 1280 -height 1) > 100)); }
# Takes a picture of the screen, to read several places of one moment from, and says where it is.
grab() { xwd -root -silent | xwdtopnm 2>/dev/null >"$work/grabbed.ppm" && echo "$work/grabbed.ppm"; }

# Whether a tool tip's note lies at that place: it is cream, where the pages under it are grey, brown or blue.
note_at() {
    local red green blue
    read -r red green blue <<<"$(pixels -left "$1" -top "$2" -width 1 -height 1)"
    ((red > 220 && green > 200 && blue > 160 && red - blue > 35))
}
# Puts away a tool tip whose note comes up at that place, within SECONDS, by clicking the note: a click beside it
# would reach the page under it as well. A tip that does not come is no fault; a tip can be put away only once it has
# been up for a moment, so the note is clicked until it goes.
tip_away() {
    local x=$1 y=$2
    within "${3:-5}" note_at "$x" "$y" || return 0
    for _ in $(seq 20); do
        click "$x" "$y"
        sleep 0.5
        note_at "$x" "$y" || return 0
    done
    fail "the tool tip at $x,$y did not go away"
}

# A picture of the screen at each step, for whoever looks into a failure or at what a newcomer sees: in FOLDER/shots,
# or in ROAD_SHOTS when that is set. Both keep them whether the road passes or fails.
shot() {
    local into=${ROAD_SHOTS:-$work/shots}
    mkdir -p "$into"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$into/$1.png" 2>/dev/null
}

# What a game launched with --print-ship last said of its ship: "X Z HEADING HEALTH", the heading in degrees
# clockwise from north (+Z). Empty until the run has begun.
ship() { grep '^ship: ' "$work/game.log" 2>/dev/null | tail -1 | cut -d' ' -f2- || true; }
ship_health() { ship | awk '{ print $4 }'; }

# The game started with --print-ship prints "ship: X Z HEADING HEALTH" each second, then "chest: X Z" for each chest
# afloat. The helm is steered from these: a key held for as long as the turn takes, then the next line awaited.
printed() {
    local count
    count=$(grep -c '^ship:' "$work/game.log" 2>/dev/null)
    echo "${count:-0}"
}
# The latest place, heading and health, and the first chest printed after them.
chest_afloat() { awk '/^ship:/ { c = "" } /^chest:/ && c == "" { c = $2 " " $3 } END { print c }' "$work/game.log"; }
next_line() {
    local before
    before=$(printed)
    # A machine that other work crowds can hold a frame for seconds, as when another game starts beside it.
    for _ in $(seq 150); do
        (($(printed) > before)) && return 0
        sleep 0.1
    done
    running || fail "the game stopped: $(tail -3 "$work/game.log")"
    fail "the game printed no place for fifteen seconds"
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
# Whether the ship made less than a third of a length since the line before: held by a window, or pinned against a
# rock or a shore, where she only rocks on the swell.
last_xz=
crawling() {
    local x z before=$last_xz
    read -r x z _ <<<"$(ship)"
    last_xz="$x $z"
    [[ -n $before ]] && awk -v from="$before" -v x="$x" -v z="$z" 'BEGIN {
        split(from, f, " "); exit !((f[1] - x) ^ 2 + (f[2] - z) ^ 2 < 0.36) }'
}
# Whether the ship crawled since the line before, seeing to it if so: a window that holds the run is answered, and a
# ship that has crawled for that many lines running lies pinned on a shore or a rock, and is turned hard off it, with a
# line to come about in; turned_off says whether she was. The lines are counted in the caller's pinned.
crawled() {
    turned_off=0
    if ! crawling; then
        pinned=0
        return 1
    fi
    answer
    if ((++pinned >= $1)); then
        pinned=0 turned_off=1
        turn_by 120
        next_line
    fi
    return 0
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
# Sails to a place until the ship is that near it, answering any advice on the way and boosting on the long stretches.
# It fails when the ship has come no nearer for that many seconds of play: a loaded machine sails slowly, and windows
# of advice hold the run, but neither stops the ship gaining on the place, as a shore or a circle round it would.
sail_to() {
    local x=$1 z=$2 near=$3 patience=${4:-30} best=1000000 stuck=0 limit last distance turn
    limit=$(($(printed) + patience))
    last=$(($(printed) + 300))
    while (($(printed) < limit && $(printed) < last)); do
        next_line
        # Held still: by a window, which is answered, or by a rock or a shore. Neither counts against the patience, up
        # to five minutes in all. A ship wedged on a rock while she points at the place is turned hard off it, and
        # comes round again from clear water.
        held || true
        if crawling; then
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
            limit=$(($(printed) + patience))
        fi
        turn_by "$turn"
        # Far out, with the bow on the place, she surges ahead whenever the ability has come round again.
        if ((${turn#-} < 25)) && awk -v d="$distance" 'BEGIN { exit !(d > 12) }'; then
            xdotool key space
        fi
    done
    fail "the ship came no nearer than $best to $x,$z in $patience s ($(ship))"
}
# Sails clockwise round a place at a distance, leaning in or out to hold it, for up to SECONDS of play or until the
# condition holds, and says whether it did; a chest afloat nearby is sailed over on the way. A ship that still crawls
# once any window has been answered is pinned on a shore or a rock, not held, and is turned hard off it.
circle_until() {
    local x=$1 z=$2 radius=$3 limit=$(($(printed) + $4)) pinned=0 chest px pz heading
    shift 4
    # The condition is asked once a line, just after it, so that a slow one does not keep the helm waiting twice.
    "$@" && return 0
    while (($(printed) < limit)); do
        next_line
        "$@" && return 0
        crawled 4 && continue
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
    "$@"
}
# Presses E, inside the ring round a place, until the screen of that place shows. The ship never stands still, and
# a loaded machine is slow enough to answer that she would sail out of a small ring while she waits, so she is given
# the place: as X Z, in open water, she circles close round it between the presses; as X Z NEAR, by a shore or a
# jetty, she sails back within NEAR of it before each press after the first.
open_by_e() {
    local screen=$1 before pressed=-10 try
    before=$(visits "$screen")
    if (($# == 3)); then
        circle_until "$2" "$3" 2 90 e_opened || fail "E did not open the $screen screen by $2,$3 ($(ship))"
        return 0
    fi
    for try in $(seq 12); do
        if ((try > 1 && $# == 4)); then
            more "$screen" "$before" && return 0
            sail_to "$2" "$3" "$4" 60
        fi
        xdotool key e
        # E also closes the screen that it opened, so it is pressed again only once the screen has had time to be
        # counted, which a loaded machine may take a second or more to do.
        for _ in $(seq 8); do
            sleep 0.25
            more "$screen" "$before" && return 0
        done
        answer
    done
    fail "E did not open the $screen screen ($(ship))"
}
# Whether the screen that open_by_e waits for has shown; if not, and the last press has had time to be counted,
# anything that holds the run is answered and E pressed again.
e_opened() {
    more "$screen" "$before" && return 0
    ((SECONDS - pressed >= 3)) || return 1
    answer
    xdotool key e
    pressed=$SECONDS
    return 1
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

# A captain whose folder the road has been given, from the title out to sea on her page's Set sail, with the game
# printing her ship's place.
captain_to_sea() {
    local titles starts lines
    titles=$(visits MainMenu)
    lines=$(printed)
    launch --print-ship "$@"
    within 60 more MainMenu "$titles" || fail "the game did not reach the main menu"
    click_to ProfileSelect 246 331
    click_to Profile 600 320
    starts=$(grep -c '"game_start"' "$events" || true)
    click_to WorldLoadingScreen 640 447
    within 120 seen game_start $((starts + 1)) || fail "the sea did not load within 120 s"
    # Charting the seas takes a minute and more on a machine that other work crowds.
    within 180 printed_more "$lines" || fail "the ship did not come out to sea within three minutes of setting sail"
    afloat || fail "the ship did not set sail"
}
printed_more() { (($(printed) > $1)); }
# What the last printed line says of the ship's kind, and of her ability: ready, cooling, or none.
ship_kind() { ship | awk '{ print $5 }'; }
ability_state() { ship | awk '{ print $6 }'; }
ability_ready() { [[ $(ability_state) == ready ]]; }

# Whether the ship lies within a harbour's ring, where its shop sells.
in_harbour() { [[ $(ship | awk '{ print $8 }') == harbour ]]; }
# The harbour of the start island lies across it, round its western end; its menu opens on the harbour's services.
to_harbour() {
    sail_to -79 -130 3
    sail_to -78 -110 3
    sail_to -62 -108 2
    in_harbour || sail_to -62 -108 1
    in_harbour || fail "the ship lies outside the harbour's ring ($(ship))"
    open_by_e MenuTabNoAds -62 -108 1
    tip_away 850 230 2
}

# The enemy nearest the ship that is still her enemy, as "X Z": one that is awake, or with "any", one still asleep.
# With home_waters set, only those of the first captain's waters along the south, where the enemies are her match.
nearest_enemy() {
    awk -v any="${1:-}" -v home="${home_waters:-}" '/^ship:/ { x = $2; z = $3; best = 1e9; e = "" }
         /^enemy:/ && $5 != "tower" && ($4 == "awake" || (any && $4 == "asleep")) && (!home || $3 < -90) {
             d = ($2 - x) ^ 2 + ($3 - z) ^ 2; if (d < best) { best = d; e = $2 " " $3 } }
         END { print e }' "$work/game.log"
}
# How many enemies about the ship hold a status effect of that kind ("slow", "dot", "stop"), in the last printed lines.
held_by() {
    awk -v kind="$1" '/^ship:/ { n = 0 } /^enemy:/ && ("," $7 ",") ~ ("," kind ",") { n++ } END { print n + 0 }' \
        "$work/game.log"
}
# Whether an enemy that is awake lies within that distance of the ship (6 by default).
enemy_near() {
    local enemy distance
    enemy=$(nearest_enemy)
    [[ -n $enemy ]] || return 1
    read -r distance _ <<<"$(bearing $enemy)"
    awk -v d="$distance" -v n="${1:-6}" 'BEGIN { exit !(d < n) }'
}
# Sets quarry to the enemy that the ship sails at, as "X Z": the nearest, awake or asleep, whose camp she wakes as she
# comes; empty with none in sight. An enemy asleep that she has lain beside for ten seconds of play without waking it is
# one that no ship rouses, such as a convoy under way: for the next forty she makes only for enemies awake, and else
# sails on to look for others.
near_asleep_since=
asleep_shunned_until=0
pick_quarry() {
    local distance
    if (($(printed) < asleep_shunned_until)); then
        quarry=$(nearest_enemy)
        return
    fi
    quarry=$(nearest_enemy any)
    [[ -n $quarry ]] && read -r distance _ <<<"$(bearing $quarry)"
    if [[ -n $quarry ]] && ! enemy_near 6 && awk -v d="$distance" 'BEGIN { exit !(d < 4) }'; then
        near_asleep_since=${near_asleep_since:-$(printed)}
        if (($(printed) - near_asleep_since >= 10)); then
            echo "  the crowd asleep at $quarry does not wake: the ship looks for another"
            asleep_shunned_until=$(($(printed) + 40)) near_asleep_since=
            quarry=$(nearest_enemy)
        fi
    else
        near_asleep_since=
    fi
}
# The ship sails at the nearest enemy, which wakes her camp, until one that is awake is that near her, for up to SECONDS
# of play (ninety by default).
find_enemy() {
    local limit=$(($(printed) + ${2:-90})) enemy turn
    while (($(printed) < limit)); do
        enemy_near "${1:-6}" && return 0
        answer
        # A ship that runs up a beach after a tower ashore is turned hard off it.
        if crawling; then
            turn_by 100
            next_line
            next_line
            continue
        fi
        pick_quarry
        if [[ -n $quarry ]]; then
            read -r _ turn <<<"$(bearing $quarry)"
            turn_by "$turn"
        else
            homeward || roam
        fi
        next_line
    done
    fail "no enemy came near the ship within ${2:-90} s of play ($(ship))"
}

# Where the sea shows a place, in the window's pixels, from the ship's last printed place: the camera looks down at 65
# degrees from 12.8 up and 6 back, with a field of 40 degrees, and follows a half length behind the ship as she sails,
# so that she shows a little ahead of the middle.
on_screen() {
    local x z heading
    read -r x z heading _ <<<"$(ship)"
    awk -v x="$x" -v z="$z" -v h="$heading" -v tx="$1" -v tz="$2" 'BEGIN {
        f = 360 / 0.36397; s = 0.90631; c = 0.42262; r = h / 57.29578
        dx = tx - x + 0.5 * sin(r); dz = tz - z + 0.5 * cos(r)
        depth = 12.8 * s + (5.97 + dz) * c; up = (5.97 + dz) * s - 12.8 * c
        printf "%d %d\n", 640 + f * dx / depth, 360 - f * up / depth }'
}
# An enemy ship followed from line to line by her place, "X Z": where she was last printed, as "X Z", and where the
# screen will show her place of LATER seconds from that line when the ship has sailed on for SOON seconds, each at the
# pace of the last two lines, as "X Z PX PY". Empty once no ship lies within 5 of the place, as far as a ship sails
# in the two seconds that the line read may be behind.
ahead_of() {
    tail -n 300 "$work/game.log" | awk -v px="$1" -v pz="$2" -v later="$3" -v soon="$4" '
        /^ship:/ { n++; sx[n % 2] = $2; sz[n % 2] = $3; h = $4; m[n % 2] = 0 }
        /^enemy:/ && $5 != "tower" && n { i = n % 2; k = ++m[i]; ex[i, k] = $2; ez[i, k] = $3 }
        function nearest(i, x, z,   k, d, best) {
            best = 25; found = 0
            for (k = 1; k <= m[i]; k++) {
                d = (ex[i, k] - x) ^ 2 + (ez[i, k] - z) ^ 2
                if (d < best) { best = d; found = k }
            }
            return found
        }
        END {
            i = n % 2; j = 1 - i
            if (!n || !(k = nearest(i, px, pz))) exit
            x = ex[i, k]; z = ez[i, k]; vx = 0; vz = 0; wx = 0; wz = 0
            if (n > 1 && (l = nearest(j, x, z))) { vx = x - ex[j, l]; vz = z - ez[j, l]; wx = sx[i] - sx[j]; wz = sz[i] - sz[j] }
            f = 360 / 0.36397; s = 0.90631; c = 0.42262; r = h / 57.29578
            dx = x + vx * later - sx[i] - wx * soon + 0.5 * sin(r); dz = z + vz * later - sz[i] - wz * soon + 0.5 * cos(r)
            depth = 12.8 * s + (5.97 + dz) * c; up = (5.97 + dz) * s - 12.8 * c
            printf "%s %s %d %d\n", x, z, 640 + f * dx / depth, 360 - f * up / depth }'
}
# Where the aim marker that the player may drag lies, as "X Z", from the last printed lines; empty when there is none.
marker_at() { awk '/^ship:/ { m = "" } /^marker:/ { m = $2 " " $3 } END { print m }' "$work/game.log"; }
marker_shown() { [[ -n $(marker_at) ]]; }
# Whether the button of an aim marker is up over the ship, as the screen shows at once: its broad red disc, which no
# sail shows as broad (a thousand pixels of that red about the ship, where her own marks and flames show some three
# hundred). Sets button to the middle of the disc, "X Y" in the window's pixels.
marker_up() {
    local sx sy found
    read -r sx sy <<<"$(on_screen $(ship | cut -d' ' -f1,2))"
    found=$(pixels -left $((sx - 60)) -top $((sy - 60)) -width 120 -height 120 | tr -s ' \n' '\n\n' | grep -v '^$' |
        paste - - - | awk -v x0=$((sx - 60)) -v y0=$((sy - 60)) '$1 > 200 && $2 < 90 && $3 < 80 {
            n++; x += (NR - 1) % 120; y += int((NR - 1) / 120) }
            END { if (n > 600) printf "%d %d\n", x0 + x / n, y0 + y / n }')
    [[ -n $found ]] && button=$found
}
# The wall clock's seconds between two lines that the game prints, each a second of its own clock: above 1 on a machine
# that plays slower than the clock, which a marker held over a ship reckons with. Measured on the next two lines.
pace=1
line_pace() {
    local from
    next_line
    from=$(date +%s.%N)
    next_line
    pace=$(awk -v a="$from" -v n="$(date +%s.%N)" 'BEGIN { p = n - a; if (p < 1) p = 1; printf "%.3f", p }')
}
# Presses a slot's key until the item's aim marker comes up, for up to SECONDS, as the item may still be cooling down;
# sets fired to the moment of the press that brought it. The key is held for a few frames, since a loaded machine may
# draw none between a quick press and its release. Whatever comes up meanwhile is answered.
marker_by_key() {
    local key=$1 until=$((SECONDS + $2)) pressed=
    while ((SECONDS < until)); do
        answer
        # A marker that came up only after the last press was looked for is that press's: pressed again, the key
        # would move the moment it counts from on.
        [[ -n $pressed ]] && marker_up && return 0
        pressed=1
        fired=$(date +%s.%N)
        xdotool keydown "$key"
        sleep 0.3
        xdotool keyup "$key"
        within 1 marker_up && return 0
    done
    return 1
}
# Drags the button of the aim marker that is up over the ship onto an enemy ship given by her place, "X Z", and holds
# it over her as she sails, as her place is printed each second, until the marker has done its work and gone; then
# lets go, and sets marked to where she was last printed. The marker counts where it lies SECONDS after the press that
# fired its item, so the button is held where she will be LEAD seconds after that, as the lines show her making way.
# With a NAME, a picture of the drag is taken at the first line. SECONDS and LEAD are of the game's clock, by which it
# prints a line a second: a crowded machine plays them slower than the clock on the wall, at the pace that line_pace
# measured before and the lines that come meanwhile show.
hold_marker_on() {
    local x z seconds=$2 lead=$3 picture=${4:-} px py mx my now lines since ahead left=0 seen=
    read -r x z <<<"$1"
    grab_marker
    # The line before the first seen to come is taken for half a second old.
    lines=$(printed)
    since=$(awk -v n="$(date +%s.%N)" -v k="$pace" 'BEGIN { printf "%.3f", n - 0.5 * k }')
    while now=$(date +%s.%N) && awk -v s="$fired" -v n="$now" -v k="$pace" 'BEGIN { exit !(n - s < 10 * k) }'; do
        if (($(printed) > lines)); then
            # A line that came just one after the last seen tells the pace afresh.
            [[ -n $seen ]] && (($(printed) == lines + 1)) &&
                pace=$(awk -v a="$since" -v n="$now" -v k="$pace" 'BEGIN { p = n - a; if (p < 1) p = 1; printf "%.3f", (p + k) / 2 }')
            lines=$(printed) since=$now seen=1
            echo "  marker at $(marker_at), the prey at $x $z, the hand at $mx,$my"
            marker_shown || break
            [[ -n $picture ]] && shot "$picture" && picture=
            # A marker left at the ship for two lines while the hand is well away was never taken up, as when its
            # button was pressed before it would take a press: it is let go, and its button found and taken up again.
            # One line may yet show the marker from before the hand set out.
            if marker_left "$mx" "$my"; then
                if ((++left >= 2)); then
                    echo "  the drag did not take the marker's button: taken up again"
                    left=0
                    xdotool mouseup 1
                    marker_up || true
                    grab_marker
                    continue
                fi
            else
                left=0
            fi
        fi
        # How far the game's clock has yet to go from the last line to the moment the marker counts, and to a little
        # after it, from the wall clock at the pace of the lines.
        read -r ahead <<<"$(ahead_of "$x" "$z" $(awk -v s="$fired" -v d="$seconds" -v p="$since" -v n="$now" -v l="$lead" \
            -v k="$pace" 'BEGIN { soon = d - (p - s) / k; least = (n - p) / k + 0.3; if (soon < least) soon = least
                                  print soon + l, soon }'))"
        [[ -n $ahead ]] || break
        read -r x z px py <<<"$ahead"
        # Where she will be may lie off the screen, or under the HUD's buttons, as when the ship sails away from her:
        # the hand goes as near it as the clear sea allows, which is nearer her than the ship.
        read -r px py <<<"$(clear_point "$px" "$py")"
        xdotool mousemove --window "$window" "$px" "$py"
        mx=$px my=$py
        sleep 0.05
    done
    xdotool mouseup 1
    marked="$x $z"
}
# Presses the mouse on the marker's button and sets out on a drag, as a hand does, leaving mx, my where it holds.
grab_marker() {
    local bx by step
    read -r bx by <<<"$button"
    xdotool mousemove --window "$window" "$bx" "$by"
    sleep 0.05
    xdotool mousedown 1
    for step in 1 2; do
        sleep 0.03
        xdotool mousemove --window "$window" "$bx" $((by - 12 * step))
    done
    mx=$bx my=$((by - 24))
}
# Whether the marker of the last printed lines still lies where its button came up, at the ship, while the sea under
# the window's pixel X Y, by the camera's reckoning from the ship's place and heading in the same lines, lies well
# away from her: the drag did not take the button.
marker_left() {
    tail -n 300 "$work/game.log" | awk -v px="$1" -v py="$2" '
        /^ship:/ { x = $2; z = $3; h = $4; m = "" } /^marker:/ { m = $2 " " $3 }
        END {
            if (m == "") exit 1
            split(m, p, " ")
            f = 360 / 0.36397; s = 0.90631; c = 0.42262; r = h / 57.29578; q = (360 - py) / f
            u = 12.8 * (c + q * s) / (s - q * c); depth = 12.8 * s + u * c
            tx = x + (px - 640) * depth / f - 0.5 * sin(r); tz = z + u - 5.97 - 0.5 * cos(r)
            exit !((p[1] - x) ^ 2 + (p[2] - z) ^ 2 < 0.5 && (tx - x) ^ 2 + (tz - z) ^ 2 > 4) }'
}
# Whether a place in the window lies clear of the HUD's buttons along its edges, which a click would press.
clear_of_hud() { (($1 > 240 && $1 < 1000 && $2 > 110 && $2 < 560)); }
# The place of the window clear of the HUD's buttons that lies nearest a place, "X Y".
clear_point() {
    local x=$1 y=$2
    ((x < 241)) && x=241
    ((x > 999)) && x=999
    ((y < 111)) && y=111
    ((y > 559)) && y=559
    echo "$x $y"
}
# The run's kills as the game counts them, from the last printed line.
kills() { ship | awk '{ print $7 + 0 }'; }
# The friends about the ship, such as a summoned creature, in the last printed lines.
friends() { awk '/^ship:/ { n = 0 } /^friend:/ { n++ } END { print n + 0 }' "$work/game.log"; }

# With home_waters set, turns the bow for the first captain's waters, which lie along the south, and says so, when the
# ship has strayed out of them. The sea carries a ship that sails off one edge round to the other, so from its far
# north she goes on north across the edge, and she is kept off the southern edge, whose far side is the far north.
homeward() {
    local z turn
    ((${home_waters:-0})) || return 1
    z=$(ship | cut -d' ' -f2)
    awk -v z="$z" 'BEGIN { exit !(z > -100 || z < -175) }' || return 1
    if awk -v z="$z" 'BEGIN { exit !(z > 55 || z < -175) }'; then
        read -r _ turn <<<"$(bearing $(ship | awk '{ print $1, $2 + 20 }'))"
    else
        read -r _ turn <<<"$(bearing $(ship | awk '{ print $1, $2 - 20 }'))"
    fi
    turn_by "$turn"
}
# With no enemy in sight, the ship sails on to look for one: in the first captain's waters from one end of them to the
# other and back, and elsewhere round in a wide circle.
roam_x=120
roam() {
    local x turn
    if ! ((${home_waters:-0})); then
        turn_by 30
        return
    fi
    x=$(ship | cut -d' ' -f1)
    awk -v x="$x" -v r="$roam_x" 'BEGIN { exit !(r > 0 ? x > r - 15 : x < r + 15) }' && roam_x=$((-roam_x))
    read -r _ turn <<<"$(bearing "$roam_x" -135)"
    turn_by "$turn"
}
# Sails away from the enemies that are awake for that many seconds of play, as a captain waiting for an item to come round
# again keeps out of their shot, answering whatever comes up, such as the shipwrights' second chance; a ship pinned on
# a shore turns hard off it.
stand_off() {
    local limit=$(($(printed) + $1)) enemy turn
    while (($(printed) < limit)); do
        answer
        if crawling; then
            turn_by 120
            next_line
            continue
        fi
        enemy=$(home_waters='' nearest_enemy)
        if ! homeward && [[ -n $enemy ]]; then
            read -r _ turn <<<"$(bearing $enemy)"
            turn_by $((turn > 0 ? turn - 180 : turn + 180))
        fi
        next_line
    done
}

# Stays among the enemies for up to that many seconds of play, or until the condition holds: each second the bow goes
# to the nearest of them, or away from one that lies too close for a gun's least range; a ship pinned on a shore or
# against a hull turns hard off it and surges clear.
fight_until() {
    local limit=$(($(printed) + $1)) distance turn pinned=0
    shift
    while (($(printed) < limit)); do
        "$@" && return 0
        answer
        if crawling; then
            if ((++pinned >= 2)); then
                pinned=0
                turn_by 120
                xdotool key space
                next_line
                continue
            fi
        else
            pinned=0
        fi
        pick_quarry
        if [[ -n $quarry ]]; then
            read -r distance turn <<<"$(bearing $quarry)"
            if awk -v d="$distance" 'BEGIN { exit !(d < 1.2) }'; then
                turn=$((turn > 0 ? turn - 180 : turn + 180))
            fi
            turn_by "$turn"
        else
            homeward || roam
        fi
        next_line
    done
    "$@"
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
        "$(dirname "${BASH_SOURCE[0]}")/../../content/resources/Items/"*.yaml
}

# Where the card of an item shows, from the last printed lines: "X Y" in the window's pixels, the first of that id that
# a click would reach; empty while none is in reach, off the row's window or under another card.
card_at() { awk -v id="$1" '/^ship:/ { c = "" } /^card:/ && $2 == id && c == "" { c = $3 " " $4 } END { print c }' "$work/game.log"; }
# The cards in reach at the last printed line, as "ID@X" words, to tell whether the row has moved.
cards_shown() { awk '/^ship:/ { c = "" } /^card:/ { c = c " " $2 "@" $3 } END { print c }' "$work/game.log"; }
# The hold lists its cards by price, cheapest first, and opens on its last. Its wheel, over the middle card, moves it
# a card a notch, up towards the first; a drag across it moves nothing.
hold_wheel() {
    local notch
    notch=$([[ $1 == up ]] && echo 4 || echo 5)
    xdotool mousemove --window "$window" 640 360 click "$notch"
    # The row springs to its next card for a moment; the line printed after it shows where the cards have come to.
    sleep 0.8
}
active_is() { profile_value '<Active><Item id="([a-z_]+)"' | grep -qx "$1"; }
passive_is() { profile_value '<Passive><Item id="([a-z_A-Z]+)"' | grep -qx "$1"; }
# In the open harbour, drags an item's card from the hold onto the first passive slot, or with "active", onto the
# active slot. The card is found where the game shows it: dragged from there when it is in reach, else the row is
# turned towards it, or, while it lies out of sight, towards the first card until the row stops, and then back, so that
# a notch lost on a crowded machine costs only another. A card of the other kind of slot brings a window of refusal,
# whose OK puts it away.
fit_from_hold() {
    local id=$1 slot=${2:-passive} target=(600 640) place x notch=up row before=
    [[ $slot == active ]] && target=(220 615)
    click_to Inventory 810 44
    sleep 1.5
    tip_away 640 90 2
    for _ in $(seq 40); do
        "${slot}_is" "$id" && break
        next_line
        # The hold's tip may come up later than it was looked for, on a crowded machine, and no card takes a hand
        # while its note is up.
        if [[ -z $(cards_shown) ]] && note_at 640 90; then
            tip_away 640 90 1
            continue
        fi
        place=$(card_at "$id")
        if [[ -n $place ]]; then
            read -r x _ <<<"$place"
            # A card well off the middle is brought to it first, where the hand that drags it has the slots in reach.
            if ((x > 560 && x < 720)); then
                # shellcheck disable=SC2086
                drag $place "${target[@]}"
                within 3 "${slot}_is" "$id" && break
                lit green 600 483 && click 640 483 && sleep 1
                continue
            fi
            notch=$( ((x < 640)) && echo up || echo down)
        else
            row=$(cards_shown)
            if [[ $row == "$before" ]]; then
                notch=$([[ $notch == up ]] && echo down || echo up)
            fi
            before=$row
        fi
        hold_wheel $notch
    done
    "${slot}_is" "$id" || fail "dragging the $id from the hold did not fit it"
    shot "fitted-$id"
}
# Whether the hold's parchment is dimmed below its cards, as behind a tip's note.
hold_dimmed() {
    local red green blue
    read -r red green blue <<<"$(pixels -left 100 -top 470 -width 1 -height 1)"
    ((red < 170 && green < 170 && blue < 170))
}
# Opens the harbour's hold from the sea, by the HUD's button, and fits an item on the active slot.
fit_active() {
    dismiss=1 click_to MenuTabNoAds 1232 214
    tip_away 850 230 2
    fit_from_hold "$1" active
    # An item aimed by a touch brings a tip on how, the first time it is fitted, which dims the page round its note. The
    # note is clicked where only the page's bare parchment lies under it, since the Sell button lies under its middle.
    within 2 hold_dimmed || true
    for _ in $(seq 20); do
        hold_dimmed || break
        click 780 600
        sleep 1
    done
    hold_dimmed && fail "the tip on fitting the $1 did not go away"
    click 1230 40
    afloat || fail "closing the harbour did not let the ship sail on"
}

# The ids of the items of the given tables of content/resources/Items, one a line.
ids_of() {
    local table tables=()
    for table in "$@"; do
        tables+=("$(dirname "${BASH_SOURCE[0]}")/../../content/resources/Items/$table.yaml")
    done
    sed -n 's/^    ID: \([a-zA-Z_]*\)$/\1/p' "${tables[@]}" | sort
}
# In the open harbour, buys one of the items given, one id a line, the dearest that the stock on show holds and the
# purse pays, and sets bought to its id. The game prints where each card of the rows shows. A card of a row opens the
# stock up close, that card in the middle with its Purchase, whose Pay spends the gold, and Back returns to the rows.
# When the stock holds none of them, the New stock button's wait brings another.
paid() { ! lit green 700 548; }
close_up_settled() {
    local before
    before=$(pixels -left 560 -top 160 -width 160 -height 50 | md5sum)
    sleep 0.5
    [[ $(pixels -left 560 -top 160 -width 160 -height 50 | md5sum) == "$before" ]]
}
# The wait's window: its dark frame stands where the page is light.
not_waiting() {
    local red green blue
    read -r red green blue <<<"$(pixels -left 356 -top 430 -width 1 -height 1)"
    ((red > 150))
}
pay_up() {
    for _ in $(seq 5); do
        sleep 0.6
        click 766 563
        within 3 paid && break
    done
    paid || fail "the purchase window's Pay did not close it"
    sleep 1.5
}
purse() { profile_value '<Currencies><Gold>(\d+)<'; }
# The dearest card on show of the items given that the purse pays, up to a rare item's price, as "ID X Y": the
# strongest of them sinks its ships soonest, and the legendary ask gems as well.
most_paid=2500
wanted_card() {
    local id place price best= most dearest=-1
    most=$(purse || echo 0)
    ((most > most_paid)) && most=$most_paid
    while read -r id place; do
        [[ -n $id ]] && grep -qxF "$id" <<<"$1" || continue
        price=$(cost "$id")
        ((price <= most && price > dearest)) && dearest=$price best="$id $place"
    done < <(awk '/^ship:/ { delete c; n = 0 } /^card:/ { c[++n] = $2 " " $3 " " $4 } END { for (i = 1; i <= n; i++) print c[i] }' "$work/game.log")
    echo "$best"
}
buy_from_shop() {
    local wanted=$1 round card id x y tipped=
    bought=
    click_to Shop 645 44
    within 10 seen store_opened || fail "the shop did not open its stock"
    sleep 1.5
    tip_away 640 90 2
    tip_away 600 600 3
    for round in $(seq 6); do
        if ((round > 1)); then
            click 1090 147
            # Its wait runs in a window of its own, which closes when the count is full.
            sleep 2
            within 60 not_waiting || fail "the New stock button's wait did not end"
            sleep 1
        fi
        shot "shop-$round"
        # A line printed after the stock came up tells its cards.
        next_line
        next_line
        card=$(wanted_card "$wanted")
        [[ -n $card ]] || continue
        read -r id x y <<<"$card"
        echo "the stock holds the $id, at $x,$y"
        for _ in 1 2 3; do
            click "$x" "$y"
            sleep 1
            # The stock up close slides to the card clicked: its middle card's name stands still once there.
            within 10 close_up_settled || true
            # The first card up close brings the hold's tip, once.
            [[ -n $tipped ]] || tip_away 640 100 2
            tipped=1
            # Up close, with the red Back beside the Purchase; else the click did not open it.
            lit red 820 560 || continue
            if gold 430 560; then
                click 513 547
                # The window takes no click while it eases in: Pay is pressed until the window has gone.
                within 10 lit green 700 548 && pay_up
            fi
            # A window that came late is paid too, before the Back under it is pressed.
            paid || pay_up
            # Back to the rows, also after the purchase: the close view can stay up over the page of a tab.
            for _ in $(seq 5); do
                click 766 547
                sleep 1.5
                lit red 820 560 || break
            done
            if owned | grep -qx "$id"; then
                bought=$id
                return 0
            fi
        done
    done
    fail "six stocks of the harbour held none of the items wanted that the purse pays: $(echo $wanted)"
}

# Consent, a new captain named Anne, and out to sea, where the first mate's walk round the HUD is pressed through and
# the first window of advice is answered.
new_captain_at_sea() {
    within 60 seen Consent || fail "the consent screen did not show"
    within 30 drawn || fail "the consent screen was not drawn within 30 s"
    shot consent
    click_to MainMenu 818 578
    click_to ProfileSelect 246 331
    click 630 206
    # The name's entry takes the keys only once it has come up, which a loaded machine may take a while to do.
    sleep 2
    xdotool type --delay 80 Anne
    xdotool key Return
    within 10 test -f "$data/Saves/Anne.brnk" || fail "the new captain was not saved"
    click_to Profile 600 320
    sleep 1
    shot captain
    first_voyage
}
# Sets sail from the captain's page on her first voyage, and answers the first mate's walk round the ship.
first_voyage() {
    click_to WorldLoadingScreen 640 447
    within 120 seen game_start || fail "the sea did not load within 120 s"
    # The walk round begins once the seas are charted, which takes a minute and more on a crowded machine.
    local until=$((SECONDS + 240))
    while ((SECONDS < until)); do
        introduced && break
        click 886 483
        within 1 introduced || true
    done
    introduced || fail "the first mate's introduction did not end"
    shot introduced
    sleep 2
    xdotool key Return
    sleep 1
}
introduced() { [[ $(profile_value '<ShowTutorial>(\w+)<') == False ]]; }
# From the sea, Esc and the pause menu's Back to port lead to the captain's page. A window of advice that waited for
# a screen to close may come up over the menu, so each try first answers one.
back_to_port() {
    local before paused
    before=$(visits Profile)
    for _ in $(seq 8); do
        sleep 1
        answer
        sleep 1
        paused=$(visits Pause)
        xdotool key Escape
        within 3 more Pause "$paused" || continue
        sleep 1
        [[ -n ${on_pause:-} ]] && "$on_pause"
        click 513 583
        # The port takes a while to load, and an Enter meant for a window of advice would set sail again from it.
        within 60 more Profile "$before" && return 0
    done
    fail "the pause menu's Back to port did not lead to the captain's page"
}
# From the list of captains, closes it and presses Quit on the title until the game has closed.
quit_from_captains() {
    for _ in $(seq 10); do
        running || break
        sleep 1
        click 960 100
        sleep 1.5
        click 246 600
        # Not within: a game that closes is what this waits for.
        for _ in $(seq 12); do
            running || break
            sleep 0.25
        done
    done
    ! running || fail "Quit did not close the game"
    wait "$player" || fail "the game exited with status $? after Quit"
}
