#!/usr/bin/env bash
# The cost of an import per client: 1,000,000 clients against 100,000, names in no
# particular order, each imported by ori9-cli into a new register file.
#
#   bash bench/import_per_client.sh BUILD_DIR [WORK_DIR] [PAIRS]
#
# Writes WORK_DIR/clients-1000000.csv and WORK_DIR/clients-100000.csv (its first 100,000
# clients; both kept for the next run), then runs PAIRS pairs of imports, the small one and
# the large one taking turns, each into an empty folder, timed by /usr/bin/time. Prints each
# run, then the medians per client and their ratios (large against small): wall time, cpu
# time, and the peak memory of each.
set -euo pipefail

build=${1:?usage: import_per_client.sh BUILD_DIR [WORK_DIR] [PAIRS]}
work=${2:-/tmp/ori9-import-per-client}
pairs=${3:-3}
cli=$(realpath "$build/bin/ori9-cli")
mkdir -p "$work"
large=$work/clients-1000000.csv
small=$work/clients-100000.csv

if [[ ! -s $large ]]; then
    echo "writing $large"
    awk 'BEGIN {
        srand(40);
        split("RA JU SI TA MO HA KA LI PU DE VI AN NI GO SU BE", s, " ");
        split("SHARMA VERMA GUPTA SINGH KUMAR PATEL REDDY NAIR IYER KHAN", last, " ");
        split("DELHI AGRA PUNE JAIPUR LUCKNOW INDORE PATNA SURAT", city, " ");
        printf "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
        for (i = 1; i <= 1000000; i++) {
            printf "%d,%s%s%s %s%s %s,%02d/%02d/%d,13/12/2026,\"HOUSE %d, MAIN ROAD\",SECTOR %d,%s\r\n",
                i, s[int(rand() * 16) + 1], s[int(rand() * 16) + 1], s[int(rand() * 16) + 1],
                s[int(rand() * 16) + 1], s[int(rand() * 16) + 1], last[int(rand() * 10) + 1],
                1 + int(rand() * 28), 1 + int(rand() * 12), 1930 + int(rand() * 90),
                i, 1 + int(rand() * 60), city[int(rand() * 8) + 1];
        }
    }' >"$large"
fi
if [[ ! -s $small ]]; then
    head -n 100001 "$large" >"$small"
fi

# One import into a new folder: "wall cpu peak-KiB" on stdout.
import_once() {
    local csv=$1 store=$work/store
    rm -rf "$store"
    mkdir "$store"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$cli" clients import "$csv" --store "$store" \
        >/dev/null
    rm -rf "$store"
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

small_runs=() large_runs=()
for ((pair = 1; pair <= pairs; pair++)); do
    small_runs+=("$(import_once "$small")")
    large_runs+=("$(import_once "$large")")
    echo "pair $pair: 100k ${small_runs[-1]}   1M ${large_runs[-1]}   (wall s, cpu s, peak KiB)"
done

column_median() { # $1 column, then the runs
    local column=$1
    shift
    printf '%s\n' "$@" | awk -v c="$column" '{ print $c }' | median
}
for column in 1 2; do
    name=$([[ $column == 1 ]] && echo wall || echo cpu)
    s=$(column_median "$column" "${small_runs[@]}")
    l=$(column_median "$column" "${large_runs[@]}")
    awk -v n="$name" -v s="$s" -v l="$l" 'BEGIN {
        printf "%-4s per client: 100k %.2f us, 1M %.2f us, ratio %.2f\n",
            n, s / 1e5 * 1e6, l / 1e6 * 1e6, (l / 1e6) / (s / 1e5) }'
done
echo "peak memory: 100k $(column_median 3 "${small_runs[@]}") KiB, 1M $(column_median 3 "${large_runs[@]}") KiB"
