#!/usr/bin/env python3
"""The decisions tools/verify takes from timings, on synthetic runs (a real run's times depend on
the machine and its load): a time decides against the limit only when it is at most half of it or
stopped at twice it; a role missed only where a time stayed between is undecided, never "not as
its role expects"."""

import importlib.machinery
import importlib.util
import os
import sys
from types import SimpleNamespace

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from toolkit import declaration  # noqa: E402
from toolkit.judging import Run, clear  # noqa: E402


def load_verify():
    loader = importlib.machinery.SourceFileLoader("verify", os.path.join(ROOT, "tools", "verify"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("verify", loader))
    loader.exec_module(module)
    return module


def execution(seconds, stopped=False):
    return SimpleNamespace(seconds=seconds, cpu_stopped=stopped, wall_stopped=False)


CLEAR = [  # seconds, stopped, limit, decides
    (0.5, False, 2, True), (1.0, False, 2, True), (1.01, False, 2, False),
    (3.9, False, 2, False), (4.0, True, 2, True),
]

# tally's verify groups: unit-steps, any-steps, large; tally-c is expected AC on all three.
ROLES = [  # verdicts per group with (verdict, undecided), the text it starts with, met
    ([[("AC", False)], [("AC", False)], [("AC", False)]], "yes", True),
    ([[("AC", False)], [("AC", False)], [("TLE", False)]], "NO: expected AC on large", False),
    ([[("AC", False)], [("AC", False)], [("TLE", True)]], "undecided: AC on large", True),
    ([[("WA", False)], [("AC", False)], [("TLE", True)]], "NO: expected AC on unit-steps; "
                                                         "undecided: AC on large", False),
]


def main():
    failures = []
    for seconds, stopped, limit, decides in CLEAR:
        if clear(execution(seconds, stopped), limit) != decides:
            failures.append(f"a run of {seconds} s (stopped: {stopped}) against {limit} s: "
                            f"decides {not decides}")
    verify = load_verify()
    tally = declaration.read("tally")
    for groups, text, met in ROLES:
        runs = [[Run(verdict, 0.0, None, undecided=undecided) for verdict, undecided in group]
                for group in groups]
        said, was_met = verify.role_text("tally-c", tally, runs)
        if not said.startswith(text) or was_met != met:
            failures.append(f"tally-c with {groups}: {said!r} (met: {was_met}), expected "
                            f"{text!r} (met: {met})")
    if failures:
        sys.exit("decisions_test: " + "\ndecisions_test: ".join(failures))
    print("decisions_test: every timing decision as expected")


if __name__ == "__main__":
    main()
