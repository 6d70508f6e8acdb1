"""The one table of exit statuses of every tool, the one way a tool stops early, and the one way a
tool's main reports: a user's mistake or a faulty package is one line on standard error with its
status; only a fault of the tool itself shows a traceback, with a status of its own."""

import argparse
import sys
import traceback

from toolkit.declaration import DeclarationError

DONE, FOUND, BAD_OPTIONS, NOT_BUILT, FAULTY, TOOL_FAULT = 0, 1, 2, 3, 4, 5
INTERRUPTED = 130

# What each status means, as every tool's --help states it (FOUND in the tool's own words).
MEANINGS = {
    BAD_OPTIONS: "bad options, or a path it cannot write to (nothing is written)",
    NOT_BUILT: "a program it needs is not built (or a tool it needs is missing)",
    FAULTY: "the package is faulty: its declaration, an invalid test, a failing reference or a "
            "judge error",
    TOOL_FAULT: "a fault of the tool itself (with a traceback)",
}


class Stop(Exception):
    """Ends the run with an exit status and a one-line message."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


def status_table(done, found):
    """The statuses a tool ends with, for its --help."""
    lines = [f"{DONE} {done}", f"{FOUND} {found}"]
    lines += [f"{status} {meaning}" for status, meaning in MEANINGS.items()]
    return "Exit status: " + "; ".join(lines) + "."


class Parser(argparse.ArgumentParser):
    """Refuses bad options with one line and BAD_OPTIONS."""

    def __init__(self, tool, **kwargs):
        super().__init__(**kwargs)
        self.tool = tool

    def error(self, message):
        sys.stderr.write(f"{self.tool}: {message} ({self.prog} --help lists the options)\n")
        sys.exit(BAD_OPTIONS)


def run_tool(tool, body):
    """body()'s status; a Stop or a faulty declaration as one line and its status."""
    try:
        return body()
    except Stop as stop:
        sys.stdout.flush()
        sys.stderr.write(f"{tool}: {stop}\n")
        return stop.status
    except DeclarationError as error:
        sys.stdout.flush()
        sys.stderr.write(f"{tool}: {error}\n")
        return FAULTY
    except KeyboardInterrupt:
        sys.stderr.write(f"{tool}: interrupted\n")
        return INTERRUPTED
    except Exception:  # noqa: BLE001  a fault of the tool: shown whole, with a status of its own
        sys.stdout.flush()
        traceback.print_exc()
        sys.stderr.write(f"{tool}: the tool itself failed (above); please report it\n")
        return TOOL_FAULT
