#!/usr/bin/env bash
# Installs what is missing, builds Stratova with AddressSanitizer and UBSan, checks the formatting
# and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

echo "== Checking the formatting"
./scripts/check-format.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTRATOVA_SANITIZE=ON
cmake --build "$build"

echo "== Running the tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
