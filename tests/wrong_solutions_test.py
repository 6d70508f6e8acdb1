#!/usr/bin/env python3
"""The package's own submissions and hand-made cases (<problem>/wrong/, <problem>/cases/,
<problem>/<problem>-py.py), as each problem's declaration lists them.

Every case is valid within the official limits. Every wrong solution compiles alone, as a judge
compiles it (no project header), as C++17 without a warning, and passes the sample, so that only
the test data can stop it. Its submission line says its verdict and the cases that stop it: a
wrong answer or a run-time error fails each of those cases, judged by the problem's checker
against the reference's answer; a time-limit one is right on every case (its slowness shows only
on the large generated tests, which no test here times). An accepted Python solution is right on
every case and on seeded generated tests. Usage: wrong_solutions_test.py BUILD_FOLDER"""

import glob
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from toolkit import declaration  # noqa: E402  the reader every tool uses

COMPILE = ["g++", "-std=gnu++17", "-O2", "-Wall", "-Wextra", "-Wshadow", "-Wconversion", "-Werror"]
# Generated tests for the Python solutions: the generator's options, seeds 1 to the count.
GENERATED = {
    "rings": [([], 20), (["--C=1000000", "--n=50..100", "--band=20..50"], 5),
              (["--C=40", "--n=60", "--band=40"], 5)],
    "squares": [(["--sides=0..1000000", "--T=200"], 3), (["--sides=0..20", "--T=200"], 2)],
    "tally": [([], 20), (["--n=0..3", "--steps=0..2"], 5),
              (["--n=100000", "--steps=0..19", "--last=1000000"], 2),
              (["--n=2..50", "--steps=0..100000", "--last=1000000"], 2)],
}
def run(command, stdin_text="", stdin_path=None):
    if stdin_path:
        with open(stdin_path, encoding="utf-8") as stdin:
            return subprocess.run(command, stdin=stdin, capture_output=True, text=True)
    return subprocess.run(command, input=stdin_text, capture_output=True, text=True)


def cases(problem):
    """group/name -> input path, every case of the problem."""
    folder = os.path.join(ROOT, problem, "cases")
    return {os.path.relpath(path, folder)[:-3]: path
            for path in sorted(glob.glob(os.path.join(folder, "*", "*.in")))}


def compile_alone(source, scratch):
    """The executable, compiled from a folder that holds the source alone; or a fault."""
    folder = tempfile.mkdtemp(dir=scratch)
    copy = os.path.join(folder, os.path.basename(source))
    with open(source, encoding="utf-8") as original, open(copy, "w", encoding="utf-8") as alone:
        alone.write(original.read())
    executable = os.path.join(folder, "run")
    result = run(COMPILE + ["-o", executable, copy])
    if result.returncode != 0:
        return None, f"{source} does not compile alone: {result.stderr[:2000]}"
    return executable, ""


class Judge:
    """The reference's answer to an input and the checker's verdict on another program's."""

    def __init__(self, build, problem, scratch):
        self.bin = os.path.join(build, "bin")
        self.problem = problem
        self.scratch = scratch
        self.reference = declaration.read(problem).reference

    def accepts(self, command, input_path):
        """(accepted, what was shown) for one run of command on the input."""
        expected = os.path.join(self.scratch, "expected")
        answer = os.path.join(self.scratch, "answer")
        with open(expected, "w", encoding="utf-8") as file:
            file.write(run([os.path.join(self.bin, self.reference)], stdin_path=input_path).stdout)
        result = run(command, stdin_path=input_path)
        with open(answer, "w", encoding="utf-8") as file:
            file.write(result.stdout)
        check = run([os.path.join(self.bin, f"{self.problem}-check"), input_path, expected, answer])
        return result.returncode == 0 and check.returncode == 0, check.stdout.strip()


def check_cases_valid(build, problem, faults):
    limits = declaration.read(problem).limits
    validate = os.path.join(build, "bin", f"{problem}-validate")
    for name, path in cases(problem).items():
        if not os.path.exists(path[:-3] + ".desc"):
            faults.append(f"{problem}/cases/{name}.in has no .desc")
        result = run([validate, *limits], stdin_path=path)
        if result.returncode != 0:
            faults.append(f"{problem}/cases/{name}.in is invalid ({' '.join(limits)}): "
                          f"{result.stderr.strip()}")


def check_wrong_solution(judge, executable, file, verdict, stoppers, faults):
    known = cases(judge.problem)
    sample = os.path.join(ROOT, judge.problem, "sample.in")
    if not judge.accepts([executable], sample)[0]:
        faults.append(f"{judge.problem}/wrong/{file} fails the sample: the data would not show it")
    if verdict in ("WA", "RTE"):
        if not stoppers:
            faults.append(f"{judge.problem}/wrong/{file}: its declaration names no case that stops "
                          f"it")
        for name in stoppers:
            if name not in known:
                faults.append(f"{judge.problem}/wrong/{file}: no case {name}")
            elif judge.accepts([executable], known[name])[0]:
                faults.append(f"{judge.problem}/wrong/{file} is accepted on cases/{name}")
    elif verdict == "TLE":
        for name, path in known.items():
            accepted, shown = judge.accepts([executable], path)
            if not accepted:
                faults.append(f"{judge.problem}/wrong/{file}, meant to be right but slow, fails "
                              f"cases/{name}: {shown}")
    else:
        faults.append(f"{judge.problem}/wrong/{file}: unknown verdict {verdict}")


def check_python(build, judge, path, faults):
    command = [sys.executable, os.path.join(ROOT, judge.problem, path)]
    inputs = list(cases(judge.problem).items())
    generator = os.path.join(build, "bin", f"{judge.problem}-gen")
    for options, count in GENERATED.get(judge.problem, []):
        for seed in range(1, count + 1):
            path = os.path.join(judge.scratch, f"generated-{len(inputs)}.in")
            with open(path, "w", encoding="utf-8") as file:
                file.write(run([generator, f"--seed={seed}", *options]).stdout)
            inputs.append((f"{judge.problem}-gen --seed={seed} {' '.join(options)}", path))
    for name, path in inputs:
        accepted, shown = judge.accepts(command, path)
        if not accepted:
            faults.append(f"{judge.problem}/{path} is not accepted on {name}: {shown}")


def check_problem(build, problem, scratch, faults):
    check_cases_valid(build, problem, faults)
    judge = Judge(build, problem, scratch)
    submissions = declaration.read(problem).submissions
    declared = {submission.path for submission in submissions}
    for source in sorted(glob.glob(os.path.join(ROOT, problem, "wrong", "*"))):
        if os.path.relpath(source, os.path.join(ROOT, problem)) not in declared:
            faults.append(f"{problem}/problem.txt declares no submission wrong/"
                          f"{os.path.basename(source)}")
    compiled = [s for s in submissions if s.path.endswith(".cpp")]
    with ThreadPoolExecutor(max_workers=2) as pool:
        built = list(pool.map(lambda s: compile_alone(os.path.join(ROOT, problem, s.path),
                                                      scratch), compiled))
    for submission, (executable, fault) in zip(compiled, built):
        if fault:
            faults.append(fault)
        else:
            check_wrong_solution(judge, executable, submission.name, submission.verdict,
                                 submission.stopped_by, faults)
    for submission in submissions:
        if submission.path.endswith(".py"):
            check_python(build, judge, submission.path, faults)


def main():
    build = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for problem in declaration.problems():
            check_problem(build, problem, scratch, faults)
    if faults:
        sys.exit("wrong_solutions_test:\n" + "\n".join(faults))
    print("wrong_solutions_test: every case is valid, every wrong solution compiles alone, passes "
          "the sample and meets its declaration, and the Python solutions are right")


if __name__ == "__main__":
    main()
