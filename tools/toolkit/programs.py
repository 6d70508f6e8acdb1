"""The built programs: where each lives in a build folder, building them, the output of one that
must succeed, and the one way every tool runs and times a program: CPU time
(user + system), peak memory and exit status, under a CPU limit, an address-space limit and an
unlimited stack, as a judge runs it."""

import math
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass

from toolkit.declaration import ROOT, problems
from toolkit.stop import NOT_BUILT, Stop

DEFAULT_BUILD = os.path.join(ROOT, "build")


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


def known_programs():
    """Every program the build makes: one per source in a problem's folder."""
    return {name[:-len(".cpp")] for problem in problems()
            for name in os.listdir(os.path.join(ROOT, problem)) if name.endswith(".cpp")}


def cached_build_type(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as file:
        found = re.search(r"^CMAKE_BUILD_TYPE:\w*=(.*)$", file.read(), re.MULTILINE)
    return found.group(1) if found else ""


def build_programs(build, programs, tool):
    """Builds the programs among the words given, in build, each step a line on standard error.
    A folder that holds a CMake cache is used as it is, never reconfigured, so that a test build
    keeps its options; a new one is configured for Release, programs only. Words that name no
    program are passed over; none at all, or a build that fails, stops the run (NOT_BUILT)."""
    started = time.monotonic()
    targets = sorted(set(programs) & known_programs())
    if not targets:
        raise Stop(NOT_BUILT, f"none of {' '.join(programs)} is a program of the build")
    if os.path.exists(os.path.join(build, "CMakeCache.txt")):
        kind = cached_build_type(build)
        sys.stderr.write(f"{tool}: building in {build} as it is configured "
                         f"(build type {kind or 'none'})\n")
        if kind != "Release":
            sys.stderr.write(f"{tool}: {build} is not a Release build: its times do not compare "
                             f"with Release ones\n")
    else:
        sys.stderr.write(f"{tool}: configuring {build} (Release, programs only)\n")
        configured = subprocess.run(["cmake", "-S", ROOT, "-B", build,
                                     "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTS=OFF"],
                                    capture_output=True, text=True)
        if configured.returncode != 0:
            sys.stderr.write(configured.stdout + configured.stderr)
            raise Stop(NOT_BUILT, f"{build} could not be configured")
    sys.stderr.write(f"{tool}: building {len(targets)} programs in {build}: "
                     f"{' '.join(targets)}\n")
    built = subprocess.run(["cmake", "--build", build, "-j2", "--target", *targets],
                           capture_output=True, text=True)
    for line in built.stdout.splitlines():
        done = re.match(r"^\[ *\d+%\] Built target (.*)$", line)
        if done:
            sys.stderr.write(f"{tool}: built {done.group(1)}\n")
    if built.returncode != 0:
        sys.stderr.write(built.stdout + built.stderr)
        raise Stop(NOT_BUILT, f"the build in {build} failed")
    sys.stderr.write(f"{tool}: built in {time.monotonic() - started:.0f} s\n")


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
    status: int          # exit status; negative: the signal that ended it
    seconds: float       # CPU time, user and system
    peak_kib: int        # peak resident memory
    stderr: str          # its first few KiB
    cpu_stopped: bool = False   # stopped at its CPU limit
    wall_stopped: bool = False  # stopped by the wall-time guard before its CPU time ran out


# GNU time runs the program as its own child, so the peak memory is the program's alone (a child
# of this process would report this process's memory too); the shell between them sets the
# limits, as a judge's sandbox does, and then becomes the program.
LIMITS = ('set -e; limit=$1; memory=$2; shift 2; ulimit -S -t "$limit"; ulimit -H -t $((limit + 1)); '
          '[ "$memory" = 0 ] || ulimit -v "$memory"; ulimit -s "$(ulimit -H -s)"; exec "$@"')
STDERR_KEPT = 4096
WALL_FACTOR = 20  # a run that sleeps is stopped after this many times its CPU limit of wall time


def execute(command, stdin_path, stdout_path, cpu_seconds, memory_bytes=0):
    """One run of command with stdin_path on standard input and standard output to stdout_path.
    It is stopped past cpu_seconds of CPU time (rounded up to whole seconds, as a judge's limit
    is), and should it sleep, past WALL_FACTOR times that of wall time."""
    limit = max(1, math.ceil(cpu_seconds))
    with tempfile.TemporaryDirectory() as scratch:
        report, errors = os.path.join(scratch, "report"), os.path.join(scratch, "stderr")
        with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout, \
                open(errors, "wb") as stderr:
            process = subprocess.Popen(
                ["/usr/bin/time", "-f", "%M", "-o", report, "sh", "-c", LIMITS, "-", str(limit),
                 str(memory_bytes // 1024), *command],
                stdin=stdin, stdout=stdout, stderr=stderr, start_new_session=True)
        stopped = threading.Event()
        guard = threading.Timer(WALL_FACTOR * limit + 30, stop_group, (process.pid, stopped))
        guard.start()
        _, _, usage = os.wait4(process.pid, 0)
        guard.cancel()
        process.returncode = 0  # reaped here; keeps Popen from waiting on it again
        status, peak = time_report(report)
        with open(errors, "rb") as file:
            text = file.read(STDERR_KEPT).decode(errors="replace")
    seconds = usage.ru_utime + usage.ru_stime
    # SIGXCPU comes only from the CPU limit; SIGKILL a second later, should the program ignore it.
    cpu_stopped = status == -signal.SIGXCPU or (status == -signal.SIGKILL and seconds >= limit)
    return Execution(status, seconds, peak, text, cpu_stopped, stopped.is_set())


def time_report(path):
    """The exit status (negative: the signal) and the peak KiB that GNU time wrote."""
    try:
        with open(path) as file:
            lines = file.read().splitlines()
    except OSError:
        lines = []
    status = 0
    for line in lines[:-1]:
        if line.startswith("Command terminated by signal "):
            status = -int(line.rsplit(" ", 1)[1])
        elif line.startswith("Command exited with non-zero status "):
            status = int(line.rsplit(" ", 1)[1])
    peak = int(lines[-1]) if lines and lines[-1].isdigit() else 0
    if not lines:
        status = -signal.SIGKILL  # stopped by the guard before GNU time could write
    return status, peak


def stop_group(pid, stopped):
    stopped.set()
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def first_line(text):
    return text.strip().split("\n", 1)[0] if text.strip() else "(nothing on standard error)"
