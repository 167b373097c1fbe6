#!/usr/bin/env bash
# tests/fuzz/run.sh [BUILD]: runs every fuzz target of the build tree (build/fuzz by default; ./check uses
# build/sanitize, which builds them too) for a while (KELVO_FUZZ_SECONDS, 15 by default) from its seeds, all side
# by side, each on one core. New inputs go to a scratch folder, so the committed seeds change only by hand. Fails
# when a target crashes, whose input libFuzzer leaves in BUILD/crashes/.
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/fuzz}"
seconds="${KELVO_FUZZ_SECONDS:-15}"
mkdir -p "$build/crashes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fuzz PROGRAM: one target's run; its log and status go to the work folder.
fuzz() {
    local program="$1" name scratch seeds
    name=$(basename "$program")
    scratch="$work/$name.inputs"
    seeds="tests/fuzz/corpus/$name"
    mkdir -p "$seeds" "$scratch"
    "$program" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$build/crashes/$name-" \
        "$scratch" "$seeds" >"$work/$name.log" 2>&1
    echo $? >"$work/$name.status"
}

names=()
for program in "$build"/fuzz/*; do
    [[ -f "$program" && -x "$program" ]] || continue
    names+=("$(basename "$program")")
    fuzz "$program" &
done
wait
status=0
for name in "${names[@]}"; do
    echo "-- $name (${seconds} s)"
    if [[ "$(cat "$work/$name.status")" != 0 ]]; then
        tail -40 "$work/$name.log"
        status=1
    else
        grep -E '^Done [0-9]+ runs' "$work/$name.log" | tail -1
    fi
done
[[ ${#names[@]} -gt 0 ]] || { echo "no fuzz targets in $build/fuzz"; status=1; }
exit $status
