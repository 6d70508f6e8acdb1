# tally-py: writes each item's copies as one repeated string, in Python 3
#
# Answers: one tally test on standard input (m, n, then n cumulative counts); item i once for
#   each unit its count rises, each followed by a space, then "\n".
# Method: reads the whole input at once; for each count above the one before, the text "i "
#   repeated by the rise; the pieces joined and written at once.
# Cost: O(n + length of the answer) time and memory.
# Right on: every input within the problem's limits; standard library only.
# Wrong or stops on: nothing within the limits.
import sys


def expansion(counts):
    pieces = []
    prev = 0
    for item, count in enumerate(counts, start=1):
        if count > prev:
            pieces.append(f"{item} " * (count - prev))
        prev = count
    return "".join(pieces)


def main():
    numbers = sys.stdin.buffer.read().split()
    n = int(numbers[1])
    sys.stdout.write(expansion(map(int, numbers[2:2 + n])) + "\n")


main()
