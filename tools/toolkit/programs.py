"""The package's built programs: where each lives in a build folder, which are missing, the
output of one that must succeed, and one run with a time limit and its CPU time."""

import os
import resource
import subprocess
from dataclasses import dataclass


# The statuses a command ends with when it stops early; 0 and 1 are the outcome of its checks.
BAD_OPTIONS, NOT_BUILT, FAULTY_PACKAGE = 2, 3, 4


class Stop(Exception):
    """Ends the run with an exit status and a one-line message."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


def program_path(build, program):
    return os.path.join(build, "bin", program)


def missing_programs(build, programs):
    """The programs the build folder lacks, each named once, in the order given."""
    return [p for p in dict.fromkeys(programs) if not os.access(program_path(build, p), os.X_OK)]


def require_programs(build, programs):
    missing = missing_programs(build, programs)
    if missing:
        raise Stop(NOT_BUILT, f"{', '.join(missing)} not built in {build}; build first "
                              f"(cmake -S . -B build && cmake --build build -j2)")


def output_of(build, program, args):
    """The standard output of a program of the build that must succeed."""
    return subprocess.run([program_path(build, program), *args], capture_output=True, text=True,
                          check=True).stdout


def shown_path(path):
    """A path as short as it can be written from the current folder."""
    relative = os.path.relpath(path)
    return path if relative.startswith("..") else relative


@dataclass
class Execution:
    status: int      # exit status (negative: the signal that ended it); None when stopped
    seconds: float   # CPU time, user and system
    stderr: str


def execute(path, args, input_path, output_path, timeout):
    """One run of a program; a run still going after timeout seconds of wall time is stopped."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(input_path) as stdin, open(output_path, "w") as stdout:
        process = subprocess.Popen([path, *args], stdin=stdin, stdout=stdout,
                                   stderr=subprocess.PIPE)
        try:
            _, err = process.communicate(timeout=timeout)
            status = process.returncode
        except subprocess.TimeoutExpired:
            process.kill()
            _, err = process.communicate()
            status = None
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    return Execution(status, seconds, err.decode(errors="replace"))


def first_line(text):
    return text.strip().split("\n", 1)[0] if text.strip() else "(nothing on standard error)"
