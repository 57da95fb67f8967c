#!/usr/bin/env bash
# Fuzzes the RTF reader and the note conversion with libFuzzer (clang), starting from the fixed corpus of
# tests/fixtures/rtf/corpus. A nightly-style check, not part of ./test.sh: it runs for SECONDS (default 300)
# and leaves any crashing input in build/fuzz-rtf/, which then belongs in the fixed corpus once mended.
#
#   scripts/fuzz-rtf.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
out="$root/build/fuzz-rtf"
mkdir -p "$out/corpus"
cp -n "$root"/tests/fixtures/rtf/corpus/* "$out/corpus/"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root" \
    "$root"/tests/reports/rtf/fuzz/RtfFuzzTarget.cpp "$root"/reports/rtf/RtfToHtml.cpp \
    "$root"/platform/rtf/RtfDocument.cpp "$root"/platform/rtf/RtfReader.cpp "$root"/platform/rtf/RtfWriter.cpp \
    "$root"/platform/Encoding.cpp -o "$out/rtf_fuzzer"
cd "$out"
./rtf_fuzzer -max_total_time="$seconds" -max_len=65536 -artifact_prefix="$out/" "$out/corpus"
