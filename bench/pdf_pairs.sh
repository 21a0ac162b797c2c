#!/usr/bin/env bash
# An 8-page Hindi report written to PDF by ori9-cli, against plain Pango and Cairo laying
# out the same items of the same pages in the same fonts (ori9-bare-pdf --items), as whole
# processes in pairs: medians of RUNS runs of each and of the pairs' ratios
# (bench/paired_runs.py). The register is a register folder of its own with a letterhead.
#   bash bench/pdf_pairs.sh BUILD [RUNS] [OUTPUT_DIR] [CLI]
# CLI: another build's ori9-cli (an earlier program, measured against the same yardstick in
# the same run).
set -euo pipefail
build="$1"
runs="${2:-21}"
out="${3:-$(mktemp -d)}"
cli="${4:-$build/bin/ori9-cli}"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out/register"
job=(print --name "RAJESH KUMAR" --dob 14/05/1985 --select Lucky,Alpha,Gen1,Gen2,Gen3,Sun,Rep
    --lang Hindi --today 15/01/2025 --store "$out/register")
"$build/bin/ori9-cli" letterhead --set "HEADER=SHARMA NUMEROLOGY" --set "H1=12 MALL ROAD" \
    --store "$out/register" >/dev/null
touch -d '1 minute ago' "$out/register/Base" # as a register last changed a while ago
"$cli" "${job[@]}" --layout >"$out/report.json"
python3 -c '
import json, sys
layout = json.load(open(sys.argv[1], encoding="utf-8"))
pages = []
for page in layout["pages"]:
    lines = []
    for line in page["lines"]:
        for item in line["items"]:
            if item.get("text"):
                lines.append("%d\t%s\t%d\t%d\t%s" % (item["column"], item["font"],
                             item["points"], item["bold"], item["text"]))
        lines.append("")
    pages.append("\n".join(lines))
print("\n\f\n".join(pages))
print("pages:", len(pages), file=sys.stderr)
' "$out/report.json" >"$out/items.tsv"
python3 "$here/paired_runs.py" --runs "$runs" --label ori9-cli bare-pango-cairo -- \
    "$cli ${job[*]@Q} --pdf $out/program.pdf" \
    "$build/bin/ori9-bare-pdf --items $out/items.tsv $out/bare.pdf"
for pdf in program bare; do
    echo "$pdf.pdf: $(pdfinfo "$out/$pdf.pdf" | grep Pages)"
done
