#!/usr/bin/env bash
# Runs fuzz targets for a fixed number of executions each, split over several
# processes that share the target's working corpus, and fails when any of them
# finds a crash, a hang, a leak or a sanitizer report. Not for CI: a run of
# millions of executions takes an hour or more.
#
#   fuzz/run_long.sh BUILD_DIR RUNS NAME[:WORKERS]...
#
# Each NAME is BUILD_DIR/fuzz/mishen_fuzz_NAME, run by WORKERS processes
# (default 1), each for RUNS/WORKERS executions, from its seeds in
# fuzz/corpus/NAME and its working corpus BUILD_DIR/long/corpus/NAME, which
# they add to and read back from each other as they go: a second run goes on
# from where the first left off; after a run without findings the working
# corpus is cut down to the inputs that give its coverage (libFuzzer's
# -merge=1), so that it stays small. Logs go to BUILD_DIR/long/logs/NAME.K.log,
# crash and hang inputs to BUILD_DIR/long/findings/NAME/. A file
# fuzz/NAME.options adds libFuzzer options, one a line. FUZZ_LONG_SECONDS, when
# set, also ends each process after that many seconds.
set -uo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 BUILD_DIR RUNS NAME[:WORKERS]..." >&2
    exit 2
fi
build=$1
runs=$2
shift 2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
long="$build/long"
mkdir -p "$long/logs"
# Findings of earlier runs stay for reading; only this run's count.
started="$long/logs/.started"
touch "$started"

limit=()
[ -n "${FUZZ_LONG_SECONDS:-}" ] && limit=(-max_total_time="$FUZZ_LONG_SECONDS")

declare -A workers_of
names=()
pids=()
for entry in "$@"; do
    name=${entry%%:*}
    workers=1
    [ "$entry" != "$name" ] && workers=${entry#*:}
    exe="$build/fuzz/mishen_fuzz_$name"
    if [ ! -x "$exe" ]; then
        echo "no executable $exe (build the fuzz targets first)" >&2
        exit 2
    fi
    names+=("$name")
    workers_of[$name]=$workers
    mkdir -p "$long/corpus/$name" "$long/findings/$name"
    corpora=("$long/corpus/$name")
    [ -d "$here/corpus/$name" ] && corpora+=("$here/corpus/$name")
    options=()
    [ -f "$here/$name.options" ] && mapfile -t options <"$here/$name.options"
    for ((k = 1; k <= workers; k++)); do
        "$exe" -runs=$((runs / workers)) "${limit[@]}" -timeout=10 -print_final_stats=1 "${options[@]}" \
            -artifact_prefix="$long/findings/$name/" "${corpora[@]}" >"$long/logs/$name.$k.log" 2>&1 &
        pids+=($!)
    done
done
echo "Fuzzing ${names[*]} for $runs executions each (${#pids[@]} processes); logs in $long/logs/"

status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

# The working corpus as the inputs that give its coverage; kept as it was when
# the merge fails.
minimise() {
    local name=$1 dir="$long/corpus/$1" merged="$long/corpus/$1.merged"
    rm -rf "$merged"
    mkdir -p "$merged"
    if "$build/fuzz/mishen_fuzz_$name" -merge=1 -timeout=10 "$merged" "$dir" >"$long/logs/$name.merge.log" 2>&1; then
        rm -rf "$dir"
        mv "$merged" "$dir"
    else
        rm -rf "$merged"
    fi
}

# Per target: executions in all, the rate of each process, the corpus, the
# widest coverage any process reached, and what went wrong.
failed=()
for name in "${names[@]}"; do
    total=0
    rates=()
    cov=""
    broken=0
    for ((k = 1; k <= workers_of[$name]; k++)); do
        log="$long/logs/$name.$k.log"
        done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
        [ -z "$done_runs" ] && broken=1
        total=$((total + ${done_runs:-0}))
        rates+=("${rate:-?}")
        line=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | sort -t' ' -k2,2n -k4,4n | tail -n 1)
        [ -n "$line" ] && cov=$(printf '%s\n%s\n' "$cov" "$line" | sed '/^$/d' | sort -t' ' -k2,2n -k4,4n | tail -n 1)
    done
    findings=$(find "$long/findings/$name" -type f -newer "$started" | wc -l)
    [ "$broken" -eq 0 ] && [ "$findings" -eq 0 ] && minimise "$name"
    files=$(find "$long/corpus/$name" -type f | wc -l)
    printf '%-16s %11d runs  exec/s per process: %-24s corpus %6d files  %s\n' \
        "$name" "$total" "$(
            IFS=,
            echo "${rates[*]}"
        )" "$files" "$cov"
    if [ "$broken" -ne 0 ] || [ "$findings" -gt 0 ]; then
        failed+=("$name")
        echo "    FAILED: see $long/logs/$name.*.log and $long/findings/$name/"
        grep -hE 'ERROR|SUMMARY|fuzz: |runtime error|Test unit written' "$long/logs/$name".*.log |
            head -n 12 | sed 's/^/    /'
    fi
done

if [ ${#failed[@]} -gt 0 ] || [ "$status" -ne 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]:-(see the logs)}" >&2
    exit 1
fi
