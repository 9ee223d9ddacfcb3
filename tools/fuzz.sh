#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   tools/fuzz.sh short        a short run of each (what the test command does)
#   tools/fuzz.sh SECONDS [NAME...]  a run of SECONDS for each target, or for the named ones
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-short}
shift || true

cmake -S . -B build-fuzz -DBRENK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)"

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' | sort)
fi

for target in "${targets[@]}"; do
    seconds=$mode
    if [ "$mode" = short ]; then
        # The table loader gets longer than the others.
        if [ "$target" = fuzz_table_loader ]; then seconds=30; else seconds=20; fi
    fi
    corpus=$(mktemp -d)
    seeds=fuzz/corpus/${target#fuzz_}
    echo "fuzzing $target for ${seconds}s"
    args=("$corpus")
    [ -d "$seeds" ] && args+=("$seeds")
    ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/"$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -print_final_stats=0 "${args[@]}" 2>&1 | tail -n 3
    status=${PIPESTATUS[0]}
    rm -rf "$corpus"
    if [ "$status" -ne 0 ]; then
        echo "fuzzer $target found a fault"
        exit "$status"
    fi
done
echo "fuzzers: ${#targets[@]} passed, 0 failed"
