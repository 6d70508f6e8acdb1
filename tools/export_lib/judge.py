"""Compiling a package's programs as a judge does: the judge's compiler line for C++, Python 3
sources run by python3, each program made once and kept under the hash of its sources. They run
through toolkit.programs.execute, as every tool runs a program."""

import hashlib
import os
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor

JUDGE_COMPILE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
JUDGE_LINK = ["-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
CPP_SUFFIXES = (".cc", ".C", ".cpp", ".cxx", ".c++")
PYTHON_SUFFIX = ".py"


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
    if entry.endswith(PYTHON_SUFFIX):
        return python_launcher(entry, executable, partial)
    result = subprocess.run(JUDGE_COMPILE + ["-o", partial, *sources] + JUDGE_LINK,
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise CompileError(f"{entry} does not compile with {' '.join(JUDGE_COMPILE)}:\n"
                           + "\n".join(result.stderr.splitlines()[:20]))
    os.replace(partial, executable)
    return executable


def python_launcher(source, executable, partial):
    """A Python 3 submission as an executable: its source kept beside a launcher that runs it
    with python3, as a judge runs it."""
    with open(source, "rb") as file, open(executable + ".py", "wb") as copy:
        copy.write(file.read())
    with open(partial, "w", encoding="utf-8") as launcher:
        launcher.write(f'#!/bin/sh\nexec python3 "{executable}.py" "$@"\n')
    os.chmod(partial, 0o755)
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
