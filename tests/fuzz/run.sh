#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for a while (KELVO_FUZZ_SECONDS, 15 by default) from its seeds.
# New inputs go to a scratch folder, so the committed seeds change only by hand. Fails on the first crash,
# whose input libFuzzer leaves in build/fuzz/crashes/.
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds="${KELVO_FUZZ_SECONDS:-15}"
mkdir -p build/fuzz/crashes
status=0
for program in build/fuzz/fuzz/*; do
    [[ -x "$program" ]] || continue
    name=$(basename "$program")
    scratch=$(mktemp -d)
    seeds="tests/fuzz/corpus/$name"
    mkdir -p "$seeds"
    echo "-- $name (${seconds} s)"
    if ! "$program" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix=build/fuzz/crashes/"$name"- \
        "$scratch" "$seeds" >"$scratch.log" 2>&1; then
        tail -40 "$scratch.log"
        status=1
    else
        grep -E '^Done [0-9]+ runs' "$scratch.log" | tail -1
    fi
    rm -rf "$scratch" "$scratch.log"
done
exit $status
