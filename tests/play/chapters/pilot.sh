#!/bin/bash
# The story pilot, as CI runs it: the chain with its kills and its quit (chain.sh --pilot) on three fixed seeds side
# by side, which must pass; then on a random seed, printed so that a failure can be played again, which need not; and
# last on the sanitized build, on one fixed seed, which must pass.
#
#   tests/play/chapters/pilot.sh RELEASE_BIN_DIR [SANITIZED_BIN_DIR] [FOLDER]
#
# Each run keeps its data folder, logs and pictures in FOLDER/seed-N (build/pilot by default).
set -u
here=$(cd "$(dirname "$0")" && pwd)
release=$1
sanitized=${2:-}
folder=${3:-build/pilot}
rm -rf "$folder"
mkdir -p "$folder"
unset DISPLAY WAYLAND_DISPLAY
export LSAN_OPTIONS=suppressions=$here/../../leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1

# Runs the pilot on one seed in the background; its lines go to FOLDER/NAME.log.
pilot() {
    local bin=$1 name=$2 seed=$3
    "$here/chain.sh" "$bin" "$folder/$name" --pilot --seed "$seed" >"$folder/$name.log" 2>&1 &
}

report() {
    sed "s/^/$1: /" "$folder/$1.log"
}

started=$SECONDS
failed=()
for seed in 1 2 3; do
    pilot "$release" "seed-$seed" "$seed"
    eval "job_$seed=$!"
done
for seed in 1 2 3; do
    job=job_$seed
    wait "${!job}" || failed+=("seed $seed")
    report "seed-$seed"
done
echo "pilot: seeds 1, 2 and 3 took $((SECONDS - started)) s side by side"

random=$(((RANDOM << 15 | RANDOM) % 100000 + 4))
echo "pilot: the random seed is $random (tests/play/chapters/chain.sh $release FOLDER --pilot --seed $random plays it again)"
started=$SECONDS
pilot "$release" "seed-$random" "$random"
if wait $!; then
    outcome=passed
else
    outcome="failed, which does not fail the run"
fi
report "seed-$random"
echo "pilot: the random seed $random $outcome, in $((SECONDS - started)) s"

if [ -n "$sanitized" ]; then
    started=$SECONDS
    pilot "$sanitized" sanitized-seed-1 1
    wait $! || failed+=("the sanitized build on seed 1")
    report sanitized-seed-1
    echo "pilot: the sanitized build took $((SECONDS - started)) s on seed 1"
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "pilot: failed on ${failed[*]}"
    exit 1
fi
echo "pilot: passed"
