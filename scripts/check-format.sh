#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted by the root .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=()
for f in platform kestrun foundation casemodel stiffness compute reports editors backcalc simplified ui \
         tableviewer tools tests bench; do
    [ -d "$f" ] && folders+=("$f")
done
find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r clang-format --dry-run --Werror
echo "Formatting is clean."
