#!/usr/bin/env python3
"""Every problem's statement.tex compiles with LaTeX and sets no line wider than the text, at two
text widths (the article class's narrow default and A4 with 2.5 cm margins), with its figures
drawn as the export draws them and its sample typed after it as the judge's renderer adds it.
The preamble stands in for the package format's statement class: \\problemname (a title,
not a section, whose heading would swallow a figure that follows it) and
\\illustration{WIDTH}{FILE}{CAPTION} (a figure at the right, the text flowing round it) are
defined here. Without pdflatex or lualatex the test is skipped (status 77).

Usage: statements_test.py [--keep DIR]   (--keep writes each rendered PDF to DIR)"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from toolkit import declaration  # noqa: E402

PROBLEMS = declaration.problems()

SKIPPED = 77
LAYOUTS = {
    "narrow": r"\documentclass{article}",
    "a4": "\\documentclass[a4paper,11pt]{article}\n\\usepackage[margin=2.5cm]{geometry}",
}
PREAMBLE = r"""
\usepackage{amsmath,amssymb,graphicx,wrapfig,verbatim}
\newcommand{\problemname}[1]{{\noindent\LARGE\bfseries #1\par}\bigskip}
\newcommand{\illustration}[3]{%
  \begin{wrapfigure}{r}{#1\textwidth}
    \includegraphics[width=#1\textwidth]{#2}
    \begin{flushright}\vspace{-9pt}\tiny #3\end{flushright}
    \vspace{-15pt}
  \end{wrapfigure}
  \par\noindent}
\begin{document}
\input{statement}
\section*{Sample Input 1}
\verbatiminput{sample.in}
\section*{Sample Output 1}
\verbatiminput{sample.ans}
\end{document}
"""


def latex():
    for engine in ("pdflatex", "lualatex"):
        if shutil.which(engine):
            return engine
    return None


def prepare(problem, folder):
    """The statement, its sample and its figures, as the export lays them out."""
    for name in ("statement.tex", "sample.in", "sample.ans"):
        shutil.copyfile(os.path.join(ROOT, problem, name), os.path.join(folder, name))
    for figure, program in declaration.read(problem).figures.items():
        with open(os.path.join(ROOT, problem, "sample.in"), "rb") as sample, \
                open(os.path.join(folder, figure), "wb") as out:
            subprocess.run([sys.executable, os.path.join(ROOT, problem, program)], stdin=sample,
                           stdout=out, check=True)


def render(engine, problem, layout, folder):
    """The faults of one rendering: a failed run, or each overfull line with its place."""
    with open(os.path.join(folder, "render.tex"), "w", encoding="utf-8") as file:
        file.write(LAYOUTS[layout] + PREAMBLE)
    run = subprocess.run([engine, "-interaction=nonstopmode", "-halt-on-error", "render.tex"],
                         cwd=folder, capture_output=True, timeout=300)
    with open(os.path.join(folder, "render.log"), encoding="utf-8", errors="replace") as file:
        log = file.read()
    where = f"{problem}/statement.tex ({layout} layout, {engine})"
    if run.returncode != 0:
        errors = [line for line in log.splitlines() if line.startswith("!")]
        return [f"{where} does not compile: {' '.join(errors) or 'see its log'}"]
    return [f"{where}: {line}" for line in log.splitlines() if line.startswith("Overfull \\hbox")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep", metavar="DIR", help="write each rendered PDF to DIR")
    args = parser.parse_args()
    engine = latex()
    if not engine:
        print("statements_test: no LaTeX here (pdflatex or lualatex): skipped")
        return SKIPPED
    faults = []
    for problem in PROBLEMS:
        for layout in LAYOUTS:
            with tempfile.TemporaryDirectory() as folder:
                prepare(problem, folder)
                faults += render(engine, problem, layout, folder)
                if args.keep and os.path.exists(os.path.join(folder, "render.pdf")):
                    os.makedirs(args.keep, exist_ok=True)
                    shutil.copyfile(os.path.join(folder, "render.pdf"),
                                    os.path.join(args.keep, f"{problem}-{layout}.pdf"))
    for fault in faults:
        print(f"FAIL: {fault}")
    if faults:
        return 1
    print(f"statements_test: {len(PROBLEMS)} statements in {len(LAYOUTS)} layouts with "
          f"{engine}: no overfull line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
