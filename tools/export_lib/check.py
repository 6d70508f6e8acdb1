"""tools/export --check: a package judged as the judge would judge it, before it is uploaded.

Per problem folder: every file the problem's declaration says the package holds (a partial
package is not judged); the format's rules on names and files; every program compiled with the
judge's line; the validator run on every input and on inputs made invalid, the checker on every
answer and on junk answers, each beside its project twin (build/bin), which must agree; then every
submission judged on the data in order (sample first, stopping at the first failing test) under
the time limit the format derives from the slowest accepted run, and at twice it. One line per
submission; a fault for a submission in the wrong folder, a verdict that differs at the two
limits, a disagreement, or a verdict too close to the limit to hold on another machine (an
accepted run over a fifth of the limit, a time-limit verdict under three times it)."""

import glob
import math
import os
import random
import re
import subprocess
import tempfile
from dataclasses import dataclass, replace

from toolkit import declaration
from toolkit.declaration import VERDICT_FOLDERS
from toolkit.programs import execute

from .judge import CompileError, compile_all
from .package import expected_files
from .scoring import scoring_expected_files

FILE_NAME = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")
PROBLEM_NAME = re.compile(r"^[a-z0-9]+$")
YAML_KEYS = {"problem_format_version", "type", "name", "uuid", "author", "source", "source_url",
             "license", "rights_owner", "limits", "validation", "validator_flags", "grading",
             "keywords"}
TESTDATA_KEYS = {"on_reject", "grading", "grader_flags", "input_validator_flags",
                 "output_validator_flags", "accept_score", "reject_score", "range"}
VERDICT_OF_FOLDER = {folder: verdict for verdict, folder in VERDICT_FOLDERS.items()}
ACCEPTED, WRONG = 42, 43
MULTIPLIER, SAFETY_MARGIN = 5, 2
UNLIMITED_SECONDS = 60     # accepted submissions run first, before the limit is known
TLE_RUN_FACTOR = 4         # a time-limit run goes on to 4 x the limit
CLEAR_AC, CLEAR_TLE = 5, 3  # accepted runs within a fifth of the limit, time-limit runs 3 x over
MEMORY_MIB, OUTPUT_MIB = 1024, 8


def junk_answers():
    rng = random.Random("junk answers")
    return [b"", b"-1\n", b"2147483647\n", b"2147483648\n", b"9223372036854775808\n", b"NaN\n",
            b"inf\n", b"\0\n", b"\x80\n", b"a\n", b"1/0\n",
            bytes(rng.randrange(256) for _ in range(1024))]


def invalid_inputs(data):
    """A valid input (bytes) made invalid in the ways a judge's verifier tries, and junk."""
    rng = random.Random("invalid inputs")
    number = re.search(rb"\d+", data)
    made = [b"", bytes(rng.randrange(256) for _ in range(1024)),
            bytes(range(32, 127)) + b"\n",
            bytes(rng.randrange(32, 127) for _ in range(200)) + b"\n",
            data.replace(b"\n", b" \n", 1), data.replace(b"\n", b"\n\n", 1), data + b"junk\n"]
    if b" " in data:
        made.append(data.replace(b" ", b"  ", 1))
    if number:
        made.append(data[:number.start()] + b"0000000000" + data[number.start():])
    return made


@dataclass
class PackageTest:
    name: str       # sample/01, secret/01-group/02
    input: str
    answer: str
    flags: list


@dataclass
class Outcome:
    verdict: str        # AC, WA, TLE, RTE, JE (the checker failed), OLE (output over the limit)
    failing: str        # the first failing test, or ""
    times: list         # (CPU seconds, test, peak KiB) of every run, in order

    @property
    def slowest(self):
        return max(seconds for seconds, _, _ in self.times)

    @property
    def peak_kib(self):
        return max(kib for _, _, kib in self.times)


class Report:
    """The faults found; the first few of each problem folder are printed as they are found."""
    SHOWN = 12

    def __init__(self):
        self.faults = []
        self.in_folder = 0

    def start_folder(self):
        self.in_folder = 0

    def fault(self, text):
        self.faults.append(text)
        self.in_folder += 1
        if self.in_folder <= self.SHOWN:
            print(f"  FAULT: {text}", flush=True)

    def end_folder(self):
        if self.in_folder > self.SHOWN:
            print(f"  ... and {self.in_folder - self.SHOWN} more faults", flush=True)


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def simple_yaml(path):
    """The top-level keys of a small YAML file and its nested `key: value` pairs, flattened with
    a dot (limits.output)."""
    values, parent = {}, None
    with open(path, encoding="utf-8") as file:
        for line in file:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, _, value = line.strip().partition(":")
            value = value.strip().strip('"')
            if line.startswith((" ", "\t")) and parent:
                values[f"{parent}.{key}"] = value
            else:
                parent = key if not value else None
                values[key] = value
    return values


def statement_figures(text):
    """The files the statement's \\illustration{WIDTH}{FILE}{CAPTION} figures show."""
    return re.findall(r"\\illustration\{[^}]*\}\{([^}]*)\}", text)


def check_layout(folder, report):
    problem = os.path.basename(folder.rstrip(os.sep))
    if not PROBLEM_NAME.match(problem):
        report.fault(f"the problem folder name {problem!r} breaks ^[a-z0-9]+$")
    for here, folders, files in os.walk(folder):
        for name in folders + files:
            if not FILE_NAME.match(name):
                report.fault(f"{os.path.join(here, name)}: the name breaks the format's rule")
    meta = simple_yaml(os.path.join(folder, "problem.yaml"))
    for key in meta:
        if key.split(".")[0] not in YAML_KEYS or key == "limits.time_limit":
            report.fault(f"problem.yaml: key {key} is not in the legacy format")
    if meta.get("license") in (None, "unknown") or not (meta.get("author") or
                                                        meta.get("rights_owner")):
        report.fault("problem.yaml: a licence and an author or rights owner are needed")
    statement = os.path.join(folder, "problem_statement", "problem.en.tex")
    named = re.search(r"\\problemname\{([^}]*)\}", read_text(statement)) \
        if os.path.isfile(statement) else None
    if not named:
        report.fault("problem_statement/problem.en.tex with \\problemname{...} is missing")
    elif named.group(1) != meta.get("name"):
        report.fault(f"the statement names the problem {named.group(1)!r}, problem.yaml "
                       f"{meta.get('name')!r}")
    else:
        for figure in statement_figures(read_text(statement)):
            if not os.path.isfile(os.path.join(folder, "problem_statement", figure)):
                report.fault(f"the statement's figure problem_statement/{figure} is missing")
    data = os.path.join(folder, "data")
    # A scoring package grades the whole data by a testdata.yaml at the top.
    top = ["sample", "secret"] + (["testdata.yaml"] if is_scoring(folder) else [])
    if sorted(os.listdir(data)) != top:
        report.fault(f"data/ holds {sorted(os.listdir(data))}, not just {' and '.join(top)}")
    inputs = {}
    for path in glob.glob(os.path.join(data, "**", "*"), recursive=True):
        if os.path.islink(path) and (os.path.isabs(os.readlink(path)) or not os.path.realpath(
                path).startswith(os.path.realpath(folder) + os.sep)):
            report.fault(f"{path}: a link must be relative and stay inside the package")
    for path in glob.glob(os.path.join(data, "**", "*.in"), recursive=True):
        if os.path.islink(path):  # the same test met in one more group, as the format allows
            continue
        with open(path, "rb") as file:
            content = file.read()
        if content in inputs:
            report.fault(f"{path} is the same as {inputs[content]}")
        inputs[content] = path
    for path in glob.glob(os.path.join(data, "**", "*.*"), recursive=True):
        if path.endswith((".in", ".ans", ".desc")):
            with open(path, "rb") as file:
                content = file.read()
            # An empty file is a whole answer too: the one to an input of no tests.
            if b"\r" in content or (content and not content.endswith(b"\n")):
                report.fault(f"{path}: a carriage return, or no final newline")
            try:
                content.decode("utf-8")
            except UnicodeDecodeError:
                report.fault(f"{path} is not UTF-8")
        if path.endswith(".in") and not os.path.exists(path[:-3] + ".ans"):
            report.fault(f"{path} has no .ans")
        if path.endswith(".ans") and not os.path.exists(path[:-4] + ".in"):
            report.fault(f"{path} has no .in")
        if path.endswith("testdata.yaml"):
            for key in simple_yaml(path):
                if key not in TESTDATA_KEYS:
                    report.fault(f"{path}: key {key} is not allowed")
    if len(os.listdir(os.path.join(folder, "output_validators"))) != 1:
        report.fault("output_validators/ must hold exactly one program")
    if not os.listdir(os.path.join(folder, "submissions", "accepted")):
        report.fault("no accepted submission")
    return meta


def read_tests(folder):
    """Every test in the order a judge meets them: the sample, then the secret groups."""
    tests = []
    for top in ("sample", "secret"):
        base = os.path.join(folder, "data", top)
        for path in sorted(glob.glob(os.path.join(base, "**", "*.in"), recursive=True)):
            group = os.path.dirname(path)
            flags_file = os.path.join(group, "testdata.yaml")
            flags = simple_yaml(flags_file).get("input_validator_flags", "").split() \
                if os.path.exists(flags_file) else []
            name = os.path.relpath(path, os.path.join(folder, "data"))[:-3]
            tests.append(PackageTest(name, path, path[:-3] + ".ans", flags))
    return tests


def run_validator(executable, text, flags, scratch):
    path = os.path.join(scratch, "probe.in")
    with open(path, "wb") as file:
        file.write(text)
    return execute([executable, *flags], path, os.path.join(scratch, "probe.out"), 30).status


def check_validator(executable, twin, tests, scratch, report):
    probes = 0
    for test in tests:
        with open(test.input, "rb") as file:
            text = file.read()
        cases = [(text, True)]
        if test.name.endswith("/01"):
            cases += [(bad, False) for bad in invalid_inputs(text)]
        for data, valid in cases:
            exported = run_validator(executable, data, test.flags, scratch)
            project = run_validator(twin, data, test.flags, scratch)
            probes += 1
            what = "the test" if valid else "an invalid variant of the test"
            if exported not in (ACCEPTED, WRONG) or (exported == ACCEPTED) != valid:
                report.fault(f"validator: {what} {test.name} got status {exported}")
            if (exported == ACCEPTED) != (project == 0):
                report.fault(f"validator: {what} {test.name}: status {exported} here, "
                               f"{project} from the project's validator")
    return probes


def run_checker(executable, test, answer_path, scratch):
    """The exported checker's status and its judge message."""
    feedback = tempfile.mkdtemp(dir=scratch)
    result = execute([executable, test.input, test.answer, feedback + "/"], answer_path,
                     os.path.join(scratch, "checker.out"), 30)
    message_path = os.path.join(feedback, "judgemessage.txt")
    message = read_text(message_path).strip() if os.path.exists(message_path) else ""
    return result.status, message


def twin_verdict(twin, test, answer_path):
    return subprocess.run([twin, test.input, test.answer, answer_path],
                          capture_output=True).returncode


def judged(executable, twin, test, answer_path, scratch, report):
    """AC or WA by the exported checker, checked against the project's checker; JE otherwise."""
    status, message = run_checker(executable, test, answer_path, scratch)
    project = twin_verdict(twin, test, answer_path)
    if status not in (ACCEPTED, WRONG):
        report.fault(f"checker: judge error (status {status}) on {test.name}: {message}")
        return "JE"
    if (status == ACCEPTED) != (project == 0):
        report.fault(f"checker: {test.name}: status {status} here, {project} from the "
                       f"project's checker")
    return "AC" if status == ACCEPTED else "WA"


def check_checker(executable, twin, tests, scratch, report):
    junk_path, runs = os.path.join(scratch, "junk.out"), 0
    for test in tests:
        if judged(executable, twin, test, test.answer, scratch, report) != "AC":
            report.fault(f"checker: the answer of {test.name} is not accepted")
        with open(test.answer, "rb") as file:
            expected = file.read().split()
        for junk in junk_answers():
            if junk.split() == expected:
                continue  # "-1" is the right answer of some rings tests
            with open(junk_path, "wb") as file:
                file.write(junk)
            runs += 1
            if judged(executable, twin, test, junk_path, scratch, report) != "WA":
                report.fault(f"checker: the junk answer {junk[:20]!r} is not rejected on "
                               f"{test.name}")
    return runs


@dataclass
class TestRun:
    test: str
    seconds: float   # CPU time
    peak_kib: int
    result: str      # what the run gets without a time limit: AC, WA, RTE, JE, OLE


def run_test(name, executable, checker, twin, test, limits, scratch, report):
    """One run of a submission on one test: its CPU time, peak memory and result without a time
    limit. limits: (cap, longest, memory bytes, output bytes): a run is stopped at cap CPU
    seconds."""
    cap, _, memory, output = limits
    out = os.path.join(scratch, "submission.out")
    run = execute([executable], test.input, out, cap, memory)
    if run.wall_stopped:
        report.fault(f"{name} was stopped on wall time after "
                     f"{run.seconds:.2f} s of CPU on {test.name}: the machine is too busy "
                     f"to time it")
    if run.cpu_stopped or run.wall_stopped:
        result = "TLE"
    elif run.status != 0:
        result = "RTE"
    elif os.path.getsize(out) > output:
        result = "OLE"
    else:
        result = judged(checker, twin, test, out, scratch, report)
    return TestRun(test.name, run.seconds, run.peak_kib, result)


def judge_submission(name, executable, checker, twin, tests, limits, scratch, report, known=None):
    """Runs on the tests in order until the first that fails at the longest limit judged (see
    run_test for limits). known: the runs already made, by the real path of their input, so
    that a test linked into several groups runs once."""
    longest = limits[1]
    known = {} if known is None else known
    runs = []
    for test in tests:
        key = os.path.realpath(test.input)
        if key not in known:
            known[key] = run_test(name, executable, checker, twin, test, limits, scratch, report)
        run = replace(known[key], test=test.name)
        runs.append(run)
        if run.result != "AC" or run.seconds > longest:
            break
    return runs


def outcome_at(runs, limit):
    """The verdict a judge gives the runs at a time limit, its first failing test, and the times
    up to it."""
    times = []
    for run in runs:
        times.append((run.seconds, run.test, run.peak_kib))
        if run.seconds > limit:
            return Outcome("TLE", run.test, times)
        if run.result != "AC":
            return Outcome(run.result, run.test, times)
    return Outcome("AC", "", times)


def time_limit(slowest_accepted):
    return max(1, math.ceil(slowest_accepted * MULTIPLIER))


def is_scoring(folder):
    path = os.path.join(folder, "problem.yaml")
    return os.path.isfile(path) and simple_yaml(path).get("type") == "scoring"


def check_whole(folder, problem, report):
    """Faults for every file that the problem's declaration says its package holds and that is
    missing (a partial package is never judged as if it were whole); whether it is whole."""
    if problem not in declaration.problems():
        report.fault(f"{problem} is not a problem of this repository: no declaration to check "
                     f"the package against")
        return False
    listed = scoring_expected_files if is_scoring(folder) else expected_files
    missing = [path for path in listed(declaration.read(problem))
               if not os.path.isfile(os.path.join(folder, path))]
    for path in missing:
        report.fault(f"{path} is missing")
    return not missing


def check_problem(folder, build, cache, jobs, report):
    problem = os.path.basename(folder.rstrip(os.sep))
    print(f"{problem}: {folder}", flush=True)
    if not check_whole(folder, problem, report):
        return
    meta = check_layout(folder, report)
    memory = int(meta.get("limits.memory", MEMORY_MIB)) * 2 ** 20
    output = int(meta.get("limits.output", OUTPUT_MIB)) * 2 ** 20
    tests = read_tests(folder)
    validator = glob.glob(os.path.join(folder, "input_validators", "*"))
    checker = glob.glob(os.path.join(folder, "output_validators", "*"))
    scoring = is_scoring(folder)
    folders = set(VERDICT_OF_FOLDER) | ({declaration.PARTIAL_FOLDER} if scoring else set())
    submissions = {path: os.path.basename(os.path.dirname(path))
                   for path in sorted(glob.glob(os.path.join(folder, "submissions", "*", "*")))
                   if os.path.basename(os.path.dirname(path)) in folders}
    compiled = compile_all(validator + checker + list(submissions), cache, jobs)
    for entry, result in compiled.items():
        if isinstance(result, CompileError):
            report.fault(str(result))
    if any(isinstance(r, CompileError) for r in compiled.values()):
        return
    twin = {kind: os.path.join(build, "bin", f"{problem}-{kind}") for kind in ("validate", "check")}
    with tempfile.TemporaryDirectory() as scratch:
        for entry in validator:
            probes = check_validator(compiled[entry], twin["validate"], tests, scratch, report)
            print(f"  validator: {len(tests)} tests valid, {probes - len(tests)} invalid variants "
                  f"rejected, as the project's validator says", flush=True)
        runs = check_checker(compiled[checker[0]], twin["check"], tests, scratch, report)
        print(f"  checker: {len(tests)} answers accepted, {runs} junk answers rejected, as the "
              f"project's checker says", flush=True)
        if scoring:
            score_problem(declaration.read(problem), compiled, validator[0], checker[0],
                          twin["check"], submissions, tests, (memory, output), scratch, report)
        else:
            judge_all(compiled, checker[0], twin["check"], submissions, tests, (memory, output),
                      scratch, report)


def score_problem(declared, compiled, validator, checker, twin, submissions, tests, sizes,
                  scratch, report):
    # score_check builds on this module's judging, so it is imported only when it is needed.
    from .score_check import check_membership, score_all, subtask_tests
    held = subtask_tests(tests, declared.subtasks)
    check_membership(compiled[validator], held, declared.subtasks, scratch, report)
    score_all(compiled, checker, twin, submissions, held, sizes, scratch, report, declared)


def judge_all(compiled, checker, twin, submissions, tests, sizes, scratch, report):
    """Accepted submissions first, as the format does: their slowest run sets the limit, and the
    others are judged at the limit and at twice it, which must give the same verdict."""
    memory, output = sizes
    outcomes, at_twice = {}, {}
    for path in (p for p in submissions if submissions[p] == "accepted"):
        runs = judge_submission(os.path.basename(path), compiled[path], compiled[checker], twin,
                                tests, (UNLIMITED_SECONDS, math.inf, memory, output), scratch,
                                report)
        outcomes[path] = at_twice[path] = outcome_at(runs, math.inf)
    slowest = max((o.slowest for o in outcomes.values()), default=0.0)
    limit = time_limit(slowest)
    cap = TLE_RUN_FACTOR * limit
    print(f"  time limit {limit} s = max(1 s, ceil({MULTIPLIER} x {slowest:.2f} s, the slowest "
          f"accepted run)); the others are judged at it and at {SAFETY_MARGIN * limit} s, run to "
          f"{cap} s", flush=True)
    for path in submissions:
        if path not in outcomes:
            runs = judge_submission(os.path.basename(path), compiled[path], compiled[checker],
                                    twin, tests, (cap, SAFETY_MARGIN * limit, memory, output),
                                    scratch, report)
            outcomes[path] = outcome_at(runs, limit)
            at_twice[path] = outcome_at(runs, SAFETY_MARGIN * limit)
    print_outcomes(outcomes, at_twice, submissions, limit, report)


def shown_time(outcome, cap):
    seconds, test, _ = max(outcome.times)
    text = f">= {cap} s (stopped)" if seconds >= cap else f"{seconds:.2f} s"
    return f"{text} ({test})"


def close_runs(outcome, folder, limit):
    """Runs too close to the limit for their verdict to hold on another judge machine: an
    accepted submission's run above a fifth of the limit; a time-limit submission that needs
    less than three times the limit on its first failing test; any other finished run above half
    of the limit."""
    close = []
    for seconds, test, _ in outcome.times:
        if outcome.verdict == "TLE" and test == outcome.failing:
            if seconds < CLEAR_TLE * limit:
                close.append(f"needs only {seconds:.2f} s on {test}, less than {CLEAR_TLE} x "
                             f"the {limit} s limit")
        elif folder == "accepted" and seconds > limit / CLEAR_AC:
            close.append(f"takes {seconds:.2f} s on {test}, over a {CLEAR_AC}th of the {limit} s "
                         f"limit")
        elif folder != "accepted" and seconds > limit / 2:
            close.append(f"takes {seconds:.2f} s on {test}, over half the {limit} s limit")
    return close


def print_outcomes(outcomes, at_twice, submissions, limit, report):
    cap = TLE_RUN_FACTOR * limit
    rows = [["folder", "submission", "verdict", "first failing test", "slowest CPU",
             "peak memory"]]
    for path, outcome in sorted(outcomes.items(), key=lambda item: (
            list(VERDICT_OF_FOLDER).index(submissions[item[0]]), item[0])):
        name, folder = os.path.basename(path), submissions[path]
        rows.append([folder, name, outcome.verdict, outcome.failing or "-",
                     shown_time(outcome, cap), f"{outcome.peak_kib / 1024:.0f} MiB"])
        if outcome.verdict != VERDICT_OF_FOLDER[folder]:
            report.fault(f"{name} lies in {folder} but gets {outcome.verdict}")
        twice = at_twice[path]
        if (twice.verdict, twice.failing) != (outcome.verdict, outcome.failing):
            report.fault(f"{name} gets {outcome.verdict} at the {limit} s limit but "
                         f"{twice.verdict} at {SAFETY_MARGIN * limit} s: sensitive to the limit")
        for text in close_runs(outcome, folder, limit):
            report.fault(f"{name} {text}")
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  " + "  ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip())
    slowest_ac = max((o.slowest for p, o in outcomes.items() if submissions[p] == "accepted"),
                     default=0.0)
    tle = [o.times[-1][0] for o in outcomes.values() if o.verdict == "TLE"]
    fastest = "-" if not tle else (f">= {cap} s (stopped)" if min(tle) >= cap
                                   else f"{min(tle):.2f} s")
    print(f"  time limit {limit} s; slowest accepted run {slowest_ac:.2f} s; fastest "
          f"time-limit run {fastest}", flush=True)


def check_packages(out, build, cache, jobs):
    """Checks every problem folder in out; returns the number of faults found."""
    report = Report()
    folders = sorted(p for p in glob.glob(os.path.join(out, "*")) if os.path.isdir(p))
    if not folders:
        report.fault(f"{out} holds no problem folder")
    for folder in folders:
        report.start_folder()
        check_problem(folder, build, cache, jobs, report)
        report.end_folder()
    print(f"{len(report.faults)} faults")
    return len(report.faults)
