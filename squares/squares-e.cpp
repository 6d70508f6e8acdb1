// squares-e: the number of squares in an n by m grid, for many grids.
// Method: with n the smaller side, the sum over i = n … 1 of i·(i + m − n).
// Cost: O(min(n, m)) per grid, so usable only for small sides. Correct for any order of n and m;
// exact whenever the count itself fits in 64 bits.
#include <utility>

#include "squares_io.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  if (n > m) std::swap(n, m);
  if (n <= 0) return 0;
  int64_t d = m - n;  // 0 <= n <= m: cannot overflow
  int64_t sum = 0;
  for (int64_t i = n; i >= 1; --i) sum = wrapAdd(sum, wrapMul(i, i + d));
  return sum;
}

}  // namespace

int main() { return squares::answerAllTests(countSquares, squares::LineEnd::NewlineAndFlush); }
