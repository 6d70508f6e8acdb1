#!/usr/bin/env python3
"""bench/growth: its table and chart on the tally solvers with a tiny budget, its exit status
against its verdicts, its refusals of bad options and of a missing build, the stated costs it
reads from the programs' headers, and its fit. Usage: growth_test.py BUILD_FOLDER"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
from growthlib import costs, fitting  # noqa: E402  (found through the path set just above)

GROWTH = os.path.join(ROOT, "bench", "growth")
COLUMNS = ["solver", "dimension", "sizes (count)", "last s", "MiB", "fitted", "stated", "agree",
           "stated by the header's cost as"]
NUMBER_OR_DASH = re.compile(r"-|\d+\.\d+")
CELLS = {  # column -> what every row must hold there
    "dimension": re.compile(r"expansion length \(steps of 1\)"),
    "sizes (count)": re.compile(r"\d+\.\.\d+ \(\d+\)"),
    "last s": NUMBER_OR_DASH,
    "MiB": re.compile(r"\d+"),
    "fitted": NUMBER_OR_DASH,
    "stated": re.compile(r"1"),
    "agree": re.compile(r"yes|NO|too fast to fit"),
    "stated by the header's cost as": re.compile(r"O\(n( \+ length of the expansion)?\)"),
}
failures = []


def check(condition, message, output=""):
    if not condition:
        failures.append(message + (f"\n--- output ---\n{output}" if output else ""))


def growth(*arguments):
    result = subprocess.run([GROWTH, *arguments], capture_output=True, text=True)
    return result, result.stdout + result.stderr


def table(stdout):
    """The rows of the first table, split into cells."""
    lines = stdout.split("\n\n")[0].splitlines()
    return [re.split(r"\s{2,}", line) for line in lines]


def check_tally_run(build, extra, statuses, agreeing):
    """One run on tally: the table's shape, the chart, and an exit status that matches the
    verdicts (1 exactly when a row says NO)."""
    with tempfile.TemporaryDirectory() as charts:
        arguments = ["tally", "--build", build, "--budget", "0.01", "--runs", "1",
                     "--charts", charts, *extra]
        shown = "bench/growth " + " ".join(arguments)
        result, output = growth(*arguments)
        rows = table(result.stdout)
        check(rows and rows[0] == COLUMNS, f"{shown}: header {rows[:1]}", output)
        check([row[0] for row in rows[1:]] == ["tally-a", "tally-b", "tally-c"],
              f"{shown}: not one row per tally solver", output)
        for row in rows[1:]:
            cells = dict(zip(COLUMNS, row))
            bad = [column for column, pattern in CELLS.items()
                   if not pattern.fullmatch(cells.get(column, ""))]
            check(len(row) == len(COLUMNS) and not bad,
                  f"{shown}: row {row}: bad {bad or 'column count'}", output)
        verdicts = [row[COLUMNS.index("agree")] for row in rows[1:] if len(row) == len(COLUMNS)]
        check(result.returncode in statuses,
              f"{shown}: exit status {result.returncode}, expected one of {statuses}", output)
        check(result.returncode == (1 if "NO" in verdicts else 0),
              f"{shown}: exit status {result.returncode} with verdicts {verdicts}", output)
        check(agreeing(verdicts), f"{shown}: verdicts {verdicts}", output)
        check(result.stderr.count("growth: tally-") == 3,
              f"{shown}: not one progress line per solver on standard error", output)
        chart = os.path.join(charts, "tally.png")
        last = result.stdout.rstrip().splitlines()[-1:] or [""]
        check(last[0].startswith(f"charts: {chart} "), f"{shown}: the last line names no chart",
              output)
        if os.path.exists(chart):
            with open(chart, "rb") as file:
                check(file.read(8) == b"\x89PNG\r\n\x1a\n", f"{shown}: {chart} is not a PNG")
        else:
            check(False, f"{shown}: no {chart}", output)


def check_tally(build):
    # As it comes: tiny times, so mostly too fast to fit, and no NO without a fit.
    check_tally_run(build, [], (0, 1), lambda verdicts: True)
    # Every time fitted and no difference tolerated: every fit disagrees, so the status is 1;
    # any difference tolerated: every fit agrees. (A larger budget, so that a loaded machine
    # still leaves sizes enough to fit.)
    forced = ["--floor", "0", "--budget", "0.05"]
    check_tally_run(build, forced + ["--tolerance", "1e-9"], (1,),
                    lambda verdicts: "NO" in verdicts and "yes" not in verdicts)
    check_tally_run(build, forced + ["--tolerance", "100"], (0,),
                    lambda verdicts: "yes" in verdicts and "NO" not in verdicts)


def check_refusals(build):
    """Bad options end with status 2, a missing build with 3, each in one line: no traceback,
    nothing run. The refusal of a missing build also shows that every header's cost was read:
    they are read before the programs are looked for."""
    with tempfile.TemporaryDirectory() as scratch:
        a_file = os.path.join(scratch, "file")
        open(a_file, "w").close()
        cases = [  # arguments, status, what the line says
            (["--budget", "0"], 2, "'0' is not a number above 0"),
            (["--budget", "-1"], 2, "'-1' is not a number above 0"),
            (["--budget", "inf"], 2, "'inf' is not a number above 0"),
            (["--runs", "0"], 2, "'0' is not a whole number of at least 1"),
            (["--runs", "two"], 2, "'two' is not a whole number of at least 1"),
            (["--tolerance", "0"], 2, "'0' is not a number above 0"),
            (["--floor", "-0.1"], 2, "'-0.1' is not a number of at least 0"),
            (["--charts", a_file], 2, f"--charts {a_file}: not a folder"),
            (["--charts", os.path.join(a_file, "charts")], 2,
             f"cannot be made: {a_file} is not a folder"),
            (["squares", "cubes"], 2, "unknown problem cubes"),
            (["--build", scratch], 3, f"not built in {scratch}; build first"),
        ]
        for arguments, status, words in cases:
            result, output = growth(*arguments)
            shown = "bench/growth " + " ".join(arguments)
            lines = result.stderr.splitlines()
            check(result.returncode == status and len(lines) == 1 and words in lines[0]
                  and not result.stdout,
                  f"{shown}: status {result.returncode} (expected {status}), expected one line "
                  f"with {words!r}", output)
    # The charts folder is checked before anything is built or run.
    result, output = growth("--build", build, "--charts", "/dev/null/charts")
    check(result.returncode == 2, "bench/growth --charts /dev/null/charts: not refused", output)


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
            stated = costs.stated(cost, names, exponential)
            expected = (value, formula, least[0] if least else value)
            check((stated.value, stated.term, stated.least) == expected,
                  f"costs.stated({cost!r}, {names}, {exponential}) = {stated}, expected "
                  f"{expected}")
        except costs.CostError as error:
            check(False, f"costs.stated({cost!r}, {names}, {exponential}): {error}")
    for cost, names, exponential in UNREADABLE:
        try:
            stated = costs.stated(cost, names, exponential)
            check(False, f"costs.stated({cost!r}, {names}, {exponential}) = {stated}, expected "
                         f"a CostError")
        except costs.CostError:
            pass


def cubic(sizes, noise=()):
    return [(size, 1e-6 * size ** 3 * (1 + (noise[i] if noise else 0)))
            for i, size in enumerate(sizes)]


FITS = [  # points, floor, exponential, stated (or the least and the most of a bound), verdict
    (cubic([16, 32, 64, 128]), 0.01, False, 3, "yes"),
    (cubic([16, 32, 64, 128]), 0.01, False, 1, "NO"),
    (cubic([16, 32, 64, 128], [0.1, -0.1, 0.1, -0.1]), 0.01, False, 3, "yes"),
    (cubic([16, 32, 64, 128]), 0.1, False, 3, fitting.TOO_FAST),  # two times above the floor
    (cubic([256, 300, 350, 400]), 0.01, False, 3, fitting.TOO_FAST),  # sizes too close
    ([(size, 0.0) for size in (16, 32, 64, 128)], 0, False, 3, fitting.TOO_FAST),
    ([(n, 1e-6 * 4 ** n) for n in range(10, 15)], 0.01, True, 4, "yes"),
    ([(n, 1e-6 * 4 ** n) for n in range(10, 15)], 0.01, True, 2, "NO"),
    # Stated as a bound from 1 to 3: a fit of 3 or of 1 agrees, one of 4 does not.
    (cubic([16, 32, 64, 128]), 0.01, False, (1, 3), "yes"),
    ([(size, 1e-3 * size) for size in (16, 32, 64, 128)], 0.01, False, (1, 3), "yes"),
    ([(size, 1e-9 * size ** 4) for size in (128, 256, 512)], 0.01, False, (1, 3), "NO"),
]


def check_fits():
    for points, floor, exponential, stated, expected in FITS:
        least, stated = stated if isinstance(stated, tuple) else (stated, stated)
        fitted = fitting.fit(points, floor, exponential)
        verdict = fitting.verdict(fitted, stated, 0.5, exponential, least)
        check(verdict == expected, f"fit of {points} over {floor} s against {stated}: "
                                   f"{fitted} {verdict}, expected {expected}")


def main():
    build = sys.argv[1]
    check_stated_costs()
    check_fits()
    check_refusals(build)
    check_tally(build)
    if failures:
        sys.exit("growth_test: " + "\n\ngrowth_test: ".join(failures))
    print("growth_test: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
