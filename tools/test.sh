#!/usr/bin/env bash
# Sets up, builds and runs every test headless: the normal build, a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh
export QT_QPA_PLATFORM=offscreen

tools/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRENK_SANITIZE=ON -DBRENK_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$(pwd)/../tools/lsan.supp" \
    ctest --output-on-failure -j"$(nproc)")

tools/fuzz.sh short
