#!/usr/bin/env bash
# Fuzzes the case-file reader with libFuzzer, starting from the case-file fixtures of the tests. A developer
# check, not part of ./test.sh: it needs clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev
# where the compiler does not bring it).
#
#   scripts/fuzz-casefiles.sh [SECONDS] [JOBS]     (600 seconds, 1 job by default)
#
# The corpus grows in build/fuzz/casefile-corpus; an input that fails a check or crashes is kept in
# build/fuzz/casefile-findings/ and can be replayed with: build/fuzz/bin/casefile_fuzzer FILE
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
jobs=${2:-1}
build=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRATOVA_FUZZ=ON -DSTRATOVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target casefile_fuzzer -j3

corpus=$build/casefile-corpus
findings=$build/casefile-findings
mkdir -p "$corpus" "$findings"
parallel=()
if [ "$jobs" -gt 1 ]; then
    # Each job logs to fuzz-N.log in the build folder.
    parallel=(-jobs="$jobs" -workers="$jobs")
    cd "$build"
    corpus=casefile-corpus findings=casefile-findings build=. fixtures=../../tests/fixtures/casefiles
else
    fixtures=tests/fixtures/casefiles
fi
"$build/bin/casefile_fuzzer" "${parallel[@]}" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$fixtures"
