"""The smallest failing test: one failing test made smaller while it stays valid, the solver still
fails it and the solvers meant to pass its group still pass it. Each problem's input is read as
values (records: tests, passages, counts or grids, and the values around them) that the shrinker
makes smaller, and written back by one writer per problem."""

from dataclasses import dataclass, replace

from toolkit.judging import reference_answer, solve, validate

SHRINK_CHECKS = 150  # candidate tests tried per shrink, so that one shrink stays within seconds


@dataclass
class Values:
    head: list     # rings: C, sx, sy, tx, ty; empty for the other problems
    records: list  # eqfix [k, p, t, s]; rings [x1, y1, x2, y2]; tally [c]; squares [n, m]


def expansion_length(counts):
    length, previous = 0, 0
    for count in counts:
        length += max(count - previous, 0)
        previous = count
    return length


def write_eqfix(values):
    return f"{len(values.records)}\n" + "".join(
        f"{len(s)} {k} {p} {t} {s}\n" for k, p, t, s in values.records)


def write_rings(values):
    c, *ends = values.head
    lines = [f"{len(values.records)} {c}"] + [" ".join(map(str, r)) for r in values.records]
    return "\n".join(lines + [" ".join(map(str, ends))]) + "\n"


def write_tally(values):
    counts = [c for c, in values.records]
    # m is the length of the whole expansion, the one case in which all solvers write all of it.
    return f"{expansion_length(counts)} {len(counts)}\n" + " ".join(map(str, counts)) + "\n"


def write_squares(values):
    return f"{len(values.records)}\n" + "".join(f"{n} {m}\n" for n, m in values.records)


def read_values(problem, text):
    tokens = text.split()
    if problem == "eqfix":
        tests = [tokens[i:i + 5] for i in range(1, len(tokens), 5)]
        return Values([], [[int(k), int(p), int(t), s] for _, k, p, t, s in tests])
    numbers = list(map(int, tokens))
    if problem == "rings":
        passages = numbers[0]
        records = [numbers[2 + 4 * i:6 + 4 * i] for i in range(passages)]
        return Values([numbers[1]] + numbers[-4:], records)
    if problem == "tally":
        return Values([], [[c] for c in numbers[2:]])
    return Values([], [numbers[i:i + 2] for i in range(1, len(numbers), 2)])


WRITERS = {"eqfix": write_eqfix, "rings": write_rings, "tally": write_tally,
           "squares": write_squares}
FEWEST_RECORDS = {"eqfix": 1, "rings": 0, "tally": 1, "squares": 1}


def smaller_numbers(value):
    """Values nearer to zero than value, the boldest first: 0, 1, then value less half its
    distance to zero, a quarter of it, ..., one; a value that cannot be halved shrinks in a
    few dozen steps, never one by one."""
    sign = 1 if value > 0 else -1
    candidates, distance = [0, sign], abs(value)
    while distance >= 1:
        candidates.append(value - sign * distance)
        distance //= 2
    return [c for c in dict.fromkeys(candidates) if abs(c) < abs(value)]


def smaller_strings(digits):
    """Shorter digit strings (chunks cut out, halves first), then strings of smaller digits."""
    shorter, chunk = [], len(digits) // 2
    while chunk >= 1:
        starts = range(0, len(digits) - chunk + 1, chunk)
        shorter += [digits[:i] + digits[i + chunk:] for i in starts]
        chunk //= 2
    lowered = [digits[:i] + low + digits[i + 1:] for i, d in enumerate(digits)
               for low in dict.fromkeys("0" + str(int(d) - 1)) if low < d]
    return [s for s in dict.fromkeys(shorter + lowered) if s]


def smaller(value):
    return smaller_strings(value) if isinstance(value, str) else smaller_numbers(value)


def fewer_records(values, fewest):
    """The values with chunks of records removed, halves first."""
    records, chunk = values.records, len(values.records) // 2
    while chunk >= 1:
        for start in range(0, len(records) - chunk + 1, chunk):
            if len(records) - chunk >= fewest:
                yield replace(values, records=records[:start] + records[start + chunk:])
        chunk //= 2


def with_value(values, place, value):
    record, index = place
    if record is None:
        head = list(values.head)
        head[index] = value
        return replace(values, head=head)
    records = [list(r) for r in values.records]
    records[record][index] = value
    return replace(values, records=records)


def value_at(values, place):
    record, index = place
    return values.head[index] if record is None else values.records[record][index]


def shrink(values, fewest, still_fails):
    """Makes values smaller step by step while still_fails holds; returns the smallest found."""
    progress = True
    while progress:
        progress = False
        for candidate in fewer_records(values, fewest):
            if still_fails(candidate):
                values, progress = candidate, True
                break
        if progress:
            continue
        places = [(None, i) for i in range(len(values.head))] + [
            (r, i) for r, record in enumerate(values.records) for i in range(len(record))]
        for place in places:
            for value in smaller(value_at(values, place)):
                candidate = with_value(values, place, value)
                if still_fails(candidate):
                    values, progress = candidate, True
                    break
    return values


@dataclass
class Proof:
    solver: str
    group: str
    passing: list  # the solvers meant to pass the group, which pass the shrunk test too
    input: str
    expected: str
    received: str


def smallest_failing_test(args, solver, run, passing):
    """Shrinks run's test while it stays valid, the solver's answer stays wrong and the solvers
    meant to pass its group still pass it: the test then shows the solver's own fault, not a
    corner of the input that no solver was meant for."""
    problem, reference = run.test.problem, run.test.group.reference
    base = run.test.scratch + f".{solver}.shrink"
    checks = [SHRINK_CHECKS]
    outcome, passed = {}, set()  # passed: texts already found not to fail

    def still_fails(values):
        text = WRITERS[problem](values)
        if checks[0] == 0 or text in passed:
            return False
        checks[0] -= 1
        passed.add(text)  # until it proves to fail
        with open(base + ".in", "w") as file:
            file.write(text)
        test = replace(run.test, base=base, scratch=base)
        if (validate(args.build, problem, base + ".in", []) or
                reference_answer(args.build, reference, base + ".in", base + ".ans",
                                 args.time_limit)):
            return False
        if solve(args, solver, test).verdict != "WA":
            return False
        if any(solve(args, other, test).verdict != "AC" for other in passing):
            return False
        with open(base + ".ans") as expected, open(f"{base}.{solver}.out") as received:
            outcome.update(input=text, expected=expected.read(), received=received.read())
        passed.discard(text)
        return True

    with open(run.test.base + ".in") as file:
        values = read_values(problem, file.read())
    if not still_fails(values):  # a solver meant to pass the group fails this test too
        return None
    shrink(values, FEWEST_RECORDS[problem], still_fails)
    return Proof(solver, run.test.group.name, passing, **outcome)


def proofs(args, problem, results):
    """One smallest failing test per solver that is meant to fail a group and does."""
    found = []
    expectations, groups = problem.expectations(), problem.groups_for("verify")
    for solver, per_group in results.items():
        for index, (expectation, runs) in enumerate(zip(expectations[solver], per_group)):
            failing = [run for run in runs if run.verdict == "WA"]
            if expectation == "WA" and failing:
                # The reference passes by definition: its answer is the expected one.
                passing = [other for other, expected in expectations.items()
                           if expected[index] == "AC" and other != groups[index].reference]
                proof = next(filter(None, (smallest_failing_test(args, solver, run, passing)
                                           for run in failing)), None)
                found += [proof] if proof else []
                break
    return found
