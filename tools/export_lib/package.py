"""Writes one problem's package in the problem package format (legacy version): problem.yaml,
the statement, the sample and secret data with a testdata.yaml per group, the validator and the
checker speaking the format's protocol, every solver in the folder of its verdict, each program
one amalgamated source, and a README for the person who uploads it."""

import os
import shutil
import subprocess
import sys
import zipfile

from toolkit.declaration import ROOT, VERDICT_FOLDERS, shell_words
from toolkit.stop import FAULTY, Stop

from .amalgamate import amalgamation
from .data import all_tests

LICENSE = "cc by-sa"


def write(path, text, mode="w"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode, encoding="utf-8", newline="") as file:
        file.write(text)


def owner(problem):
    return f"{problem} package authors"


def problem_yaml(problem):
    lines = [f"name: {problem.title}", f"uuid: {problem.uuid}", f"author: {owner(problem.name)}",
             f"rights_owner: {owner(problem.name)}", f"license: {LICENSE}",
             "validation: custom"]
    limits = [f"  memory: {problem.memory_mib}"] if problem.memory_mib else []
    limits += [f"  output: {problem.output_mib}"] if problem.output_mib else []
    if limits:
        lines += ["limits:", *limits]
    return "\n".join(lines) + "\n"


def testdata_yaml(flags):
    return f'input_validator_flags: "{shell_words(flags)}"\n'


def expected_files(declared):
    """Every file the package of a problem holds by its declaration, relative to the package."""
    problem = declared.name
    files = ["problem.yaml", "README.md", "problem_statement/problem.en.tex",
             f"input_validators/{problem}_validator/{problem}-validate.cpp",
             f"output_validators/{problem}_checker/{problem}-check.cpp",
             "data/sample/01.in", "data/sample/01.ans", "data/sample/testdata.yaml"]
    files += [f"problem_statement/{figure}" for figure in declared.figures]
    for group in declared.groups_for("package"):
        files.append(f"data/secret/{group.name}/testdata.yaml")
        files += [f"data/secret/{group.name}/{number:02d}{suffix}"
                  for number in range(1, group.files + 1) for suffix in (".in", ".ans", ".desc")]
    files += [f"submissions/{VERDICT_FOLDERS[solver.verdict]}/{solver.name}.cpp"
              for solver in declared.solvers.values()]
    files += [f"submissions/{VERDICT_FOLDERS[submission.verdict]}/{submission.name}"
              for submission in declared.submissions]
    return files


def write_data(folder, tests):
    for test in tests:
        top = "sample" if test.group == "sample" else os.path.join("secret", test.group)
        base = os.path.join(folder, "data", top, f"{test.number:02d}")
        write(base + ".in", test.input)
        write(base + ".ans", test.answer)
        write(base + ".desc", test.why)
        write(os.path.join(folder, "data", top, "testdata.yaml"), testdata_yaml(test.flags))


def write_figures(declared, statement_folder):
    """The statement's figures, each drawn from the problem's sample by a program of its folder
    at export time, so that no drawing is kept in the repository beside the program that makes
    it."""
    problem = declared.name
    for figure, program in declared.figures.items():
        with open(os.path.join(ROOT, problem, "sample.in"), "rb") as sample, \
                open(os.path.join(statement_folder, figure), "wb") as out:
            drawn = subprocess.run([sys.executable, os.path.join(ROOT, problem, program)],
                                   stdin=sample, stdout=out, stderr=subprocess.PIPE)
        if drawn.returncode != 0:
            raise Stop(FAULTY, f"{program} could not draw {figure} from the sample of {problem}: "
                            f"{drawn.stderr.decode(errors='replace').strip()}")


def source(problem, program):
    return os.path.join(ROOT, problem, program + ".cpp")


def by_verdict(_name, verdict):
    """A pass-fail package keeps each submission, as it is, in the folder of its verdict."""
    return VERDICT_FOLDERS[verdict], ""


def write_programs(folder, declared, place=by_verdict):
    """place(name, verdict): the submission's folder and a text put before its source."""
    problem = declared.name
    for role, program in (("input_validators", "validate"), ("output_validators", "check")):
        name = f"{problem}-{program}"
        kind = "validator" if program == "validate" else "checker"
        write(os.path.join(folder, role, f"{problem}_{kind}", name + ".cpp"),
              amalgamation(source(problem, name), name, protocol=True))
    for solver in declared.solvers.values():
        where, head = place(solver.name, solver.verdict)
        write(os.path.join(folder, "submissions", where, solver.name + ".cpp"),
              head + amalgamation(source(problem, solver.name), solver.name, protocol=False))
    for submission in declared.submissions:  # self-contained already: copied as they are
        where, head = place(submission.name, submission.verdict)
        with open(os.path.join(ROOT, problem, submission.path), encoding="utf-8",
                  newline="") as file:
            write(os.path.join(folder, "submissions", where, submission.name), head + file.read())


def readme(declared, tests):
    problem = declared.name
    groups = "\n".join(f"  - `{g.name}/` ({g.files} files): {g.why}."
                       for g in declared.groups_for("package"))
    verdicts = [solver.verdict for solver in declared.solvers.values()]
    verdicts += [submission.verdict for submission in declared.submissions]
    by_folder = "\n".join(
        f"  - `{folder}/`:\n" + "\n".join(
            [f"    - `{solver.name}.cpp`: {solver.role}" for solver in declared.solvers.values()
             if solver.verdict == verdict] +
            [f"    - `{submission.name}`: {submission.fault(problem)}" for submission in
             declared.submissions if submission.verdict == verdict])
        for verdict, folder in VERDICT_FOLDERS.items() if verdict in verdicts)
    named = " and ".join(f"`{generator}`" for generator in declared.generators)
    generators = (f"- The tests of `data/secret/` were drawn by {named} of the repository, "
                  f"test generators and no solutions, so no submissions.\n")
    note = f"- {declared.note}\n" if declared.note else ""
    figures = "".join(
        f"- `problem_statement/{figure}`: the statement's figure, drawn from the sample by\n"
        f"  `{program}` of the `{problem}/` folder.\n"
        for figure, program in declared.figures.items())
    largest = max(len(test.answer.encode()) for test in tests)
    output = (f", output limit {declared.output_mib} MiB (the largest answer has {largest} bytes)"
              if declared.output_mib else "")
    return f"""# {declared.title} ({problem}): a judge's package

Made by `tools/export` from the `{problem}/` folder of the contest problem package. Every program
here is one self-contained C++ source (the program with the project headers it includes written in
place), which compiles alone with `g++ -g -O2 -std=gnu++23 -static`.

## What is inside

- `problem.yaml`: name, fixed uuid, licence {LICENSE}, custom output validation{output}.
- `problem_statement/problem.en.tex`: the statement, with the limits every test keeps to
  (as the validator's options: `{shell_words(declared.limits)}`).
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

The check first makes sure the package holds every file its problem's declaration lists. It
compiles every source here with the judge's command line, runs the validator on every input and
the checker on every answer and on junk answers, judges every submission on the data in order
under the time limit the format derives from the slowest accepted run (max(1 s, ceil(5 x
slowest))) and at twice that limit, and prints one line per submission with its folder, its
verdict, its first failing test, its slowest CPU time and its peak memory. It fails when a
submission lands in another folder, when its verdict differs at the two limits, when the
validator or checker disagrees with the project's own, or when a verdict would not hold on
another machine: an accepted run over a fifth of the limit, or a time-limit submission under
three times the limit on its first failing test.
"""


def export_problem(declared, build, out):
    folder = os.path.join(out, declared.name)
    tests = all_tests(declared, build)
    write(os.path.join(folder, "problem.yaml"), problem_yaml(declared))
    statement_folder = make_folder(folder, "problem_statement")
    shutil.copyfile(os.path.join(ROOT, declared.name, "statement.tex"),
                    os.path.join(statement_folder, "problem.en.tex"))
    write_figures(declared, statement_folder)
    write_data(folder, tests)
    write_programs(folder, declared)
    write(os.path.join(folder, "README.md"), readme(declared, tests))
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
