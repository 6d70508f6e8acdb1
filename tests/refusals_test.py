#!/usr/bin/env python3
"""Every tool refuses a user's mistake with one line on standard error and its documented status,
before it writes anything: no traceback, and no file outside the tool's own output changes (the
repository's tracked and untracked files, and the folders of each case, are compared before and
after). Usage: refusals_test.py BUILD_FOLDER"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BAD_OPTIONS, NOT_BUILT = 2, 3


def tool(name):
    return os.path.join(ROOT, *name.split("/"))


def snapshot(*folders):
    """Every file below the folders with its bytes, and the repository's status."""
    files = {}
    for folder in folders:
        for here, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(here, name)
                with open(path, "rb") as file:
                    files[path] = file.read()
    status = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--untracked-files=all"],
                            capture_output=True, text=True).stdout
    return files, status


def cases(build, scratch):
    """(command, status, words of the one line, folders that must not change)."""
    a_file = os.path.join(scratch, "a-file")
    with open(a_file, "w") as file:
        file.write("mine\n")
    # A --keep folder holding what verify never wrote: another problem's work and notes.
    kept = os.path.join(scratch, "kept")
    os.makedirs(os.path.join(kept, "eqfix", "mywork"))
    os.makedirs(os.path.join(kept, "tally"))
    with open(os.path.join(kept, "eqfix", "mywork", "notes.txt"), "w") as file:
        file.write("my notes\n")
    packages = os.path.join(scratch, "packages")
    os.makedirs(packages)
    export, verify = tool("tools/export"), tool("tools/verify")
    return [
        ([export, "squares", "--out", "", "--build", build], BAD_OPTIONS, "an empty path", []),
        ([export, "squares", "--out", a_file, "--build", build], BAD_OPTIONS, "not a folder",
         [scratch]),
        ([export, "squares", "--out", "/sys/x", "--build", build], BAD_OPTIONS, "--out /sys/x",
         []),
        ([export, "squares", "--out", os.path.join(a_file, "x"), "--build", build], BAD_OPTIONS,
         "is not a folder", [scratch]),
        ([export, "--check", packages, "--jobs", "0"], BAD_OPTIONS, "--jobs", [scratch]),
        ([export, "--check", a_file], BAD_OPTIONS, "not a folder", [scratch]),
        ([export, "--out", packages, "nosuch"], BAD_OPTIONS, "unknown problem nosuch", [scratch]),
        ([verify, "--keep", "", "--build", build], BAD_OPTIONS, "an empty path", []),
        ([verify, "--keep", "/sys/x", "--build", build], BAD_OPTIONS, "--keep /sys/x", []),
        ([verify, "squares", "--files", "1", "--keep", kept, "--force", "--no-shrink",
          "--build", build], BAD_OPTIONS, "empty it by hand", [scratch]),
        ([verify, "--files", "0"], BAD_OPTIONS, "'0' is not a whole number", []),
        ([tool("tools/samples"), "--build", os.path.join(scratch, "nothing")], NOT_BUILT,
         "not built", [scratch]),
        ([tool("bench/growth"), "--charts", "", "--build", build], BAD_OPTIONS,
         "an empty path", []),
        ([tool("bench/growth"), "--charts", a_file, "--build", build], BAD_OPTIONS,
         "not a folder", [scratch]),
        ([tool("tools/fuzz"), "--seconds", "soon"], BAD_OPTIONS, "--seconds", []),
        ([tool("tools/fuzz"), "nosuch-check"], BAD_OPTIONS, "unknown target", []),
        ([tool("tools/demo"), "now"], BAD_OPTIONS, "takes no arguments", []),
        ([tool("tools/build"), os.path.join(scratch, "new-build"), "nosuch"], NOT_BUILT,
         "none of nosuch", []),
    ]


def main():
    build = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for command, status, words, folders in cases(build, scratch):
            before = snapshot(*folders)
            result = subprocess.run(command, capture_output=True, text=True, cwd=scratch)
            lines = result.stderr.splitlines()
            shown = " ".join(repr(word) if not word else word for word in command)
            if result.returncode != status or len(lines) != 1 or words not in lines[0]:
                failures.append(f"{shown}: status {result.returncode} (expected {status}), "
                                f"standard error {result.stderr!r} (expected one line with "
                                f"{words!r})")
            if "Traceback" in result.stderr:
                failures.append(f"{shown}: a traceback")
            if snapshot(*folders) != before:
                failures.append(f"{shown}: files changed outside the tool's own output")
    if failures:
        sys.exit("refusals_test: " + "\nrefusals_test: ".join(failures))
    print("refusals_test: every refusal is one line with its status, and nothing changed")


if __name__ == "__main__":
    main()
