"""What tools/verify and bench/growth share, one module per concern:

roles       each problem's roles file: test groups, references, what each solver is expected to do
programs    the built programs: where they live, which are missing, one run with a time limit
generation  a test of a group drawn by the problem's generator, and the group's validator ranges
judging     one solver run on one test judged by the checker; validation; the expected answer
shrinking   the smallest failing test of a solver meant to fail a group

A command puts tools/ on its module path and imports from here (from toolkit import generation).
"""
