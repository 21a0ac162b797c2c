#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   bash tools/fuzz.sh [SECONDS_PER_TARGET]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
for package in clang libclang-rt-14-dev cmake; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            clang libclang-rt-14-dev cmake
        break
    fi
done
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORI9_FUZZ=ON \
    -DORI9_GUI=OFF -DORI9_TESTS=OFF -DORI9_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target fuzz_bhasha fuzz_client_csv fuzz_date_rule fuzz_name_scan fuzz_read_section \
    fuzz_register_file fuzz_register_import
for target in fuzz_bhasha fuzz_client_csv fuzz_date_rule fuzz_name_scan fuzz_read_section \
    fuzz_register_file fuzz_register_import; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "== $target ($seconds s)"
    "./build-fuzz/bin/$target" -max_total_time="$seconds" -max_len=4096 "build-fuzz/corpus/$target"
done
