#!/usr/bin/env bash
# Fails when a code folder includes from a folder later in the subsystem order, when business code
# includes Qt, or when program code includes the tests. Dependencies point down the order only, so a folder
# builds and is tested with what lies below it; business and computation code stays plain C++, headless.
set -euo pipefail
cd "$(dirname "$0")/.."

# The code folders in the order of the subsystems (the order of STRATOVA_CODE_FOLDERS in CMakeLists.txt).
order=(platform kestrun foundation windowtexts casemodel stiffness compute reports editors backcalc simplified ui
    tableviewer tools)
# The places where Qt may appear: the windows and the picture drawers. Everything else is business code.
qt_places=(platform/qt foundation/qt casemodel/pictures compute/qt editors/qt reports/ui backcalc/ui simplified/ui ui
    tableviewer tools)
# Plain C++ places inside those: the start-up runs headless before any window exists.
plain_places=(ui/startup)
# Build-time programs may use the hand-filled fixtures of the tests (the report tool writes reports from them).
test_users=(tools)

folders=()
for folder in "${order[@]}"; do [ -d "$folder" ] && folders+=("$folder"); done

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${folders[@]}" |
    awk -v order="${order[*]}" -v qt_places="${qt_places[*]}" -v plain_places="${plain_places[*]}" -v test_users="${test_users[*]}" '
    BEGIN {
        n = split(order, o, " "); for (i = 1; i <= n; ++i) rank[o[i]] = i
        n = split(qt_places, q, " "); for (i = 1; i <= n; ++i) qt[q[i]] = 1
        n = split(plain_places, q, " "); for (i = 1; i <= n; ++i) qt[q[i]] = 0
        n = split(test_users, t, " "); for (i = 1; i <= n; ++i) tests_ok[t[i]] = 1
        faults = 0
    }
    # The longest listed place that holds the path decides ("ui" holds "ui/x.cpp", not "uix/y.cpp").
    function in_qt_place(path,    p, best) {
        best = ""
        for (p in qt) if ((path == p || index(path, p "/") == 1) && length(p) > length(best)) best = p
        return best != "" && qt[best]
    }
    function fault(text) { print text; ++faults }
    {
        colon = index($0, ":"); file = substr($0, 1, colon - 1)
        rest = substr($0, colon + 1); colon = index(rest, ":"); line = substr(rest, 1, colon - 1)
        text = substr(rest, colon + 1)
        split(file, parts, "/"); from = parts[1]
        match(text, /[<"][^>"]+[>"]/); target = substr(text, RSTART + 1, RLENGTH - 2)
        where = file ":" line ": "
        if (substr(text, RSTART, 1) == "<") {
            if (target ~ /^Q[A-Za-z]*(\/|$)/ && !in_qt_place(file))
                fault(where "business code includes Qt <" target ">")
            next
        }
        split(target, tparts, "/"); to = tparts[1]
        if (to == "tests" && !(from in tests_ok)) { fault(where "program code includes the tests: " target); next }
        if (!(to in rank)) next
        if (rank[to] > rank[from]) fault(where from " includes " target " from the later folder " to)
        else if (in_qt_place(target) && !in_qt_place(file))
            fault(where "business code includes the window code " target)
    }
    END {
        if (faults > 0) { print faults " layering fault(s): dependencies point down the subsystem order only"; exit 1 }
        print "Layering is clean."
    }'
