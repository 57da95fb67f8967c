#!/usr/bin/env bash
# Fuzzes the RTF reader and the note conversion: scripts/fuzz.sh rtf [SECONDS] [JOBS].
exec "$(dirname "$0")/fuzz.sh" rtf "$@"
