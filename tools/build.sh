#!/usr/bin/env bash
# Configures and builds into build/: the named targets, or everything.
#   tools/build.sh                 everything (program, tests, benchmarks)
#   tools/build.sh brenk-rudida    the program alone
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$#" -gt 0 ]; then
    for target in "$@"; do
        cmake --build build -j"$(nproc)" --target "$target"
    done
else
    cmake --build build -j"$(nproc)"
fi
