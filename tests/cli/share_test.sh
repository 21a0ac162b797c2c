#!/usr/bin/env bash
# ori9-cli share hands a PDF to the desktop's mail program: a stand-in xdg-email first on
# the PATH writes down what it was given.
#   share_test.sh ORI9_CLI OUTPUT_DIR
set -euo pipefail
cli="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out/bin"
unset ORI9_MAIL_PROGRAM
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cat >"$out/bin/xdg-email" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$@" > "$(dirname "$0")/../args.txt"
SCRIPT
chmod +x "$out/bin/xdg-email"
export PATH="$out/bin:$PATH"
"$cli" print --name "RAM KUMAR" --dob 11/11/1999 --select Lucky --pdf "$out/ram.pdf" >/dev/null

expect_args() { # EXPECTED...
    printf '%s\n' "$@" | diff - "$out/args.txt" || fail "the mail program got other words"
}
(cd "$out" && "$cli" share --pdf ram.pdf --to ram@example.com) >"$out/english.json"
expect_args --attach "$out/ram.pdf" --subject "Your numerology report" ram@example.com
(cd "$out" && "$cli" share --pdf ram.pdf --to ram@example.com --lang Hindi) >/dev/null
expect_args --attach "$out/ram.pdf" --subject "आपकी अंक ज्योतिष रिपोर्ट" ram@example.com
"$cli" share --pdf "$out/ram.pdf" --to sita@example.org --subject "राम - रिपोर्ट" >/dev/null
expect_args --attach "$out/ram.pdf" --subject "राम - रिपोर्ट" sita@example.org

refused() { # MESSAGE ARGS...
    local message="$1"
    shift
    rm -f "$out/args.txt"
    set +e
    "$cli" share "$@" >/dev/null 2>"$out/err.txt"
    local code=$?
    set -e
    [ "$code" -eq 2 ] || fail "share $*: exit $code"
    grep -qF "$message" "$out/err.txt" || fail "share $*: $(cat "$out/err.txt")"
    [ ! -e "$out/args.txt" ] || fail "share $*: the mail program was started"
}
refused "There is no PDF file to send" --pdf "$out/none.pdf" --to ram@example.com
refused "There is no PDF file to send" --pdf "$out/bin/xdg-email" --to ram@example.com
refused "There is no PDF file to send" --pdf "$out" --to ram@example.com
refused "Please enter the client's e-mail address" --pdf "$out/ram.pdf" --to ""
refused "This is not an e-mail address" --pdf "$out/ram.pdf" --to "ram@example.com,x@y.org"
refused "This is not an e-mail address" --pdf "$out/ram.pdf" --to "--help@example.com"
ORI9_MAIL_PROGRAM="$out/no-such-program" refused "No mail program was found" --pdf "$out/ram.pdf" --to ram@example.com
echo "OK: share hands the PDF to the mail program"
