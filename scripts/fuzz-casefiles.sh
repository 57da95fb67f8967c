#!/usr/bin/env bash
# Fuzzes the case-file reader: scripts/fuzz.sh casefile [SECONDS] [JOBS].
exec "$(dirname "$0")/fuzz.sh" casefile "$@"
