"""Writes one problem's package in the problem package format (legacy version): problem.yaml,
the statement, the sample and secret data with a testdata.yaml per group, the validator and the
checker speaking the format's protocol, every solver in the folder of its verdict, each program
one amalgamated source, and a README for the person who uploads it."""

import os
import shutil
import subprocess
import sys
import zipfile

from .amalgamate import ROOT, amalgamation
from .config import VERDICT_FOLDERS, shell_words
from .data import DataError, all_tests, solver_roles

LICENSE = "cc by-sa"
# Programs that are part of a problem but neither judge nor get judged.
GENERATORS = {"rings": ["rings-testmaker"]}
# The statement's figures, each drawn from the problem's sample by a program of its folder at
# export time, so that no drawing is kept in the repository beside the program that makes it.
FIGURES = {"rings": {"sample.pdf": "rings-figure.py"}}


def write(path, text, mode="w"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode, encoding="utf-8", newline="") as file:
        file.write(text)


def owner(problem):
    return f"{problem} package authors"


def problem_yaml(config):
    lines = [f"name: {config.name}", f"uuid: {config.uuid}", f"author: {owner(config.problem)}",
             f"rights_owner: {owner(config.problem)}", f"license: {LICENSE}",
             "validation: custom"]
    if config.output_mib:
        lines += ["limits:", f"  output: {config.output_mib}"]
    return "\n".join(lines) + "\n"


def testdata_yaml(flags):
    return f'input_validator_flags: "{shell_words(flags)}"\n'


def write_data(folder, tests):
    for test in tests:
        top = "sample" if test.group == "sample" else os.path.join("secret", test.group)
        base = os.path.join(folder, "data", top, f"{test.number:02d}")
        write(base + ".in", test.input)
        write(base + ".ans", test.answer)
        write(base + ".desc", test.why)
        write(os.path.join(folder, "data", top, "testdata.yaml"), testdata_yaml(test.flags))


def write_figures(problem, statement_folder):
    for figure, program in FIGURES.get(problem, {}).items():
        with open(os.path.join(ROOT, problem, "sample.in"), "rb") as sample, \
                open(os.path.join(statement_folder, figure), "wb") as out:
            drawn = subprocess.run([sys.executable, os.path.join(ROOT, problem, program)],
                                   stdin=sample, stdout=out, stderr=subprocess.PIPE)
        if drawn.returncode != 0:
            raise DataError(f"{program} could not draw {figure} from the sample of {problem}: "
                            f"{drawn.stderr.decode(errors='replace').strip()}")


def source(problem, program):
    return os.path.join(ROOT, problem, program + ".cpp")


def write_programs(folder, config):
    problem = config.problem
    for role, program in (("input_validators", "validate"), ("output_validators", "check")):
        name = f"{problem}-{program}"
        kind = "validator" if program == "validate" else "checker"
        write(os.path.join(folder, role, f"{problem}_{kind}", name + ".cpp"),
              amalgamation(source(problem, name), name, protocol=True))
    for solver, verdict in config.submissions.items():
        write(os.path.join(folder, "submissions", verdict, solver + ".cpp"),
              amalgamation(source(problem, solver), solver, protocol=False))


def readme(config, tests, roles):
    problem = config.problem
    groups = "\n".join(f"  - `{g.name}/` ({g.files} tests): {g.why}." for g in config.groups)
    by_folder = "\n".join(
        f"  - `{folder}/`:\n" + "\n".join(
            f"    - `{solver}.cpp`: {roles[solver]}" for solver, f in config.submissions.items()
            if f == folder)
        for folder in VERDICT_FOLDERS if folder in config.submissions.values())
    generators = "".join(
        f"- `{generator}`, a test generator and no solution, is no submission; the tests of "
        f"`data/secret/` that it wrote are there as it wrote them.\n"
        for generator in GENERATORS.get(problem, []))
    note = f"- {config.note}\n" if config.note else ""
    figures = "".join(
        f"- `problem_statement/{figure}`: the statement's figure, drawn from the sample by\n"
        f"  `{program}` of the `{problem}/` folder.\n"
        for figure, program in FIGURES.get(problem, {}).items())
    largest = max(len(test.answer.encode()) for test in tests)
    output = (f", output limit {config.output_mib} MiB (the largest answer has {largest} bytes)"
              if config.output_mib else "")
    return f"""# {config.name} ({problem}): a judge's package

Made by `tools/export` from the `{problem}/` folder of the contest problem package. Every program
here is one self-contained C++ source (the program with the project headers it includes written in
place), which compiles alone with `g++ -g -O2 -std=gnu++23 -static`.

## What is inside

- `problem.yaml`: name, fixed uuid, licence {LICENSE}, custom output validation{output}.
- `problem_statement/problem.en.tex`: the statement, with the limits every test keeps to
  (as the validator's options: `{shell_words(config.limits)}`).
{figures}- `data/sample/`: the statement's sample.
- `data/secret/`: {len(tests) - 1} tests in groups that sort in the order a judge meets them; each
  `.desc` says why a test is there, each group's `testdata.yaml` gives the validator the group's
  ranges within the limits:
{groups}
- `input_validators/{problem}_validator/`: exit 42 when the test on standard input keeps every
  rule and the ranges given as arguments, 43 with a one-line reason on standard error otherwise.
- `output_validators/{problem}_checker/`: called as `run INPUT JUDGE_ANSWER FEEDBACK_DIR`, with
  the answer on standard input; exit 42 accepted, 43 wrong (a malformed answer too), the verdict
  line in `FEEDBACK_DIR/judgemessage.txt`; any other status only for a fault of the jury's files.
- `submissions/`: every solver, in the folder of the verdict a judge gives it on the whole data
  judged in order (sample first, then each group in turn, stopping at the first failing test):
{by_folder}
{generators}{note}
## Before uploading

From the repository, with the programs built:

```
tools/export {problem} --out pkg
tools/export --check pkg
```

The check compiles every source here with the judge's command line, runs the validator on every
input and the checker on every answer and on junk answers, judges every submission on the data in
order under the time limit the format derives from the slowest accepted run
(max(1 s, ceil(5 x slowest))), and prints one line per submission with its folder, its verdict, its
first failing test and its slowest CPU time. It fails when a submission lands in another folder,
when the validator or checker disagrees with the project's own, or when a run comes within a
factor of 2 of the limit.
"""


def export_problem(config, build, out):
    folder = os.path.join(out, config.problem)
    tests = all_tests(config, build)
    roles = solver_roles(config.problem)
    write(os.path.join(folder, "problem.yaml"), problem_yaml(config))
    statement_folder = make_folder(folder, "problem_statement")
    shutil.copyfile(os.path.join(ROOT, config.problem, "statement.tex"),
                    os.path.join(statement_folder, "problem.en.tex"))
    write_figures(config.problem, statement_folder)
    write_data(folder, tests)
    write_programs(folder, config)
    write(os.path.join(folder, "README.md"), readme(config, tests, roles))
    return folder, tests


def make_folder(*parts):
    path = os.path.join(*parts)
    os.makedirs(path, exist_ok=True)
    return path


def zip_package(folder):
    """DIR/<problem>.zip holding <problem>/ and everything below it."""
    path = folder.rstrip(os.sep) + ".zip"
    top = os.path.dirname(folder.rstrip(os.sep))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for here, _, files in sorted(os.walk(folder)):
            for name in sorted(files):
                full = os.path.join(here, name)
                archive.write(full, os.path.relpath(full, top))
    return path
