"""Each problem's one declaration, <problem>/problem.txt, and the one reader every tool uses.

The problems are the folders of the repository that hold a declaration. A declaration is a file of
keyword lines ("#" starts a comment; a line that starts with "|" continues the reason of the group
above it):

  name TITLE / uuid UUID / limits OPTION...   the package's title and uuid, the statement's limits
                                              as the validator's options
  output MIB / memory MIB                     the package's limits, where the format's defaults do
                                              not fit
  generator PROGRAM...                        the programs the groups' inputs are drawn by
  reference SOLVER                            whose answers are the expected ones
  tests VALUE [OPTION]                        the tests inside one input: the validator's VALUE,
                                              the generator's OPTION (none: joined one-test draws)
  setting NAME OPTION [VALUE...]              a group setting: the generator's OPTION ("-" for
                                              none), the validator values it bounds
  kind NAME validate=FLAG generate=OPTION     what a group of kind=NAME adds to the validator's
                                              options and to the generator's
  group NAME for=verify|package SETTING=...   a test group; files=N input files, tests=N tests in
                                              each; reference=SOLVER overrides; cases=FOLDER: the
                                              hand-made inputs of <problem>/cases/FOLDER/ instead;
                                              beyond=statement (verify only): beyond the
                                              statement's limits on purpose
  solver NAME VERDICT | ROLE                  the verdict on the whole package, the role in words
  submission FILE VERDICT [stopped-by=CASE,...]  a submission of the package alone (a plausible
                                              wrong or slow solution, another language): its file
                                              in the problem's folder (its first line says its
                                              one fault), its verdict, the cases that stop it
  expect NAME VERDICT...                      one per verify group: AC every test accepted, another
                                              verdict on at least one test, * none expected
  growth NAME DIMENSION=E...                  stated growth along bench/growth's dimensions: an
                                              exponent, LO..HI for a bound, baseB for B^size
  capacity NAME VALUE=MAX                     the largest value its tables hold
  figure FILE PROGRAM                         a figure of the statement, drawn from the sample by
                                              a program of the problem's folder
  note TEXT                                   a line of a paragraph for the package's README
  subtask NAME points=N [OPTION...] | WORDS   a subtask of the scoring package, its group folder
                                              NAME: its points (all of them summing to 100), the
                                              validator's options its tests keep to beyond the
                                              statement's limits, its constraint in the
                                              statement's words (LaTeX)
  score PROGRAM [SUBTASK...]                  the subtasks a solver or submission that a judge
                                              does not accept earns; none: no points
"""

import os
import re
import shlex
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DECLARATION = "problem.txt"

# The verdicts, in the package format's words: one vocabulary for every tool. JE, a judge error,
# is the jury's fault (a faulty input or expected answer), never a solver's.
VERDICTS = ["AC", "WA", "TLE", "RTE", "JE"]
# Where a judge's package keeps a submission of each verdict.
VERDICT_FOLDERS = {"AC": "accepted", "WA": "wrong_answer", "TLE": "time_limit_exceeded",
                   "RTE": "run_time_error"}
# Where a scoring package keeps a submission that earns some points but not all.
PARTIAL_FOLDER = "partially_accepted"
FULL_SCORE = 100
USES = ("verify", "package")


class DeclarationError(Exception):
    pass


def problems():
    """Every problem: each folder of the repository that holds a declaration, by name."""
    return sorted(name for name in os.listdir(ROOT)
                  if os.path.isfile(os.path.join(ROOT, name, DECLARATION)))


def span(text):
    """A setting written as LO..HI (or one number), as a pair of ints."""
    low, _, high = text.partition("..")
    return int(low), int(high or low)


# Group names read best with comparison signs; file names must be safe to paste into a shell.
SIGN_WORDS = [("<=", "-le-"), (">=", "-ge-"), ("<", "-lt-"), (">", "-gt-"), ("=", "-eq-")]


def shell_safe(name):
    for sign, word in SIGN_WORDS:
        name = name.replace(sign, word)
    return re.sub(r"[^A-Za-z0-9._-]", "_", name)


@dataclass
class Setting:
    option: str     # the generator's option, or "" when the generator takes none
    values: list    # the validator values it bounds


@dataclass
class Group:
    name: str
    use: str         # verify or package
    settings: dict   # generator settings, by the names of the declaration's setting lines
    reference: str
    why: str = ""
    files: int = 1   # input files
    tests: int = 1   # tests inside one input
    written: str = ""  # its settings as the declaration writes them
    cases: str = ""    # the folder of hand-made inputs in <problem>/cases/, instead of drawn ones
    beyond: bool = False  # beyond the statement's limits on purpose (verify groups only)

    def span(self, key):
        return span(self.settings[key])

    @property
    def folder(self):
        return shell_safe(self.name)


@dataclass
class Solver:
    name: str
    verdict: str                                    # on the whole package
    role: str
    expect: list = field(default_factory=list)      # per verify group
    growth: dict = field(default_factory=dict)      # dimension -> stated growth text
    capacity: dict = field(default_factory=dict)    # value -> largest


@dataclass
class Submission:
    path: str       # in the problem's folder
    verdict: str
    stopped_by: list  # the cases (FOLDER/NAME) it fails

    @property
    def name(self):
        return os.path.basename(self.path)

    def fault(self, problem):
        """What the first line of the file says: its one fault, or what it is."""
        with open(os.path.join(ROOT, problem, self.path), encoding="utf-8") as file:
            first = file.readline().strip()
        return re.sub(r"^(//|#)\s*", "", first)


@dataclass
class Subtask:
    name: str       # its group folder in data/secret/
    points: int
    flags: list     # the validator's options its tests keep to, beyond the statement's limits
    words: str      # the constraint as the statement says it


@dataclass
class Problem:
    name: str
    title: str = ""
    uuid: str = ""
    limits: list = field(default_factory=list)      # the validator's options
    output_mib: int = 0                             # 0: the format's default
    memory_mib: int = 0                             # 0: the format's default
    generators: list = field(default_factory=list)
    reference: str = ""
    tests_value: str = ""                           # the validator's value the tests count is
    tests_option: str = ""                          # the generator's option for it
    settings: dict = field(default_factory=dict)
    kinds: dict = field(default_factory=dict)       # kind -> {"validate": [...], "generate": [...]}
    bounds: list = field(default_factory=list)      # "tests" and settings, in declaration order
    groups: list = field(default_factory=list)
    solvers: dict = field(default_factory=dict)     # name -> Solver, in declaration order
    submissions: list = field(default_factory=list)  # the package's own submissions
    growth: dict = field(default_factory=dict)      # program -> {dimension: growth}
    figures: dict = field(default_factory=dict)     # file -> the program that draws it
    note: str = ""
    subtasks: list = field(default_factory=list)
    scores: dict = field(default_factory=dict)      # program -> the subtasks it earns

    def programs(self):
        """Every solver and submission of the package: name -> verdict on the whole data."""
        named = {solver.name: solver.verdict for solver in self.solvers.values()}
        named.update((submission.name, submission.verdict) for submission in self.submissions)
        return named

    def earned(self, program):
        """The subtasks a program earns: all of them when a judge accepts it."""
        if self.programs()[program] == "AC":
            return [subtask.name for subtask in self.subtasks]
        return self.scores[program]

    def predicted(self, program):
        earned = self.earned(program)
        return sum(subtask.points for subtask in self.subtasks if subtask.name in earned)

    def scoring_folder(self, program):
        """Where the scoring package keeps a program: by its points, or by its verdict when it
        earns none."""
        points = self.predicted(program)
        if points == FULL_SCORE:
            return VERDICT_FOLDERS["AC"]
        return PARTIAL_FOLDER if points else VERDICT_FOLDERS[self.programs()[program]]

    def groups_for(self, use):
        return [group for group in self.groups if group.use == use]

    def expectations(self):
        """Each solver's expectation per verify group."""
        return {name: solver.expect for name, solver in self.solvers.items()}


class Reader:
    """Reads one declaration line by line into a Problem."""

    def __init__(self, problem, path):
        self.problem = Problem(problem)
        self.path = path
        self.where = ""

    def fail(self, message):
        raise DeclarationError(f"{self.where}: {message}")

    def solver(self, name):
        if name not in self.problem.solvers:
            self.fail(f"{name} is not declared by a solver line above")
        return self.problem.solvers[name]

    def line(self, keyword, rest, text):
        problem = self.problem
        if keyword == "name":
            problem.title = " ".join(rest)
        elif keyword == "uuid":
            problem.uuid = rest[0]
        elif keyword == "limits":
            problem.limits = rest
        elif keyword == "output":
            problem.output_mib = int(rest[0])
        elif keyword == "memory":
            problem.memory_mib = int(rest[0])
        elif keyword == "generator":
            problem.generators = rest
        elif keyword == "reference":
            problem.reference = rest[0]
        elif keyword == "tests":
            problem.tests_value = rest[0]
            problem.tests_option = rest[1] if len(rest) > 1 else ""
            problem.bounds.append("tests")
        elif keyword == "setting":
            option = "" if rest[1] == "-" else rest[1]
            problem.settings[rest[0]] = Setting(option, rest[2:])
            problem.bounds.append(rest[0])
        elif keyword == "kind":
            problem.kinds[rest[0]] = {key: [value] for key, value in
                                      (word.split("=", 1) for word in rest[1:])}
        elif keyword == "group":
            self.group(rest)
        elif keyword == "solver":
            role = text.split("|", 1)[1].strip() if "|" in text else ""
            if rest[1] not in VERDICT_FOLDERS:
                self.fail(f"{rest[1]} is not one of {', '.join(VERDICT_FOLDERS)}")
            problem.solvers[rest[0]] = Solver(rest[0], rest[1], role)
        elif keyword == "submission":
            if rest[1] not in VERDICT_FOLDERS:
                self.fail(f"{rest[1]} is not one of {', '.join(VERDICT_FOLDERS)}")
            if not os.path.isfile(os.path.join(ROOT, problem.name, rest[0])):
                self.fail(f"submission {rest[0]}: no such file in {problem.name}/")
            options = dict(word.split("=", 1) for word in rest[2:])
            stopped_by = options.get("stopped-by", "").split(",") if options else []
            problem.submissions.append(Submission(rest[0], rest[1], [c for c in stopped_by if c]))
        elif keyword == "expect":
            self.solver(rest[0]).expect = rest[1:]
        elif keyword == "growth":
            problem.growth[rest[0]] = dict(word.split("=", 1) for word in rest[1:])
        elif keyword == "capacity":
            self.solver(rest[0]).capacity = {k: int(v) for k, v in
                                             (word.split("=", 1) for word in rest[1:])}
        elif keyword == "figure":
            problem.figures[rest[0]] = rest[1]
        elif keyword == "note":
            problem.note = f"{problem.note} {' '.join(rest)}".strip()
        elif keyword == "subtask":
            self.subtask(rest, text.split("|", 1)[1].strip() if "|" in text else "")
        elif keyword == "score":
            if rest[0] in problem.scores:
                self.fail(f"score {rest[0]} given twice")
            problem.scores[rest[0]] = rest[1:]
        else:
            self.fail(f"unknown keyword {keyword}")

    def group(self, rest):
        settings = dict(word.split("=", 1) for word in rest[1:])
        use = settings.pop("for", "")
        if use not in USES:
            self.fail(f"group {rest[0]}: for= must be one of {', '.join(USES)}")
        reference = settings.pop("reference", self.problem.reference)
        files, tests = int(settings.pop("files", 1)), int(settings.pop("tests", 1))
        cases = settings.pop("cases", "")
        beyond = settings.pop("beyond", "") == "statement"
        if beyond and use != "verify":
            self.fail(f"group {rest[0]}: a package keeps to its statement's limits")
        if cases:
            files = len(case_inputs(self.problem.name, cases))
            if not files:
                self.fail(f"group {rest[0]}: {self.problem.name}/cases/{cases}/ holds no .in")
        unknown = [key for key in settings if key not in self.problem.settings]
        if unknown:
            self.fail(f"group {rest[0]}: no setting line declares {', '.join(unknown)}")
        written = " ".join(word for word in rest[1:] if not word.startswith("for="))
        self.problem.groups.append(Group(rest[0], use, settings, reference, "", files, tests,
                                         written, cases, beyond))

    def subtask(self, rest, words):
        options = dict(word.split("=", 1) for word in rest[1:] if not word.startswith("--"))
        if list(options) != ["points"] or not options["points"].isdigit():
            self.fail(f"subtask {rest[0]}: give points=N and validator options only")
        if shell_safe(rest[0]) != rest[0] or not words:
            self.fail(f"subtask {rest[0]}: a name safe as a folder, and its constraint after |")
        flags = [word for word in rest[1:] if word.startswith("--")]
        self.problem.subtasks.append(Subtask(rest[0], int(options["points"]), flags, words))

    def read(self):
        with open(self.path, encoding="utf-8") as file:
            for number, text in enumerate(file, 1):
                self.where = f"{os.path.relpath(self.path, ROOT)}:{number}"
                stripped = text.strip()
                if stripped.startswith("|"):  # the group's reason, continued
                    group = self.problem.groups[-1]
                    group.why = f"{group.why} {stripped[1:].strip()}".strip()
                    continue
                words = text.split("#", 1)[0].split("|", 1)[0].split()
                if words:
                    self.line(words[0], words[1:], text.split("#", 1)[0])
        self.check()
        return self.problem

    def check(self):
        verify_groups = len(self.problem.groups_for("verify"))
        self.where = os.path.relpath(self.path, ROOT)
        for solver in self.problem.solvers.values():
            if len(solver.expect) != verify_groups:
                self.fail(f"{solver.name} expects {len(solver.expect)} verdicts for "
                          f"{verify_groups} verify groups")
        if self.problem.subtasks or self.problem.scores:
            self.check_subtasks()

    def check_subtasks(self):
        """The subtasks sum to 100 points in the order a judge meets them; every program a judge
        does not accept has its score, and each of the problem's solvers earns some points but
        not all (a submission of the package alone may earn none)."""
        problem = self.problem
        names = [subtask.name for subtask in problem.subtasks]
        if sum(subtask.points for subtask in problem.subtasks) != FULL_SCORE:
            self.fail(f"the subtasks' points sum to "
                      f"{sum(subtask.points for subtask in problem.subtasks)}, not {FULL_SCORE}")
        if names != sorted(set(names)):
            self.fail(f"the subtasks {' '.join(names)} must have distinct names in sorted order")
        programs = problem.programs()
        for program, earned in problem.scores.items():
            if programs.get(program, "AC") == "AC":
                self.fail(f"score {program}: not a solver or submission that a judge rejects")
            unknown = [name for name in earned if name not in names]
            if unknown:
                self.fail(f"score {program}: no subtask line declares {', '.join(unknown)}")
            if set(earned) == set(names) or (program in problem.solvers and not earned):
                self.fail(f"score {program}: a partial solution earns some subtasks, not all")
        missing = [p for p, verdict in programs.items() if verdict != "AC" and
                   p not in problem.scores]
        if missing:
            self.fail(f"no score line for {', '.join(missing)}")


def case_inputs(problem, folder):
    """The hand-made inputs of <problem>/cases/FOLDER/, by name."""
    path = os.path.join(ROOT, problem, "cases", folder)
    return sorted(os.path.join(path, name) for name in os.listdir(path)
                  if name.endswith(".in")) if os.path.isdir(path) else []


def read(problem):
    """The declaration of one problem."""
    path = os.path.join(ROOT, problem, DECLARATION)
    if not os.path.isfile(path):
        raise DeclarationError(f"{problem} is not a problem: {os.path.relpath(path, ROOT)} "
                               f"does not exist")
    return Reader(problem, path).read()


def validator_options(problem, group):
    """A group's ranges as options of PROBLEM-validate, in the order of the declaration: the tests
    inside one input and each setting's span for the values it bounds; then the flags of the
    group's kind."""
    options = []
    for key in problem.bounds:
        if key == "tests":
            options.append(f"--{problem.tests_value}={group.tests}")
        elif key in group.settings:
            options += [f"--{value}={group.settings[key]}" for value in problem.settings[key].values]
    beyond = ["--beyond-statement"] if group.beyond else []
    return options + kind_words(problem, group, "validate") + beyond


def kind_words(problem, group, use):
    """What the group's kind adds to the validator's options or to the generator's."""
    return problem.kinds.get(group.settings.get("kind"), {}).get(use, [])


def shell_words(options):
    return " ".join(shlex.quote(option) for option in options)
