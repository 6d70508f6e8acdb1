#!/usr/bin/env python3
"""tools/export --scoring on every problem that declares subtasks: the grading keys of the
format's scoring layout; each test in exactly the subtasks whose flags the project's validator
accepts, stored once and linked by relative links; the statement's table and the README from the
declaration; every submission in the folder of its predicted score, that score on its first line.
And the declaration reader's refusals of subtasks and scores that cannot be right. The judging
itself, which needs time limits, is `tools/export --check`. Usage: scoring_export_test.py BUILD"""

import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from toolkit import declaration  # noqa: E402
from toolkit.declaration import DeclarationError, Reader  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", flush=True)


def read_file(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def accepts(build, problem, path, flags):
    with open(path, "rb") as stdin:
        return subprocess.run([os.path.join(build, "bin", f"{problem}-validate"), *flags],
                              stdin=stdin, capture_output=True).returncode == 0


def grading_checks(declared, package):
    problem_yaml = read_file(os.path.join(package, "problem.yaml"))
    for line in ("type: scoring\n", "grading:\n  show_test_data_groups: true\n"):
        if line not in problem_yaml:
            fail(f"{declared.name}: problem.yaml lacks {line!r}")
    for subtask in declared.subtasks:
        text = read_file(os.path.join(package, "data", "secret", subtask.name, "testdata.yaml"))
        for line in (f"accept_score: {subtask.points}\n", f"range: 0 {subtask.points}\n",
                     "grader_flags: min\n", "on_reject: break\n"):
            if line not in text:
                fail(f"{declared.name}: subtask {subtask.name}'s testdata.yaml lacks {line!r}")
    sample = read_file(os.path.join(package, "data", "sample", "testdata.yaml"))
    if "accept_score: 0\n" not in sample or "grader_flags: first_error\n" not in sample:
        fail(f"{declared.name}: the sample earns points or inherits ignore_sample")


def membership_checks(declared, package, build):
    """Every subtask holds a test; a test lies in a subtask exactly when the validator accepts it
    with the subtask's flags; a second place of a test is a relative link to the first."""
    homes = {}
    for subtask in declared.subtasks:
        inputs = sorted(glob.glob(os.path.join(package, "data", "secret", subtask.name, "*.in")))
        if not inputs:
            fail(f"{declared.name}: subtask {subtask.name} holds no test")
        for path in inputs:
            homes.setdefault(os.path.realpath(path), set()).add(subtask.name)
            for suffix in (".in", ".ans", ".desc"):
                link = path[:-3] + suffix
                if os.path.islink(link) and not os.readlink(link).startswith("../"):
                    fail(f"{declared.name}: {link} links to {os.readlink(link)}")
    for path, held_by in homes.items():
        meets = {s.name for s in declared.subtasks if accepts(build, declared.name, path, s.flags)}
        if held_by != meets:
            fail(f"{declared.name}: {path} lies in {sorted(held_by)} but meets {sorted(meets)}")
        if os.path.islink(path):
            fail(f"{declared.name}: {path} is stored nowhere but through a link")


def statement_and_program_checks(declared, package):
    statement = read_file(os.path.join(package, "problem_statement", "problem.en.tex"))
    table = statement[statement.find("\\section*{Subtasks}"):statement.find("\\section*{Output}")]
    for number, subtask in enumerate(declared.subtasks, 1):
        if f"{number} & {subtask.words} & {subtask.points} \\\\" not in table:
            fail(f"{declared.name}: the statement's table lacks subtask {subtask.name}")
    readme = read_file(os.path.join(package, "README.md"))
    for program in declared.programs():
        file = program + ".cpp" if program in declared.solvers else program
        path = os.path.join(package, "submissions", declared.scoring_folder(program), file)
        said = f"predicted score {declared.predicted(program)} of 100"
        first = read_file(path).splitlines()[0] if os.path.isfile(path) else ""
        if said not in first or said not in readme:
            fail(f"{declared.name}: {path} or the README does not say {said!r} ({first!r})")


# Declarations the reader refuses, each with the words of its refusal.
BASE = "solver a AC | right\nsolver b WA | partial\n"
REFUSED = [
    ("subtask 1-x points=50 | x\nsubtask 2-all points=40 | none\nscore b 1-x\n", "sum to 90"),
    ("subtask 1-x points=60 | x\nsubtask 2-all points=40 | none\nscore b 3-y\n",
     "no subtask line declares 3-y"),
    ("subtask 1-x points=60 | x\nsubtask 2-all points=40 | none\nscore b 1-x 2-all\n",
     "some subtasks, not all"),
    ("subtask 1-x points=60 | x\nsubtask 2-all points=40 | none\nscore b\n",
     "some subtasks, not all"),
    ("subtask 1-x points=60 | x\nsubtask 2-all points=40 | none\n", "no score line for b"),
    ("subtask 1-x points=60 | x\nsubtask 2-all points=40 | none\nscore b 1-x\nscore a 1-x\n",
     "score a: not a solver or submission that a judge rejects"),
    ("subtask 2-x points=60 | x\nsubtask 1-all points=40 | none\nscore b 2-x\n",
     "in sorted order"),
    ("subtask 1-x points=sixty | x\n", "give points=N"),
    ("subtask 1-x points=60\n", "its constraint after |"),
]


def refusal_checks():
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "problem.txt")
        for lines, words in REFUSED:
            with open(path, "w", encoding="utf-8") as file:
                file.write(BASE + lines)
            try:
                Reader("squares", path).read()
                fail(f"the reader accepts {lines!r}")
            except DeclarationError as error:
                if words not in str(error):
                    fail(f"the reader refuses {lines!r} with {error}, not {words!r}")


def main():
    build = os.path.abspath(sys.argv[1])
    refusal_checks()
    problems = [p for p in declaration.problems() if declaration.read(p).subtasks]
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "pkg")
        result = subprocess.run([os.path.join(ROOT, "tools", "export"), *problems, "--scoring",
                                 "--out", out, "--build", build], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"tools/export --scoring failed:\n{result.stderr}")
        for problem in problems:
            declared, package = declaration.read(problem), os.path.join(out, problem)
            grading_checks(declared, package)
            membership_checks(declared, package, build)
            statement_and_program_checks(declared, package)
            print(f"{problem}: {len(declared.subtasks)} subtasks as declared")
    if failures:
        sys.exit(f"{len(failures)} failures")


if __name__ == "__main__":
    main()
