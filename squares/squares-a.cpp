// squares-a: closed form over min(n, m); right for any order
//
// Answers: T, then T grids "n m" on standard input; the number of squares of cells of all sizes
//   in each grid, one line per grid.
// Method: closed form over k = min(n, m): n·m·k − n·k(k−1)/2 − m·k(k−1)/2 + (k−1)k(2k−1)/6, with
//   the two halvings as separate divisions, in 64-bit arithmetic that wraps (squares_io.h).
// Cost: O(1) time per grid, O(1) memory; the lines are not flushed one by one.
// Right on: any order of n and m while no product leaves the signed 64-bit range.
// Wrong or stops on: beyond that range, the wrapped value. A grid missing at the end of the input
//   keeps the sides before it (0 and 0 at first). Never stops early.
#include "squares_io.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  int64_t k = m <= n ? m : n;
  int64_t x = common::wrapMul(common::wrapMul(n, m), k);
  int64_t b = common::wrapMul(common::wrapMul(n, k), common::wrapSub(k, 1)) / 2;
  int64_t c = common::wrapMul(common::wrapMul(m, k), common::wrapSub(k, 1)) / 2;
  int64_t a = common::wrapMul(common::wrapMul(common::wrapSub(k, 1), k), common::wrapSub(common::wrapMul(2, k), 1)) / 6;
  return common::wrapAdd(a, common::wrapSub(common::wrapSub(x, b), c));
}

}  // namespace

int main() { return squares::answerAllTests(countSquares, squares::LineEnd::NewlineOnly); }
