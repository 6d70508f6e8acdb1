# squares-py: closed form after ordering the sides, in Python 3
#
# Answers: T, then T sheets "n m" on standard input; the number of squares of cells of every
#   size on each sheet, one line per sheet.
# Method: with n the shorter side, the sum over s = 1 ... n of (n - s + 1)(m - s + 1), which is
#   n(n + 1)(3m - n + 1) / 6, in Python's exact integers.
# Cost: O(1) per sheet; the input read at once and the answers written at once.
# Right on: every input within the problem's limits; standard library only.
# Wrong or stops on: nothing within the limits.
import sys


def count_squares(n, m):
    if n > m:
        n, m = m, n
    return n * (n + 1) * (3 * m - n + 1) // 6


def main():
    numbers = sys.stdin.buffer.read().split()
    sheets = int(numbers[0])
    sides = iter(map(int, numbers[1:1 + 2 * sheets]))
    sys.stdout.write("".join(f"{count_squares(n, m)}\n" for n, m in zip(sides, sides)))


main()
