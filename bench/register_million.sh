#!/usr/bin/env bash
# A client register of a million clients, timed as whole processes of ori9-cli.
#
#   bash bench/register_million.sh BUILD_DIR [WORK_DIR] [RUNS]
#
# Writes WORK_DIR/clients.csv (1,000,000 clients; first names of four letters, each about
# one client in a hundred) and imports it into the register WORK_DIR/store/Base, telling
# the import's peak memory (/usr/bin/time -v). Both are kept for the next run; remove
# WORK_DIR to start again. Then it times, against opening the register to read its next
# number (`clients next-ref`):
#   listing  every client whose name starts with RAJU (about 10,000)
#   nothing  a name that no client has
#   ref      one reference number
# and it tells the peak memory of listing every client whose name starts with RA.
# with hyperfine when it is installed, else with RUNS plain runs of each (median wall
# time, the two commands taking turns).
set -euo pipefail

build=${1:?usage: register_million.sh BUILD_DIR [WORK_DIR] [RUNS]}
work=${2:-/tmp/ori9-register-million}
runs=${3:-7}
cli=$(realpath "$build/bin/ori9-cli")
clients=1000000
mkdir -p "$work/store"
csv=$work/clients.csv
store=$work/store

if [[ ! -s $csv ]]; then
    echo "writing $csv"
    awk -v n="$clients" 'BEGIN {
        srand(42);
        split("RA JU SI TA MO HA KA LI PU DE", s, " ");
        split("SHARMA VERMA GUPTA SINGH KUMAR PATEL REDDY NAIR IYER KHAN", last, " ");
        split("DELHI AGRA PUNE JAIPUR LUCKNOW INDORE PATNA SURAT", city, " ");
        printf "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
        for (i = 1; i <= n; i++) {
            # 100 first names of two syllables: RAJU is one of them, and the only one
            # that starts with RAJU.
            first = s[int(rand() * 10) + 1] s[int(rand() * 10) + 1];
            printf "%d,%s %s %s,%02d/%02d/%d,13/12/2026,\"HOUSE %d, MAIN ROAD\",SECTOR %d,%s\r\n",
                i, first, s[int(rand() * 10) + 1] s[int(rand() * 10) + 1], last[int(rand() * 10) + 1],
                1 + int(rand() * 28), 1 + int(rand() * 12), 1930 + int(rand() * 90),
                i, 1 + int(rand() * 60), city[int(rand() * 8) + 1];
        }
    }' >"$csv"
fi

if [[ ! -s $store/Base ]]; then
    echo "importing $clients clients"
    /usr/bin/time -v "$cli" clients import "$csv" --store "$store" 2>"$work/import.time"
    grep -E "Elapsed|Maximum resident" "$work/import.time"
fi

base=("$cli" clients next-ref --store "$store")
declare -A commands=(
    [listing]="$cli clients list --name RAJU --store $store"
    [nothing]="$cli clients list --name QQQ --store $store"
    [ref]="$cli clients list --ref 654321 --store $store"
)
echo "listing finds $($cli clients list --name RAJU --store "$store" | grep -o '"ref_no"' | wc -l) clients"
# The peak memory of a listing that finds many clients (RA: about one in sixteen) against
# opening the register: the clients are handed out without the register keeping them all.
for words in "clients list --name RA" "clients next-ref"; do
    /usr/bin/time -f "$words: peak %M KiB" "$cli" $words --store "$store" 2>&1 >/dev/null | tail -n 1
done

if command -v hyperfine >/dev/null; then
    for name in listing nothing ref; do
        hyperfine -N --warmup 1 --runs "$runs" --output=pipe "${commands[$name]}" "${base[*]}"
    done
    exit 0
fi

# Nanoseconds of one run of the command.
time_one() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for name in listing nothing ref; do
    read -r -a command <<<"${commands[$name]}"
    "${command[@]}" >/dev/null # warm-up
    a=() b=()
    for ((run = 0; run < runs; run++)); do
        a+=("$(time_one "${command[@]}")")
        b+=("$(time_one "${base[@]}")")
    done
    ma=$(printf '%s\n' "${a[@]}" | median)
    mb=$(printf '%s\n' "${b[@]}" | median)
    awk -v n="$name" -v a="$ma" -v b="$mb" \
        'BEGIN { printf "%-8s %7.1f ms   next-ref %7.1f ms   ratio %.2f\n", n, a / 1e6, b / 1e6, a / b }'
done
