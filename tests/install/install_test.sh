#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed ori9-cli from another
# folder: it must find its data in <prefix>/share/ori9-numerology. The menu entry must
# pass desktop-file-validate.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/ori9-cli lib/ori9-numerology/ori9-pdf-writer.so \
    lib/ori9-numerology/ori9-server-register.so \
    share/ori9-numerology/data share/ori9-numerology/Data/Baby \
    share/applications/ori9-numerology.desktop \
    share/icons/hicolor/scalable/apps/ori9-numerology.svg; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/share/ori9-numerology/data/.built" ] || fail "the build stamp is installed"
[ ! -e "$prefix/bin/data" ] || fail "data is installed beside the program"

cd "$elsewhere"
report=$("$prefix/bin/ori9-cli" report --name RAM --dob 11/11/1999 --select Lucky) ||
    fail "the installed ori9-cli failed"
grep -qF '"opens":true' <<<"$report" || fail "the report does not open: $report"
grep -qF 'PREDICTIONS FOR YOUR LUCKY NUMBER' <<<"$report" ||
    fail "the report lacks the lucky-number reading: ${report:0:300}"
# Seven or more lines of reading: the data files were found, not only the headings.
lines=$(grep -o '","' <<<"$report" | wc -l)
[ "$lines" -ge 6 ] || fail "the report has only $lines lines"
[ -z "$(ls -A "$elsewhere")" ] || fail "the installed ori9-cli wrote into the working folder"

# The PDF writer and the server register are loaded from the installed modules.
printed=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere" "$printed"' EXIT
"$prefix/bin/ori9-cli" letterhead --set "HEADER=SHARMA" --store "$printed" >/dev/null ||
    fail "the installed ori9-cli cannot make a register"
"$prefix/bin/ori9-cli" print --name RAM --dob 11/11/1999 --select Lucky --store "$printed" \
    --pdf "$printed/report.pdf" >/dev/null || fail "the installed ori9-cli wrote no PDF"
head -c 5 "$printed/report.pdf" | grep -qF '%PDF-' || fail "the installed ori9-cli wrote no PDF"
nowhere="postgresql://ori9@127.0.0.1:1/none?connect_timeout=2"
server=$("$prefix/bin/ori9-cli" clients list --store "$nowhere" 2>&1 >/dev/null || true)
grep -qF 'cannot be reached' <<<"$server" ||
    fail "the installed server register did not load: $server"

desktop-file-validate "$prefix/share/applications/ori9-numerology.desktop" ||
    fail "the menu entry does not validate"
echo "installed and ran from $prefix"
