"""tools/export --check on a scoring package: each subtask's tests judged in order, stopping at
the first that fails, as the format judges a group; every submission's score, subtask by subtask,
at the time limit the accepted submissions set and at twice it, which must both be the score the
problem's declaration predicts. Also: every subtask holds a test, each test is in exactly the
subtasks whose validator flags accept it, and each partial submission fails a test outside the
subtasks it earns."""

import math
import os

from toolkit import declaration
from toolkit.declaration import FULL_SCORE, VERDICT_FOLDERS

from .check import (ACCEPTED, CLEAR_AC, CLEAR_TLE, SAFETY_MARGIN, TLE_RUN_FACTOR,
                    UNLIMITED_SECONDS, VERDICT_OF_FOLDER, judge_submission, outcome_at,
                    run_validator, time_limit)


def subtask_tests(tests, subtasks):
    """subtask name -> its tests in the order a judge meets them."""
    return {s.name: [t for t in tests if t.name.startswith(f"secret/{s.name}/")]
            for s in subtasks}


def check_membership(validator, held, subtasks, scratch, report):
    """Each subtask holds a test, and each test is in exactly the subtasks whose flags accept
    it (the validator's run with the flags of the subtask holding it is the layout check's)."""
    distinct = {}
    for name, tests in held.items():
        if not tests:
            report.fault(f"subtask {name} holds no test")
        for test in tests:
            distinct.setdefault(os.path.realpath(test.input), (test, set()))[1].add(name)
    for test, homes in distinct.values():
        with open(test.input, "rb") as file:
            text = file.read()
        for subtask in subtasks:
            if subtask.name not in homes and run_validator(validator, text, subtask.flags,
                                                           scratch) == ACCEPTED:
                report.fault(f"{test.name} meets the constraints of subtask {subtask.name} but "
                             f"is not in it")


def judged_subtasks(path, compiled, checker, twin, held, limits, scratch, report):
    """subtask name -> the runs of one submission on its tests; a test held by several subtasks
    runs once."""
    name, known = os.path.basename(path), {}
    return {subtask: judge_submission(name, compiled[path], compiled[checker], twin, tests,
                                      limits, scratch, report, known)
            for subtask, tests in held.items()}


def earned_at(runs, limit):
    """subtask name -> its outcome at a time limit."""
    return {subtask: outcome_at(subtask_runs, limit) for subtask, subtask_runs in runs.items()}


def points(outcomes, declared):
    return sum(s.points for s in declared.subtasks if outcomes[s.name].verdict == "AC")


def score_all(compiled, checker, twin, submissions, held, sizes, scratch, report, declared):
    """Accepted submissions first, without a limit: their slowest run sets it, as in a pass-fail
    package; then every other one, scored at the limit and at twice it."""
    memory, output = sizes
    at_limit, at_twice, at_clear = {}, {}, {}
    accepted = [path for path, folder in submissions.items() if folder == VERDICT_FOLDERS["AC"]]
    for path in accepted:
        runs = judged_subtasks(path, compiled, checker, twin, held,
                               (UNLIMITED_SECONDS, math.inf, memory, output), scratch, report)
        at_limit[path] = at_twice[path] = at_clear[path] = earned_at(runs, math.inf)
    slowest = max((o.slowest for outcomes in at_limit.values() for o in outcomes.values()),
                  default=0.0)
    limit = time_limit(slowest)
    cap = TLE_RUN_FACTOR * limit
    print(f"  time limit {limit} s, from the slowest accepted run, {slowest:.2f} s; the others "
          f"are scored at it and at {SAFETY_MARGIN * limit} s, run to {cap} s", flush=True)
    for path in submissions:
        if path not in at_limit:
            runs = judged_subtasks(path, compiled, checker, twin, held,
                                   (cap, CLEAR_TLE * limit, memory, output), scratch, report)
            at_limit[path] = earned_at(runs, limit)
            at_twice[path] = earned_at(runs, SAFETY_MARGIN * limit)
            at_clear[path] = earned_at(runs, CLEAR_TLE * limit)
    for path in sorted(submissions):
        judge_score(path, submissions[path], (at_limit[path], at_twice[path], at_clear[path]),
                    limit, held, declared, report)


def judge_score(path, folder, limits, limit, held, declared, report):
    """One line per submission: each subtask's verdict and points, the total and the prediction;
    a fault for every way it departs from the prediction. limits: its outcomes at the limit, at
    twice it and at three times it."""
    outcomes, twice, clear = limits
    name = os.path.basename(path)
    program = name[:-4] if name[:-4] in declared.solvers else name
    score = points(outcomes, declared)
    cells = [f"{s.name} {outcomes[s.name].verdict} "
             f"{s.points if outcomes[s.name].verdict == 'AC' else 0}" for s in declared.subtasks]
    predicted = declared.predicted(program)
    print(f"  {folder:20} {name:26} {'; '.join(cells)}; total {score}, predicted {predicted}",
          flush=True)
    earned = [s for s in outcomes if outcomes[s].verdict == "AC"]
    if earned != declared.earned(program):
        report.fault(f"{name} earns the subtasks {earned or 'none'}, not the predicted "
                     f"{declared.earned(program) or 'none'}")
    if points(twice, declared) != score:
        report.fault(f"{name} scores {score} at the {limit} s limit but {points(twice, declared)} "
                     f"at {SAFETY_MARGIN * limit} s: sensitive to the limit")
    check_folder(name, folder, outcomes, score, report)
    if 0 < score < FULL_SCORE and not fails_outside(outcomes, earned, held):
        report.fault(f"{name} fails no test outside the subtasks it earns")
    for text in close_scores(outcomes, clear, folder, limit):
        report.fault(f"{name} {text}")


def close_scores(outcomes, clear, folder, limit):
    """Subtasks whose points would not hold on another judge machine: one earned with a run
    above a fifth of the limit (accepted submissions) or above half of it (the others); one lost
    only by time that three times the limit would earn."""
    close = []
    for subtask, outcome in outcomes.items():
        if outcome.verdict == "AC":
            share = CLEAR_AC if folder == VERDICT_FOLDERS["AC"] else 2
            close += [f"takes {seconds:.2f} s on {test}, over 1/{share} of the {limit} s limit"
                      for seconds, test, _ in outcome.times if seconds > limit / share]
        elif clear[subtask].verdict == "AC":
            close.append(f"loses subtask {subtask} by time on {outcome.failing} but would earn it "
                         f"at {CLEAR_TLE} x the {limit} s limit")
    return close


def check_folder(name, folder, outcomes, score, report):
    """accepted: 100 points; partially accepted: more than none, less than all; another folder:
    no points, and the verdict of the first subtask that fails (the format's first_error)."""
    if folder == VERDICT_FOLDERS["AC"]:
        right = score == FULL_SCORE
    elif folder == declaration.PARTIAL_FOLDER:
        right = 0 < score < FULL_SCORE
    else:
        first = next((o.verdict for o in outcomes.values() if o.verdict != "AC"), "AC")
        right = score == 0 and first == VERDICT_OF_FOLDER.get(folder)
    if not right:
        report.fault(f"{name} lies in {folder} but scores {score}")


def fails_outside(outcomes, earned, held):
    """Whether some failing test lies in none of the subtasks earned."""
    inside = {os.path.realpath(t.input) for s in earned for t in held[s]}
    return any(o.failing and os.path.realpath(test.input) not in inside
               for s, o in outcomes.items() for test in held[s] if test.name == o.failing)
