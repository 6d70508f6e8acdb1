// squares-d: sum of squares from n alone; right only when n = m
//
// Answers: T, then T grids "n m" on standard input; the number of squares of cells of all sizes
//   in each grid, one line per grid.
// Method: the sum of squares n(n+1)(2n+1)/6 from n alone, in 64-bit arithmetic that wraps
//   (wrap.h); m is read and not used.
// Cost: O(1) time per grid, O(1) memory; each line is flushed.
// Right on: n = m while no product leaves the signed 64-bit range.
// Wrong or stops on: knowingly wrong whenever n != m; beyond the 64-bit range, the wrapped value.
//   A grid missing at the end of the input keeps the sides before it (0 and 0 at first). Never
//   stops early.
#include <cstdint>

#include "grid_loop.h"
#include "wrap.h"

namespace {

int64_t countSquares(int64_t n, int64_t /*m*/) {
  return common::wrapMul(common::wrapMul(n, common::wrapAdd(n, 1)),
                         common::wrapAdd(common::wrapMul(2, n), 1)) /
         6;
}

}  // namespace

int main() { return squares::answerEachTest(countSquares, squares::LineEnd::NewlineAndFlush); }
