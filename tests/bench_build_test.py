#!/usr/bin/env python3
"""The build step of bench/run and bench/growth (bench/lib.sh's benchBuild): a folder already
configured, such as a test build, is used as it is (its cache unchanged, BUILD_TESTS still on) and
only the programs asked for are built; a new folder is configured for Release without tests; each
step is said on standard error."""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
failures = []


def check(condition, message, output=""):
    if not condition:
        failures.append(message + (f"\n--- output ---\n{output}" if output else ""))


def bench_build(folder, *words):
    """benchBuild as bench/run calls it, the folder given relative to the package root."""
    command = ['source "$1/tools/setup.sh" && source "$1/bench/lib.sh" && shift && '
               'benchBuild "$@"', "-", ROOT, os.path.relpath(folder, ROOT), *words]
    result = subprocess.run(["bash", "-c", *command], capture_output=True, text=True)
    return result, result.stdout + result.stderr


def cache(folder):
    with open(os.path.join(folder, "CMakeCache.txt"), encoding="utf-8") as file:
        return file.read()


def cached(folder, name):
    """The value of a cache entry, whatever its type."""
    found = re.search(rf"^{name}:\w+=(.*)$", cache(folder), re.MULTILINE)
    return found.group(1) if found else None


def check_test_build(scratch):
    tests = os.path.join(scratch, "tests")
    subprocess.run(["cmake", "-S", ROOT, "-B", tests, "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTS=ON"], check=True, capture_output=True)
    before = cache(tests)
    # The words of a script: only those that name a program are built.
    result, output = bench_build(tests, "measure", "tally-a", "steps", "tally-a")
    check(result.returncode == 0, f"benchBuild on a test build: status {result.returncode}", output)
    check(cache(tests) == before, "benchBuild changed the cache of a test build", output)
    check(cached(tests, "BUILD_TESTS") == "ON", "BUILD_TESTS is no longer on", output)
    check(os.access(os.path.join(tests, "bin", "tally-a"), os.X_OK), "tally-a not built", output)
    check(not os.path.exists(os.path.join(tests, "bin", "tally-b")),
          "a program not asked for was built", output)
    for step in ("bench: building in", "as it is configured", "bench: built tally-a",
                 "bench: built in"):
        check(step in result.stderr, f"benchBuild on a test build does not say {step!r}", output)
    result, output = bench_build(tests, "no-such-program")
    check(result.returncode == 3 and "none of no-such-program" in result.stderr,
          "benchBuild with no program among its words: not refused", output)


def check_new_folder(scratch):
    new = os.path.join(scratch, "new")
    result, output = bench_build(new, "tally-a")
    check(result.returncode == 0, f"benchBuild on a new folder: status {result.returncode}", output)
    check("bench: configuring" in result.stderr, "benchBuild does not say it configures", output)
    if os.path.exists(os.path.join(new, "CMakeCache.txt")):
        check((cached(new, "BUILD_TESTS"), cached(new, "CMAKE_BUILD_TYPE")) == ("OFF", "Release"),
              "a new folder is not configured for Release without tests", output)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        check_test_build(scratch)
        check_new_folder(scratch)
    if failures:
        sys.exit("bench_build_test: " + "\n\nbench_build_test: ".join(failures))
    print("bench_build_test: every check passed")


if __name__ == "__main__":
    main()
