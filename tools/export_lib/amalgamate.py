"""One program as one self-contained source: its project headers written in place.

A judge compiles a single file with no -D and no -I, so the name the build would give is defined
at the top, and every `#include "..."` is resolved as the compiler resolves it in the build:
first beside the including file, then in common/. Each header is written once, where it is first
included (its `#pragma once` dropped); system includes stay as they are."""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMMON = os.path.join(ROOT, "common")
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
PRAGMA_ONCE = re.compile(r"^\s*#\s*pragma\s+once\b")


class AmalgamationError(Exception):
    pass


def header_path(name, including_folder):
    for folder in (including_folder, COMMON):
        path = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(path):
            return path
    raise AmalgamationError(f'#include "{name}" in {os.path.relpath(including_folder, ROOT)}/ '
                            f"is found neither beside it nor in common/")


def inline(path, written, lines):
    """Appends path's lines to lines, its project headers inlined once each."""
    with open(path, encoding="utf-8") as source:
        for line in source:
            include = PROJECT_INCLUDE.match(line)
            if include:
                header = header_path(include.group(1), os.path.dirname(path))
                if header not in written:
                    written.add(header)
                    lines.append(f"// ---- {os.path.relpath(header, ROOT)} ----\n")
                    inline(header, written, lines)
                    lines.append(f"// ---- end of {os.path.relpath(header, ROOT)} ----\n")
            elif not PRAGMA_ONCE.match(line):
                lines.append(line if line.endswith("\n") else line + "\n")


def amalgamation(program_source, name, protocol):
    """The text of one self-contained source for the program built from program_source (a path
    in the repository) under the name the build gives it; protocol: the package format's
    checker and validator protocol instead of the project's exit statuses."""
    lines = [f'#define PROGRAM_NAME "{name}"\n']
    if protocol:
        lines.append("#define PACKAGE_FORMAT_PROTOCOL 1\n")
    lines.append(f"// {os.path.relpath(program_source, ROOT)} with its project headers written "
                 f"in place (tools/export)\n")
    inline(os.path.abspath(program_source), set(), lines)
    return "".join(lines)
