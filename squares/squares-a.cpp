// squares-a: closed form over min(n, m); right for any order
//
// Answers: T, then T grids "n m" on standard input; the number of squares of cells of all sizes
//   in each grid, one line per grid.
// Method: closed form over k = min(n, m): n·m·k − n·k(k−1)/2 − m·k(k−1)/2 + (k−1)k(2k−1)/6, with
//   the two halvings as separate divisions, in 64-bit arithmetic that wraps (wrap.h).
// Cost: O(1) time per grid, O(1) memory; the lines are not flushed one by one.
// Right on: any order of n and m while no product leaves the signed 64-bit range.
// Wrong or stops on: beyond that range, the wrapped value. A grid missing at the end of the input
//   keeps the sides before it (0 and 0 at first). Never stops early.
#include <cstdint>

#include "grid_loop.h"
#include "wrap.h"

namespace {

// Squares of side j + 1 fit (n − j)(m − j) = nm − j·n − j·m + j² times; the four sums below are
// those four terms over j = 0 … k − 1.
int64_t countSquares(int64_t n, int64_t m) {
  const int64_t k = m <= n ? m : n;
  const int64_t lastJ = common::wrapSub(k, 1);
  const int64_t areaSum = common::wrapMul(common::wrapMul(n, m), k);
  const int64_t nShrinkSum = common::wrapMul(common::wrapMul(n, k), lastJ) / 2;
  const int64_t mShrinkSum = common::wrapMul(common::wrapMul(m, k), lastJ) / 2;
  const int64_t squareSum =
      common::wrapMul(common::wrapMul(lastJ, k), common::wrapSub(common::wrapMul(2, k), 1)) / 6;
  return common::wrapAdd(squareSum,
                         common::wrapSub(common::wrapSub(areaSum, nShrinkSum), mShrinkSum));
}

}  // namespace

int main() { return squares::answerEachTest(countSquares, squares::LineEnd::NewlineOnly); }
