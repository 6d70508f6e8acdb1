#!/usr/bin/env python3
"""rings/rings-figure.py, the program that draws the rings statement's figure: on the sample it
writes a well-formed one-page PDF (every cross-reference offset, the stream length, the page tree,
the font) that shows the sample's shortest route, the same bytes on every run, with Python's
standard library alone; its route lengths agree with rings-b on generated inputs; an input it
cannot draw stops it with one line and status 1. Usage: rings_figure_test.py BUILD_FOLDER"""

import importlib.util
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIGURE = os.path.join(ROOT, "rings", "rings-figure.py")
SEEDS = range(1, 21)
failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", flush=True)


def draw(data):
    # -I -S: no site-packages and no user paths, so that only the standard library is at hand.
    return subprocess.run([sys.executable, "-I", "-S", FIGURE], input=data, capture_output=True)


def figure_module():
    spec = importlib.util.spec_from_file_location("rings_figure", FIGURE)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def pdf_faults(pdf):
    """What breaks the structure of a one-page PDF 1.4 file; empty when it is sound."""
    faults = []
    if not pdf.startswith(b"%PDF-1.4\n") or not pdf.endswith(b"%%EOF\n"):
        return ["no %PDF-1.4 header or no %%EOF at the end"]
    start = re.search(rb"startxref\n(\d+)\n%%EOF\n$", pdf)
    if not start or not pdf[int(start.group(1)):].startswith(b"xref\n"):
        return ["startxref does not point at the xref table"]
    table = re.match(rb"xref\n0 (\d+)\n0000000000 65535 f \n((?:\d{10} 00000 n \n)*)trailer\n"
                     rb"<< /Size (\d+) /Root 1 0 R >>\n", pdf[int(start.group(1)):])
    if not table or table.group(1) != table.group(3):
        return ["the xref table or the trailer is malformed"]
    offsets = [int(entry[:10]) for entry in table.group(2).splitlines()]
    if len(offsets) + 1 != int(table.group(1)):
        faults.append(f"{len(offsets)} xref entries for a /Size of {table.group(1).decode()}")
    bodies = {}
    for serial, offset in enumerate(offsets, start=1):
        found = re.match(rb"%d 0 obj\n(.*?)\nendobj\n" % serial, pdf[offset:], re.S)
        if not found:
            faults.append(f"xref entry {serial} does not point at object {serial}")
        else:
            bodies[serial] = found.group(1)
    if faults:
        return faults
    expected = {1: rb"<< /Type /Catalog /Pages 2 0 R >>",
                2: rb"<< /Type /Pages /Kids \[3 0 R\] /Count 1 >>",
                3: rb"<< /Type /Page /Parent 2 0 R /MediaBox \[0 0 [\d.]+ [\d.]+\] "
                   rb"/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
                4: rb"<< /Length (\d+) >>\nstream\n.*\nendstream",
                5: rb"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                   rb"/Encoding /WinAnsiEncoding >>"}
    for serial, pattern in expected.items():
        if not re.fullmatch(pattern, bodies.get(serial, b""), re.S):
            faults.append(f"object {serial} is not as expected: {bodies.get(serial, b'')[:80]!r}")
    stream = re.fullmatch(rb"<< /Length (\d+) >>\nstream\n(.*)\nendstream", bodies[4], re.S)
    if stream and int(stream.group(1)) != len(stream.group(2)):
        faults.append(f"/Length {stream.group(1).decode()} for a stream of "
                      f"{len(stream.group(2))} bytes")
    return faults


def content_of(pdf):
    return re.search(rb"stream\n(.*)\nendstream", pdf, re.S).group(1).decode("ascii")


def check_sample(module):
    with open(os.path.join(ROOT, "rings", "sample.in"), "rb") as file:
        sample = file.read()
    first, second = draw(sample), draw(sample)
    if first.returncode != 0 or first.stderr:
        fail(f"the sample: status {first.returncode}, stderr {first.stderr!r}")
        return
    if first.stdout != second.stdout:
        fail("two runs on the sample write different bytes")
    for fault in pdf_faults(first.stdout):
        fail(f"the sample's PDF: {fault}")
    c, passages, s, t = module.read_input(sample.decode())
    length, route = module.shortest_route(c, passages, s, t)
    with open(os.path.join(ROOT, "rings", "sample.ans")) as file:
        answer = float(file.read())
    if abs(length - answer) > 1e-9 or route != [(0, 2), (2, 2), (2, 0), (1, 0), (1, 1)]:
        fail(f"the sample's route: {route} of length {length}, expected the route of length "
             f"{answer} along ring 2 through the corner (2, 2), the passage and ring 1")
    drawn = " ".join(f"{module.fmt((v + c + module.MARGIN) * module.UNIT)}"
                     for point in route for v in point)
    strokes = " ".join(re.findall(r"^([\d.]+ [\d.]+) [ml]$", content_of(first.stdout), re.M))
    if drawn not in strokes:
        fail("the sample's PDF does not stroke the route's corners in order")
    for text in ("(S) Tj", "(T) Tj", "(0) Tj", "(1) Tj", "(2) Tj"):
        if text not in content_of(first.stdout):
            fail(f"the sample's PDF lacks the label {text}")


def rings_b_length(build, data):
    answer = subprocess.run([os.path.join(build, "bin", "rings-b")], input=data,
                            capture_output=True, check=True).stdout
    return float(answer)


def check_routes(module, build):
    """The route's length against rings-b's answer on generated inputs, S and T inside."""
    compared = 0
    for options in ([], ["--whole-lengths"], ["--facing"]):
        for seed in SEEDS:
            command = [os.path.join(build, "bin", "rings-gen"), f"--seed={seed}", *options]
            data = subprocess.run(command, capture_output=True, check=True).stdout
            c, passages, s, t = module.read_input(data.decode())
            found = module.shortest_route(c, passages, s, t)
            mine = found[0] if found else -1.0
            theirs = rings_b_length(build, data)
            compared += 1
            if abs(mine - theirs) > 1e-9 * max(1.0, theirs):
                fail(f"{' '.join(command)} | rings/rings-figure.py: a route of {mine}, rings-b "
                     f"answers {theirs}")
            drawn = draw(data)
            if drawn.returncode != 0 or pdf_faults(drawn.stdout):
                fail(f"{' '.join(command)} | rings/rings-figure.py: status {drawn.returncode}, "
                     f"{pdf_faults(drawn.stdout)}")
    return compared


# Inputs the figure cannot show: the start of the message each stops with.
REFUSED = [
    (b"", "the first line"),
    (b"1 2\n2 0 1 0\n", "6 numbers, expected 10"),
    (b"1 2\n2 0 1 0\n0 2 1 1 5\n", "11 numbers, expected 10"),
    (b"0 2\n0 x 1 1\n", "the input holds something other than integers"),
    (b"0 2\n0 1_0 1 1\n", "the input holds something other than integers"),
    (b"-1 2\n0 2 1 1\n", "n = -1, C = 2"),
    (b"0 51\n0 2 1 1\n", "n = 0, C = 51"),
    (b"0 2\n0 3 1 1\n", "the point (0, 3) lies outside"),
    (b"1 2\n2 0 -3 0\n0 2 1 1\n", "the point (-3, 0) lies outside"),
    (b"\xff\xfe\n", "the input is not text"),
]


def check_refusals():
    for data, message in REFUSED:
        got = draw(data)
        lines = got.stderr.decode().splitlines()
        if got.returncode != 1 or got.stdout or len(lines) != 1 or \
                not lines[0].startswith(f"rings-figure: {message}"):
            fail(f"printf {data!r} | rings/rings-figure.py: status {got.returncode}, "
                 f"stdout {got.stdout[:40]!r}, stderr {got.stderr!r}; expected status 1 and "
                 f"one line starting rings-figure: {message}")


def check_no_route():
    """No route (S and T on different rings, no passage), and S = T: the rings and the points
    without a route; one dot named by both when S = T."""
    for data, label in ((b"0 2\n0 2 1 0\n", "(T) Tj"), (b"0 1\n1 0 1 0\n", "(S, T) Tj")):
        got = draw(data)
        if got.returncode != 0 or pdf_faults(got.stdout):
            fail(f"printf {data!r} | rings/rings-figure.py: status {got.returncode}, "
                 f"{pdf_faults(got.stdout)}")
        elif "RG 6 w" in content_of(got.stdout) or label not in content_of(got.stdout):
            fail(f"printf {data!r} | rings/rings-figure.py: a route drawn, or no label {label}")


def main():
    module = figure_module()
    check_sample(module)
    compared = check_routes(module, os.path.abspath(sys.argv[1]))
    check_refusals()
    check_no_route()
    if failures:
        sys.exit(f"{len(failures)} failures")
    print(f"rings_figure_test: the sample's figure is a sound PDF, the same on every run; the "
          f"route agrees with rings-b on {compared} generated inputs; {len(REFUSED)} inputs "
          f"refused")


if __name__ == "__main__":
    main()
