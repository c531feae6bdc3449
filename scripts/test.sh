#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test; then says how long each step took, how
# many compilations the compiler cache served and which tests were the slowest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KOBAR_TEST_BUILD_DIR:-build-test}
mkdir -p "$build"
test_log="$build/ctest.log"
# This build's own cache statistics, apart from the cache's totals that other builds share.
export CCACHE_STATSLOG="$PWD/$build/ccache-stats.log"
rm -f "$test_log" "$CCACHE_STATSLOG"

timings=()
cpu_log="$build/cpu-times"
# Sets cpu to the CPU seconds (user and system) of every command this script has waited for; in
# this shell, as a subshell has waited for none.
children_cpu() {
    times >"$cpu_log"
    cpu=$(sed -n 2p "$cpu_log" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%d", t }')
}
# step NAME COMMAND...: runs the command and notes how long it took, in wall and in CPU time (on a
# busy machine the CPU time is the steadier figure; the CPU time shared out over the cores is the
# wall time on an idle machine).
step() {
    local name=$1 start=$SECONDS cpu_start
    children_cpu
    cpu_start=$cpu
    shift
    local status=0
    "$@" || status=$?
    children_cpu
    timings+=("$(printf '  %-10s %6d s   CPU %6d s' "$name" $((SECONDS - start)) $((cpu - cpu_start)))")
    return "$status"
}

# Runs on exit, so it keeps the status of the run: a report is never the reason CI fails.
report() {
    local status=$?
    set +e
    echo "== time taken"
    printf '%s\n' "${timings[@]}"
    if [ -s "$CCACHE_STATSLOG" ]; then
        echo "== compiler cache of this build"
        ccache --show-log-stats | grep -E 'Hits|Misses' || true
    fi
    if [ -s "$test_log" ]; then
        echo "== slowest tests"
        sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$test_log" |
            sort -rn | awk 'NR <= 10 { printf "  %8.2f s  %s\n", $1, $2 }'
    fi
    exit "$status"
}
trap report EXIT

step install scripts/setup.sh
# Line tables only: enough for sanitizer reports, and much quicker to build.
step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DKOBAR_SANITIZE=ON -DKOBAR_BENCH=OFF -DKOBAR_WERROR=ON
step build cmake --build "$build"
step test bash -c 'set -o pipefail; ctest --test-dir "$1" --output-on-failure -j "$(nproc)" | tee "$2"' _ "$build" "$test_log"
