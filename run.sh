#!/usr/bin/env bash
# Installs what is missing, builds Stratova and its benchmarks in Release, installs the program tree into a
# folder of its own outside the build tree and starts Stratova there.
#
#   STRATOVA_HOME      where the program tree goes (default: ${XDG_DATA_HOME:-$HOME/.local/share}/stratova);
#                      the case files and reports live there too, so rebuilding or deleting build/ never
#                      touches them, and installing again keeps them.
#   STRATOVA_NO_START  when set and not empty: build and install only, do not start the program.
set -euo pipefail
cd "$(dirname "$0")"

root="${STRATOVA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/stratova}"
root="$(realpath -m "$root")"
# The program finds its tree as the folder above the first "bin" of its own path (in any letter case): a
# "bin" higher up would make it look for its databases in the wrong place.
lowered="/${root,,}/"
if [[ "$lowered" == */bin/* ]]; then
    echo "Stratova cannot be installed in $root: a folder of that path is named \"bin\"." >&2
    echo "Choose another folder with STRATOVA_HOME." >&2
    exit 1
fi

mkdir -p "$root"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTRATOVA_BUILD_TESTS=OFF -DSTRATOVA_BUILD_BENCHMARKS=ON
cmake --build "$build"
cmake --install "$build" --prefix "$root"

echo "Stratova is installed in $root (case files in $root/files/cases, reports in $root/reports)"
if [ -n "${STRATOVA_NO_START:-}" ]; then
    exit 0
fi
if [ -x "$root/bin/Stratova" ]; then
    exec "$root/bin/Stratova" "$@"
else
    echo "The Stratova program was not built: the installed tree holds its libraries and data only."
fi
