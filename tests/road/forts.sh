# What the roads of the forts share: what the game prints and saves of the guarded sites' water and of the structures.
# Sourced after common.sh.
# shellcheck shell=bash

# The water of a guarded site still to be taken that lies nearest the ship, from the last lines printed: "X Z".
nearest_zone() {
    awk '/^ship:/ { x = $2; z = $3; best = 1e12; zone = "" }
         /^zone:/ { d = ($2 - x) ^ 2 + ($3 - z) ^ 2; if (d < best) { best = d; zone = $2 " " $3 } }
         END { print zone }' "$work/game.log"
}
# What the last lines say of the water at X Z: "zone: X Z", with "held SECONDS contested|free" while the ship holds
# it; nothing once it is taken.
zone_state() {
    awk -v x="$1" -v z="$2" '/^ship:/ { s = "" } /^zone:/ && $2 == x && $3 == z { s = $0 } END { print s }' \
        "$work/game.log"
}
# The structures that stood at the last line printed, as "ID X Z" lines.
latest_forts() { awk '/^ship:/ { n = 0 } /^fort:/ { f[n++] = $2 " " $3 " " $4 } END { for (i = 0; i < n; i++) print f[i] }' "$work/game.log"; }
latest_fort() { latest_forts | awk -v id="$1" '$1 == id'; }
# A structure of that id within a site's reach of X Z.
fort_near() {
    latest_fort "$1" | awk -v x="$2" -v z="$3" '($2 - x) ^ 2 + ($3 - z) ^ 2 < 100 { print; exit }'
}

# What the saved profile holds: its purse, and its structures by id, with their timers' seconds and states.
saved_gold() { profile_value '<Currencies><Gold>(\d+)<'; }
saved_goods() { profile_value '<Goods>(\d+)<'; }
saved_structures() {
    perl -e 'local $/; open my $f, "<:raw", $ARGV[0] or exit 1; my $b = <$f>;
             my $x = join "", map { chr($_ >> 1) } unpack "n*", substr($b, 2);
             my @ids = $x =~ /<Structure id="([^"]+)"/g; print join " ", sort @ids;' "$data/Saves/Anne.brnk" 2>/dev/null
}
saved_record() { profile_value "<Structure id=\"$1\">(.*?)</Structure>"; }
saved_time() { saved_record "$1" | sed -n 's/.*<CurrentTime>\([0-9-]*\)<.*/\1/p'; }
saved_state() { saved_record "$1" | sed -n 's/.*<ProgressState>\([A-Z_]*\)<.*/\1/p'; }
saved_info() { saved_record "$1" | sed -n 's/.*<Info>\([^<]*\)<.*/\1/p'; }
