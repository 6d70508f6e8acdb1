"""A problem's package configuration, <problem>/package.txt: the name and uuid, the official
limits (the validator's range options, which every test keeps to), an output limit where the
default does not fit, the secret test groups and the folder of each solver."""

import os
import shlex
from dataclasses import dataclass, field

from .amalgamate import ROOT

PROBLEMS = ["eqfix", "rings", "tally", "squares"]
VERDICT_FOLDERS = ["accepted", "wrong_answer", "time_limit_exceeded", "run_time_error"]


class ConfigError(Exception):
    pass


@dataclass
class PackageGroup:
    name: str        # NN-name, sorting in the order the judge meets the groups
    settings: dict   # generator settings, as in roles.txt
    reference: str
    why: str

    @property
    def files(self):
        return int(self.settings.get("files", 1))

    @property
    def tests_per_input(self):
        return int(self.settings.get("tests", 1))


@dataclass
class PackageConfig:
    problem: str
    name: str = ""
    uuid: str = ""
    limits: list = field(default_factory=list)   # validator options, --NAME=LO..HI
    output_mib: int = 0                           # 0: the format's default
    reference: str = ""
    groups: list = field(default_factory=list)
    submissions: dict = field(default_factory=dict)  # solver -> verdict folder
    note: str = ""                                    # a paragraph for the package's README


def read_config(problem):
    path = os.path.join(ROOT, problem, "package.txt")
    config = PackageConfig(problem)
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            if line.lstrip().startswith("#"):
                continue
            if line.lstrip().startswith("|"):  # the group's reason, continued
                group = config.groups[-1]
                group.why = f"{group.why} {line.strip()[1:].strip()}".strip()
                continue
            words = line.split()
            if not words:
                continue
            where = f"{os.path.relpath(path, ROOT)}:{number}"
            keyword, rest = words[0], words[1:]
            if keyword == "name":
                config.name = " ".join(rest)
            elif keyword == "uuid":
                config.uuid = rest[0]
            elif keyword == "limits":
                config.limits = rest
            elif keyword == "output":
                config.output_mib = int(rest[0])
            elif keyword == "reference":
                config.reference = rest[0]
            elif keyword == "group":
                settings = dict(word.split("=", 1) for word in rest[1:])
                reference = settings.pop("reference", config.reference)
                config.groups.append(PackageGroup(rest[0], settings, reference, ""))
            elif keyword == "note":
                config.note = f"{config.note} {' '.join(rest)}".strip()
            elif keyword == "submission":
                if rest[1] not in VERDICT_FOLDERS:
                    raise ConfigError(f"{where}: {rest[1]} is not one of {VERDICT_FOLDERS}")
                config.submissions[rest[0]] = rest[1]
            else:
                raise ConfigError(f"{where}: unknown keyword {keyword}")
    return config


def limit_options(options):
    """--NAME=LO..HI options (or flags) by name, in order."""
    return {option.split("=", 1)[0]: option for option in options}


def merged_flags(official, group_flags):
    """The official limits with a group's own narrower ranges in place of those of the same
    names, and the group's flags after them."""
    merged = limit_options(official)
    merged.update(limit_options(group_flags))
    return list(merged.values())


def shell_words(options):
    return " ".join(shlex.quote(option) for option in options)
