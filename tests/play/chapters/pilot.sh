#!/bin/bash
# The story pilot, as CI runs it: the chain with its kills and its quit (chain.sh --pilot) on three fixed seeds, which
# must pass; on a random seed, printed so that a failure can be played again, which need not; and on the sanitized
# build, on one fixed seed through the opening chapters, which must pass. All run side by side.
#
#   tests/play/chapters/pilot.sh RELEASE_BIN_DIR [SANITIZED_BIN_DIR] [FOLDER]
#
# Each run keeps its data folder, logs and pictures in FOLDER/seed-N (build/pilot by default).
#
# The pilot plays the chapters from the start through THROUGH: those whose scripts have been shown to take up again
# after a kill at any moment. The chapters after it are played in one go, without kills, by PlaytestChain.
set -u
here=$(cd "$(dirname "$0")" && pwd)
release=$1
sanitized=${2:-}
folder=${3:-build/pilot}
through=find_boss_gate
rm -rf "$folder"
mkdir -p "$folder"
unset DISPLAY WAYLAND_DISPLAY
export LSAN_OPTIONS=suppressions=$here/../../leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1

# Runs the pilot on one seed, through a chapter, in the background; its lines go to FOLDER/NAME.log.
pilot() {
    local bin=$1 name=$2 seed=$3 last=$4
    "$here/chain.sh" "$bin" "$folder/$name" --pilot --seed "$seed" --to "$last" >"$folder/$name.log" 2>&1 &
}

report() {
    sed "s/^/$1: /" "$folder/$1.log"
}

# All at once: the three fixed seeds, the random one and the sanitized game each take a core.
started=$SECONDS
failed=()
for seed in 1 2 3; do
    pilot "$release" "seed-$seed" "$seed" "$through"
    eval "job_$seed=$!"
done
random=$(((RANDOM << 15 | RANDOM) % 100000 + 4))
pilot "$release" "seed-$random" "$random" "$through"
job_random=$!
# The sanitized game plays some twenty times slower: it takes the opening chapters, with their kills and the quit.
sanitized_through=equip_tutorial_items
if [ -n "$sanitized" ]; then
    pilot "$sanitized" sanitized-seed-1 1 "$sanitized_through"
    job_sanitized=$!
fi

for seed in 1 2 3; do
    job=job_$seed
    wait "${!job}" || failed+=("seed $seed")
    report "seed-$seed"
done
echo "pilot: seeds 1, 2 and 3 took $((SECONDS - started)) s side by side"

echo "pilot: the random seed is $random (tests/play/chapters/chain.sh $release FOLDER --pilot --seed $random --to $through plays it again)"
if wait "$job_random"; then
    outcome=passed
else
    outcome="failed, which does not fail the run"
fi
report "seed-$random"
echo "pilot: the random seed $random $outcome, by $((SECONDS - started)) s"

if [ -n "$sanitized" ]; then
    wait "$job_sanitized" || failed+=("the sanitized build on seed 1")
    report sanitized-seed-1
    echo "pilot: the sanitized build, through $sanitized_through on seed 1, was done by $((SECONDS - started)) s"
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "pilot: failed on ${failed[*]}"
    exit 1
fi
echo "pilot: passed"
