"""One solver run on one test, judged by the problem's checker; the validator's and the reference's
runs that make a test."""

import subprocess
from dataclasses import dataclass

from toolkit.declaration import Group
from toolkit.programs import execute, first_line, program_path, shown_path
from toolkit.stop import FAULTY, Stop


@dataclass
class GeneratedTest:
    problem: str
    group: Group
    number: int
    base: str         # path without .in or .ans
    scratch: str      # path prefix of the solvers' outputs
    kept: bool

    @property
    def label(self):
        if self.kept:
            return shown_path(self.base + ".in")
        return (f"test {self.number:02d} of {self.problem} group {self.group.name} (--keep DIR "
                f"writes it to DIR/{self.problem}/{self.group.folder}/{self.number:02d}.in)")


@dataclass
class Run:
    verdict: str
    seconds: float
    test: GeneratedTest
    stopped: bool = False    # still running at twice the limit
    crashed: bool = False    # RTE: a signal or a report other than a one-line stop
    sensitive: bool = False  # TLE that was accepted within twice the limit
    undecided: bool = False  # its time fell between half the limit and twice it, run after run
    message: str = ""        # RTE: first stderr line; JE: the checker's message


def run_error(execution, test, undecided=False):
    # A deliberate stop is status 1 with one line `program: message`; anything else is a crash.
    if execution.status < 0:
        return Run("RTE", execution.seconds, test, crashed=True, undecided=undecided,
                   message=f"killed by signal {-execution.status}")
    lines = execution.stderr.strip().split("\n")
    stop = execution.status == 1 and len(lines) == 1 and lines[0]
    return Run("RTE", execution.seconds, test, crashed=not stop, undecided=undecided,
               message=f"status {execution.status}: {first_line(execution.stderr)}")


def judge(build, test, answer):
    """The checker's verdict and message."""
    files = [test.base + ".in", test.base + ".ans", answer]
    result = subprocess.run([program_path(build, test.problem + "-check"), *files],
                            capture_output=True, text=True)
    message = first_line(result.stdout + result.stderr)
    verdict = {0: "AC", 1: "WA", 2: "WA", 3: "JE"}.get(result.returncode)
    if verdict is None:
        raise Stop(FAULTY, f"{test.problem}-check failed with status {result.returncode} "
                                   f"on {test.label}: {message}")
    return verdict, message


RERUNS = 2  # more runs of a solver whose time is neither clearly under nor clearly over the limit


def clear(execution, time_limit):
    """Whether a run's time decides against the limit on any machine: at most half of it, or
    stopped at twice it."""
    stopped = execution.cpu_stopped or execution.wall_stopped
    return stopped or execution.seconds <= time_limit / 2


def timed_run(args, solver, test, answer):
    """A run that goes on to twice the limit; while its time falls between half the limit and
    twice it, up to RERUNS more, the fastest kept (a loaded machine only slows a run down).
    Whether its time still falls between."""
    runs = []
    for _ in range(1 + RERUNS):
        runs.append(execute([program_path(args.build, solver)], test.base + ".in", answer,
                            2 * args.time_limit))
        if clear(runs[-1], args.time_limit):
            return runs[-1], False
    return min(runs, key=lambda run: run.seconds), True


def solve(args, solver, test):
    """The verdict of one solver run; it may go on to twice the limit, to tell a close TLE."""
    answer = f"{test.scratch}.{solver}.out"
    execution, undecided = timed_run(args, solver, test, answer)
    if execution.cpu_stopped or execution.wall_stopped:
        return Run("TLE", execution.seconds, test, stopped=True)
    if execution.status != 0 and execution.seconds <= args.time_limit:
        return run_error(execution, test, undecided)
    verdict, message = judge(args.build, test, answer) if execution.status == 0 else ("RTE", "")
    if execution.seconds > args.time_limit:
        return Run("TLE", execution.seconds, test, sensitive=verdict == "AC",
                   undecided=undecided)
    return Run(verdict, execution.seconds, test, message=message, undecided=undecided)


def validate(build, problem, input_path, options):
    """None when PROBLEM-validate accepts the input, else its one-line reason."""
    with open(input_path) as stdin:
        result = subprocess.run([program_path(build, problem + "-validate"), *options],
                                stdin=stdin, capture_output=True, text=True)
    if result.returncode == 2:
        raise Stop(FAULTY, f"{problem}-validate refused the options {' '.join(options)}: "
                                   f"{first_line(result.stderr)}")
    return None if result.returncode == 0 else first_line(result.stderr)


def reference_answer(build, reference, input_path, answer_path, time_limit):
    """None when the reference answered within ten times the limit, else what went wrong."""
    execution = execute([program_path(build, reference)], input_path, answer_path,
                        10 * time_limit)
    if execution.cpu_stopped or execution.wall_stopped:
        return f"no answer within {10 * time_limit:g} s"
    if execution.status != 0:
        return run_error(execution, None).message
    return None
