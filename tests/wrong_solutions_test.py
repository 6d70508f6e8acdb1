#!/usr/bin/env python3
"""The contestant-style solutions and the hand-made cases of rings and squares (<problem>/wrong/,
<problem>/cases/, <problem>/<problem>-py.py), as each problem's README lists them.

Every case is valid within the official limits. Every wrong solution compiles alone, as a judge
compiles it (no project header), as C++17 without a warning, and passes the sample, so that only
the test data can stop it. Its README row says its verdict and the cases that stop it: a
wrong_answer solution fails each of those cases, judged by the problem's checker against the
reference's answer; a time_limit_exceeded one is right on every case (its slowness shows only on
the large generated tests, which no test here times). The Python solution is right on every case
and on seeded generated tests. Usage: wrong_solutions_test.py BUILD_FOLDER"""

import glob
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from export_lib.config import read_config  # noqa: E402  the official limits, as the export reads them

PROBLEMS = ["rings", "squares"]
COMPILE = ["g++", "-std=gnu++17", "-O2", "-Wall", "-Wextra", "-Wshadow", "-Wconversion", "-Werror"]
# Generated tests for the Python solutions: the generator's options, seeds 1 to the count.
GENERATED = {
    "rings": [([], 20), (["--C=1000000", "--n=50..100", "--band=20..50"], 5),
              (["--C=40", "--n=60", "--band=40"], 5)],
    "squares": [(["--sides=0..1000000", "--T=200"], 3), (["--sides=0..20", "--T=200"], 2)],
}
ROW = re.compile(r"^\| ([\w.-]+\.cpp) \| .* \| (\w+) \| (.*) \|$")
CASE = re.compile(r"\b([a-z]+/[a-z0-9-]+)\b")


def run(command, stdin_text="", stdin_path=None):
    if stdin_path:
        with open(stdin_path, encoding="utf-8") as stdin:
            return subprocess.run(command, stdin=stdin, capture_output=True, text=True)
    return subprocess.run(command, input=stdin_text, capture_output=True, text=True)


def wrong_rows(problem):
    """file -> (verdict, cases said to stop it), from the README's table of wrong solutions."""
    with open(os.path.join(ROOT, problem, "README.md"), encoding="utf-8") as readme:
        section = readme.read().split("## Wrong solutions", 1)[1].split("\n## ", 1)[0]
    rows = {}
    for line in section.splitlines():
        match = ROW.match(line)
        if match:
            rows[match.group(1)] = (match.group(2), CASE.findall(match.group(3)))
    return rows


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
        self.reference = read_config(problem).reference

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
    limits = read_config(problem).limits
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
    if verdict == "wrong_answer":
        if not stoppers:
            faults.append(f"{judge.problem}/wrong/{file}: the README names no case that stops it")
        for name in stoppers:
            if name not in known:
                faults.append(f"{judge.problem}/wrong/{file}: no case {name}")
            elif judge.accepts([executable], known[name])[0]:
                faults.append(f"{judge.problem}/wrong/{file} is accepted on cases/{name}")
    elif verdict == "time_limit_exceeded":
        for name, path in known.items():
            accepted, shown = judge.accepts([executable], path)
            if not accepted:
                faults.append(f"{judge.problem}/wrong/{file}, meant to be right but slow, fails "
                              f"cases/{name}: {shown}")
    else:
        faults.append(f"{judge.problem}/wrong/{file}: unknown verdict {verdict}")


def check_python(build, judge, faults):
    command = [sys.executable, os.path.join(ROOT, judge.problem, f"{judge.problem}-py.py")]
    inputs = list(cases(judge.problem).items())
    generator = os.path.join(build, "bin", f"{judge.problem}-gen")
    for options, count in GENERATED[judge.problem]:
        for seed in range(1, count + 1):
            path = os.path.join(judge.scratch, f"generated-{len(inputs)}.in")
            with open(path, "w", encoding="utf-8") as file:
                file.write(run([generator, f"--seed={seed}", *options]).stdout)
            inputs.append((f"{judge.problem}-gen --seed={seed} {' '.join(options)}", path))
    for name, path in inputs:
        accepted, shown = judge.accepts(command, path)
        if not accepted:
            faults.append(f"{judge.problem}-py.py is not accepted on {name}: {shown}")


def check_problem(build, problem, scratch, faults):
    check_cases_valid(build, problem, faults)
    judge = Judge(build, problem, scratch)
    rows = wrong_rows(problem)
    sources = sorted(glob.glob(os.path.join(ROOT, problem, "wrong", "*.cpp")))
    for source in sources:
        if os.path.basename(source) not in rows:
            faults.append(f"{problem}/README.md has no row for wrong/{os.path.basename(source)}")
    with ThreadPoolExecutor(max_workers=2) as pool:
        built = list(pool.map(lambda source: compile_alone(source, scratch), sources))
    for source, (executable, fault) in zip(sources, built):
        if fault:
            faults.append(fault)
        elif os.path.basename(source) in rows:
            verdict, stoppers = rows[os.path.basename(source)]
            check_wrong_solution(judge, executable, os.path.basename(source), verdict, stoppers,
                                 faults)
    check_python(build, judge, faults)


def main():
    build = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for problem in PROBLEMS:
            check_problem(build, problem, scratch, faults)
    if faults:
        sys.exit("wrong_solutions_test:\n" + "\n".join(faults))
    print("wrong_solutions_test: every case is valid, every wrong solution compiles alone, passes "
          "the sample and meets its README row, and the Python solutions are right")


if __name__ == "__main__":
    main()
