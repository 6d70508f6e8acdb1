"""The package's test data: each secret group's inputs drawn by the problem's generator as
tools/verify draws them (toolkit; fixed seeds, so an export is the same every time), each checked
by the project's validator against the official limits and the group's ranges, with the expected
answer written by the group's reference solver; and the problem's sample."""

import os
import random
import tempfile
from dataclasses import dataclass

from toolkit.generation import make_input, validator_options
from toolkit.judging import reference_answer, validate
from toolkit.roles import Group, read_roles

from .amalgamate import ROOT
from .config import merged_flags

DRAWS_PER_INPUT = 20       # attempts at an input unlike every one before it in the package
REFERENCE_SECONDS = 12     # the reference gets ten times this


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


def seed_text(problem, group, number):
    return f"package/{problem}/{group}/{number}"


def merged_input(texts):
    """Inputs that begin with their number of tests, joined into one input."""
    bodies = [text.split("\n", 1) for text in texts]
    count = sum(int(head) for head, _ in bodies)
    return f"{count}\n" + "".join(body for _, body in bodies)


def shared_group(group):
    return Group(group.name, group.settings, group.reference)


def group_flags(problem, group):
    flags = validator_options(problem, shared_group(group))
    if problem == "eqfix":  # verify draws one test per input; the package joins several
        flags = [f"--T={group.tests_per_input}" if f == "--T=1" else f for f in flags]
    return flags


def draw_input(problem, group, rng, build):
    texts = [make_input(problem, rng, shared_group(group), build)
             for _ in range(group.tests_per_input)]
    return texts[0] if len(texts) == 1 else merged_input(texts)


def checked_answer(build, problem, reference, text, flag_sets, where):
    """The reference's answer to an input that every set of validator options accepts."""
    with tempfile.TemporaryDirectory() as scratch:
        base = os.path.join(scratch, "test")
        with open(base + ".in", "w", encoding="utf-8") as file:
            file.write(text)
        for flags in flag_sets:
            fault = validate(build, problem, base + ".in", flags)
            if fault:
                raise DataError(f"{where} is invalid ({problem}-validate {' '.join(flags)}): "
                                f"{fault}")
        fault = reference_answer(build, reference, base + ".in", base + ".ans", REFERENCE_SECONDS)
        if fault:
            raise DataError(f"the reference {reference} failed on {where}: {fault}")
        with open(base + ".ans", encoding="utf-8") as file:
            return file.read()


def secret_tests(config, build):
    tests, seen = [], set()
    for group in config.groups:
        flags = merged_flags(config.limits, group_flags(config.problem, group))
        settings = " ".join(f"{key}={value}" for key, value in group.settings.items())
        for number in range(1, group.files + 1):
            where = f"{config.problem} group {group.name} test {number:02d}"
            seed = seed_text(config.problem, group.name, number)
            rng = random.Random(seed)
            for _ in range(DRAWS_PER_INPUT):
                text = draw_input(config.problem, group, rng, build)
                if text not in seen:
                    break
            else:
                raise DataError(f"{where}: no input unlike the ones before it; widen the group")
            seen.add(text)
            answer = checked_answer(build, config.problem, group.reference, text,
                                    [config.limits, flags], where)
            why = (f"Group {group.name}: {group.why}.\nDrawn by tools/export from the settings "
                   f"{settings} (seed text {seed}); the expected answer is "
                   f"{group.reference}'s.\n")
            tests.append(TestFile(group.name, number, text, answer, why, flags))
    return tests


def sample_test(config, build):
    with open(os.path.join(ROOT, config.problem, "sample.in"), encoding="utf-8") as file:
        text = file.read()
    with open(os.path.join(ROOT, config.problem, "sample.ans"), encoding="utf-8") as file:
        answer = file.read()
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "sample.in")
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        fault = validate(build, config.problem, path, config.limits)
    if fault:
        raise DataError(f"the sample of {config.problem} breaks the official limits: {fault}")
    return TestFile("sample", 1, text, answer, "The sample of the statement.\n", config.limits)


def solver_roles(problem):
    """Each solver's role in words, from <problem>/roles.txt."""
    return read_roles(problem).descriptions


def all_tests(config, build):
    return [sample_test(config, build)] + secret_tests(config, build)
