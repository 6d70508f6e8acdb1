"""The cost a program's header states, read from its `// Cost:` field as the exponent of one input
size (or, for an exponential cost, its base), so that the header stays the one copy of it.

The field is prose with formulas in it ("n³ · p² / 6 steps for the side sets; memory about
n² · (16p + p/4 + 8) bytes"). Each run of formula text between words is read as a polynomial in
the names the header uses; the caller says how each name grows with the measured size
({"n": 1, "k": 1} when k = n - 1), and every other name counts as fixed. The stated exponent is the
largest degree over all formulas of the field: memory terms can stand beside time terms, since a
program's memory never grows faster than its time. An exponential formula (4^(n − 1)) is read as a
base and left out of the polynomial reading (the searches that cost that much run on short inputs
only). "X per NAME" multiplies the clause by NAME's count, and "whatever NAME is" is left out.
A formula after "up to" or "at most" is a bound: the cost may grow more slowly than it, down to
the largest exponent of the formulas that are not bounds.
"""

import os
import re
from dataclasses import dataclass

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/support/..
FIELD = re.compile(r"// ([A-Z][a-z ]*): ")
SUPERSCRIPTS = {"²": 2, "³": 3}


class CostError(Exception):
    """A header whose cost cannot be read for the size asked about."""


@dataclass(frozen=True)
class Growth:
    """How a formula grows with the size: size^degree · base^size."""
    degree: float = 0.0
    base: float = 1.0
    constant: float = None  # the value of a formula of numbers alone

    def key(self):
        return (self.base, self.degree)


@dataclass(frozen=True)
class Stated:
    value: float  # the exponent, or the base of an exponential cost
    term: str     # the formula of the header it was read from
    least: float  # the largest exponent of a formula that is not a bound ("up to X")

    @property
    def text(self):
        if self.least == self.value:
            return f"{self.value:g}"
        return f"{self.least:g} to {self.value:g}"


def header_path(solver):
    """The source of a program: <problem>/<program>.cpp."""
    return os.path.join(ROOT, solver.split("-")[0], solver + ".cpp")


def cost_field(path):
    """The words of the header's Cost field, its lines joined."""
    words, inside = [], False
    with open(path, encoding="utf-8") as source:
        for line in source:
            if not line.startswith("//"):
                break
            field = FIELD.match(line)
            if field:
                inside = field.group(1) == "Cost"
                line = line[field.end():]
            if inside:
                words.append(line.lstrip("/").strip())
    if not words:
        raise CostError(f"{os.path.relpath(path, ROOT)} has no Cost field in its header")
    return " ".join(words)


# ---- formulas ----

WORD = "A-Za-z0-9_'-"  # what continues a word (not \\w, which takes "³" too)


def token_pattern(names):
    long_names = sorted((name for name in names if len(name) > 1), key=len, reverse=True)
    alternatives = [f"(?P<name>{'|'.join(map(re.escape, long_names))})(?![{WORD}])"] \
        if long_names else []
    alternatives += [r"(?P<number>\d+(?:\.\d+)?)",
                     r"(?P<call>O\(|min\()",
                     f"(?P<log>log)(?![{WORD}])",
                     f"(?P<letter>[A-Za-z])(?![{WORD}])",
                     r"(?P<symbol>[·×/+−()^²³|,])",
                     r"(?P<space>\s+)",
                     f"(?P<other>[A-Za-z][{WORD}]*|.)"]
    return re.compile("|".join(alternatives))


@dataclass(frozen=True)
class Token:
    kind: str
    value: str
    start: int
    end: int


def formulas(text, names):
    """The runs of formula tokens between the words of text."""
    runs, run = [], []
    for match in token_pattern(names).finditer(text):
        if match.lastgroup == "other":
            runs.append(run)
            run = []
        elif match.lastgroup != "space":
            run.append(Token(match.lastgroup, match.group(), match.start(), match.end()))
    runs.append(run)
    return [run for run in map(balanced, runs) if run]


def balanced(run):
    """A run without the parentheses that open or close outside it, nor operators at its ends
    (prose such as "(the slow variant: ..." leaves them)."""
    opened, unmatched = [], set()
    for index, token in enumerate(run):
        if token.value in ("(", "O(", "min("):
            opened.append(index)
        elif token.value == ")":
            if opened:
                opened.pop()
            else:
                unmatched.add(index)
    unmatched.update(opened)
    run = [token for index, token in enumerate(run) if index not in unmatched]
    while run and run[0].value in "·×/+−^,)":
        run = run[1:]
    while run and run[-1].value in "·×/+−^,(":
        run = run[:-1]
    return run


class Reader:
    """Reads one formula: sums take the faster-growing term, products add degrees."""

    def __init__(self, run, names, source):
        self.run, self.names, self.source, self.at = run, names, source, 0

    def peek(self):
        token = self.run[self.at] if self.at < len(self.run) else Token(None, None, 0, 0)
        return token.kind, token.value

    def take(self, text=None):
        kind, value = self.peek()
        if kind is None or text is not None and value != text:
            raise CostError(f"expected {text or 'more'} in {self.text()!r}")
        self.at += 1
        return kind, value

    def text(self):
        """The formula as the header writes it."""
        return self.source[self.run[0].start:self.run[-1].end]

    def whole(self):
        growth = self.sum()
        if self.at != len(self.run):
            raise CostError(f"cannot read {self.text()!r}")
        return growth

    def sum(self):
        growth = self.product()
        while self.peek()[1] in ("+", "−"):
            self.take()
            growth = max(growth, self.product(), key=Growth.key)
        return Growth(growth.degree, growth.base)

    def product(self):
        growth = self.power()
        while True:
            kind, value = self.peek()
            if value in ("·", "×", "/"):
                self.take()
                other = self.power()
                growth = times(growth, other) if value != "/" else divided(growth, other)
            elif kind in ("number", "name", "letter", "call", "log") or value == "(":
                growth = times(growth, self.power())  # side by side: 10n, n log n, n(n+1)
            else:
                return growth

    def power(self):
        growth = self.atom()
        while self.peek()[1] in ("^", "²", "³"):
            _, value = self.take()
            exponent = Growth(constant=SUPERSCRIPTS[value]) if value in SUPERSCRIPTS \
                else self.atom()
            growth = raised(growth, exponent, self.text())
        return growth

    def atom(self):
        kind, value = self.take()
        if kind == "number":
            return Growth(constant=float(value))
        if kind in ("name", "letter"):
            return Growth(degree=self.names.get(value, 0))
        if kind == "log":
            self.atom()
            return Growth()  # a logarithm changes no exponent
        if value in ("(", "O("):
            growth = self.sum()
            self.take(")")
            return growth
        if value == "min(":
            first = self.sum()
            self.take(",")
            second = self.sum()
            self.take(")")
            return min(first, second, key=Growth.key)
        if value == "|":
            growth = self.sum()
            self.take("|")
            return growth
        raise CostError(f"cannot read {self.text()!r}")


def times(first, second):
    constant = first.constant * second.constant \
        if first.constant is not None and second.constant is not None else None
    return Growth(first.degree + second.degree, first.base * second.base, constant)


def divided(first, second):
    constant = first.constant / second.constant \
        if first.constant is not None and second.constant else None
    return Growth(first.degree - second.degree, first.base / second.base, constant)


def raised(growth, exponent, text):
    if exponent.constant is not None:
        constant = growth.constant ** exponent.constant if growth.constant is not None else None
        return Growth(growth.degree * exponent.constant, growth.base ** exponent.constant, constant)
    if growth.constant is not None and exponent.base == 1:
        return Growth(base=growth.constant ** exponent.degree)
    raise CostError(f"cannot read the power in {text!r}")


# ---- the field ----

def clauses(text):
    """The field split at ";" and at commas outside parentheses."""
    parts, depth, start = [], 0, 0
    for index, char in enumerate(text):
        depth += {"(": 1, ")": -1}.get(char, 0)
        if char == ";" or char == "," and depth <= 0:
            parts.append(text[start:index])
            start = index + 1
    return parts + [text[start:]]


BOUND = re.compile(r"\b(up to|at most)\s*$")  # the words before a formula that only bounds it


def growths(cost, names):
    """(growth, formula text, whether it is a bound) of every formula of the Cost field."""
    found = []
    for clause in clauses(re.sub(r"\bwhatever \w+ is\b", "", cost)):
        factor, unit = 0, re.search(r"\bper (\w+)", clause)
        if unit and unit.group(1) in names:
            factor = names[unit.group(1)]
            clause = clause[:unit.start()] + clause[unit.end():]
        for run in formulas(clause, names):
            reader = Reader(run, names, clause)
            growth = reader.whole()
            text = reader.text() + (f" per {unit.group(1)}" if factor else "")
            bound = BOUND.search(clause[:run[0].start])
            if bound:
                text = f"{bound.group(1)} {text}"
            found.append((Growth(growth.degree + factor, growth.base), text, bool(bound)))
    return found


def stated(cost, names, exponential=False):
    """The largest exponent of the size over the polynomial formulas of a Cost field, and the
    largest over those that are not bounds; or with exponential, the largest base over the
    exponential formulas."""
    found = [item for item in growths(cost, names) if (item[0].base > 1) == exponential]
    if not found:
        kind = "exponential" if exponential else "polynomial"
        raise CostError(f"no {kind} formula in the cost {cost!r}")
    if exponential:
        growth, text, _ = max(found, key=lambda item: item[0].base)
        return Stated(growth.base, text, growth.base)
    # Among formulas of one degree, an exact one names the cost better than a bound.
    growth, text, _ = max(found, key=lambda item: (item[0].degree, not item[2]))
    least = max([item[0].degree for item in found if not item[2]], default=0)
    return Stated(growth.degree, text, least)


def stated_cost(solver, names, exponential=False):
    """What the header of solver states for a size along which its names grow as given."""
    path = header_path(solver)
    try:
        return stated(cost_field(path), names, exponential)
    except CostError as error:
        raise CostError(f"{os.path.relpath(path, ROOT)}: {error}") from None
