// squares-c: closed form as read; right only when n <= m
//
// Answers: T, then T grids "n m" on standard input; the number of squares of cells of all sizes
//   in each grid, one line per grid.
// Method: n(n+1)(3m−n+1)/6 with the sides as read, in 64-bit arithmetic that wraps
//   (wrap.h).
// Cost: O(1) time per grid, O(1) memory; each line is flushed.
// Right on: n <= m while no product leaves the signed 64-bit range.
// Wrong or stops on: knowingly wrong when n > m (but for a few cases, such as n = m + 1); beyond
//   the 64-bit range, the wrapped value. A grid missing at the end of the input keeps the sides
//   before it (0 and 0 at first). Never stops early.
#include <cstdint>

#include "grid_loop.h"
#include "wrap.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  return common::wrapMul(common::wrapMul(n, common::wrapAdd(n, 1)),
                         common::wrapAdd(common::wrapSub(common::wrapMul(3, m), n), 1)) /
         6;
}

}  // namespace

int main() { return squares::answerEachTest(countSquares, squares::LineEnd::NewlineAndFlush); }
