#!/usr/bin/env python3
"""tools/export end to end: the four packages are written; every amalgamated source compiles
alone (syntax), and a few per problem are built with the judge's line and print byte for byte
what the CMake programs print on the sample and the package's tests; the exported validator and
checker speak the package format's protocol (42/43, the verdict in judgemessage.txt) on a valid
and an invalid case, and junk answers get 43; every figure the statement shows is beside it, as
its program draws it from the sample. Usage: export_test.py BUILD_FOLDER"""

import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from export_lib.check import junk_answers, statement_figures  # noqa: E402
from export_lib.judge import JUDGE_COMPILE, CompileError, compile_all  # noqa: E402
from toolkit import declaration  # noqa: E402

# Built with the judge's line and compared run by run; the others are compiled for syntax only.
BUILT = {"eqfix": ["eqfix-b", "eqfix-d"], "rings": ["rings-a", "rings-d"],
         "tally": ["tally-a", "tally-c"], "squares": ["squares-a", "squares-d"]}
COMPARE_SECONDS = 3  # a test on which the CMake program itself takes longer is not compared
failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", flush=True)


def run(args, input_bytes=b"", timeout=None):
    return subprocess.run(args, input=input_bytes, capture_output=True, timeout=timeout)


def syntax_check(source):
    result = run(JUDGE_COMPILE + ["-fsyntax-only", source])
    if result.returncode != 0:
        fail(f"{source} does not compile alone:\n{result.stderr.decode()[:2000]}")


def tests_of(package):
    return sorted(glob.glob(os.path.join(package, "data", "*", "*.in")) +
                  glob.glob(os.path.join(package, "data", "secret", "*", "*.in")))


def compare(executable, twin, inputs):
    """The same stdout, stderr and status as the CMake program, on every input it answers in
    time; returns how many were compared."""
    compared = 0
    for path in inputs:
        with open(path, "rb") as file:
            data = file.read()
        try:
            expected = run([twin], data, COMPARE_SECONDS)
        except subprocess.TimeoutExpired:
            continue
        got = run([executable], data)
        compared += 1
        for what in ("stdout", "stderr", "returncode"):
            if getattr(got, what) != getattr(expected, what):
                fail(f"{executable} differs from {twin} in its {what} on "
                     f"{os.path.relpath(path)}: {getattr(got, what)[:200]!r} against "
                     f"{getattr(expected, what)[:200]!r}")
                break
    return compared


def flags_of(input_path):
    with open(os.path.join(os.path.dirname(input_path), "testdata.yaml")) as file:
        return file.read().split(":", 1)[1].strip().strip('"').split()


def figure_checks(problem, package):
    """The statement's figures, and only they, are drawn into problem_statement/, each the bytes
    its program writes for the sample."""
    folder = os.path.join(package, "problem_statement")
    with open(os.path.join(folder, "problem.en.tex"), encoding="utf-8") as file:
        shown = sorted(statement_figures(file.read()))
    if shown != sorted(declaration.read(problem).figures):
        fail(f"{problem}: the statement shows {shown}, the export draws "
             f"{sorted(declaration.read(problem).figures)}")
    if sorted(os.listdir(folder)) != sorted(["problem.en.tex"] + shown):
        fail(f"{problem}: problem_statement/ holds {sorted(os.listdir(folder))}")
    for figure, program in declaration.read(problem).figures.items():
        with open(os.path.join(ROOT, problem, "sample.in"), "rb") as file:
            drawn = run([sys.executable, os.path.join(ROOT, problem, program)], file.read())
        path = os.path.join(folder, figure)
        written = b""
        if os.path.isfile(path):
            with open(path, "rb") as file:
                written = file.read()
        if drawn.returncode != 0 or not written or written != drawn.stdout:
            fail(f"{problem}: problem_statement/{figure} is not what {program} draws")


def protocol_checks(problem, package, validator, checker, scratch):
    sample = os.path.join(package, "data", "sample", "01.in")
    with open(sample, "rb") as file:
        valid = file.read()
    for data, status in ((valid, 42), (valid + b"junk\n", 43), (valid.replace(b"\n", b" \n"), 43)):
        got = run([validator, *flags_of(sample)], data)
        if got.returncode != status:
            fail(f"{problem} validator: status {got.returncode}, expected {status}, on "
                 f"{data[:60]!r}")
    first_secret = tests_of(package)[1]
    for test in (sample, first_secret):
        answer = test[:-3] + ".ans"
        with open(answer, "rb") as file:
            expected = file.read()
        wrong = b"1\n" if expected.split() != [b"1"] else b"2\n"
        cases = [(expected, 42), (wrong, 43)] + [(junk, 43) for junk in junk_answers()
                                                 if junk.split() != expected.split()]
        for data, status in cases:
            feedback = tempfile.mkdtemp(dir=scratch)
            got = run([checker, test, answer, feedback + "/"], data)
            message = os.path.join(feedback, "judgemessage.txt")
            if got.returncode != status:
                fail(f"{problem} checker: status {got.returncode}, expected {status}, for the "
                     f"answer {data[:40]!r} on {os.path.relpath(test, package)}")
            elif not os.path.exists(message) or not open(message, "rb").read().strip():
                fail(f"{problem} checker: no verdict in judgemessage.txt for {data[:40]!r}")


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "pkg")
        result = run([os.path.join(ROOT, "tools", "export"), "--out", out, "--build", build])
        if result.returncode != 0:
            sys.exit(f"tools/export failed:\n{result.stderr.decode()}")
        packages = {p: os.path.join(out, p) for p in BUILT}
        written = sorted(entry for entry in os.listdir(out) if not entry.startswith("."))
        if written != sorted(packages):
            fail(f"the export wrote {written}")
        for problem, package in packages.items():
            figure_checks(problem, package)
        sources = sorted(glob.glob(os.path.join(out, "*", "*", "*", "*.cpp")))
        for source in sources:
            syntax_check(source)
        entries = {}
        for problem, package in packages.items():
            for kind in ("input_validators", "output_validators"):
                entries[(problem, kind)] = glob.glob(os.path.join(package, kind, "*"))[0]
            for solver in BUILT[problem]:
                entries[(problem, solver)] = glob.glob(
                    os.path.join(package, "submissions", "*", solver + ".cpp"))[0]
        compiled = compile_all(list(entries.values()), os.path.join(build, "export-cache"), 2)
        for entry, executable in compiled.items():
            if isinstance(executable, CompileError):
                fail(str(executable))
        if failures:
            sys.exit(f"{len(failures)} failures")
        for problem, package in packages.items():
            for solver in BUILT[problem]:
                count = compare(compiled[entries[(problem, solver)]],
                                os.path.join(build, "bin", solver), tests_of(package))
                print(f"{solver}: the same bytes as the CMake program on {count} tests")
            protocol_checks(problem, package, compiled[entries[(problem, "input_validators")]],
                            compiled[entries[(problem, "output_validators")]], scratch)
        print(f"{len(sources)} amalgamated sources compile alone")
    if failures:
        sys.exit(f"{len(failures)} failures")


if __name__ == "__main__":
    main()
