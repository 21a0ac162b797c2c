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
# Every font once in each file (not once a page), as a subset: one row per font and
# encoding in pdffonts ("yes" under sub). Cairo keeps the Latin glyphs of a font in a
# subset of their own, so a Devanagari font may have a WinAnsi and an Identity-H row; the
# Devanagari font comes again as copies that give its glyphs other text (Identity-H rows).
fonts_once() {
    local fonts
    fonts=$(pdffonts "$1" | tail -n +3)
    [ -n "$fonts" ] || fail "no fonts in $1"
    [ "$(awk '$(NF-5) != "Identity-H" {sub(/^[A-Z]+\+/, "", $1); print $1, $(NF-5)}' <<<"$fonts" |
        sort | uniq -d)" = "" ] ||
        fail "a font embedded twice in $1: $fonts"
    awk '$(NF-3) != "yes" {exit 1}' <<<"$fonts" || fail "a font not subset in $1: $fonts"
}
fonts_once "$out/pdfs/0007-RAM-KUMAR.pdf"

# One worker or four: the same files with the same text, the same JSON.
{
    printf '%s\r\n' "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3"
    for i in $(seq 1 12); do
        printf '%s\r\n' "$i,CLIENT $(printf '%02d' "$i") KUMAR,$((i + 10))/0$((i % 9 + 1))/19$((i + 60)),01/01/2026,A,,B"
    done
} >"$out/twelve.csv"
for jobs in 1 4; do
    "$cli" batch --clients "$out/twelve.csv" --select All --lang Hindi --today 01/01/2026 \
        --jobs "$jobs" --out "$out/jobs$jobs" >"$out/jobs$jobs.json" 2>"$out/jobs$jobs.err" ||
        fail "--jobs $jobs failed: $(tail -5 "$out/jobs$jobs.err")"
    for file in "$out/jobs$jobs"/*.pdf; do
        fonts_once "$file"
        pdftotext -layout "$file" "${file%.pdf}.txt"
    done
done
cmp -s "$out/jobs1.json" "$out/jobs4.json" || fail "JSON differs: $(cat "$out/jobs1.json" "$out/jobs4.json")"
[ "$(ls "$out/jobs1")" = "$(ls "$out/jobs4")" ] || fail "files differ between --jobs 1 and 4"
[ "$(ls "$out/jobs4"/*.pdf | wc -l)" -eq 12 ] || fail "not 12 PDFs"
for text in "$out/jobs1"/*.txt; do
    cmp -s "$text" "$out/jobs4/$(basename "$text")" || fail "text of $(basename "$text") differs"
done

# A place that cannot hold a client's file stops the batch: the clients before it stay
# whole, nothing of the later ones is left, no temporary file either.
for jobs in 1 4; do
    mkdir -p "$out/stop$jobs/0005-CLIENT-05-KUMAR.pdf"
    set +e
    "$cli" batch --clients "$out/twelve.csv" --select Title,Lucky --jobs "$jobs" \
        --out "$out/stop$jobs" >"$out/stop$jobs.json" 2>"$out/stop$jobs.err"
    code=$?
    set -e
    [ "$code" -eq 2 ] || fail "--jobs $jobs: exit $code when a file cannot be written"
    grep -q "The batch stopped at line 6: 4 of 12 clients were printed" "$out/stop$jobs.err" ||
        fail "--jobs $jobs: $(cat "$out/stop$jobs.err")"
    [ "$(ls -A "$out/stop$jobs" | tr '\n' ' ')" = "0001-CLIENT-01-KUMAR.pdf 0002-CLIENT-02-KUMAR.pdf 0003-CLIENT-03-KUMAR.pdf 0004-CLIENT-04-KUMAR.pdf 0005-CLIENT-05-KUMAR.pdf " ] ||
        fail "--jobs $jobs left: $(ls -A "$out/stop$jobs")"
    for file in "$out/stop$jobs"/000[1-4]*.pdf; do
        pdfinfo "$file" >/dev/null || fail "$file is damaged"
    done
done
cmp -s "$out/stop1.json" "$out/stop4.json" || fail "stopped JSON differs: $(cat "$out/stop1.json" "$out/stop4.json")"
echo "batch PDFs checked in $out"
