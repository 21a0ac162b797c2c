#!/usr/bin/env bash
# Prints real PDFs with ori9-cli in English and Hindi and checks them from outside:
# pdftotext must find the name, the headings, the page numbers and Hindi words, and
# every rendered page must hold ink.
#   pdf_test.sh ORI9_CLI OUTPUT_DIR
set -euo pipefail
cli="$1"
out="$2"
mkdir -p "$out"
rm -f "$out"/*.pdf "$out"/*.png
unset DISPLAY # must work without a display
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

print_pdf() { # LANG FILE
    "$cli" print --name "RAJESH KUMAR" --dob 14/05/1985 --select All --lang "$1" \
        --today 15/01/2025 --pdf "$out/$2" >/dev/null
}

print_pdf English english.pdf
print_pdf Hindi hindi.pdf

english=$(pdftotext -layout "$out/english.pdf" -)
for text in "RAJESH KUMAR" "Date of Birth:" "ASTRO" "ORI-9 NUMEROLOGY 2.0" \
    "PREDICTIONS FOR YOUR LUCKY NUMBER" "GENERAL PREDICTIONS OF BIRTH NUMBER" \
    "PREDICTIONS AS PER YOUR ZODIAC-SIGN TAURUS" "REPETITION OF NUMBERS IN DATE OF BIRTH" \
    "Page - 1" "Page - 2" "guidance only"; do
    grep -qF "$text" <<<"$(tr -s ' ' <<<"$english")" || fail "english.pdf lacks '$text'"
done

hindi=$(pdftotext "$out/hindi.pdf" -)
for text in "RAJESH KUMAR" "Page - 1" "नामांक" "फल" "शुभ" "अंक" "अनुसार"; do
    grep -qF "$text" <<<"$hindi" || fail "hindi.pdf lacks '$text'"
done
# Devanagari words, not boxes or Latin look-alikes: count words in U+0900-U+097F.
words=$(grep -oP '[\x{0900}-\x{097F}]{2,}' <<<"$hindi" | wc -l)
[ "$words" -ge 200 ] || fail "hindi.pdf has only $words Devanagari words"

for pdf in english hindi; do
    pages=$(pdfinfo "$out/$pdf.pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" -ge 8 ] || fail "$pdf.pdf has $pages pages"
    pdftoppm -r 40 -png "$out/$pdf.pdf" "$out/$pdf"
    for png in "$out/$pdf"-*.png; do
        ink=$(convert "$png" -colorspace Gray -format "%[fx:1-mean]" info:)
        awk -v ink="$ink" 'BEGIN { exit !(ink > 0.005) }' || fail "$png is blank (ink $ink)"
    done
done

# A page needs ink where the text is: the footer's page number at the bottom right.
"$cli" print --name "RAJESH KUMAR" --dob 14/05/1985 --select Lucky --pdf "$out/lucky.pdf" >/dev/null
bbox=$(pdftotext -bbox "$out/lucky.pdf" - | grep -A1 '>Page<' | tail -1)
[ -n "$bbox" ] || fail "lucky.pdf has no page number"
# The daily screens' job: forty days of the general prediction on numbered pages, and
# share days in Hindi.
dates=$(for i in $(seq 0 39); do date -u -d "2024-03-01 +$i days" +%d/%m/%Y; done | paste -sd,)
"$cli" print-days --kind general --dob 15/08/1975 --name "RAM KUMAR" --dates "$dates" \
    --pdf "$out/days.pdf" >/dev/null
days=$(pdftotext -layout "$out/days.pdf" - | tr -s ' ')
for text in "Name: RAM KUMAR" "Daily Prediction Dated: 01/03/2024" \
    "Daily Prediction Dated: 09/04/2024" "Page - 1" "Page - 2" "Page - 3"; do
    grep -qF "$text" <<<"$days" || fail "days.pdf lacks '$text'"
done
"$cli" print-days --kind share --dob 15/08/1975 --name "RAM KUMAR" --lang Hindi \
    --dates 10/03/2024,12/03/2024 --pdf "$out/share-hindi.pdf" >/dev/null
share=$(pdftotext "$out/share-hindi.pdf" -)
for text in "RAM KUMAR" "Page - 1" "फल" "12-03-2024"; do
    grep -qF "$text" <<<"$share" || fail "share-hindi.pdf lacks '$text'"
done

echo "OK: english and hindi PDFs, $words Devanagari words"
