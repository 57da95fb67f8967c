#!/usr/bin/env bash
# Installs the Debian packages that building and testing Stratova needs, only those that are missing,
# and generates the French locale that the tests use to prove nothing depends on the process locale.
# qt6-translations-l10n gives Qt's own buttons and dialogs their French texts.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config git clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    libssl-dev libsqlcipher-dev sqlcipher libpugixml-dev
    qt6-base-dev libqt6charts6-dev qt6-translations-l10n
    locales xvfb xauth fonts-dejavu-core
)

as_root()
{
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
    echo "Generating the fr_FR.UTF-8 locale"
    as_root localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
