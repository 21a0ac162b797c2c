#!/usr/bin/env bash
# Prints a Hindi report as a PDF and reads its words back as poppler (pdftotext: Evince,
# Okular) and Mozilla's pdf.js (Firefox) read them, against the words that were printed.
#   pdf_words_test.sh ORI9_CLI OUTPUT_DIR POPPLER_SHARE PDFJS_SHARE
# The shares are of the report's words; poppler reads the match sheet's table of the two
# partners across its columns, so four of its words come back in another order there.
# pdf.js comes from tools/pdfjs (`npm ci --prefix tools/pdfjs`, which tools/ori9.sh runs).
set -euo pipefail
cli="$1"
out="$2"
poppler_share="${3:-0.995}"
pdfjs_share="${4:-0.99}"
here="$(cd "$(dirname "$0")" && pwd)"
pdfjs="$here/../../tools/pdfjs"
rm -rf "$out"
mkdir -p "$out"
unset DISPLAY
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -d "$pdfjs/node_modules/pdfjs-dist" ] ||
    fail "pdf.js is not installed: npm ci --prefix tools/pdfjs (bash tools/ori9.sh test does it)"

read_back() { # NAME POPPLER_SHARE COMMAND ARGS...
    local name="$1" poppler="$2"
    shift 2
    "$cli" "$@" --lang Hindi --layout >"$out/$name.json" || fail "$name: layout refused"
    "$cli" "$@" --lang Hindi --pdf "$out/$name.pdf" >/dev/null || fail "$name: PDF refused"
    pdftotext "$out/$name.pdf" "$out/$name.poppler.txt"
    node "$pdfjs/pdf_text.mjs" "$out/$name.pdf" >"$out/$name.pdfjs.txt"
    python3 "$here/pdf_words.py" "$out/$name.json" "$out/$name.poppler.txt" "$poppler" ||
        fail "$name: words lost in poppler"
    python3 "$here/pdf_words.py" "$out/$name.json" "$out/$name.pdfjs.txt" "$pdfjs_share" ||
        fail "$name: words lost in pdf.js"
    # The copies of the Devanagari font that carry other text for its glyphs stay few: a
    # copy for each cluster would be hundreds (a Hindi report with its Hindi title page, notice
    # and page captions needs about 45).
    local copies
    copies=$(pdffonts "$out/$name.pdf" | grep -c "Devanagari.*Identity-H" || true)
    [ "$copies" -le 60 ] || fail "$name: $copies copies of the Devanagari font"
}

read_back report "$poppler_share" print --name "RAJESH KUMAR" --dob 14/05/1985 --select All --today 15/01/2025
read_back match 0.97 print-match --male-name RAM --male 14/02/1975 --female-name SITA \
    --female 18/02/1978
echo "OK: Hindi words read back through poppler and pdf.js in $out"
