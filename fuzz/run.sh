#!/usr/bin/env bash
# Runs the fuzz targets of a build for a given time, side by side, and fails
# when any of them finds a crash, a hang, a leak or a sanitizer report.
#
#   fuzz/run.sh BUILD_DIR SECONDS [NAME...]
#
# Every executable BUILD_DIR/fuzz/mishen_fuzz_NAME is run (or only the NAMEs
# given) from its seeds in fuzz/corpus/NAME and its working corpus
# BUILD_DIR/corpus/NAME, which it keeps adding to. Logs go to
# BUILD_DIR/logs/NAME.log, crash and hang inputs to BUILD_DIR/findings/NAME/.
# A file fuzz/NAME.options adds libFuzzer options for that target, one a line.
# FUZZ_PARALLEL caps how many run at once (default: all, at most the
# processor count); FUZZ_SEEDS=no starts from the working corpus alone.
set -uo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS [NAME...]" >&2
    exit 2
fi
build=$1
seconds=$2
shift 2
seeds_root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/corpus"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for exe in "$build"/fuzz/mishen_fuzz_*; do
        [ -x "$exe" ] && names+=("${exe##*/mishen_fuzz_}")
    done
fi
if [ ${#names[@]} -eq 0 ]; then
    echo "no fuzz targets in $build/fuzz (build them first)" >&2
    exit 2
fi
parallel=${FUZZ_PARALLEL:-$(nproc 2>/dev/null || echo 2)}

mkdir -p "$build/logs"
echo "Fuzzing ${names[*]} for $seconds s each, up to $parallel at once; logs in $build/logs/"

declare -A pid_of
start() {
    local name=$1 exe="$build/fuzz/mishen_fuzz_$1"
    if [ ! -x "$exe" ]; then
        echo "$name: no executable $exe" >"$build/logs/$name.log"
        return 1
    fi
    mkdir -p "$build/corpus/$name" "$build/findings/$name"
    local corpora=("$build/corpus/$name")
    if [ "${FUZZ_SEEDS:-yes}" != no ] && [ -d "$seeds_root/$name" ]; then
        corpora+=("$seeds_root/$name")
    fi
    local options=()
    if [ -f "$seeds_root/../$name.options" ]; then
        mapfile -t options <"$seeds_root/../$name.options"
    fi
    "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${options[@]}" \
        -artifact_prefix="$build/findings/$name/" "${corpora[@]}" >"$build/logs/$name.log" 2>&1 &
    pid_of[$name]=$!
}

failed=()
finish() {
    local name=$1 status=0
    if [ -n "${pid_of[$name]:-}" ]; then
        wait "${pid_of[$name]}" || status=$?
    else
        status=1
    fi
    local log="$build/logs/$name.log" runs rate cov
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        printf '%-16s ok      %10s runs  %7s exec/s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$cov"
    else
        printf '%-16s FAILED  (status %d), see %s and %s\n' "$name" "$status" "$log" "$build/findings/$name/"
        grep -E 'ERROR|SUMMARY|fuzz: |runtime error|Test unit written' "$log" | head -n 12 | sed 's/^/    /'
        failed+=("$name")
    fi
}

# Start up to $parallel, then one more each time one ends; report in order.
running=()
for name in "${names[@]}"; do
    if [ ${#running[@]} -ge "$parallel" ]; then
        finish "${running[0]}"
        running=("${running[@]:1}")
    fi
    start "$name"
    running+=("$name")
done
for name in "${running[@]}"; do finish "$name"; done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
