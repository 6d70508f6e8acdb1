#!/usr/bin/env python3
"""bench/growth: its table and chart on the tally solvers with a tiny budget, its exit status
against its verdicts, its refusals of bad options and of a missing build, and its fit and verdicts
on synthetic timings (its decisions are tested on those alone: a real run's times depend on the
machine and its load). Usage: growth_test.py BUILD_FOLDER"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
from growthlib import fitting  # noqa: E402  (found through the path set just above)

GROWTH = os.path.join(ROOT, "bench", "growth")
COLUMNS = ["program", "dimension", "sizes (count)", "last s", "MiB", "fixed s", "fitted",
           "stated", "agree", "stopped"]
NUMBER_OR_DASH = re.compile(r"-|\d+\.\d+")
CELLS = {  # column -> what every row must hold there
    "dimension": re.compile(r"expansion length \(steps of 1\)"),
    "sizes (count)": re.compile(r"\d+\.\.\d+ \(\d+\)"),
    "last s": NUMBER_OR_DASH,
    "MiB": re.compile(r"\d+"),
    "fixed s": NUMBER_OR_DASH,
    "fitted": NUMBER_OR_DASH,
    "stated": re.compile(r"1"),
    "agree": re.compile(r"yes|NO|too fast to fit|fixed part dominates"),
    "stopped": re.compile(r"|largest size|passed \d+ s CPU at \d+"),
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
            check(len(row) in (len(COLUMNS) - 1, len(COLUMNS)) and not bad,
                  f"{shown}: row {row}: bad {bad or 'column count'}", output)
        verdicts = [row[COLUMNS.index("agree")] for row in rows[1:]
                    if len(row) > COLUMNS.index("agree")]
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
    # As it comes: tiny times, so mostly too fast to fit; the status says whether a row says NO.
    check_tally_run(build, [], (0, 1), lambda verdicts: True)


def check_refusals(build):
    """Bad options end with status 2, a missing build with 3, each in one line: no traceback,
    nothing run. The refusal of a missing build also shows that every declaration was read:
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
            (["--charts", ""], 2, "an empty path names no folder"),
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


def cubic(sizes, noise=()):
    return [(size, 1e-6 * size ** 3 * (1 + (noise[i] if noise else 0)))
            for i, size in enumerate(sizes)]


def linear(sizes, fixed):
    return [(size, fixed + 1e-6 * size) for size in sizes]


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
    # A fixed part that outweighs the growing one at the small sizes (reading many grids): taken
    # off, the growth still shows; where it outweighs it at every size, no exponent is claimed,
    # and that agrees only with a time that does not grow.
    (linear([2 ** k for k in range(10, 21)], 0.05), 0.01, False, 1, "yes"),
    (linear([2 ** k for k in range(10, 21)], 0.05), 0.01, False, 0, "NO"),
    (linear([2 ** k for k in range(10, 15)], 0.5), 0.01, False, 1, fitting.FIXED_DOMINATES),
    (linear([2 ** k for k in range(10, 15)], 0.5), 0.01, False, 0, "yes"),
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
    check_fits()
    check_refusals(build)
    check_tally(build)
    if failures:
        sys.exit("growth_test: " + "\n\ngrowth_test: ".join(failures))
    print("growth_test: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
