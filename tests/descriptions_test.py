#!/usr/bin/env python3
"""Every program is described the same way, and each fact about a solver in one place.

The one-line role of a solver is written once, on its solver line in <problem>/problem.txt, where
every tool reads it; the README's list of programs and the first line of the program's source
carry the same words. The growth the declaration states agrees with the prose of the header's Cost
field, read by tests/support/cost_prose.py (which is checked on a table of its own). Every
program's header gives the same fields in the same order, and each problem folder's README names
every file in the folder. The test fails as soon as any of this drifts."""

import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import cost_prose  # noqa: E402  the reader of the headers' Cost fields, for the tests alone
from toolkit import declaration  # noqa: E402  the reader every tool uses

PROBLEMS = declaration.problems()


FIELDS = ["Answers", "Method", "Cost", "Right on", "Wrong or stops on"]
FIELD = re.compile(r"// ([A-Z][a-z ]*): ")


def header(path):
    """The comment lines a source opens with."""
    lines = []
    with open(path, encoding="utf-8") as source:
        for line in source:
            if not line.startswith("//"):
                break
            lines.append(line.rstrip("\n"))
    return lines


def role_drift(readme_lines):
    drifted = []
    for problem in PROBLEMS:
        for solver, role in ((s.name, s.role) for s in declaration.read(problem).solvers.values()):
            listed = f"- `{solver}`: {role}"
            if listed not in readme_lines:
                drifted.append(f"README.md lacks the line: {listed}")
            source = os.path.join(problem, solver + ".cpp")
            opening = f"// {solver}: {role}"
            if header(os.path.join(ROOT, source))[:1] != [opening]:
                drifted.append(f"{source} does not open with: {opening}")
    return drifted


def field_drift(problems):
    drifted = []
    for problem in problems:
        for path in sorted(glob.glob(os.path.join(ROOT, problem, "*.cpp"))):
            fields = [m.group(1) for m in map(FIELD.match, header(path)) if m]
            if fields != FIELDS:
                source = os.path.relpath(path, ROOT)
                drifted.append(f"{source}: header fields {fields}, expected {FIELDS}")
    return drifted


# "eqfix-a.cpp … eqfix-g.cpp" in a folder's map names every file between the two, by name order.
FILE_RANGE = re.compile(r"([\w.-]+) … ([\w.-]+)")


def unmapped_files(problems):
    """Files of a problem's folder (its subfolders included) that the folder's README never names."""
    missing = []
    for problem in problems:
        folder = os.path.join(ROOT, problem)
        with open(os.path.join(folder, "README.md"), encoding="utf-8") as readme:
            text = readme.read()
        ranges = FILE_RANGE.findall(text)
        for path in sorted(glob.glob(os.path.join(folder, "**", "*"), recursive=True)):
            name = os.path.basename(path)
            if os.path.isdir(path) or name in text:
                continue
            if not any(first <= name <= last for first, last in ranges):
                missing.append(f"{problem}/README.md does not name {os.path.relpath(path, folder)}")
    return missing


# How the names of the headers' Cost fields grow along each dimension of bench/growth.
PROSE_NAMES = {
    "n": {"n": 1, "k": 1}, "short-n": {"n": 1, "k": 1}, "p": {"p": 1}, "short-p": {"p": 1},
    "passages": {"n": 1, "V": 1}, "testmaker-n": {"n": 1}, "testmaker-C": {"C": 1, "n": 2},
    "length": {"n": 1, "length of the expansion": 1}, "grids": {"grid": 1},
    "side": {"n": 1, "m": 1},
}


def growth_drift(problems):
    """Where a declared growth and its header's Cost field disagree."""
    drifted = []
    for problem in problems:
        for program, growth in declaration.read(problem).growth.items():
            for dimension, text in growth.items():
                exponential = text.startswith("base")
                least, _, most = text.removeprefix("base").partition("..")
                declared = (float(most or least), float(least))
                try:
                    prose = cost_prose.stated_cost(program, PROSE_NAMES[dimension], exponential)
                except cost_prose.CostError as error:
                    drifted.append(f"{program} along {dimension}: {error}")
                    continue
                if (prose.value, prose.least) != declared:
                    drifted.append(f"{problem}/problem.txt states {program} {dimension}={text}, "
                                   f"its header's Cost field {prose.text} ({prose.term})")
    return drifted


STATED = [  # cost, how the names grow, exponential, expected value, formula read[, least value]
    ("n³ · p² / 6 steps for the side sets; memory about n² · (16p + p/4 + 8) bytes",
     {"n": 1}, False, 3, "n³ · p² / 6"),
    ("n³ · p² / 6 steps for the side sets; memory about n² · (16p + p/4 + 8) bytes",
     {"p": 1}, False, 2, "n³ · p² / 6"),
    ("3^(n − 1) candidates for t = 1, 4^(n − 1) for t = 2, each judged in O(n) time",
     {"n": 1}, True, 4, "4^(n − 1)"),
    ("the search 4^(n − 1) candidates of O(n); the tables n³ · p / 6 products",
     {"n": 1}, False, 3, "n³ · p / 6"),
    ("memo tables of n(n+1)/2 · p keys; then n(n+1)/2 · p · (k + 1) steps",
     {"n": 1, "k": 1}, False, 3, "n(n+1)/2 · p · (k + 1)"),
    ("V <= 10n + 10 vertices; 8 V^2 bytes and V^3 relaxations, whatever the sparsity.",
     {"n": 1, "V": 1}, False, 3, "V^3"),
    ("O(n log n) time and O(n) memory, whatever C is", {"n": 1, "C": 1}, False, 1, "O(n log n)"),
    ("O(n log n) time, so n near 4·C² costs about 8·|C|³ draws", {"C": 1, "n": 2}, False, 3,
     "8·|C|³"),
    ("O(n + length of the expansion) time and memory",
     {"length of the expansion": 1}, False, 1, "O(n + length of the expansion)"),
    ("O(min(n, m)) time per grid, so usable only for small sides; O(1) memory",
     {"grid": 1}, False, 1, "O(min(n, m)) per grid"),
    ("O(min(n, m)) time per grid, so usable only for small sides; O(1) memory",
     {"n": 1, "m": 1}, False, 1, "O(min(n, m))"),
    ("O(1) time per grid, O(1) memory; each line is flushed.", {"n": 1, "m": 1}, False, 0, "O(1)"),
    # A bound: the cost may grow as slowly as the largest formula that is not one.
    ("n³/6 shift pairs whatever p is, up to p · n² · (k + 1) for the search; memory 132 · n²",
     {"p": 1}, False, 1, "up to p · n² · (k + 1)", 0),
    ("n³/6 shift pairs whatever p is, up to p · n² · (k + 1) for the search; memory 132 · n²",
     {"n": 1, "k": 1}, False, 3, "n³/6", 3),
]
UNREADABLE = [  # cost, how the names grow, exponential
    ("about n cubed steps", {"n": 1}, True),  # no exponential formula
    ("n^m steps", {"n": 1, "m": 1}, False),  # a power that grows with the size
    ("linear in the sizes of the files", {"n": 1}, False),  # no formula at all
    ("(n + ) steps", {"n": 1}, False),  # a sum without its second term
]


def check_stated_costs():
    for cost, names, exponential, value, formula, *least in STATED:
        try:
            stated = cost_prose.stated(cost, names, exponential)
            expected = (value, formula, least[0] if least else value)
            check((stated.value, stated.term, stated.least) == expected,
                  f"cost_prose.stated({cost!r}, {names}, {exponential}) = {stated}, expected "
                  f"{expected}")
        except cost_prose.CostError as error:
            check(False, f"cost_prose.stated({cost!r}, {names}, {exponential}): {error}")
    for cost, names, exponential in UNREADABLE:
        try:
            stated = cost_prose.stated(cost, names, exponential)
            check(False, f"cost_prose.stated({cost!r}, {names}, {exponential}) = {stated}, expected "
                         f"a CostError")
        except cost_prose.CostError:
            pass


def prose_reader_drift():
    """The Cost-field reader on a table of its own."""
    drifted = []
    for cost, names, exponential, value, formula, *least in STATED:
        try:
            stated = cost_prose.stated(cost, names, exponential)
            expected = (value, formula, least[0] if least else value)
            if (stated.value, stated.term, stated.least) != expected:
                drifted.append(f"cost_prose.stated({cost!r}, {names}, {exponential}) = {stated}, "
                               f"expected {expected}")
        except cost_prose.CostError as error:
            drifted.append(f"cost_prose.stated({cost!r}, {names}, {exponential}): {error}")
    for cost, names, exponential in UNREADABLE:
        try:
            stated = cost_prose.stated(cost, names, exponential)
            drifted.append(f"cost_prose.stated({cost!r}, {names}, {exponential}) = {stated}, "
                           f"expected a CostError")
        except cost_prose.CostError:
            pass
    return drifted


def main():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        readme_lines = set(readme.read().splitlines())
    drifted = (role_drift(readme_lines) + field_drift(PROBLEMS) + unmapped_files(PROBLEMS) +
               growth_drift(PROBLEMS) + prose_reader_drift())
    if drifted:
        sys.exit("descriptions_test: the programs' descriptions drifted\n" + "\n".join(drifted))
    print("descriptions_test: every role reads alike, every declared growth agrees with its "
          "header's cost, every header has the same fields and every problem folder's map names "
          "each of its files")


if __name__ == "__main__":
    main()
