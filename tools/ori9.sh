#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds into build/ and then either
# starts the program or runs every test.
#
#   bash tools/ori9.sh run    # install, build, start ORI-9 Numerology
#   bash tools/ori9.sh test   # install, build, run all tests (and the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    build-essential cmake g++ pkg-config
    qt6-base-dev libgl-dev libsqlcipher-dev
    libpango1.0-dev libcairo2-dev libcli11-dev nlohmann-json3-dev
    libpq-dev postgresql
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-core fonts-liberation2
    xvfb xauth x11-apps xdotool openbox imagemagick poppler-utils desktop-file-utils
    xdg-utils
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    # Node.js and npm (pdf.js runs on them) may come from Debian or from another source
    # whose package conflicts with Debian's npm: installed only when the commands are missing.
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# pdf.js, which the tests read Hindi PDFs with, at the version its lockfile names.
install_pdfjs() {
    [ -d tools/pdfjs/node_modules/pdfjs-dist ] || npm ci --prefix tools/pdfjs --no-audit --no-fund
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build
    if [ -x build/bin/ori9 ]; then exec ./build/bin/ori9; else exec ./build/bin/ori9-cli --help; fi
    ;;
test)
    install_missing
    install_pdfjs
    build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    # The rules again under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORI9_SANITIZE=ON -DORI9_GUI=OFF -DORI9_BENCH=OFF
    cmake --build build-asan -j "$(nproc)"
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: bash tools/ori9.sh run|test" >&2
    exit 1
    ;;
esac
