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

# Each input gets a few seconds and bounded memory, so that a slow or greedy input is a finding like a crash;
# libFuzzer's own per-input limit is 20 minutes. A single allocation may be as large as the biggest picture a
# decoder accepts (64 million pixels of 4 bytes) with room to spare.
limits=(-timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=768)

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
    ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/"$target" -max_total_time="$seconds" "${limits[@]}" \
        -print_final_stats=0 "${args[@]}" 2>&1 | tail -n 3
    status=${PIPESTATUS[0]}
    rm -rf "$corpus"
    if [ "$status" -ne 0 ]; then
        echo "fuzzer $target found a fault"
        exit "$status"
    fi
done
echo "fuzzers: ${#targets[@]} passed, 0 failed"
