"""Tests drawn by each problem's generators (build/bin), from a group's settings as the problem's
declaration maps them to the generator's options."""

from toolkit.declaration import kind_words
from toolkit.programs import output_of


def generated(build, generator, rng, options):
    """An input from a generator of the `--seed=S` kind; the seed drawn from rng."""
    return output_of(build, generator, [f"--seed={rng.getrandbits(63)}", *options])


def testmaker_input(build, rng, group):
    """A test of rings-testmaker, whose command line is its own: C, n and the order flag, then a
    seed word."""
    c = rng.randint(*group.span("C"))
    n = min(rng.randint(*group.span("n")), 4 * c * c)  # rings 1 to C hold at most 4·C² passages
    return output_of(build, "rings-testmaker",
                     [str(c), str(n), str(rng.randint(0, 1)), str(rng.random())])


def one_input(problem, rng, group, build, tests):
    if group.settings.get("kind") == "testmaker":
        return testmaker_input(build, rng, group)
    options = []
    for key in problem.bounds:
        if key == "tests":
            if problem.tests_option:
                options.append(f"{problem.tests_option}={tests}")
        elif key in group.settings and problem.settings[key].option:
            options.append(f"{problem.settings[key].option}={group.settings[key]}")
    options += kind_words(problem, group, "generate")
    return generated(build, problem.generators[0], rng, options)


def joined_input(texts):
    """Inputs that begin with their number of tests, joined into one input."""
    bodies = [text.split("\n", 1) for text in texts]
    count = sum(int(head) for head, _ in bodies)
    return f"{count}\n" + "".join(body for _, body in bodies)


def make_input(problem, rng, group, build):
    """One input of the group: the generator draws its tests itself where it takes their number,
    otherwise the input joins one-test draws."""
    if problem.tests_option or group.tests == 1:
        return one_input(problem, rng, group, build, group.tests)
    return joined_input([one_input(problem, rng, group, build, 1) for _ in range(group.tests)])
