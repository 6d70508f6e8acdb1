#!/usr/bin/env python3
"""The README's by-hand commands as a new user runs them, and what it says of them: the build line
runs two jobs and configures without GoogleTest (the tests left out, with a message); the
example lines work in the order shown against the build, and squares-c's wrong 770 is the one
the README remarks on; rings-testmaker's tests meet rings-validate --generated within its ranges
and a negative n writes what the README says; and tools/samples, the demo's sample runs, says
beside every wrong verdict that the solver's role expects it. Usage: readme_test.py BUILD_FOLDER"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from toolkit import declaration  # noqa: E402  the reader every tool uses


def run(command, stdin=""):
    return subprocess.run(command, input=stdin, capture_output=True, text=True)


def by_hand_block(readme):
    """The command lines of the code block under "Running one program by hand"."""
    section = readme.split("## Running one program by hand", 1)[1]
    return section.split("```\n", 2)[1].splitlines()


def check_build_line(lines, faults):
    build = lines[0]
    if "cmake --build build -j2" not in build or re.search(r"-j(\s|$)", build):
        faults.append(f"the build line does not run two jobs: {build}")
    with tempfile.TemporaryDirectory() as folder:
        configured = run(["cmake", "-S", ROOT, "-B", folder,
                          "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"])
        if configured.returncode != 0 or "GoogleTest not found" not in configured.stdout:
            faults.append("cmake -S . -B build without GoogleTest: status "
                          f"{configured.returncode}\n{configured.stdout}{configured.stderr}")
        if os.path.exists(os.path.join(folder, "tests")):
            faults.append("the tests are configured without GoogleTest")


def check_examples(lines, build, readme, faults):
    outputs = []
    for line in lines[1:]:
        shell_line = line.replace("build/bin/", os.path.join(build, "bin") + "/")
        result = run(["bash", "-o", "pipefail", "-c", shell_line])
        if result.returncode != 0:
            faults.append(f"{line}: status {result.returncode}: {result.stderr}")
        outputs.append(result.stdout)
    if outputs[0] != "8\n770\n":
        faults.append(f"squares-c on the README's grids printed {outputs[0]!r}")
    right = run([os.path.join(build, "bin", "squares-a")], "1\n20 10\n").stdout
    remark = "`squares-c` prints `8` and `770`: the first is right, the second is"
    if right != "935\n" or remark not in readme or "holds 935 squares" not in readme:
        faults.append(f"the README's remark on squares-c does not match squares-a's {right!r}")


def check_testmaker(build, readme, faults):
    testmaker = os.path.join(build, "bin", "rings-testmaker")
    validate = os.path.join(build, "bin", "rings-validate")
    for args in (["1", "0", "1"], ["1", "4", "0"], ["3", "36", "1"], ["7", "20", "0"]):
        test = run([testmaker, *args]).stdout
        valid = run([validate, "--generated"], test)
        if valid.returncode != 0:
            faults.append(f"rings-testmaker {' '.join(args)} fails --generated: {valid.stderr}")
    first = run([testmaker, "3", "-2", "1"]).stdout.split("\n", 1)[0]
    if first != "-2 3" or "`rings-testmaker 3 -2 1` writes `-2 3`" not in readme:
        faults.append(f"rings-testmaker 3 -2 1 writes {first!r} first, not as the README says")


def check_samples(build, faults):
    result = run([os.path.join(ROOT, "tools", "samples"), "--build", build])
    lines = result.stdout.splitlines()
    if result.returncode != 0:
        faults.append(f"tools/samples: status {result.returncode}\n{result.stdout}")
    wrong = [i for i, line in enumerate(lines) if "-check: wrong answer" in line]
    noted = [lines[i + 1] for i in wrong if i + 1 < len(lines)]
    solvers = [re.match(r"   as its role expects \(([a-z]+-[a-z]):", line) for line in noted]
    # The solvers whose declarations expect a wrong answer on some group.
    meant = {name for problem in declaration.problems()
             for name, solver in declaration.read(problem).solvers.items() if "WA" in solver.expect}
    named = [m.group(1) if m else None for m in solvers]
    if not wrong or not set(named) <= meant:
        faults.append("tools/samples does not say beside each wrong verdict that the role "
                      f"expects it:\n{result.stdout}")


def main():
    build = os.path.abspath(sys.argv[1])
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as file:
        readme = file.read()
    lines = by_hand_block(readme)
    faults = []
    check_build_line(lines, faults)
    check_examples(lines, build, readme, faults)
    check_testmaker(build, readme, faults)
    check_samples(build, faults)
    if faults:
        sys.exit("readme_test: " + "\n".join(faults))
    print("readme_test: the README's commands and remarks hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
