#!/usr/bin/env bash
# Many ori9-cli processes saving into one register at once, starting before the register
# exists: every save must be acknowledged and stored, under an automatic number of its own.
#   concurrent_saves_test.sh ORI9_CLI WORK_FOLDER [PROCESSES] [SAVES_EACH]
set -uo pipefail
cli="$1"
work="$2"
processes="${3:-20}"
saves="${4:-15}"
rm -rf "$work" && mkdir -p "$work/store" "$work/out"

saver() {
    local who="$1" failures=0
    for ((i = 1; i <= saves; i++)); do
        if ! "$cli" clients add --store "$work/store" --name "CLIENT $who $i" --dob 05/08/1975 \
            --add1 "STREET $who" --add3 CITY >>"$work/out/$who.json" 2>>"$work/out/$who.err"; then
            failures=$((failures + 1))
        fi
    done
    echo "$failures" >"$work/out/$who.failures"
}

start=$(date +%s.%N)
for ((p = 1; p <= processes; p++)); do
    saver "$p" &
done
wait
end=$(date +%s.%N)

expected=$((processes * saves))
failed=$(cat "$work"/out/*.failures | paste -sd+ | bc)
acknowledged=$(cat "$work"/out/*.json | wc -l)
numbers=$(cat "$work"/out/*.json | sed 's/.*"ref_no":\([0-9]*\).*/\1/' | sort -n)
distinct=$(echo "$numbers" | uniq | wc -l)
stored=$("$cli" clients list --store "$work/store" | grep -o '"ref_no":' | wc -l)
check=$("$cli" clients check --store "$work/store")
echo "processes=$processes saves=$expected acknowledged=$acknowledged failed=$failed" \
    "distinct=$distinct stored=$stored seconds=$(echo "$end - $start" | bc)"
status=0
if [[ "$failed" != 0 ]]; then
    echo "failed saves:"; cat "$work"/out/*.err | sort | uniq -c; status=1
fi
[[ "$acknowledged" == "$expected" ]] || { echo "not every save was acknowledged"; status=1; }
[[ "$distinct" == "$expected" ]] || { echo "two saves got the same number"; status=1; }
[[ "$stored" == "$expected" ]] || { echo "not every save was stored"; status=1; }
[[ "$(echo "$numbers" | head -1)" == 1 && "$(echo "$numbers" | tail -1)" == "$expected" ]] ||
    { echo "the numbers are not 1 to $expected"; status=1; }
[[ "$check" == '{"integrity":"ok","shared_numbers":[],"orphans":0}' ]] || { echo "check: $check"; status=1; }
[[ "$(stat -c %a "$work/store/Base")" == 600 ]] || { echo "the register is not private"; status=1; }
leftovers=$(ls -A "$work/store" | grep -v '^Base$')
[[ -z "$leftovers" ]] || { echo "left beside the register: $leftovers"; status=1; }
exit $status
