"""The scoring package of a problem: the pass-fail package's tests regrouped by subtask, one
secret group per subtask worth its points when every test in it is accepted, the statement with
a table of the subtasks, and every solver and submission in the folder of the score it is
predicted to earn, that score in the README and at the top of its source.

A test belongs to every subtask whose validator options accept it. It is stored in the first
subtask that holds it and linked into the others by relative symbolic links, so that a judge
meets it in each subtask without two copies of one input."""

import os
import tempfile

from toolkit.declaration import ROOT, shell_words
from toolkit.judging import validate
from toolkit.stop import FAULTY, Stop

from .data import all_tests
from .package import LICENSE, make_folder, problem_yaml, write, write_figures, write_programs

SUFFIXES = (".in", ".ans", ".desc")
STATEMENT_ANCHOR = r"\section*{Output}"


def yaml_lines(pairs):
    return "".join(f"{key}: {value}\n" for key, value in pairs)


# The grading of the format's own scoring example: the sample is shown and earns nothing, each
# subtask earns its points only when every test in it is accepted, and the secret data's verdict
# is accepted as soon as one subtask is.
TOP_GRADING = [("on_reject", "continue"), ("range", "0 100"), ("grader_flags", "ignore_sample")]
SECRET_GRADING = [("on_reject", "continue"), ("range", "0 100"),
                  ("grader_flags", "first_error accept_if_any_accepted")]
SAMPLE_GRADING = [("on_reject", "continue"), ("accept_score", "0"), ("range", "0 0"),
                  ("grader_flags", "first_error")]


def subtask_grading(subtask):
    pairs = [("on_reject", "break"), ("accept_score", str(subtask.points)),
             ("range", f"0 {subtask.points}"), ("grader_flags", "min")]
    if subtask.flags:
        pairs.append(("input_validator_flags", f'"{shell_words(subtask.flags)}"'))
    return pairs


def scoring_yaml(declared):
    return problem_yaml(declared) + "type: scoring\ngrading:\n  show_test_data_groups: true\n"


def members(declared, build, tests):
    """subtask name -> the secret tests it holds, in the pass-fail package's order: those its
    validator options accept."""
    held = {subtask.name: [] for subtask in declared.subtasks}
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "test.in")
        for test in tests:
            write(path, test.input)
            homes = [s.name for s in declared.subtasks
                     if validate(build, declared.name, path, s.flags) is None]
            if not homes:
                raise Stop(FAULTY, f"{declared.name} test {test.group}/{test.number:02d} meets "
                                   f"no subtask's constraints")
            for name in homes:
                held[name].append(test)
    empty = [name for name, held_tests in held.items() if not held_tests]
    if empty:
        raise Stop(FAULTY, f"{declared.name}: no test meets the constraints of subtask "
                           f"{', '.join(empty)}")
    return held


def write_scoring_data(folder, declared, sample, held):
    data = os.path.join(folder, "data")
    write(os.path.join(data, "testdata.yaml"), yaml_lines(TOP_GRADING))
    write(os.path.join(data, "secret", "testdata.yaml"), yaml_lines(SECRET_GRADING))
    write(os.path.join(data, "sample", "testdata.yaml"), yaml_lines(SAMPLE_GRADING))
    for suffix, text in zip(SUFFIXES, (sample.input, sample.answer, sample.why)):
        write(os.path.join(data, "sample", "01" + suffix), text)
    stored = {}  # id of a test -> where it is written first, relative to data/secret/
    for subtask in declared.subtasks:
        group = os.path.join(data, "secret", subtask.name)
        write(os.path.join(group, "testdata.yaml"), yaml_lines(subtask_grading(subtask)))
        for number, test in enumerate(held[subtask.name], 1):
            base = os.path.join(subtask.name, f"{number:02d}")
            if id(test) in stored:
                for suffix in SUFFIXES:
                    os.symlink(os.path.join("..", stored[id(test)] + suffix),
                               os.path.join(data, "secret", base + suffix))
                continue
            stored[id(test)] = base
            homes = [s.name for s in declared.subtasks
                     if any(other is test for other in held[s.name])]
            why = test.why + f"In the subtasks {', '.join(homes)}.\n"
            for suffix, text in zip(SUFFIXES, (test.input, test.answer, why)):
                write(os.path.join(data, "secret", base + suffix), text)


def subtask_table(declared):
    """The statement's table of subtasks, in LaTeX."""
    rows = "".join(f"  {number} & {subtask.words} & {subtask.points} \\\\\n"
                   for number, subtask in enumerate(declared.subtasks, 1))
    return ("\\section*{Subtasks}\n\n"
            "A subtask's points are earned when every test of it is answered correctly. Besides "
            "the limits above, the tests of each subtask keep to its constraints:\n\n"
            "\\begin{tabular}{|r|l|r|}\n\\hline\n  Subtask & Constraints & Points \\\\\n"
            f"\\hline\n{rows}\\hline\n\\end{{tabular}}\n\n")


def scoring_statement(declared):
    with open(os.path.join(ROOT, declared.name, "statement.tex"), encoding="utf-8") as file:
        text = file.read()
    if STATEMENT_ANCHOR not in text:
        raise Stop(FAULTY, f"{declared.name}/statement.tex has no {STATEMENT_ANCHOR} to put the "
                           f"subtasks before")
    return text.replace(STATEMENT_ANCHOR, subtask_table(declared) + STATEMENT_ANCHOR, 1)


def score_line(declared, program):
    earned = declared.earned(program)
    subtasks = ", ".join(earned) if earned else "none"
    return f"predicted score {declared.predicted(program)} of 100 (subtasks: {subtasks})"


def placement(declared):
    """Where the scoring package keeps each program, and the comment at the top of its
    source."""
    def place(name, _verdict):
        mark = "#" if name.endswith(".py") else "//"
        return declared.scoring_folder(name), f"{mark} {score_line(declared, name)}\n"
    return place


def readme(declared, held):
    problem = declared.name
    table = "\n".join(f"| {number} | `{s.name}/` | {s.words} | `{shell_words(s.flags) or '-'}` | "
                      f"{s.points} | {len(held[s.name])} |"
                      for number, s in enumerate(declared.subtasks, 1))
    programs = "\n".join(f"  - `{declared.scoring_folder(name)}/"
                         f"{name + '.cpp' if name in declared.solvers else name}`: "
                         f"{score_line(declared, name)}" for name in declared.programs())
    return f"""# {declared.title} ({problem}): a judge's scoring package

Made by `tools/export --scoring` from the `{problem}/` folder of the contest problem package:
the tests of its pass-fail package, regrouped by subtask (`type: scoring`). Every program is one
self-contained source, which compiles alone with `g++ -g -O2 -std=gnu++23 -static`; licence
{LICENSE}.

## Subtasks

Each subtask is one group of `data/secret/`, worth its points when every test in it is accepted
(`grader_flags: min`, judging of the group stopping at its first failing test). A test belongs to
every subtask whose constraints it meets, as the validator decides with the subtask's flags; it
is stored in the first and linked into the others (relative symbolic links). The statement shows
the same table. The sample earns nothing.

| subtask | group | constraints | validator flags | points | tests |
|---|---|---|---|---|---|
{table}

## Submissions

Each in `accepted/` (100 points), `partially_accepted/` (some subtasks), or, earning no subtask,
the folder of its verdict; the first line of each source repeats its predicted score:
{programs}

## Before uploading

```
tools/export {problem} --scoring --out pkg
tools/export --check pkg
```

The check judges every submission as the pass-fail check does, subtask by subtask, at the time
limit and at twice it, and fails unless each submission earns exactly the predicted subtasks,
unless every subtask holds a test, and unless each partial submission fails a test outside the
subtasks it earns.
"""


def export_scoring_problem(declared, build, out):
    if not declared.subtasks:
        raise Stop(FAULTY, f"{declared.name} declares no subtask: no scoring package")
    folder = os.path.join(out, declared.name)
    tests = all_tests(declared, build)
    held = members(declared, build, tests[1:])
    write(os.path.join(folder, "problem.yaml"), scoring_yaml(declared))
    statement_folder = make_folder(folder, "problem_statement")
    write(os.path.join(statement_folder, "problem.en.tex"), scoring_statement(declared))
    write_figures(declared, statement_folder)
    write_scoring_data(folder, declared, tests[0], held)
    write_programs(folder, declared, placement(declared))
    write(os.path.join(folder, "README.md"), readme(declared, held))
    return folder, tests


def scoring_expected_files(declared):
    """Every file the scoring package of a problem holds by its declaration, tests aside (which
    subtasks hold a test, its validator decides), relative to the package."""
    problem = declared.name
    files = ["problem.yaml", "README.md", "problem_statement/problem.en.tex",
             f"input_validators/{problem}_validator/{problem}-validate.cpp",
             f"output_validators/{problem}_checker/{problem}-check.cpp",
             "data/testdata.yaml", "data/secret/testdata.yaml", "data/sample/testdata.yaml",
             "data/sample/01.in", "data/sample/01.ans"]
    files += [f"problem_statement/{figure}" for figure in declared.figures]
    files += [f"data/secret/{subtask.name}/testdata.yaml" for subtask in declared.subtasks]
    files += [f"submissions/{declared.scoring_folder(solver)}/{solver}.cpp"
              for solver in declared.solvers]
    files += [f"submissions/{declared.scoring_folder(submission.name)}/{submission.name}"
              for submission in declared.submissions]
    return files
