#!/usr/bin/env bash
# Batch printing on every core: ori9-cli batch of COUNT clients (120 unless given), whole
# process timed by /usr/bin/time, once with the default number of workers (one per core)
# and once with --jobs 1. Prints wall, user and system seconds of each and the ratio of CPU
# time to wall time, which reaches the number of cores when every core prints.
#   bench/batch_cores.sh ORI9_CLI [COUNT] [extra batch options...]
set -euo pipefail
cli="$1"
count="${2:-120}"
shift $(($# > 1 ? 2 : 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=("RAM KUMAR" "SITA DEVI" "GITA SHARMA" "MOHAN LAL" "RADHA RANI" "ARJUN SINGH"
    "KAVITA RAO" "SURESH GUPTA" "ANITA JOSHI" "VIKRAM SETH")
{
    printf '%s\r\n' "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3"
    for i in $(seq 1 "$count"); do
        printf '%s\r\n' "$i,${names[i % 10]},$(printf '%02d/%02d/%d' $((i % 28 + 1)) $((i % 12 + 1)) $((1950 + i % 50))),01/01/2026,A,,B"
    done
} >"$work/clients.csv"

run() {
    local label="$1"
    shift
    rm -rf "$work/out"
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$cli" batch --clients "$work/clients.csv" \
        --out "$work/out" --select All --today 01/01/2026 "$@" >/dev/null 2>&1
    read -r wall user system <"$work/time"
    awk -v l="$label" -v w="$wall" -v u="$user" -v s="$system" -v n="$count" \
        'BEGIN {printf "%-12s %3d clients  wall %6.2f s  user %6.2f s  sys %5.2f s  cpu/wall %.2f\n", l, n, w, u, s, (u + s) / w}'
}

echo "cores: $(nproc)"
run "default" "$@"
run "--jobs 1" --jobs 1 "$@"
