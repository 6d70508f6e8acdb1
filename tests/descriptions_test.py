#!/usr/bin/env python3
"""Every program is described the same way, and each solver's role in one place.

The one-line role of a solver is written once, after its expectations in
<problem>/roles.txt, where tools/verify reads it for its table; the README's list of programs
and the first line of the program's source carry the same words. Every program's header then gives
the same fields in the same order, and each problem folder's README names every file in the
folder. The test fails as soon as any of this drifts."""

import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from toolkit.roles import PROBLEMS, read_roles  # noqa: E402  the reader tools/verify uses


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
        for solver, role in read_roles(problem).descriptions.items():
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


def main():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        readme_lines = set(readme.read().splitlines())
    drifted = role_drift(readme_lines) + field_drift(PROBLEMS) + unmapped_files(PROBLEMS)
    if drifted:
        sys.exit("descriptions_test: the programs' descriptions drifted\n" + "\n".join(drifted))
    print("descriptions_test: every role reads alike, every header has the same fields and every "
          "problem folder's map names each of its files")


if __name__ == "__main__":
    main()
