// squares-b: closed form after ordering the sides; right for any order
//
// Answers: T, then T grids "n m" on standard input; the number of squares of cells of all sizes
//   in each grid, one line per grid.
// Method: put the smaller side first, then n(n+1)(3m−n+1)/6 in 64-bit arithmetic that wraps
//   (wrap.h).
// Cost: O(1) time per grid, O(1) memory; each line is flushed.
// Right on: any order of n and m while no product leaves the signed 64-bit range.
// Wrong or stops on: beyond that range, the wrapped value. A grid missing at the end of the input
//   keeps the sides before it (0 and 0 at first). Never stops early.
#include <cstdint>
#include <utility>

#include "grid_loop.h"
#include "wrap.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  if (n > m) std::swap(n, m);
  return common::wrapMul(common::wrapMul(n, common::wrapAdd(n, 1)),
                         common::wrapAdd(common::wrapSub(common::wrapMul(3, m), n), 1)) /
         6;
}

}  // namespace

int main() { return squares::answerEachTest(countSquares, squares::LineEnd::NewlineAndFlush); }
