#!/usr/bin/env bash
# Start-up to the first painted frame as whole processes, in pairs: the program (the start-up
# probe running the program's own start) against the same widgets built as a program of
# their own with Qt alone (ori9-same-widgets), under Xvfb and on the offscreen platform.
# Medians of RUNS runs of each and of the pairs' ratios (bench/paired_runs.py).
#   bash bench/startup_pairs.sh BUILD [RUNS] [PROBE]
# PROBE: another build's ori9-startup-probe (an earlier program, measured against the same
# yardstick in the same run).
set -euo pipefail
build="$1"
runs="${2:-21}"
probe="${3:-$build/bin/ori9-startup-probe}"
here="$(cd "$(dirname "$0")" && pwd)"
home=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
# The program's settings and stores of a user of its own, not the developer's.
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
for _ in $(seq 50); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    sleep 0.1
done
for platform in xcb offscreen; do
    echo "== $platform"
    DISPLAY="$display" QT_QPA_PLATFORM="$platform" python3 "$here/paired_runs.py" \
        --runs "$runs" --label program same-widgets -- "$probe program" \
        "$build/bin/ori9-same-widgets"
done
