"""Each problem's roles file, <problem>/roles.txt: its test groups with their generator settings
and reference, and what each solver is expected to do on each group."""

import os
import re
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROBLEMS = ["eqfix", "rings", "tally", "squares"]


@dataclass
class Group:
    name: str
    settings: dict
    reference: str

    def count(self, override):
        return override if override is not None else int(self.settings.get("files", 5))

    def span(self, key):
        """A setting written as LO..HI (or one number), as a pair of ints."""
        low, _, high = self.settings[key].partition("..")
        return int(low), int(high or low)

    @property
    def folder(self):
        return shell_safe(self.name)


@dataclass
class Roles:
    reference: str
    groups: list = field(default_factory=list)
    expectations: dict = field(default_factory=dict)  # solver -> one expectation per group
    descriptions: dict = field(default_factory=dict)  # solver -> role in words


# Group names read best with comparison signs; file names must be safe to paste into a shell.
SIGN_WORDS = [("<=", "-le-"), (">=", "-ge-"), ("<", "-lt-"), (">", "-gt-"), ("=", "-eq-")]


def shell_safe(name):
    for sign, word in SIGN_WORDS:
        name = name.replace(sign, word)
    return re.sub(r"[^A-Za-z0-9._-]", "_", name)


def read_roles(problem):
    roles = None
    with open(os.path.join(ROOT, problem, "roles.txt")) as file:
        for line in file:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "reference":
                roles = Roles(reference=words[1])
            elif words[0] == "group":
                settings = dict(word.split("=", 1) for word in words[2:])
                reference = settings.pop("reference", roles.reference)
                roles.groups.append(Group(words[1], settings, reference))
            elif words[0] == "expect":
                count = len(roles.groups)
                roles.expectations[words[1]] = words[2:2 + count]
                roles.descriptions[words[1]] = " ".join(words[2 + count:])
    return roles
