#!/usr/bin/env python3
"""Checks a PDF that ori9-cli wrote against what was printed, from outside the program.

    pdf_check.py letters LAYOUT.json FILE.pdf MIN_SHARE  the printed letters come back in order
    pdf_check.py edges FILE.pdf                          no word passes the right margin
    pdf_check.py fonts FILE.pdf                          every font embedded and subset
    pdf_check.py pages FILE.pdf                          no page without text
"""
import difflib
import html
import json
import re
import subprocess
import sys
import unicodedata

RIGHT_MARGIN = 18.0  # points, as the printouts use on every paper


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def letters(text):
    # In canonical decomposition: ड़ given back as the one character U+095C is the letter
    # printed as ड and its nukta.
    return [c for c in unicodedata.normalize("NFD", text) if not c.isspace()]


def printed_letters(layout_file):
    with open(layout_file, encoding="utf-8") as f:
        layout = json.load(f)
    # The letters command lays out each letter on its own.
    pages = [page for letter in layout.get("letters", [layout]) for page in letter["pages"]]
    text = []
    for page in pages:
        for line in page["lines"]:
            for item in line["items"]:
                text.append(item.get("text", ""))
    return letters("".join(text))


def check_letters(layout_file, pdf, min_share):
    expected = printed_letters(layout_file)
    found = letters(run("pdftotext", "-layout", pdf, "-"))
    matcher = difflib.SequenceMatcher(None, expected, found, autojunk=False)
    kept = sum(block.size for block in matcher.get_matching_blocks())
    share = kept / max(1, len(expected))
    print(f"{pdf}: {kept} of {len(expected)} printed letters back in order ({share:.4%})")
    if share < float(min_share):
        lost = [
            "".join(expected[i1:i2])
            for tag, i1, i2, _, _ in matcher.get_opcodes()
            if tag in ("delete", "replace")
        ]
        print("lost: " + " | ".join(lost[:20]), file=sys.stderr)
        return False
    return True


def words(pdf):
    """(page, width, xMax, word) of every word pdftotext finds."""
    box = run("pdftotext", "-bbox", pdf, "-")
    page_no, width = 0, 0.0
    for line in box.splitlines():
        page = re.search(r'<page width="([\d.]+)"', line)
        if page:
            page_no += 1
            width = float(page.group(1))
            yield page_no, width, None, None
            continue
        word = re.search(r'<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">(.*)</word>', line)
        if word:
            yield page_no, width, float(word.group(1)), html.unescape(word.group(2))


def check_edges(pdf):
    faults = [
        f"page {page}: '{word}' ends at {x_max:.1f} of {width:.1f}"
        for page, width, x_max, word in words(pdf)
        if word is not None and x_max > width - RIGHT_MARGIN + 0.5
    ]
    for fault in faults[:10]:
        print(f"{pdf}: {fault}", file=sys.stderr)
    return not faults


def check_fonts(pdf):
    rows = run("pdffonts", pdf).splitlines()[2:]
    if not rows:
        print(f"{pdf}: no fonts", file=sys.stderr)
        return False
    good = True
    # Each font once per file, not once per page: a subset tag (ABCDEF+) aside, no name,
    # type and encoding twice. The Devanagari font (a CID font, Identity-H) comes again as
    # copies whose ToUnicode gives the same glyphs other text (each glyph its share of a
    # cluster); their number is bounded where the PDFs are read back.
    kinds = [re.sub(r"^[A-Z]{6}\+", "", " ".join(row.split()[:-5])) for row in rows]
    kinds = [kind for kind in kinds if not kind.endswith("Identity-H")] + sorted(
        set(kind for kind in kinds if kind.endswith("Identity-H")))
    if len(set(kinds)) != len(kinds):
        print(f"{pdf}: a font embedded more than once: {sorted(kinds)}", file=sys.stderr)
        good = False
    for row in rows:
        # name type... encoding emb sub uni object ID: emb and sub are the 5th and 4th last.
        fields = row.split()
        if fields[-5] != "yes" or fields[-4] != "yes":
            print(f"{pdf}: font not embedded as a subset: {row}", file=sys.stderr)
            good = False
    return good


def check_pages(pdf):
    seen = {}
    for page, _, _, word in words(pdf):
        seen.setdefault(page, 0)
        if word is not None:
            seen[page] += 1
    blank = [page for page, count in seen.items() if count == 0]
    if blank:
        print(f"{pdf}: blank pages {blank}", file=sys.stderr)
    return bool(seen) and not blank


def main(argv):
    command = argv[1]
    if command == "letters":
        ok = check_letters(argv[2], argv[3], argv[4])
    elif command == "edges":
        ok = check_edges(argv[2])
    elif command == "fonts":
        ok = check_fonts(argv[2])
    elif command == "pages":
        ok = check_pages(argv[2])
    else:
        raise SystemExit(f"unknown check {command}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
