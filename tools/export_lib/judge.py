"""Compiling and running a package's programs as a judge does: the judge's compiler line, CPU
time (user + sys) of each run, the memory limit as the address space, the stack unlimited."""

import hashlib
import os
import resource
import signal
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

JUDGE_COMPILE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
JUDGE_LINK = ["-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
CPP_SUFFIXES = (".cc", ".C", ".cpp", ".cxx", ".c++")
WALL_FACTOR = 20


class CompileError(Exception):
    pass


def program_sources(entry):
    """The sources a judge compiles for one program: a single file, or every C++ source in a
    folder and below it."""
    if os.path.isfile(entry):
        return [entry]
    return sorted(os.path.join(here, name) for here, _, names in os.walk(entry)
                  for name in names if name.endswith(CPP_SUFFIXES))


def compile_program(entry, cache):
    """The executable of one program, compiled with the judge's line; kept in cache under the
    hash of its sources, so that a second check of the same package compiles nothing."""
    sources = program_sources(entry)
    digest = hashlib.sha256()
    for path in sources:
        with open(path, "rb") as file:
            digest.update(os.path.basename(path).encode() + b"\0" + file.read() + b"\0")
    executable = os.path.join(cache, digest.hexdigest()[:32])
    if os.path.exists(executable):
        return executable
    os.makedirs(cache, exist_ok=True)
    partial = f"{executable}.{os.getpid()}.{threading.get_ident()}"
    result = subprocess.run(JUDGE_COMPILE + ["-o", partial, *sources] + JUDGE_LINK,
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise CompileError(f"{entry} does not compile with {' '.join(JUDGE_COMPILE)}:\n"
                           + "\n".join(result.stderr.splitlines()[:20]))
    os.replace(partial, executable)
    return executable


def compile_all(entries, cache, jobs):
    """entry -> executable, or entry -> CompileError."""
    def attempt(entry):
        try:
            return compile_program(entry, cache)
        except CompileError as error:
            return error

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(zip(entries, pool.map(attempt, entries)))


@dataclass
class Execution:
    status: int       # exit status; negative: the signal that ended it
    seconds: float    # CPU time, user + sys
    wall_stopped: bool = False  # stopped on wall time before its CPU time ran out


def limits_setter(cpu_seconds, memory_bytes):
    def set_limits():
        hard_cpu = int(cpu_seconds) + 1
        resource.setrlimit(resource.RLIMIT_CPU, (hard_cpu, hard_cpu + 1))
        if memory_bytes:
            resource.setrlimit(resource.RLIMIT_AS, (memory_bytes, memory_bytes))
        _, hard_stack = resource.getrlimit(resource.RLIMIT_STACK)
        resource.setrlimit(resource.RLIMIT_STACK, (hard_stack, hard_stack))
    return set_limits


def execute(args, stdin_path, stdout_path, cpu_seconds, memory_bytes=0):
    """One run with its CPU time taken from the kernel's account of that child alone; it is
    stopped past cpu_seconds of CPU, and, should it sleep, past WALL_FACTOR times that in wall
    time (generous: on a busy machine a run gets a small share of a processor)."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        process = subprocess.Popen(args, stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL,
                                   preexec_fn=limits_setter(cpu_seconds, memory_bytes))
    stopped = threading.Event()
    watchdog = threading.Timer(WALL_FACTOR * cpu_seconds + 30, lambda: kill(process.pid, stopped))
    watchdog.start()
    _, status, usage = os.wait4(process.pid, 0)
    watchdog.cancel()
    process.returncode = 0  # reaped here; keeps Popen from waiting on it again
    code = -os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
    return Execution(code, usage.ru_utime + usage.ru_stime, stopped.is_set())


def kill(pid, stopped):
    stopped.set()
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
