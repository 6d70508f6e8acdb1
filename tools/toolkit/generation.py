"""Tests drawn by each problem's generator (build/tools/<problem>-gen), from a group's settings
in its roles file, and the group's ranges as options of the problem's validator."""

from toolkit.programs import output_of
from toolkit.roles import PROBLEMS

# The programs each problem's tests are drawn by.
GENERATOR_PROGRAMS = {problem: [problem + "-gen"] for problem in PROBLEMS}
GENERATOR_PROGRAMS["rings"].append("rings-testmaker")

# Group settings that the generator takes, as the names of its options.
GENERATOR_OPTIONS = {
    "eqfix": {"t": "t", "n": "n", "k": "k", "p": "p", "kind": "kind"},
    "tally": {"counts": "n", "steps": "steps"},
    "squares": {"grids": "T", "sides": "sides", "order": "order"},
}


def draw(rng, group, key):
    return rng.randint(*group.span(key))


def generated(build, problem, rng, options):
    """An input from the problem's generator; options as PROBLEM-gen --help lists them, the seed
    drawn from rng."""
    return output_of(build, problem + "-gen", [f"--seed={rng.getrandbits(63)}", *options])


def rings_input(rng, group, build):
    kind = group.settings["kind"]
    if kind == "testmaker":
        c = draw(rng, group, "C")
        n = min(draw(rng, group, "n"), 4 * c * c)  # rings 1 to C hold at most 4·C² passages
        return output_of(build, "rings-testmaker",
                         [str(c), str(n), str(rng.randint(0, 1)), str(rng.random())])
    options = [f"--C={group.settings['C']}"]
    if kind == "structured":
        return generated(build, "rings", rng, options + [f"--n={group.settings['passages']}"])
    return generated(build, "rings", rng, options + ["--facing"])  # chords


def make_input(problem, rng, group, build):
    if problem == "rings":
        return rings_input(rng, group, build)
    options = [f"--{option}={group.settings[key]}"
               for key, option in GENERATOR_OPTIONS[problem].items() if key in group.settings]
    return generated(build, problem, rng, options)


# Group settings that bound input values, as the names of those values in PROBLEM-validate.
BOUNDED_VALUES = {
    "eqfix": {"n": ["n"], "k": ["k"], "p": ["p"], "t": ["t"]},
    "rings": {"C": ["C"], "n": ["n"], "passages": ["n"]},
    "tally": {"counts": ["n"]},
    "squares": {"grids": ["T"], "sides": ["n", "m"]},
}


def validator_options(problem, group):
    """The group's ranges as options of PROBLEM-validate, with what the generator itself fixes."""
    options = [f"--{name}={group.settings[key]}"
               for key, names in BOUNDED_VALUES[problem].items() if key in group.settings
               for name in names]
    kind = group.settings.get("kind")
    if group.settings.get("beyond") == "statement":
        options.append("--beyond-statement")
    if problem == "eqfix":
        options.append("--T=1")  # one test per input
    elif kind == "testmaker":
        options.append("--generated")
    elif kind == "chords":
        options.append("--n=0")
    return options
