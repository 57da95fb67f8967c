#!/usr/bin/env bash
# Installs the Debian packages that building and testing Stratova needs, only those that are missing,
# and generates the French locale that the tests use to prove nothing depends on the process locale.
# With everything present it changes nothing and needs no root.
#
# Every name below is a real package, never a name that another package only provides: dpkg reports a
# provided name as not installed, so it would be "missing" at every run.
# qt6-charts-dev is the Qt Charts development package (it provides the name libqt6charts6-dev).
# libqt6opengl6-dev: Qt Charts' CMake package requires Qt's OpenGL package, which Debian 12 ships apart
# from qt6-base-dev and qt6-charts-dev does not pull in.
# qt6-translations-l10n gives Qt's own buttons and dialogs their French texts.
#
# When another package manager holds the package locks (unattended upgrades, another apt), the script
# waits for it, at most STRATOVA_APT_LOCK_WAIT seconds (default 600), instead of failing at once.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config git clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    libssl-dev libsqlcipher-dev sqlcipher libpugixml-dev
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
    locales xvfb xauth fonts-dejavu-core
)

lock_wait="${STRATOVA_APT_LOCK_WAIT:-600}"

as_root()
{
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing packages needs root, and sudo is not available: run this as root." >&2
        exit 1
    fi
}

# apt-get that waits for the package locks. DPkg::Lock::Timeout covers dpkg's own locks only; the
# package lists and the download cache have locks of their own that apt gives up on at once, so a
# failure on a held lock is retried until the time is up. Messages are read in the C locale.
apt_get()
{
    local deadline=$((SECONDS + lock_wait))
    local errors
    errors="$(mktemp)"
    while true; do
        local remaining=$((deadline - SECONDS))
        [ "$remaining" -gt 0 ] || remaining=0
        if as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$remaining" "$@" 2>"$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return 0
        fi
        if ! grep -q -e 'Could not get lock' -e 'Unable to lock' -e 'Unable to acquire the dpkg' "$errors" ||
            [ "$SECONDS" -ge "$deadline" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            [ "$SECONDS" -lt "$deadline" ] ||
                echo "The package locks were still held after ${lock_wait} s (STRATOVA_APT_LOCK_WAIT)." >&2
            return 1
        fi
        echo "Another package manager holds the package locks; waiting for it to finish..."
        sleep 5
    done
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
    echo "Generating the fr_FR.UTF-8 locale"
    as_root localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
