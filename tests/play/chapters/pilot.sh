#!/bin/bash
# The story pilot, as CI runs it: the chain with its kills and its quit (chain.sh --pilot) on three fixed seeds, which
# must pass; on the sanitized build, on seed 1, in parts of the story, which must pass, beside them; and once the three
# are done, on a random seed, printed so that a failure can be played again, which need not pass. The random seed waits
# for the three so that their time, the story's, is taken without it.
#
#   tests/play/chapters/pilot.sh RELEASE_BIN_DIR [SANITIZED_BIN_DIR] [FOLDER]
#
# Each run keeps its data folder, logs and pictures in FOLDER/NAME (build/pilot by default), and its lines in
# FOLDER/NAME.log.
#
# The pilot plays the chapters from the start through THROUGH: those whose scripts have been shown to take up again
# after a kill at any moment. That is now the whole story, to the final boss's defeat, which ends each run with the
# check that the captain's file holds the story complete.
#
# The sanitized game plays about five times slower than the release one: the whole story in one run would take it most
# of an hour. It plays the whole story on seed 1 in parts side by side, each beginning at a chapter of `sanitized_starts`
# and ending before the next: the first from a new captain, each other from the captain that seed 1's release run
# keeps (chain.sh --keep) as the chapter before it ends, as soon as she is there. Each part replays that run's pilot
# (chain.sh --replay): the same kill in every chapter, and the same quit through the menus, without the straight play
# that gave their frames.
set -u
here=$(cd "$(dirname "$0")" && pwd)
release=$1
sanitized=${2:-}
folder=${3:-build/pilot}
through=kill_final_boss
# Where the sanitized parts begin. Each begins once seed 1's release run has played the chapters before it, so they
# get shorter towards the end, where the final boss's part, which begins last, bounds the run: seed 1's release pilot
# and the last part take about a fifth longer than that pilot alone.
sanitized_starts=(dabloon_defeat_island kill_undead_enemies kill_boss_bullet_hell kill_boss_water_dragon
    kill_volcano_monster kill_final_boss)
rm -rf "$folder"
mkdir -p "$folder"
captains=$folder/captains
unset DISPLAY WAYLAND_DISPLAY
export LSAN_OPTIONS=suppressions=$here/../../leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1

read -r -a chapters <<<"$("$release/check-content" | sed -n 's/^story chain: //p')"

# Runs the pilot on one seed, through a chapter, in the background; its lines go to FOLDER/NAME.log.
pilot() {
    local bin=$1 name=$2 seed=$3 last=$4
    shift 4
    "$here/chain.sh" "$bin" "$folder/$name" --pilot --seed "$seed" --to "$last" "$@" >"$folder/$name.log" 2>&1 &
}

report() {
    sed "s/^/$1: /" "$folder/$1.log"
}

# A part of the story on the sanitized game, FIRST..LAST, replaying seed 1's release run (the job SEED_ONE): from a new
# captain, or from the one that that run keeps after the chapter before FIRST, once it has.
sanitized_part() {
    local first=$1 last=$2 name=$3 before="" from=() status=0
    for id in "${chapters[@]}"; do
        [ "$id" = "$first" ] && break
        before=$id
    done
    if [ -n "$before" ]; then
        until [ -d "$captains/$before" ]; do
            if ! kill -0 "$seed_one" 2>/dev/null; then
                [ -d "$captains/$before" ] && break
                echo "pilot: seed 1's release run left no captain after $before"
                return 1
            fi
            sleep 5
        done
        mkdir -p "$folder/$name"
        cp -a "$captains/$before" "$folder/$name/data"
        echo "pilot: from seed 1's release captain after $before, at $((SECONDS - started)) s"
        from=(--from "$first")
    fi
    "$here/chain.sh" "$sanitized" "$folder/$name" --pilot --seed 1 --replay "$folder/seed-1" "${from[@]}" \
        --to "$last" || status=$?
    echo "pilot: this part ended at $((SECONDS - started)) s"
    return $status
}

# The sanitized parts, FIRST..LAST each, from the chain and `sanitized_starts`: every chapter through THROUGH in one.
sanitized_parts() {
    local id part="" parts=()
    for id in "${sanitized_starts[@]}"; do
        if [[ " ${chapters[*]} " != *" $id "* ]]; then
            echo "pilot: no chapter $id for a sanitized part to begin at" >&2
            return 1
        fi
    done
    for id in "${chapters[@]}"; do
        if [[ " ${sanitized_starts[*]} " == *" $id "* ]]; then
            [ -z "$part" ] || parts+=("$part")
            part=$id..
        fi
        [ -n "$part" ] || { echo "pilot: no sanitized part begins at the first chapter, $id" >&2; return 1; }
        part=${part%%..*}..$id
        [ "$id" = "$through" ] && break
    done
    echo "${parts[@]}" "$part"
}

if [ -n "$sanitized" ]; then
    line=$(sanitized_parts) || exit 1
    read -r -a sanitized_parts <<<"$line"
fi

# At once: the three fixed seeds and each sanitized part take a core.
started=$SECONDS
failed=()
for seed in 1 2 3; do
    if [ "$seed" = 1 ]; then
        pilot "$release" "seed-$seed" "$seed" "$through" --keep "$captains"
    else
        pilot "$release" "seed-$seed" "$seed" "$through"
    fi
    eval "job_$seed=$!"
done
seed_one=$job_1
parts=()
if [ -n "$sanitized" ]; then
    for part in "${sanitized_parts[@]}"; do
        name=sanitized-${part%%..*}
        sanitized_part "${part%%..*}" "${part##*..}" "$name" >"$folder/$name.log" 2>&1 &
        eval "job_${#parts[@]}_sanitized=$!"
        parts+=("$part")
    done
fi

for seed in 1 2 3; do
    job=job_$seed
    wait "${!job}" || failed+=("seed $seed")
    report "seed-$seed"
done
echo "pilot: seeds 1, 2 and 3 took $((SECONDS - started)) s side by side"

random=$(((RANDOM << 15 | RANDOM) % 100000 + 4))
pilot "$release" "seed-$random" "$random" "$through"
job_random=$!

echo "pilot: the random seed is $random (tests/play/chapters/chain.sh $release FOLDER --pilot --seed $random --to $through plays it again)"
if wait "$job_random"; then
    outcome=passed
else
    outcome="failed, which does not fail the run"
fi
report "seed-$random"
echo "pilot: the random seed $random $outcome, by $((SECONDS - started)) s"

for i in "${!parts[@]}"; do
    job=job_${i}_sanitized
    name=sanitized-${parts[$i]%%..*}
    wait "${!job}" || failed+=("the sanitized build, ${parts[$i]} on seed 1")
    report "$name"
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "pilot: failed on ${failed[*]}"
    exit 1
fi
echo "pilot: passed"
