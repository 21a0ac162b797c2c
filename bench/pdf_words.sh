#!/usr/bin/env bash
# The Hindi words of a report read back by poppler (pdftotext) and pdf.js, from the
# program's PDF and from the same lines printed by plain Pango and Cairo (ori9-bare-pdf).
#   bash bench/pdf_words.sh build [OUTPUT_DIR]
set -euo pipefail
build="$1"
out="${2:-$(mktemp -d)}"
here="$(cd "$(dirname "$0")" && pwd)"
words="python3 $here/../tests/print/pdf_words.py"
pdfjs="$here/../tools/pdfjs/pdf_text.mjs"
mkdir -p "$out"
job=(print --name "RAJESH KUMAR" --dob 14/05/1985 --select All --lang Hindi --today 15/01/2025)
"$build/bin/ori9-cli" "${job[@]}" --layout >"$out/report.json"
"$build/bin/ori9-cli" "${job[@]}" --pdf "$out/program.pdf" >/dev/null
python3 -c '
import json, sys
layout = json.load(open(sys.argv[1], encoding="utf-8"))
for page in layout["pages"]:
    for line in page["lines"]:
        text = " ".join(item.get("text", "") for item in line["items"]).strip()
        if text:
            print(text)
' "$out/report.json" >"$out/lines.txt"
"$build/bin/ori9-bare-pdf" "$out/lines.txt" "$out/bare.pdf"
for pdf in program bare; do
    pdftotext "$out/$pdf.pdf" "$out/$pdf.poppler.txt"
    node "$pdfjs" "$out/$pdf.pdf" >"$out/$pdf.pdfjs.txt"
    for reader in poppler pdfjs; do
        echo -n "$pdf, $reader: "
        $words "$out/report.json" "$out/$pdf.$reader.txt" 0 2>/dev/null | sed 's/.*: //'
    done
done
