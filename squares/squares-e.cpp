// squares-e: loop over square sizes; right, but slow on large sides
//
// Answers: T, then T grids "n m" on standard input; the number of squares of cells of all sizes
//   in each grid, one line per grid.
// Method: with n the smaller side, the sum over i = n … 1 of i·(i + m − n), in 64-bit arithmetic
//   that wraps (wrap.h).
// Cost: O(min(n, m)) time per grid, so usable only for small sides; O(1) memory; each line is
//   flushed.
// Right on: any order of n and m; exact whenever the count itself fits in 64 bits.
// Wrong or stops on: a count beyond 64 bits gives the wrapped value; a side of 0 or below gives
//   0. A grid missing at the end of the input keeps the sides before it (0 and 0 at first).
//   Never stops early.
#include <cstdint>
#include <utility>

#include "grid_loop.h"
#include "wrap.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  if (n > m) std::swap(n, m);
  if (n <= 0) return 0;
  int64_t d = m - n;  // 0 <= n <= m: cannot overflow
  int64_t sum = 0;
  for (int64_t i = n; i >= 1; --i) sum = common::wrapAdd(sum, common::wrapMul(i, i + d));
  return sum;
}

}  // namespace

int main() { return squares::answerEachTest(countSquares, squares::LineEnd::NewlineAndFlush); }
