#!/usr/bin/env bash
# Installs what is missing, builds Stratova in Release, installs the program tree into
# build/release/install and starts Stratova on its shipped databases.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
root="$PWD/$build/install"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTRATOVA_BUILD_TESTS=OFF
cmake --build "$build"
cmake --install "$build" --prefix "$root"

echo "Stratova is installed in $root"
if [ -x "$root/bin/Stratova" ]; then
    exec "$root/bin/Stratova" "$@"
else
    echo "The Stratova program was not built: the installed tree holds its libraries and data only."
fi
