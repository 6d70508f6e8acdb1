#!/usr/bin/env python3
"""Each solver's one-line role is written once, after its expectations in tools/roles/<problem>.txt,
where tools/verify reads it for its table. The README's list of programs and the first line of the
program's source carry the same words; this test fails as soon as either drifts from them."""

import os
import runpy
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def first_line(path):
    with open(path, encoding="utf-8") as source:
        return source.readline().rstrip("\n")


def main():
    # tools/verify's own reader of the roles files, so that the test reads them as the table does.
    verify = runpy.run_path(os.path.join(ROOT, "tools", "verify"), run_name="verify")
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        readme_lines = set(readme.read().splitlines())
    drifted = []
    for problem in verify["PROBLEMS"]:
        for solver, role in verify["read_roles"](problem).descriptions.items():
            listed = f"- `{solver}`: {role}"
            if listed not in readme_lines:
                drifted.append(f"README.md lacks the line: {listed}")
            source = os.path.join(problem, solver + ".cpp")
            header = f"// {solver}: {role}"
            if first_line(os.path.join(ROOT, source)) != header:
                drifted.append(f"{source} does not open with: {header}")
    if drifted:
        sys.exit("roles_test: the one-line roles of tools/roles/ drifted\n" + "\n".join(drifted))
    print("roles_test: every role reads the same in tools/roles/, README.md and the sources")


if __name__ == "__main__":
    main()
