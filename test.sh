#!/usr/bin/env bash
# Installs what is missing, checks the formatting and that dependencies point down the subsystem order,
# builds Stratova with AddressSanitizer and UBSan and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

echo "== Checking the formatting"
./scripts/check-format.sh

echo "== Checking the folder dependencies"
./scripts/check-layering.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTRATOVA_SANITIZE=ON
cmake --build "$build"

echo "== Running the tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
