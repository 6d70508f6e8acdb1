"""The package's test data: each secret group's inputs drawn from the generators tools/verify
uses (fixed seeds, so an export is the same every time), each checked by the project's validator
against the official limits and the group's ranges, with the expected answer written by the
group's reference solver; and the problem's sample."""

import os
import random
import runpy
import subprocess
from dataclasses import dataclass

from .amalgamate import ROOT
from .config import merged_flags

DRAWS_PER_INPUT = 20  # attempts at an input unlike every one before it, in one group's range
REFERENCE_SECONDS = 120


class DataError(Exception):
    pass


@dataclass
class TestFile:
    group: str      # "sample" or the secret group's folder name
    number: int
    input: str
    answer: str
    why: str
    flags: list     # the validator options this test keeps to


def verify_module():
    """tools/verify's generators, validator options and shared types."""
    return runpy.run_path(os.path.join(ROOT, "tools", "verify"))


def program(build, name):
    folder = "tools" if name == "rings-structure" else "bin"
    return os.path.join(build, folder, name)


def validator_fault(build, problem, text, flags):
    result = subprocess.run([program(build, problem + "-validate"), *flags], input=text.encode(),
                            capture_output=True)
    return None if result.returncode == 0 else result.stderr.decode(errors="replace").strip()


def reference_answer(build, solver, text, where):
    try:
        result = subprocess.run([program(build, solver)], input=text.encode(), capture_output=True,
                                timeout=REFERENCE_SECONDS)
    except subprocess.TimeoutExpired:
        raise DataError(f"the reference {solver} gave no answer within {REFERENCE_SECONDS} s on "
                        f"{where}") from None
    if result.returncode != 0:
        raise DataError(f"the reference {solver} failed on {where}: "
                        f"{result.stderr.decode(errors='replace').strip()}")
    return result.stdout.decode()


def merged_input(texts):
    """Inputs that begin with their number of tests, joined into one input."""
    bodies = [text.split("\n", 1) for text in texts]
    count = sum(int(head) for head, _ in bodies)
    return f"{count}\n" + "".join(body for _, body in bodies)


def group_flags(verify, problem, group):
    flags = verify["validator_options"](problem, verify["Group"](group.name, group.settings,
                                                                 group.reference))
    if problem == "eqfix":  # verify draws one test per input; the package joins several
        flags = [f"--T={group.tests_per_input}" if f == "--T=1" else f for f in flags]
    return flags


def draw_input(verify, problem, group, rng, build):
    shared = verify["Group"](group.name, group.settings, group.reference)
    texts = [verify["make_input"](problem, rng, shared, build)
             for _ in range(group.tests_per_input)]
    return texts[0] if len(texts) == 1 else merged_input(texts)


def secret_tests(config, build, verify):
    tests, seen = [], set()
    for group in config.groups:
        flags = merged_flags(config.limits, group_flags(verify, config.problem, group))
        for number in range(1, group.files + 1):
            where = f"{config.problem} group {group.name} test {number:02d}"
            rng = random.Random(seed_text(config.problem, group.name, number))
            for _ in range(DRAWS_PER_INPUT):
                text = draw_input(verify, config.problem, group, rng, build)
                if text not in seen:
                    break
            else:
                raise DataError(f"{where}: no input unlike the ones before it; widen the group")
            seen.add(text)
            for options in (config.limits, flags):
                fault = validator_fault(build, config.problem, text, options)
                if fault:
                    raise DataError(f"{where} is invalid ({config.problem}-validate "
                                    f"{' '.join(options)}): {fault}")
            answer = reference_answer(build, group.reference, text, where)
            settings = " ".join(f"{k}={v}" for k, v in group.settings.items())
            why = (f"Group {group.name}: {group.why}.\nDrawn by tools/export from the settings "
                   f"{settings} (seed text {seed_text(config.problem, group.name, number)}); "
                   f"the expected answer is {group.reference}'s.\n")
            tests.append(TestFile(group.name, number, text, answer, why, flags))
    return tests


def seed_text(problem, group, number):
    return f"package/{problem}/{group}/{number}"


def sample_test(config, build):
    with open(os.path.join(ROOT, config.problem, "sample.in"), encoding="utf-8") as file:
        text = file.read()
    with open(os.path.join(ROOT, config.problem, "sample.ans"), encoding="utf-8") as file:
        answer = file.read()
    fault = validator_fault(build, config.problem, text, config.limits)
    if fault:
        raise DataError(f"the sample of {config.problem} breaks the official limits: {fault}")
    return TestFile("sample", 1, text, answer, "The sample of the statement.\n", config.limits)


def solver_roles(problem):
    """Each solver's role in words, from <problem>/roles.txt."""
    return verify_module()["read_roles"](problem).descriptions


def all_tests(config, build):
    return [sample_test(config, build)] + secret_tests(config, build, verify_module())
