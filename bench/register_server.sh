#!/usr/bin/env bash
# Name searches on a register of 100,000 clients, timed as whole processes of ori9-cli:
# the register on a local PostgreSQL server beside the register file (SQLCipher) with the
# same clients.
#
#   bash bench/register_server.sh BUILD_DIR [RUNS]
#
# Starts a throw-away server (a temporary folder, a random port, a Unix socket; as root the
# server runs as postgres), imports the same CSV into both registers, then times each
# search on the server against the same search on the file with farm-bench when it is on
# PATH (paired runs), else with hyperfine. Everything is removed at the end.
#   RA      one name in sixteen
#   RAMO    one in 256
#   BEBEBE  one in 4,096
# Quote the wall times: the server's own work is not in the client's cpu. The searches
# inside one running program are in the bench target (BM_Register*).
set -euo pipefail

build=${1:?usage: register_server.sh BUILD_DIR [RUNS]}
runs=${2:-11}
cli=$(realpath "$build/bin/ori9-cli")
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
work=$(mktemp -d /tmp/ori9-register-server-XXXXXX)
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

awk 'BEGIN {
    srand(7);
    split("RA SI MO KA LA PRI SU DE VI AN NI TA GO HA JA BE", s, " ");
    printf "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
    for (i = 1; i <= 100000; i++) {
        printf "%d,%s%s%s KUMAR,%02d/%02d/%d,13/12/2026,\"HOUSE %d, MAIN ROAD\",SECTOR 4,DELHI\r\n",
            i, s[int(rand() * 16) + 1], s[int(rand() * 16) + 1], s[int(rand() * 16) + 1],
            1 + i % 28, 1 + i % 12, 1940 + i % 60, i;
    }
}' >"$work/clients.csv"
mkdir "$work/file"
"$cli" clients import "$work/clients.csv" --store "$work/file" >/dev/null
"$cli" clients import "$work/clients.csv" --store "$server" >/dev/null

for name in RA RAMO BEBEBE; do
    on_server=("$cli" clients list --name "$name" --store "$server")
    on_file=("$cli" clients list --name "$name" --store "$work/file")
    if ! cmp -s <("${on_server[@]}") <("${on_file[@]}"); then
        echo "the two registers answer $name differently" >&2
        exit 1
    fi
    echo "== $name: $("${on_file[@]}" | grep -o '"ref_no"' | wc -l) clients; server against file"
    if command -v farm-bench >/dev/null; then
        farm-bench -n "$runs" --vs "${on_file[*]}" -- "${on_server[@]}" | grep -E "wall|cpu"
    else
        hyperfine -N --warmup 1 --runs "$runs" --output=pipe "${on_server[*]}" "${on_file[*]}"
    fi
done
