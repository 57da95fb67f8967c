#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted by the root .clang-format. Every folder of the
# work tree is checked except the build trees, so a new code folder is covered from its first file.
set -euo pipefail
cd "$(dirname "$0")/.."
find . \( -path ./build -o -path ./.git \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r clang-format --dry-run --Werror
echo "Formatting is clean."
