#!/usr/bin/env bash
# A register of a million clients on a local PostgreSQL server, timed as whole processes of
# ori9-cli against opening the register (`clients next-ref`) and against psql.
#
#   bash bench/register_server_million.sh BUILD_DIR [RUNS] [CSV]
#
# Starts a throw-away server (a temporary folder, a random port, a Unix socket; as root the
# server runs as postgres), imports CSV (by default 1,000,000 clients written here, names in
# no order) and then times, RUNS pairs each (bench/paired_runs.sh):
#   ref       `clients list --ref 654321` against `clients next-ref` (opening the register)
#   ref-psql  the same number through psql, the same rows and order, against next-ref
#   name      `clients list --name RAJU` (about 4,000 clients) against next-ref
#   name-psql the same through psql, against next-ref
# Everything is removed at the end.
set -euo pipefail

build=${1:?usage: register_server_million.sh BUILD_DIR [RUNS] [CSV]}
runs=${2:-11}
csv=${3:-}
here=$(dirname "$(realpath "$0")")
source "$here/paired_runs.sh"
cli=$(realpath "$build/bin/ori9-cli")
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
work=$(mktemp -d /tmp/ori9-register-server-million-XXXXXX)
port=$((20000 + RANDOM % 20000))
as_server=()
if [[ $(id -u) == 0 ]]; then
    chown postgres "$work"
    as_server=(runuser -u postgres --)
fi

stop() {
    "${as_server[@]}" "$pg_bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap stop EXIT

"${as_server[@]}" "$pg_bin/initdb" -D "$work/data" -U postgres -E UTF8 --no-locale \
    --auth-local=trust >/dev/null 2>&1
"${as_server[@]}" "$pg_bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w \
    -o "-p $port -k $work -c listen_addresses=''" start >/dev/null
"$pg_bin/psql" -q -h "$work" -p "$port" -U postgres -c "CREATE DATABASE register"
server="postgresql:///register?host=$work&port=$port&user=postgres"
psql=("$pg_bin/psql" -X -q -A -t -h "$work" -p "$port" -U postgres -d register)

if [[ -z $csv ]]; then
    csv=$work/clients.csv
    awk 'BEGIN {
        srand(40);
        split("RA JU SI TA MO HA KA LI PU DE VI AN NI GO SU BE", s, " ");
        split("SHARMA VERMA GUPTA SINGH KUMAR PATEL REDDY NAIR IYER KHAN", last, " ");
        printf "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
        for (i = 1; i <= 1000000; i++) {
            printf "%d,%s%s%s %s%s %s,%02d/%02d/%d,13/12/2026,\"HOUSE %d, MAIN ROAD\",SECTOR %d,DELHI\r\n",
                i, s[int(rand() * 16) + 1], s[int(rand() * 16) + 1], s[int(rand() * 16) + 1],
                s[int(rand() * 16) + 1], s[int(rand() * 16) + 1], last[int(rand() * 10) + 1],
                1 + int(rand() * 28), 1 + int(rand() * 12), 1930 + int(rand() * 90),
                i, 1 + int(rand() * 60);
        }
    }' >"$csv"
fi
echo "importing $(($(wc -l <"$csv") - 1)) clients"
"$cli" clients import "$csv" --store "$server" >/dev/null
"${psql[@]}" -c "CHECKPOINT" >/dev/null

columns="id, ref_no, m_name, d_o_b, prd_date, add1, add2, add3, m_name_devanagari"
ref_sql="SELECT $columns FROM ori9_clients WHERE starts_with(ref_key, '654321') ORDER BY id"
name_sql="SELECT $columns FROM ori9_clients WHERE starts_with(name_key, 'RAJU') ORDER BY id"
echo "ref finds $("$cli" clients list --ref 654321 --store "$server" | grep -o '"ref_no"' | wc -l)," \
    "psql $("${psql[@]}" -c "$ref_sql" | wc -l);" \
    "name finds $("$cli" clients list --name RAJU --store "$server" | grep -o '"ref_no"' | wc -l)," \
    "psql $("${psql[@]}" -c "$name_sql" | wc -l)"

# psql takes its statement as one word: it goes through a file.
echo "$ref_sql" >"$work/ref.sql"
echo "$name_sql" >"$work/name.sql"
open="$cli clients next-ref --store $server"
paired_runs ref "$runs" "$cli clients list --ref 654321 --store $server" "$open"
paired_runs ref-psql "$runs" "${psql[*]} -f $work/ref.sql" "$open"
paired_runs name "$runs" "$cli clients list --name RAJU --store $server" "$open"
paired_runs name-psql "$runs" "${psql[*]} -f $work/name.sql" "$open"
