# Paired whole-process timings for the bench scripts (sourced, not run).
#
#   paired_runs NAME RUNS "COMMAND A" "COMMAND B"
#
# Runs A and B in turn (A B A B ...), RUNS times each after one warm-up of each, every run
# under /usr/bin/time, and prints the medians of each: wall time (ms), cpu time (user +
# system, ms) and peak memory (MiB), and the ratios A/B taken pair by pair (their median).
# The commands are split into words as a shell splits them; their output is thrown away.

# "wall-ns cpu-ms peak-KiB" of one run of the words given.
paired_run_once() {
    local start end out
    out=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S %M" -o "$out" "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    awk -v w=$((end - start)) '{ printf "%d %.0f %d\n", w, ($1 + $2) * 1000, $3 }' "$out"
    rm -f "$out"
}

paired_median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

paired_runs() {
    local name=$1 runs=$2 run a b
    local -a commandA commandB rowsA=() rowsB=()
    read -r -a commandA <<<"$3"
    read -r -a commandB <<<"$4"
    paired_run_once "${commandA[@]}" >/dev/null
    paired_run_once "${commandB[@]}" >/dev/null
    for ((run = 0; run < runs; run++)); do
        rowsA+=("$(paired_run_once "${commandA[@]}")")
        rowsB+=("$(paired_run_once "${commandB[@]}")")
    done
    local wallA wallB cpuA cpuB peakA peakB wallRatio cpuRatio
    wallA=$(printf '%s\n' "${rowsA[@]}" | awk '{ print $1 / 1e6 }' | paired_median)
    wallB=$(printf '%s\n' "${rowsB[@]}" | awk '{ print $1 / 1e6 }' | paired_median)
    cpuA=$(printf '%s\n' "${rowsA[@]}" | awk '{ print $2 }' | paired_median)
    cpuB=$(printf '%s\n' "${rowsB[@]}" | awk '{ print $2 }' | paired_median)
    peakA=$(printf '%s\n' "${rowsA[@]}" | awk '{ print $3 / 1024 }' | paired_median)
    peakB=$(printf '%s\n' "${rowsB[@]}" | awk '{ print $3 / 1024 }' | paired_median)
    wallRatio=$(paste <(printf '%s\n' "${rowsA[@]}") <(printf '%s\n' "${rowsB[@]}") |
        awk '{ print $1 / $4 }' | paired_median)
    cpuRatio=$(paste <(printf '%s\n' "${rowsA[@]}") <(printf '%s\n' "${rowsB[@]}") |
        awk '{ print ($5 > 0 ? $2 / $5 : 0) }' | paired_median)
    printf '%-10s wall %8.1f ms against %8.1f ms  ratio %.2f | cpu %6.0f ms against %6.0f ms  ratio %.2f | peak %.1f MiB against %.1f MiB\n' \
        "$name" "$wallA" "$wallB" "$wallRatio" "$cpuA" "$cpuB" "$cpuRatio" "$peakA" "$peakB"
}
