#!/usr/bin/env bash
# Prints real PDFs with every printing command of ori9-cli, in English and Hindi, and
# checks each one from outside against what was printed (the --layout of the same job):
# the printed letters come back from pdftotext in order, no word passes the right margin,
# every font is embedded as a subset, no page is blank, and the file describes itself.
#   pdf_test.sh ORI9_CLI OUTPUT_DIR
set -euo pipefail
cli="$1"
out="$2"
check="python3 $(dirname "$0")/pdf_check.py"
rm -rf "$out"
mkdir -p "$out"
unset DISPLAY # must work without a display
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
min_share=0.995

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A job printed twice: as its layout and as a PDF, then every check on the PDF.
checked() { # NAME COMMAND ARGS...
    local name="$1"
    shift
    "$cli" "$@" --layout >"$out/$name.json" || fail "$name: layout refused"
    "$cli" "$@" --pdf "$out/$name.pdf" >/dev/null || fail "$name: PDF refused"
    $check letters "$out/$name.json" "$out/$name.pdf" "$min_share" || fail "$name: letters lost"
    $check edges "$out/$name.pdf" || fail "$name: text past the right margin"
    $check fonts "$out/$name.pdf" || fail "$name: fonts"
    $check pages "$out/$name.pdf" || fail "$name: a blank page"
}

store="$out/store"
mkdir -p "$store"
"$cli" letterhead --store "$store" --set "HEADER=SHARMA NUMEROLOGY" --set "H1=4 MG ROAD" >/dev/null
"$cli" clients add --store "$store" --name "RAM KUMAR" --dob 05/08/1975 --add1 "12 MALL ROAD" \
    --add3 DELHI >/dev/null
"$cli" clients add --store "$store" --name "GITA DEVI" --dob 21/08/1982 --add1 "9 PARK STREET" \
    --add3 PUNE >/dev/null

days=$(for i in $(seq 0 39); do date -u -d "2024-03-01 +$i days" +%d/%m/%Y; done | paste -sd,)
for lang in English Hindi; do
    l=${lang,,}
    checked "report-$l" print --name "RAJESH KUMAR" --dob 14/05/1985 --select All --lang "$lang" \
        --today 15/01/2025
    checked "schedules-$l" print --name "RAJESH KUMAR" --dob 14/05/1985 --select Ypred,Mpred,Dpred \
        --lang "$lang" --years 2025 2027 --yearly --monthly 3 --daily 01/03/2025 20/03/2025 \
        --today 15/01/2025
    checked "general-days-$l" print-days --kind general --dob 15/08/1975 --name "RAM KUMAR" \
        --dates "$days" --lang "$lang"
    checked "share-days-$l" print-days --kind share --dob 15/08/1975 --name "RAM KUMAR" \
        --dates 10/03/2024,11/03/2024,12/03/2024 --lang "$lang"
    checked "match-$l" print-match --male-name "RAM" --male 14/02/1975 --female-name "SITA" \
        --female 18/02/1978 --lang "$lang"
    checked "letters-$l" letters --store "$store" --month 8 --today 01/08/2026 --lang "$lang"
done

# A practice that writes its letterhead, and a client's address, in Devanagari: the lines are
# printed as typed on Hindi and English pages alike.
hindi_store="$out/store-devanagari"
mkdir -p "$hindi_store"
"$cli" letterhead --store "$hindi_store" --set "HEADER=श्री गणेश ज्योतिष केंद्र" \
    --set "H1=14 गांधी नगर, नई दिल्ली" --set "F1=शुभकामनाओं सहित" >/dev/null
"$cli" clients add --store "$hindi_store" --name "MOHAN DAS" --dob 02/10/1969 \
    --add1 "14 गांधी नगर" --add2 "पहली मंज़िल" --add3 "नई दिल्ली" >/dev/null
for lang in English Hindi; do
    l=${lang,,}
    checked "devanagari-letters-$l" letters --store "$hindi_store" --month 10 --today 01/08/2026 \
        --lang "$lang"
    checked "devanagari-report-$l" print --store "$hindi_store" --name "MOHAN DAS" \
        --dob 02/10/1969 --select Lucky --lang "$lang" --today 15/01/2025
    for file in "devanagari-letters-$l" "devanagari-report-$l"; do
        text=$(pdftotext "$out/$file.pdf" -)
        for line in "श्री गणेश ज्योतिष केंद्र" "14 गांधी नगर, नई दिल्ली"; do
            grep -qF "$line" <<<"$text" || fail "$file.pdf lacks the letterhead line $line"
        done
        grep -qF "?" <<<"$text" && fail "$file.pdf holds a question mark"
    done
    text=$(pdftotext "$out/devanagari-letters-$l.pdf" -)
    for line in "पहली मंज़िल" "नई दिल्ली" "शुभकामनाओं सहित"; do
        grep -qF "$line" <<<"$text" || fail "devanagari-letters-$l.pdf lacks $line"
    done
done
info=$(pdfinfo "$out/devanagari-letters-hindi.pdf")
grep -q "^Author: *श्री गणेश ज्योतिष केंद्र$" <<<"$info" || fail "author: $info"

# The text layer of the Hindi report names the birth number in full.
grep -qF "जन्मांक" <(pdftotext "$out/report-hindi.pdf" -) || fail "report-hindi.pdf lacks जन्मांक"

# What the files say about themselves, and their outlines.
info=$(pdfinfo "$out/report-hindi.pdf")
grep -q "^Title: *RAJESH KUMAR - Predictions$" <<<"$info" || fail "title: $info"
grep -q "^Creator: *ORI-9 NUMEROLOGY 2.0$" <<<"$info" || fail "creator: $info"
grep -q "^Keywords: *hi$" <<<"$info" || fail "language: $info"
info=$(pdfinfo "$out/letters-english.pdf")
grep -q "^Author: *SHARMA NUMEROLOGY$" <<<"$info" || fail "author: $info"
grep -q "^Pages: *2$" <<<"$info" || fail "two letters: $info"
for title in "Title Page" "Lucky Number" "Zodiac Sign"; do
    grep -aqF "/Title ($title)" "$out/report-english.pdf" || fail "no outline entry $title"
done
for title in "RAM KUMAR" "GITA DEVI"; do
    grep -aqF "/Title ($title)" "$out/letters-hindi.pdf" || fail "no outline entry $title"
done

# A batch writes one such PDF per client.
printf '%s\r\n' "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3" \
    "7,RAM KUMAR,11/11/1999,01/01/2026,12 MALL ROAD,,DELHI" >"$out/clients.csv"
"$cli" batch --clients "$out/clients.csv" --select All --lang Hindi --today 15/01/2025 \
    --out "$out/batch" >/dev/null 2>&1 || fail "batch refused"
"$cli" print --name "RAM KUMAR" --dob 11/11/1999 --select All --lang Hindi --today 15/01/2025 \
    --layout >"$out/batch.json"
$check letters "$out/batch.json" "$out/batch/0007-RAM-KUMAR.pdf" "$min_share" || fail "batch letters"
$check fonts "$out/batch/0007-RAM-KUMAR.pdf" || fail "batch fonts"

# Bad places for a PDF: a clear message, exit 2, nothing left behind.
refused() { # WHAT PATH
    set +e
    "$cli" print --name "RAM" --dob 11/11/1999 --select Lucky --pdf "$2" >/dev/null 2>"$out/err.txt"
    local code=$?
    set -e
    [ "$code" -eq 2 ] || fail "$1: exit $code"
    grep -qF "The PDF file $2 cannot be written" "$out/err.txt" || fail "$1: $(cat "$out/err.txt")"
}
mkdir -p "$out/folder.pdf"
refused "a folder" "$out/folder.pdf"
[ -d "$out/folder.pdf" ] || fail "the folder was touched"
refused "a missing folder" "$out/missing/x.pdf"
refused "a file in place of a folder" "$out/store/Base/x.pdf"
leftovers=$(find "$out" -name '.*.pdf.*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "temporary files left behind"

echo "OK: PDFs of every printing command checked in $out"
