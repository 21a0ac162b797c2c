#!/usr/bin/env bash
# ori9-cli batch writes real PDFs without a display: one per good row of a client CSV,
# each holding its client's name, and a bad row is listed with its line.
#   batch_pdf_test.sh ORI9_CLI OUTPUT_DIR
set -euo pipefail
cli="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
unset DISPLAY
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

printf '%s\r\n' "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3" \
    "7,RAM KUMAR,11/11/1999,01/01/2026,12 MALL ROAD,,DELHI" \
    "8,SITA,99/99/1999,01/01/2026,A,,B" \
    "9,GITA DEVI,05/08/1975,01/01/2026,A,,PUNE" >"$out/clients.csv"

set +e
json=$("$cli" batch --clients "$out/clients.csv" --select Title,Lucky --out "$out/pdfs" \
    2>"$out/progress.txt")
code=$?
set -e
[ "$code" -eq 2 ] || fail "exit code $code, expected 2 for the bad row"
expected='{"written":["0007-RAM-KUMAR.pdf","0009-GITA-DEVI.pdf"],"failed":[{"line":3,'
[ "${json:0:${#expected}}" = "$expected" ] || fail "unexpected JSON: $json"
[ "$(grep -c '^\[./3\]' "$out/progress.txt")" -eq 3 ] || fail "progress: $(cat "$out/progress.txt")"

for pair in "0007-RAM-KUMAR:RAM KUMAR" "0009-GITA-DEVI:GITA DEVI"; do
    file="$out/pdfs/${pair%%:*}.pdf"
    text=$(pdftotext "$file" -) || fail "$file is not a PDF"
    grep -qF "${pair#*:}" <<<"$text" || fail "$file lacks the name ${pair#*:}"
    pages=$(pdfinfo "$file" | awk '/^Pages:/ {print $2}')
    [ "$pages" -eq 2 ] || fail "$file has $pages pages, expected the title and the reading"
done
echo "batch PDFs checked in $out"
