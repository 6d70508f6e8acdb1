#!/usr/bin/env python3
"""bench/growth on the tally solvers with a tiny budget: the table has one full row per solver,
and the chart it names is a PNG. Usage: growth_test.py BUILD_FOLDER"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COLUMNS = ["solver", "dimension", "sizes (count)", "last s", "MiB", "fitted", "stated", "agree",
           "header's cost"]
NUMBER_OR_DASH = re.compile(r"-|\d+\.\d+")
CELLS = {  # column -> what every row must hold there
    "dimension": re.compile(r"expansion length \(steps of 1\)"),
    "sizes (count)": re.compile(r"\d+\.\.\d+ \(\d+\)"),
    "last s": NUMBER_OR_DASH,
    "MiB": re.compile(r"\d+"),
    "fitted": NUMBER_OR_DASH,
    "stated": re.compile(r"1\.00"),
    "agree": re.compile(r"yes|NO|-"),
}


def fail(message, output):
    sys.exit(f"growth_test: {message}\n--- output of bench/growth ---\n{output}")


def main():
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as charts:
        command = [os.path.join(ROOT, "bench", "growth"), "tally", "--build", build,
                   "--budget", "0.01", "--runs", "1", "--charts", charts]
        result = subprocess.run(command, capture_output=True, text=True)
        output = result.stdout + result.stderr
        if result.returncode != 0:
            fail(f"exit status {result.returncode} from {' '.join(command)}", output)
        rows = [re.split(r"\s{2,}", line) for line in result.stdout.splitlines()[:4]]
        if rows[0] != COLUMNS:
            fail(f"header {rows[0]}", output)
        if [row[0] for row in rows[1:]] != ["tally-a", "tally-b", "tally-c"]:
            fail("not one row per tally solver", output)
        for row in rows[1:]:
            cells = dict(zip(COLUMNS, row))
            bad = [column for column, pattern in CELLS.items()
                   if not pattern.fullmatch(cells.get(column, ""))]
            if len(row) != len(COLUMNS) or bad:
                fail(f"row {row}: bad {bad or 'column count'}", output)
        chart = os.path.join(charts, "tally.png")
        if not result.stdout.rstrip().splitlines()[-1].startswith(f"charts: {chart} "):
            fail(f"the last line does not name {chart}", output)
        with open(chart, "rb") as file:
            if file.read(8) != b"\x89PNG\r\n\x1a\n":
                fail(f"{chart} is not a PNG", output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
