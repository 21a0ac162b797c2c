#!/usr/bin/env python3
"""Counts the printed Hindi words a PDF reader gives back whole (letters in order).

    pdf_words.py LAYOUT.json TEXT.txt MIN_SHARE

LAYOUT.json is what the printout printed (ori9-cli --layout), TEXT.txt what a reader
(pdftotext, pdf.js) took out of its PDF. A word is a run of letters between spaces and
punctuation that holds Devanagari; both sides are compared in canonical composition, so
ड़ read as one character or two counts the same.
"""
import collections
import difflib
import json
import sys
import unicodedata

PUNCTUATION = "।॥,;:.!?'\"()[]{}‘’“”-–—…"


def hindi_words(text):
    words = []
    for token in unicodedata.normalize("NFC", text).split():
        token = token.strip(PUNCTUATION)
        if any("\u0900" <= c <= "\u097f" for c in token):
            words.append(token)
    return words


def printed_words(layout_file):
    with open(layout_file, encoding="utf-8") as f:
        layout = json.load(f)
    pages = [page for letter in layout.get("letters", [layout]) for page in letter["pages"]]
    words = []
    for page in pages:
        for line in page["lines"]:
            for item in line["items"]:
                words += hindi_words(item.get("text", ""))
    return words


def main(layout_file, text_file, min_share):
    printed = printed_words(layout_file)
    with open(text_file, encoding="utf-8") as f:
        found = hindi_words(f.read())
    # A word is whole when the reader gives it back letter for letter, wherever the reader
    # puts it: readers order the items of one line by their own rules (a page number beside
    # a notice, the columns of a table), which moves whole words but breaks none.
    whole = sum((collections.Counter(printed) & collections.Counter(found)).values())
    matcher = difflib.SequenceMatcher(None, printed, found, autojunk=False)
    in_order = sum(block.size for block in matcher.get_matching_blocks())
    share = whole / max(1, len(printed))
    print(f"{text_file}: {whole} of {len(printed)} printed Hindi words whole ({share:.2%}), "
          f"{in_order} in the printed order")
    if not printed or share < float(min_share):
        lost = list((collections.Counter(printed) - collections.Counter(found)).elements())
        print("lost: " + " | ".join(lost[:20]), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
