#!/usr/bin/env bash
# Runs one fuzz target of fuzz/ with libFuzzer for a while, starting from its seed corpus. A developer check,
# not part of ./test.sh (which replays every seed corpus through CTest): it needs clang and its libFuzzer
# runtime (Debian: clang, or libclang-rt-14-dev where the compiler does not bring it).
#
#   scripts/fuzz.sh TARGET [SECONDS] [JOBS]      TARGET: casefile, rtf, climatefile, catalogue or config
#                                                (600 seconds and 1 job by default)
#
# It builds into build/fuzz. The corpus grows in build/fuzz/TARGET-corpus; an input that fails a check or
# crashes is kept in build/fuzz/TARGET-findings/ and can be replayed with: build/fuzz/bin/TARGET_fuzzer FILE
# (or, without clang, with the test build's TARGET_fuzz_replay FILE). Once mended, it belongs in the seed
# corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"usage: scripts/fuzz.sh casefile|rtf|climatefile|catalogue|config [SECONDS] [JOBS]"}
seconds=${2:-600}
jobs=${3:-1}
case "$target" in
    casefile) seeds=(tests/fixtures/casefiles) ;;
    rtf) seeds=(tests/fixtures/rtf/corpus) ;;
    climatefile) seeds=(tests/fixtures/climatefiles) ;;
    catalogue) seeds=(tests/fixtures/catalogue) ;;
    config) seeds=(tests/fixtures/config) ;;
    *) echo "no fuzz target is called $target" >&2; exit 2 ;;
esac

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRATOVA_FUZZ=ON -DSTRATOVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${target}_fuzzer" -j3

root=$(pwd)
corpus=$root/$build/$target-corpus
findings=$root/$build/$target-findings
mkdir -p "$corpus" "$findings"
seedPaths=()
for seed in "${seeds[@]}"; do seedPaths+=("$root/$seed"); done
# With several jobs, each one logs to fuzz-N.log in the build folder.
cd "$build"
parallel=()
if [ "$jobs" -gt 1 ]; then
    parallel=(-jobs="$jobs" -workers="$jobs")
fi
"./bin/${target}_fuzzer" "${parallel[@]}" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "${seedPaths[@]}"
