#!/usr/bin/env python3
"""Builds the typical-traffic axle-load spectra of rows/common/50_traffic.sql and prints their rows.

The spectra stand for the lorry traffic a weigh-in-motion survey finds on a road: a mix of lorry types, each
loaded, part-loaded or empty, and the loads of its axles scattered about the load of its state.

- Lorry types and the axle loads of a loaded lorry: the maximum weights of Council Directive 96/53/EC
  (18 t on two axles, 26 t on three, 36-40 t articulated and drawbar combinations, 11.5 t on a drive axle)
  shared out over the axles as such lorries carry them. A part-loaded lorry carries about half its payload,
  an empty one its tare weight.
- The shares of lorry types and states by road class, and the scatter of each axle's load (a normal
  distribution of coefficient of variation 15 % loaded, 20 % part-loaded, 10 % empty) are the project's
  choice (OWNER), to be replaced by the owner's own weigh-in-motion survey.
- Check: the fourth-power sum (AASHO Road Test, HRB Special Report 61E, 1962) of the axle loads against a
  130 kN axle gives about 0.8 equivalent axles per lorry on a motorway, 0.55 on a main road and 0.35 on a
  local road, the usual figures of such surveys (about 0.8-1.0 for long-distance and 0.3-0.5 for local
  traffic).

Simple histograms: every axle in 10 kN classes (centre of the class), shares of all axles in % rounded to
0.01 by the largest remainder so that they sum to exactly 100; classes below 0.005 % are dropped.
The weigh-in-motion model: 1000 lorries of the motorway mix counted by axle group, single axles by the load
of the axle, tandems and tridems by the load of the whole group, in 10 kN classes; counts rounded by the
largest remainder within each kind of group.

Run: python3 data/database/axle_load_spectra.py
"""
import math
from collections import defaultdict

# Axle groups of each state: (axles in the group, load of each axle in kN).
LORRIES = {
    'light rigid 7.5-12 t': {
        'loaded': [(1, 35), (1, 70)], 'part': [(1, 30), (1, 50)], 'empty': [(1, 25), (1, 25)]},
    'rigid 2 axles 18 t': {
        'loaded': [(1, 65), (1, 115)], 'part': [(1, 55), (1, 80)], 'empty': [(1, 45), (1, 35)]},
    'rigid 3 axles 26 t': {
        'loaded': [(1, 70), (2, 95)], 'part': [(1, 60), (2, 65)], 'empty': [(1, 50), (2, 35)]},
    'tractor and tandem semi-trailer 36 t': {
        'loaded': [(1, 65), (1, 115), (2, 95)], 'part': [(1, 60), (1, 85), (2, 60)],
        'empty': [(1, 50), (1, 45), (2, 30)]},
    'tractor and tridem semi-trailer 40 t': {
        'loaded': [(1, 70), (1, 115), (3, 72)], 'part': [(1, 60), (1, 85), (3, 48)],
        'empty': [(1, 50), (1, 45), (3, 25)]},
    'rigid and drawbar trailer 40 t': {
        'loaded': [(1, 65), (2, 85), (2, 82)], 'part': [(1, 60), (2, 60), (2, 55)],
        'empty': [(1, 50), (2, 35), (2, 25)]},
}
SCATTER = {'loaded': 0.15, 'part': 0.20, 'empty': 0.10}
# Road class: % of each lorry type (in the order of LORRIES), % of each state.
ROADS = {
    'motorway': ([3, 7, 7, 10, 65, 8], {'loaded': 70, 'part': 18, 'empty': 12}),
    'main road': ([15, 18, 12, 10, 40, 5], {'loaded': 55, 'part': 25, 'empty': 20}),
    'local road': ([35, 25, 17, 5, 16, 2], {'loaded': 45, 'part': 30, 'empty': 25}),
}
CLASS = 10  # kN


def normal(x):
    return 0.5 * (1 + math.erf(x / math.sqrt(2)))


def classes(mean, sd):
    """Share of a normally scattered load in each class; the tail below the first class goes into it."""
    out = {}
    for centre in range(CLASS, 10 * CLASS * 40, CLASS):
        low = -math.inf if centre == CLASS else (centre - CLASS / 2 - mean) / sd
        share = normal((centre + CLASS / 2 - mean) / sd) - normal(low)
        if share > 0:
            out[centre] = share
    return out


def groups_of(road, whole_groups):
    """Per lorry: {(axles in the group, load class): groups}, the class of the load of the whole group or,
    when whole_groups is false, of each of its axles (the axles of a group carry equal loads)."""
    types, states = ROADS[road]
    groups = defaultdict(float)
    for share, lorry in zip(types, LORRIES.values()):
        for state, state_share in states.items():
            weight = share / 100 * state_share / 100
            for axles, load in lorry[state]:
                classed = axles * load if whole_groups else load
                for centre, p in classes(classed, SCATTER[state] * classed).items():
                    groups[(axles, centre)] += weight * p
    return groups


def largest_remainder(values, total, step):
    units = {k: v / step for k, v in values.items()}
    floors = {k: math.floor(u) for k, u in units.items()}
    left = round(total / step) - sum(floors.values())
    for k in sorted(units, key=lambda k: units[k] - floors[k], reverse=True)[:left]:
        floors[k] += 1
    return {k: f * step for k, f in floors.items()}


def simple_histogram(road):
    axles = defaultdict(float)
    for (n, load), count in groups_of(road, False).items():
        axles[load] += n * count
    per_lorry = sum(axles.values())
    shares = {load: 100 * count / per_lorry for load, count in axles.items() if 100 * count / per_lorry >= 0.005}
    rounded = largest_remainder(shares, 100, 0.01)
    equivalent = sum(count * (load / 130) ** 4 for load, count in axles.items())
    return per_lorry, equivalent, {k: v for k, v in rounded.items() if v > 0}


def weigh_in_motion(road, lorries):
    by_kind = defaultdict(dict)
    for (n, load), count in groups_of(road, True).items():
        by_kind[n][load] = count * lorries
    rows = defaultdict(lambda: [0, 0, 0])
    for n, counts in by_kind.items():
        kept = {load: c for load, c in counts.items() if c >= 0.05}
        for load, c in largest_remainder(kept, sum(counts.values()), 1).items():
            rows[load][n - 1] += int(round(c))
    return {load: counts for load, counts in rows.items() if sum(counts) > 0}


def main():
    for road in ROADS:
        per_lorry, equivalent, shares = simple_histogram(road)
        print(f"-- {road}: {per_lorry:.2f} axles per lorry, {equivalent:.2f} equivalent 130 kN axles per lorry")
        print(',\n'.join(f"({load:.0f}, {share:.2f})" for load, share in sorted(shares.items())))
    rows = weigh_in_motion('motorway', 1000)
    axles = sum(s + 2 * t + 3 * r for s, t, r in rows.values())
    print(f"-- motorway weigh-in-motion, 1000 lorries: {axles} axles, {axles / 1000:.2f} per lorry")
    print(',\n'.join(f"({load:.0f}, {s}, {t}, {r})" for load, (s, t, r) in sorted(rows.items())))


if __name__ == "__main__":
    main()
