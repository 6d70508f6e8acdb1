"""The package's test data: each secret group's inputs drawn by the problem's generator as
tools/verify draws them (toolkit; fixed seeds, so an export is the same every time), each checked
by the project's validator against the official limits and the group's ranges, with the expected
answer written by the group's reference solver; and the problem's sample."""

import os
import random
import tempfile
from dataclasses import dataclass

from toolkit.declaration import ROOT, case_inputs, validator_options
from toolkit.generation import make_input
from toolkit.judging import reference_answer, validate
from toolkit.stop import FAULTY, Stop

DRAWS_PER_INPUT = 20       # attempts at an input unlike every one before it in the package
REFERENCE_SECONDS = 12     # the reference gets ten times this


@dataclass
class TestFile:
    group: str      # "sample" or the secret group's folder name
    number: int
    input: str
    answer: str
    why: str
    flags: list     # the validator options this test keeps to


def seed_text(problem, group, number):
    return f"package/{problem}/{group}/{number}"


def limit_options(options):
    """--NAME=LO..HI options (or flags) by name, in order."""
    return {option.split("=", 1)[0]: option for option in options}


def merged_flags(official, group_flags):
    """The official limits with a group's own narrower ranges in place of those of the same
    names, and the group's flags after them."""
    merged = limit_options(official)
    merged.update(limit_options(group_flags))
    return list(merged.values())


def checked_answer(build, problem, reference, text, flag_sets, where):
    """The reference's answer to an input that every set of validator options accepts."""
    with tempfile.TemporaryDirectory() as scratch:
        base = os.path.join(scratch, "test")
        with open(base + ".in", "w", encoding="utf-8") as file:
            file.write(text)
        for flags in flag_sets:
            fault = validate(build, problem, base + ".in", flags)
            if fault:
                raise Stop(FAULTY, f"{where} is invalid ({problem}-validate {' '.join(flags)}): "
                                f"{fault}")
        fault = reference_answer(build, reference, base + ".in", base + ".ans", REFERENCE_SECONDS)
        if fault:
            raise Stop(FAULTY, f"the reference {reference} failed on {where}: {fault}")
        with open(base + ".ans", encoding="utf-8") as file:
            return file.read()


def read_text(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def case_tests(problem, group, build, seen):
    """The group's hand-made inputs, each with its own .desc after the group's reason."""
    tests = []
    for number, path in enumerate(case_inputs(problem.name, group.cases), 1):
        text = read_text(path)
        where = f"{problem.name}/cases/{group.cases}/{os.path.basename(path)}"
        if text in seen:
            raise Stop(FAULTY, f"{where} is the same as an input before it")
        seen.add(text)
        answer = checked_answer(build, problem.name, group.reference, text, [problem.limits],
                                where)
        why = (f"Group {group.name}: {group.why}.\n{read_text(path[:-3] + '.desc').strip()}\n"
               f"Hand-made: {where}; the expected answer is {group.reference}'s.\n")
        tests.append(TestFile(group.name, number, text, answer, why, problem.limits))
    return tests


def secret_tests(problem, build):
    tests, seen = [], set()
    for group in problem.groups_for("package"):
        if group.cases:
            tests += case_tests(problem, group, build, seen)
            continue
        flags = merged_flags(problem.limits, validator_options(problem, group))
        settings = group.written
        for number in range(1, group.files + 1):
            where = f"{problem.name} group {group.name} test {number:02d}"
            seed = seed_text(problem.name, group.name, number)
            rng = random.Random(seed)
            for _ in range(DRAWS_PER_INPUT):
                text = make_input(problem, rng, group, build)
                if text not in seen:
                    break
            else:
                raise Stop(FAULTY, f"{where}: no input unlike the ones before it; widen the group")
            seen.add(text)
            answer = checked_answer(build, problem.name, group.reference, text,
                                    [problem.limits, flags], where)
            why = (f"Group {group.name}: {group.why}.\nDrawn by tools/export from the settings "
                   f"{settings} (seed text {seed}); the expected answer is "
                   f"{group.reference}'s.\n")
            tests.append(TestFile(group.name, number, text, answer, why, flags))
    return tests


def sample_test(problem, build):
    with open(os.path.join(ROOT, problem.name, "sample.in"), encoding="utf-8") as file:
        text = file.read()
    with open(os.path.join(ROOT, problem.name, "sample.ans"), encoding="utf-8") as file:
        answer = file.read()
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "sample.in")
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        fault = validate(build, problem.name, path, problem.limits)
    if fault:
        raise Stop(FAULTY, f"the sample of {problem.name} breaks the official limits: {fault}")
    return TestFile("sample", 1, text, answer, "The sample of the statement.\n", problem.limits)


def all_tests(problem, build):
    return [sample_test(problem, build)] + secret_tests(problem, build)
