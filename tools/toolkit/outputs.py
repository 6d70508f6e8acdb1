"""The folders a tool writes its output to, made safe before anything is written: an empty path,
a file, or a place that cannot be written is refused; a folder that holds anything is refused,
unless --force is given and a marker file there says that an earlier run of the same tool wrote
it, and then only what that marker names for the problems of this run is removed."""

import os
import shutil

from toolkit.stop import BAD_OPTIONS, Stop

MARKER = ".written-by"


def unwritable(path):
    """Why path cannot be a folder to write in, or None when it can (made if need be)."""
    if os.path.exists(path):
        if not os.path.isdir(path):
            return "not a folder"
        return None if os.access(path, os.W_OK | os.X_OK) else "a folder that cannot be written"
    parent = os.path.dirname(os.path.abspath(path))
    while not os.path.exists(parent):
        parent = os.path.dirname(parent)
    if not os.path.isdir(parent):
        return f"cannot be made: {parent} is not a folder"
    return None if os.access(parent, os.W_OK | os.X_OK) else f"cannot be made in {parent}"


def marked(folder, tool):
    """The entries an earlier run of tool wrote in folder, by its marker; None without one."""
    path = os.path.join(folder, MARKER)
    try:
        with open(path, encoding="utf-8") as file:
            lines = file.read().splitlines()
    except OSError:
        return None
    if not lines or lines[0] != tool:
        return None
    return set(lines[1:])


def prepare(tool, option, path, problems, force=False):
    """Makes path ready for a run of tool that writes path/<problem>/ for each of problems;
    refuses (BAD_OPTIONS, one line) anything it cannot do safely, before writing."""
    if not path:
        raise Stop(BAD_OPTIONS, f"{option}: an empty path names no folder")
    fault = unwritable(path)
    if fault:
        raise Stop(BAD_OPTIONS, f"{option} {path}: {fault}")
    entries = sorted(os.listdir(path)) if os.path.isdir(path) else []
    if entries and not force:
        shown = ", ".join(entries[:3]) + (", ..." if len(entries) > 3 else "")
        raise Stop(BAD_OPTIONS, f"{option} {path}: the folder holds {shown}; give an empty or new "
                                f"folder" + (", or add --force to empty what an earlier run "
                                             f"wrote" if force is not None else ""))
    written = marked(path, tool) if entries else set()
    if written is None:
        raise Stop(BAD_OPTIONS, f"{option} {path} --force: no earlier run of {tool} wrote this "
                                f"folder (no {MARKER} of its own); empty it by hand")
    strangers = [e for e in entries if e != MARKER and e not in written]
    if strangers:
        raise Stop(BAD_OPTIONS, f"{option} {path} --force: the folder holds {strangers[0]}, "
                                f"which {tool} did not write; empty it by hand")
    try:
        for entry in sorted(written & set(problems) & set(entries)):
            remove(os.path.join(path, entry))
            written.discard(entry)
        os.makedirs(path, exist_ok=True)
        write_marker(path, tool, written | set(problems))
    except OSError as error:
        raise Stop(BAD_OPTIONS, f"{option} {path}: {error.strerror}") from None


def write_marker(folder, tool, entries):
    with open(os.path.join(folder, MARKER), "w", encoding="utf-8") as file:
        file.write("\n".join([tool, *sorted(entries)]) + "\n")


def remove(path):
    if os.path.isdir(path) and not os.path.islink(path):
        shutil.rmtree(path)
    else:
        os.remove(path)
